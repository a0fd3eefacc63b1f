#pragma once

#include <algorithm>
#include <cmath>

#include "platform/maths.h"

/// The stress-strain lines. Stresses are in N/mm², strains in per mille, tension is positive.
namespace dolmstad {

using platform::AllFinite;
using platform::AllPositive;

/// The parabola-rectangle law, EN 1992-1-1 (3.17) and (3.18). The fields are magnitudes.
struct Concrete {
    double fcd = 0.0;
    double epsLimit = 0.0;
    double epsPeak = 2.0;
    double exponent = 2.0;

    bool Valid() const { return AllPositive({fcd, epsLimit, epsPeak, exponent}); }

    /// The limit of a uniform compression, EN 1992-1-1 6.1 (5).
    double UniformLimit() const { return std::min(epsPeak, epsLimit); }

    double Stress(double eps) const {
        if (eps >= 0.0) return 0.0;
        const double used = -eps / epsPeak;
        if (used >= 1.0) return -fcd;
        if (exponent == 2.0) return -fcd * used * (2.0 - used);
        return -fcd * (1.0 - std::pow(1.0 - used, exponent));
    }
};

/// Elastic-plastic without hardening, EN 1992-1-1 3.2.7 (2) b. The fields are magnitudes.
struct Steel {
    double fyd = 0.0;
    double epsYield = 0.0;
    double epsLimit = 0.0;

    bool Valid() const { return AllPositive({fyd, epsYield, epsLimit}); }

    double Stress(double eps) const { return fyd * std::clamp(eps / epsYield, -1.0, 1.0); }
};

}  // namespace dolmstad
