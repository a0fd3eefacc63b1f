#pragma once

/// The factors on the strength of masonry, DIN EN 1996-1-1/NA.
namespace tolmar {

inline constexpr double LongTermFactor = 0.85;  ///< NCI to 6.1.2.1

// The partial factors, Table NA.1.
inline constexpr double GammaMasonry = 1.5;  ///< persistent design situation
inline constexpr double GammaMasonryAccidental = 1.3;
inline constexpr double GammaMasonryService = 1.0;

}  // namespace tolmar
