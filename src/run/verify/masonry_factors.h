#pragma once

/// The factors on the strength of masonry, DIN EN 1996-1-1/NA.
namespace tolmar {

/// The long-term factor on the compressive strength, ζ of the NCI to 6.1.2.1 for permanent and
/// imposed loads; the reports of bearings and partial areas call it η. Wind alone would allow 1.0,
/// but no member here tells a load of wind alone apart, so every design takes 0.85.
inline constexpr double LongTermFactor = 0.85;

// The partial factors, Table NA.1.
inline constexpr double GammaMasonry = 1.5;  ///< persistent design situation
inline constexpr double GammaMasonryAccidental = 1.3;
inline constexpr double GammaMasonryService = 1.0;

/// The design compressive strength of masonry, fd = ζ fk / γM, MN/m² (NCI to 6.1.2.1).
inline constexpr double MasonryDesignStrength(double fk, double gammaM) {
    return LongTermFactor * fk / gammaM;
}

/// The partial factor of reinforcing steel in reinforced masonry, EN 1996-1-1 2.4.3.
inline constexpr double GammaSteel = 1.15;

// Strain limits of a compression zone in bending, per mille.
inline constexpr double MasonryStrainLimit = 3.5;
/// Where a member asks for it, whether its compression zone is masonry or concrete.
inline constexpr double ReducedStrainLimit = 2.0;

}  // namespace tolmar
