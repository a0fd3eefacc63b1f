/*
 * Gives the elastic values of a section about its centroid. Section places the centroid at the
 * origin, so edge distances can be read straight from its bounds. A circle takes closed formulas,
 * the other shapes an integral along their outline.
 */
#include <algorithm>
#include <numbers>

#include "dolmstad/outline.h"
#include "suite/dolmstad.h"

namespace dolmstad {
namespace {

struct AreaMoments {
    double A = 0.0;
    double Iy = 0.0;
    double Iz = 0.0;
    double Iyz = 0.0;
};

AreaMoments OfPolygon(const Section& section) {
    AreaMoments moments{section.area};
    IntegrateSlice(section.outline, section.heights, [&](double y, double z, double dz) {
        // IntegrateSlice integrates dF/dy, so each F here is the wanted integrand (z², y² or y·z)
        // integrated once over y.
        moments.Iy += y * z * z * dz;
        moments.Iz += y * y * y / 3 * dz;
        moments.Iyz += y * y / 2 * z * dz;
    });
    return moments;
}

AreaMoments OfCircle(double diameter) {
    const double A = std::numbers::pi * diameter * diameter / 4;
    // This is pi·d⁴/64: a diameter of 2 gives A = 3.14 and I = 0.785.
    const double I = A * diameter * diameter / 16;
    return {A, I, I, 0.0};
}

}  // namespace
}  // namespace dolmstad

void CalcBEMEQUERX(int iQuer, double /*angle*/, const double* werte, double& ey, double& ez,
                   double& Iz, double& Iy, double& A, double& Iyz, double& WyOben, double& Wy,
                   double& Wz) {
    using namespace dolmstad;
    // An empty section returns with these zeros, before anything divides by an edge distance.
    ey = ez = Iz = Iy = A = Iyz = WyOben = Wy = Wz = 0.0;
    const Section section({iQuer, werte});
    if (section.Empty()) return;

    const AreaMoments moments = iQuer == Circle ? OfCircle(werte[1]) : OfPolygon(section);
    ey = -section.widths.from;
    ez = section.heights.to;
    Iz = moments.Iz;
    Iy = moments.Iy;
    A = moments.A;
    Iyz = moments.Iyz;
    WyOben = moments.Iy / section.heights.to;
    // The farther edge gives the smaller modulus, so Wy never exceeds WyOben.
    Wy = moments.Iy / std::max(section.heights.to, -section.heights.from);
    Wz = moments.Iz / std::max(section.widths.to, -section.widths.from);
}
