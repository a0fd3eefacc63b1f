#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "brenvik/member.h"
#include "platform/units.h"

namespace brenvik {
namespace {

/// A point at which the stresses are checked, with the shear stress that each unit force causes.
struct Point {
    double y = 0.0;  ///< from the centroid
    double z = 0.0;
    double perVy = 0.0;
    double perVz = 0.0;
    double perMx = 0.0;
};
using Points = std::vector<Point>;

/// The points of one quarter with their mirror images.
Points Mirrored(const Points& quarter) {
    Points all;
    for (const Point& p : quarter) {
        const auto add = [&](double y, double z) {
            all.push_back({y, z, p.perVy, p.perVz, p.perMx});
        };
        add(p.y, p.z);
        if (p.y != 0.0) add(-p.y, p.z);
        if (p.z != 0.0) add(p.y, -p.z);
        if (p.y != 0.0 && p.z != 0.0) add(-p.y, -p.z);
    }
    return all;
}

/// Tip and middle of the flange; end of the fillet and middle of the web.
Points PointsOfI(const Section& s) {
    const auto inWeb = [&](double z) {
        const double staticMoment = (s.Wply - s.tw * z * z) / 2.0;
        return Point{0.0, z, 0.0, staticMoment / (s.Iy * s.tw), s.tw / s.It};
    };
    const Point tip{s.b / 2.0, s.h / 2.0, 0.0, 0.0, s.tf / s.It};
    const Point middle{0.0, s.h / 2.0, s.b * s.b / 8.0 / s.Iz, s.b * (s.h - s.tf) / 4.0 / s.Iy,
                       s.tf / s.It};
    return Mirrored({tip, middle, inWeb(s.h / 2.0 - s.tf - s.r), inWeb(0.0)});
}

/// The corner, taken as sharp, and the middle of each wall.
Points PointsOfBox(const Section& s) {
    const double toCorner = (s.b - s.tw) * (s.h - s.tw) / 4.0;  // static moment per thickness
    const Point corner{s.b / 2.0, s.h / 2.0, toCorner / s.Iz, toCorner / s.Iy, 1.0 / s.Wt};
    const Point flange{0.0, s.h / 2.0, s.Wplz / (4.0 * s.Iz * s.tw), 0.0, 1.0 / s.Wt};
    const Point web{s.b / 2.0, 0.0, 0.0, s.Wply / (4.0 * s.Iy * s.tw), 1.0 / s.Wt};
    return Mirrored({corner, flange, web});
}

Points PointsOfTube(const Section& s) {
    constexpr int Degrees = 360;
    static_assert(Degrees <= BrvElastErgebnis::MaxPunkte);
    const double peak = s.Wply / (4.0 * s.Iy * s.tw);
    Points points;
    for (int degree = 0; degree < Degrees; ++degree) {
        const double cos = std::cos(units::FullTurn * degree / Degrees);
        const double sin = std::sin(units::FullTurn * degree / Degrees);
        points.push_back({s.h / 2.0 * cos, s.h / 2.0 * sin, peak * std::abs(sin),
                          peak * std::abs(cos), 1.0 / s.Wt});
    }
    return points;
}

/// The outer corners, taken as sharp, each with the peak shear stress of the legs.
Points PointsOfAngle(const Section& s) {
    const auto at = [&](double y, double z) {
        return Point{y - s.ys, z - s.zs, 1.5 / s.Avy, 1.5 / s.Avz, 1.0 / s.Wt};
    };
    return {at(0.0, 0.0), at(s.tw, 0.0), at(s.b, s.h - s.tw), at(s.b, s.h), at(0.0, s.h)};
}

Points PointsOf(const Section& s) {
    switch (s.shape) {
        case Shape::Angle: return PointsOfAngle(s);
        case Shape::Box: return PointsOfBox(s);
        case Shape::Tube: return PointsOfTube(s);
        case Shape::I: break;
    }
    return PointsOfI(s);
}

/// Holds also when y and z are no principal axes.
double NormalStress(const Section& s, const BrvKraefte& f, const Point& p) {
    const double bending = (f.My * s.Iz + f.Mz * s.Iyz) * p.z - (f.Mz * s.Iy + f.My * s.Iyz) * p.y;
    return f.N / s.A + units::CmPerM * bending / (s.Iy * s.Iz - s.Iyz * s.Iyz);
}

/// The three shares are added by magnitude.
double ShearStress(const BrvKraefte& f, const Point& p) {
    return std::abs(f.Vy) * p.perVy + std::abs(f.Vz) * p.perVz +
           units::CmPerM * std::abs(f.Mx) * p.perMx;
}

/// A slender plate need only be stable under gammaM0 times the largest compressive stress that it
/// really gets, 5.5.2 (9). N is raised alike, so that the stresses keep their ratio.
bool BucklesLocally(const Member& member, double fy, BrvKraefte forces, double compression) {
    const double stress = std::min(compression * member.gammaM0, fy);
    forces.N *= member.gammaM0;
    return stress > 0.0 && Classify(member.section, stress, forces) == 4;
}

}  // namespace

BrvElastErgebnis CheckElastic(const Member& member, double fy, const BrvKraefte& forces) {
    BrvElastErgebnis result;
    result.sigmaRd = fy / member.gammaM0;
    double compression = 0.0;
    for (const Point& point : PointsOf(member.section)) {
        const double sigma = NormalStress(member.section, forces, point);
        const double tau = ShearStress(forces, point);
        const double sigmaV = std::hypot(sigma, std::numbers::sqrt3 * tau);
        if (!(sigmaV <= result.sigmaV)) {
            result.sigmaV = sigmaV;
            result.iMassgebend = result.nPunkte;
        }
        result.sigma = std::max(result.sigma, std::abs(sigma));
        result.tau = std::max(result.tau, tau);
        compression = std::max(compression, -sigma);
        result.punkte[result.nPunkte++] = {point.y, point.z, sigma,
                                           tau,     sigmaV,  sigmaV / result.sigmaRd};
    }

    const bool buckles = BucklesLocally(member, fy, forces, compression);
    result.ausnutzung = buckles ? Unchecked : result.sigmaV / result.sigmaRd;
    return result;
}

}  // namespace brenvik
