#pragma once

/// The factors on the strength of masonry, DIN EN 1996-1-1/NA.
namespace tolmar {

inline constexpr double LongTermFactor = 0.85;  ///< NCI to 6.1.2.1

// The partial factors, Table NA.1.
inline constexpr double GammaMasonry = 1.5;  ///< persistent design situation
inline constexpr double GammaMasonryAccidental = 1.3;
inline constexpr double GammaMasonryService = 1.0;

/// The partial factor of reinforcing steel in reinforced masonry, EN 1996-1-1 2.4.3.
inline constexpr double GammaSteel = 1.15;

// Strain limits of a compression zone in bending, per mille.
inline constexpr double MasonryStrainLimit = 3.5;
/// Where a member asks for it, whether its compression zone is masonry or concrete.
inline constexpr double ReducedStrainLimit = 2.0;

}  // namespace tolmar
