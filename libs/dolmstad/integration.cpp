#include "dolmstad/integration.h"

#include <cmath>

#include "platform/maths.h"

namespace dolmstad {
namespace {

using platform::Infinity;

/// For a strain that falls with the height. Parabola and rectangle are integrated apart, so that
/// the stress is one polynomial in each slice and the result exact.
Forces Upright(const Outline& outline, const Concrete& concrete, double eps0, double kappa) {
    Forces forces;
    const auto add = [&](double y, double z, double dz) {
        forces.Add({y / 2, z}, y * dz, concrete.Stress(eps0 - kappa * z));
    };
    if (kappa == 0.0) {
        IntegrateSlice(outline, {-Infinity, Infinity}, add);
    } else {
        const double neutralAxis = eps0 / kappa;
        const double peak = (eps0 + concrete.epsPeak) / kappa;
        IntegrateSlice(outline, {neutralAxis, peak}, add);
        IntegrateSlice(outline, {peak, Infinity}, add);
    }
    return forces;
}

}  // namespace

Forces ConcreteForces(const Section& section, const Concrete& concrete, const StrainPlane& strain) {
    if (strain.kappaZ == 0.0 && strain.kappaY >= 0.0) {
        return Upright(section.outline, concrete, strain.eps0, strain.kappaY);
    }
    // Turn the outline until the neutral axis is level, and the moments back afterwards.
    const double kappa = std::hypot(strain.kappaY, strain.kappaZ);
    const double cos = strain.kappaY / kappa;
    const double sin = strain.kappaZ / kappa;
    Outline turned = section.outline;
    for (Point& p : turned) p = {cos * p.y - sin * p.z, sin * p.y + cos * p.z};
    const Forces forces = Upright(turned, concrete, strain.eps0, kappa);
    return {forces.N, cos * forces.My - sin * forces.Mz, sin * forces.My + cos * forces.Mz};
}

}  // namespace dolmstad
