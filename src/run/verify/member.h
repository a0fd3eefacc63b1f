#pragma once

#include <optional>

#include "run/verify/berechnung.h"

/// What the verifications of the four reinforced members share.
namespace tolmar {

/// A unit-failure strength up to this, MN/m², means that the material states none.
inline constexpr double MinUnitStrength = 0.001;

/// The shear slenderness of a flat lintel counts as no less. Below it the units fail, above it the
/// joints.
inline constexpr double LimitSlenderness = 0.6;

/// Whether there is a shear force, kN, beyond floating-point noise.
bool IsShearForce(double force);

/// The member's section with both layers at the edge distance d - h, and no forces yet.
SBemessungsfall SectionOf(const input::SMember& item);

/// The stress, kN/cm², of a force in kN on a rectangle in m. Without an area it is 0: there is no
/// pressure that the shear strength could count on.
double NormalStress(double force, double width, double length);

/// A span with a negative size has forces that mean nothing.
bool HasSpan(const input::SBeam& item);

/// Whether the bending design just run calls for steel in compression, in either layer. Under a
/// large tension both layers are pulled, and that is no compression steel. Masonry cannot hold it:
/// EN 1996-1-1 6.6.2 caps the moment of its compression zone at 0.4 fd b d², 0.3 fd b d² for units
/// other than group 1, and the design asks for compression steel already below that.
bool NeedsCompressionSteel(const SWorkingValues& values);

/// The utilisation of the masonry just designed against an allowable shear stress. A shear force
/// whose stress could not be computed meets no resistance.
double ShearUtilisation(const SWorkingValues& values, double allowable);

/// The same for a shear stress, MN/m², under that force, kN.
double ShearUtilisation(double stress, double force, double allowable);

/// The acting shear stress of the masonry section under the force V of the case, MN/m²; none when
/// it could not be computed.
std::optional<double> MasonryShearStress(const SBemessungsfall& fall, const input::SMateEC& mate);

/// The stirrups, cm², that carry that shear force, kN, on their own: Asw = V / fywd, vertical,
/// EN 1992-1-1 (6.19). None for steel without a strength.
std::optional<double> StirrupsFor(double force, const input::SMateEC& mate);

/// Gives the item the names of the materials that it was designed with, for the report.
void TakeMaterialNames(input::SMember& item, bool concrete);

}  // namespace tolmar
