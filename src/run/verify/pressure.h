#pragma once

#include <initializer_list>

#include "run/input/eingabe.h"
#include "run/verify/masonry_factors.h"

/// What the two pressure verifications share.
namespace tolmar {

inline constexpr double MaxBeta = 1.5;  ///< largest enhancement factor, 6.1.3
/// No wall more slender than this is verified, EN 1996-1-1, 5.5.1.4.
inline constexpr double MaxSlenderness = 27.0;
/// The partial factor of a permanent load that relieves, gamma_G,inf, EN 1990 Table A1.2(B).
inline constexpr double RelievingPermanentFactor = 1.0;

/// The stress, MN/m², of a force in kN on an area in m². It has the sign of the force, is 0
/// without a force even where there is no area, and is never 0 under a force.
double Stress(double force, double area);

/// The enhancement factor of a loaded area of length l at the distance a from the end of the wall.
double Enhancement(double a, double l);

/// Whether a loaded area, m², is small enough in a wall of that thickness, m, for its strength to
/// be raised: A1 <= 2 t², 6.1.3. An area on its limit is within it.
bool IsSmallArea(double area, double thickness);

/// The design value of a load of a permanent and a variable part, kN, EN 1990 Table A1.2(B). A
/// variable part that acts against the pressure may be absent and so relieves nothing: its lower
/// partial factor is 0. A permanent part that acts against it relieves only with its lower partial
/// factor, 1.0.
double DesignPressure(const input::SItem& item, double permanent, double variable);

/// The partial factor with which a permanent load enters the design: the item's own where it
/// presses, 1.0 where it acts against the pressure.
double PermanentFactor(const input::SItem& item, double permanent);

/// The variable part of a load as it enters the design value: 0 when it acts against the pressure.
double AdverseVariable(double variable);

/// An accidental action as it enters the design value: it is there or not, so one that acts
/// against the pressure counts 0, EN 1990, 6.4.3.3.
double AdverseAccidental(double accidental);

/// The width, m, with which something that wide bears on the wall: no more than the wall is thick.
double WidthOnWall(const input::SPressure& item, double width);

/// The strength fk that the item may count on. A negative size or strength makes it 0, so that no
/// product of two such values can pass a check.
double UsableStrength(const input::SPressure& item, double fk);

/// The sizes of an item that an area is made of.
enum class AreaOf { Load, Wall };

/// Ends the job when a stress is infinite because a size of the item is 0, naming that size: of
/// the loaded area bl, ll or dw, of a section through the wall dw alone.
void RequireArea(const C1Eingabe& eingabe, const input::SPressure& item, const char* tag,
                 std::initializer_list<double> stresses, AreaOf area = AreaOf::Load);

/// Ends the job when the wall has no thickness, which its conditions and its strength need.
void RequireThickness(const C1Eingabe& eingabe, const input::SPressure& item, const char* tag);

}  // namespace tolmar
