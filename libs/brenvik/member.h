#pragma once

#include "platform/maths.h"
#include "pravek/profile.h"
#include "suite/brenvik.h"

/// The checks work in kN and cm: strengths and moduli are in kN/cm². Only the records of the
/// interface carry kNm and m. Clauses are those of EN 1993-1-1.
namespace brenvik {

using platform::AllPositive;
using pravek::Section;
using pravek::Shape;

/// The utilisation of what cannot be checked.
inline constexpr double Unchecked = platform::Infinity;

/// What a handle stands for.
struct Member {
    Section section;
    double gammaM0 = 0.0;
    double gammaM1 = 0.0;
    double E = 21000.0;
    double G = 8100.0;
    int linieY = BRV_KeineLinie;  ///< the curves asked for
    int linieZ = BRV_KeineLinie;
    int linieLT = BRV_KeineLinie;
};

/// The section class under these forces, 1 to 4 (Table 5.2).
int Classify(const Section& section, double fy, const BrvKraefte& forces);

/// The area less what a web that is class 4 under uniform compression loses by buckling, cm².
double EffectiveArea(const Section& section, double fy);

BrvKraefte PlasticResistance(const Section& section, double fyd);

BrvElastErgebnis CheckElastic(const Member& member, double fy, const BrvKraefte& forces);
BrvPlastErgebnis CheckPlastic(const Member& member, double fy, const BrvKraefte& forces);
BrvKnickErgebnis CheckBuckling(const Member& member, double fy, const BrvKraefte& forces,
                               const BrvKnickDaten& data);
BrvKippErgebnis CheckLateralTorsional(const Member& member, double fy, const BrvKraefte& forces,
                                      const BrvKippDaten& data);

}  // namespace brenvik
