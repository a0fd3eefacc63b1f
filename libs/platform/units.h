#pragma once

#include <numbers>

/// Conversion factors. A value in the unit after "Per", times the factor, is in the one before it.
namespace units {

inline constexpr double MmPerCm = 10.0;
inline constexpr double CmPerMm = 0.1;
inline constexpr double CmPerM = 100.0;
inline constexpr double Cm2PerM2 = 1e4;
inline constexpr double M2PerCm2 = 1e-4;

inline constexpr double KNPerMN = 1000.0;

/// Stresses; N/mm² and MN/m² are the same.
inline constexpr double KNcm2PerNmm2 = 0.1;
inline constexpr double Nmm2PerKNcm2 = 10.0;

/// In radians.
inline constexpr double FullTurn = 2.0 * std::numbers::pi;

}  // namespace units
