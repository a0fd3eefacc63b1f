#pragma once

#include <optional>

#include "dolmstad/integration.h"

/// The design of two layers of reinforcement for bending about one axis, free of any norm's
/// safety format.
namespace dolmstad {

/// A section whose top the moment presses.
struct TwoLayerSection {
    Section section;
    Concrete concrete;
    Steel steel;
    double z1 = 0.0;  ///< height of As1 above the centroid, cm
    double z2 = 0.0;  ///< of As2
};

struct TwoLayerDesign {
    double As1 = 0.0;  ///< cm²
    double As2 = 0.0;
    StrainPlane strain;  ///< in equilibrium with the load
};

/// Beyond this x/d compression steel is added, so that As1 still yields: EN 1992-1-1 5.6.3 (2).
inline constexpr double MaxCompressionZone = 0.45;

/// The load's My is not negative. Nothing when no steel in these layers can carry it.
std::optional<TwoLayerDesign> DesignLayers(const TwoLayerSection& member, const Forces& load);

}  // namespace dolmstad
