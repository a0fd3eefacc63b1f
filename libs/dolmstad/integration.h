#pragma once

#include "dolmstad/materials.h"
#include "dolmstad/outline.h"
#include "platform/units.h"

/// What the concrete of a section carries under a plane of strains.
namespace dolmstad {

/// The strain in per mille over a section whose centroid is the origin.
struct StrainPlane {
    double eps0 = 0.0;    ///< at the centroid
    double kappaY = 0.0;  ///< per cm; positive pulls the base
    double kappaZ = 0.0;  ///< per cm; positive pulls the left side

    double At(Point point) const { return eps0 - kappaY * point.z - kappaZ * point.y; }
    double AtHeight(double z) const { return At({0.0, z}); }

    /// The plane without kappaZ that has these strains at two heights.
    static StrainPlane Through(double z1, double eps1, double z2, double eps2) {
        const double kappa = (eps1 - eps2) / (z2 - z1);
        return {eps1 + kappa * z1, kappa};
    }

    /// The plane at that share of the way to another one.
    StrainPlane Toward(const StrainPlane& other, double share) const {
        return {eps0 + share * (other.eps0 - eps0), kappaY + share * (other.kappaY - kappaY),
                kappaZ + share * (other.kappaZ - kappaZ)};
    }
};

/// Forces about the centroid, with the signs of StrainPlane.
struct Forces {
    double N = 0.0;   ///< kN
    double My = 0.0;  ///< kNcm
    double Mz = 0.0;  ///< kNcm

    /// Adds a stress in N/mm² on an area in cm².
    void Add(Point at, double area, double stress) {
        const double force = units::KNcm2PerNmm2 * stress * area;
        N += force;
        My -= force * at.z;
        Mz -= force * at.y;
    }

    /// The moment My about another height.
    double MomentAbout(double z) const { return My + N * z; }
};

Forces ConcreteForces(const Section& section, const Concrete& concrete, const StrainPlane& strain);

}  // namespace dolmstad
