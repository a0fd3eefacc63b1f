/*
 * Derives section values from the dimensions of a profile. Calculate lets Fits check the
 * dimensions, then ByShape picks a builder that adds and subtracts simple figures and reads area,
 * centroid and moments off the sum. Doubly symmetric shapes need only one quarter, with the origin
 * at their centre. The elastic moduli come last because they rest on the centroid and the moments
 * of inertia.
 */
#include "pravek/profile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pravek {
namespace {

using std::numbers::pi;

/// The integrals of 1, y, z, y², z² and y z over a figure. Figures are put together by adding them.
struct Figure {
    double A = 0.0;
    double y = 0.0;
    double z = 0.0;
    double yy = 0.0;
    double zz = 0.0;
    double yz = 0.0;

    Figure operator+(const Figure& o) const {
        return {A + o.A, y + o.y, z + o.z, yy + o.yy, zz + o.zz, yz + o.yz};
    }
    // Cuts o out. This holds only where o lies wholly within the figure, as the integrals know
    // nothing of overlap.
    Figure operator-(const Figure& o) const {
        return {A - o.A, y - o.y, z - o.z, yy - o.yy, zz - o.zz, yz - o.yz};
    }

    // Expands (y + dy)² and its like under the integral, so the figure may start anywhere, not
    // just at its centroid. A rectangle 3 wide and 1 high has A = 3, y = 4.5, yy = 9; moved by dy
    // = 1 it gets yy = 9 + 9 + 3 = 21.
    Figure MovedBy(double dy, double dz) const {
        return {A,
                y + A * dy,
                z + A * dz,
                yy + 2.0 * y * dy + A * dy * dy,
                zz + 2.0 * z * dz + A * dz * dz,
                yz + y * dz + z * dy + A * dy * dz};
    }
};

/// With its top left corner at the origin.
Figure Rectangle(double b, double h) {
    const double A = b * h;
    return {A, A * b / 2.0, A * h / 2.0, A * b * b / 3.0, A * h * h / 3.0, A * b * h / 4.0};
}

// The values serve as signs: y grows to the right and z downward, so Left and Up are negative.
enum Direction { Left = -1, Right = 1, Up = -1, Down = 1 };

/// What lies between a square corner at the origin and the quarter circle that rounds it.
Figure Fillet(double r, Direction alongY, Direction alongZ) {
    const double dy = alongY;
    const double dz = alongZ;
    // Each factor is the integral over the square of side r less that over the quarter disc
    // centred at (r, r). For the first moment that is 1/2 - (pi/4 - 1/3) = 5/6 - pi/4.
    const double first = (5.0 / 6.0 - pi / 4.0) * std::pow(r, 3);
    const double second = (1.0 - 5.0 * pi / 16.0) * std::pow(r, 4);
    const double product = (19.0 / 24.0 - pi / 4.0) * std::pow(r, 4);
    // Mirroring flips the first moments, leaves the squares alone and gives the product both
    // signs.
    return {(1.0 - pi / 4.0) * r * r, dy * first, dz * first, second, second, dy * dz * product};
}

/// The lower right quarter of a solid rectangle with rounded corners.
Figure RoundedQuarter(double b, double h, double r) {
    // The origin is the centre of the whole rectangle, so the corner to be rounded lies at (b / 2,
    // h / 2).
    return Rectangle(b / 2.0, h / 2.0) - Fillet(r, Left, Up).MovedBy(b / 2.0, h / 2.0);
}

/// A section with two axes of symmetry, from its lower right quarter.
Section Symmetric(const Profile& p, const Figure& quarter) {
    Section s{p};
    s.A = 4.0 * quarter.A;
    s.ys = p.b / 2.0;
    s.zs = p.h / 2.0;
    s.Iy = 4.0 * quarter.zz;
    s.Iz = 4.0 * quarter.yy;
    // At full yield both halves count with their distance from the axis, hence four times the
    // first moment of a quarter.
    s.Wply = 4.0 * quarter.z;
    s.Wplz = 4.0 * quarter.y;
    return s;
}

/// Thin rectangles plus the share of the two junctions, as in the tables of rolled sections.
double TorsionOfI(const Profile& p) {
    const double flanges = 2.0 / 3.0 * (p.b - 0.63 * p.tf) * std::pow(p.tf, 3);
    const double web = (p.h - 2.0 * p.tf) * std::pow(p.tw, 3) / 3.0;
    // This is the diameter, not the radius, of the largest circle that fits into the junction of
    // web and flange. With r, tw and tf all 1 it is (2.25 + 4 - 1) / 3 = 1.75.
    const double inscribedCircle =
        (std::pow(p.r + p.tw / 2.0, 2) + std::pow(p.r + p.tf, 2) - p.r * p.r) / (2.0 * p.r + p.tf);
    const double junction = std::min(p.tw / p.tf, p.tf / p.tw) * (0.145 + 0.1 * p.r / p.tf);
    return flanges + web + 2.0 * junction * std::pow(inscribedCircle, 4);
}

Section IProfile(const Profile& p) {
    const double inner = p.h / 2.0 - p.tf;
    const Figure web = Rectangle(p.tw / 2.0, inner);
    const Figure flange = Rectangle(p.b / 2.0, p.tf).MovedBy(0.0, inner);
    const Figure root = Fillet(p.r, Right, Up).MovedBy(p.tw / 2.0, inner);

    Section s = Symmetric(p, web + flange + root);
    s.It = TorsionOfI(p);
    s.Wt = s.It / std::max(p.tf, p.tw);
    s.Iw = p.tf * std::pow(p.b, 3) * std::pow(p.h - p.tf, 2) / 24.0;
    s.Avy = 2.0 * p.b * p.tf;
    s.Avz = s.A - s.Avy + (p.tw + 2.0 * p.r) * p.tf;
    return s;
}

/// Torsion by EN 10210-2.
Section Box(const Profile& p) {
    const double t = p.tw;
    Section s = Symmetric(
        p, RoundedQuarter(p.b, p.h, p.r2) - RoundedQuarter(p.b - 2.0 * t, p.h - 2.0 * t, p.r));

    const double meanRadius = (p.r + p.r2) / 2.0;
    // Follows the middle of the wall. The four corners replace 8 mean radii of straight line by a
    // full circle of 2 pi mean radii.
    const double perimeter = 2.0 * (p.b + p.h - 2.0 * t) - 2.0 * meanRadius * (4.0 - pi);
    const double enclosed = (p.b - t) * (p.h - t) - meanRadius * meanRadius * (4.0 - pi);
    const double K = 2.0 * enclosed * t / perimeter;
    s.It = std::pow(t, 3) * perimeter / 3.0 + 2.0 * K * enclosed;
    s.Wt = s.It / (t + K / t);
    s.Avy = s.A * p.b / (p.b + p.h);
    s.Avz = s.A * p.h / (p.b + p.h);
    return s;
}

Section Tube(const Profile& p) {
    // A corner radius of half the side turns the rounded square into a disc.
    const auto quarterDisc = [](double d) { return RoundedQuarter(d, d, d / 2.0); };
    Section s = Symmetric(p, quarterDisc(p.h) - quarterDisc(p.h - 2.0 * p.tw));
    s.It = 2.0 * s.Iy;
    s.Wt = s.It / (p.h / 2.0);
    s.Avy = s.Avz = 2.0 * s.A / pi;
    return s;
}

Section Angle(const Profile& p) {
    const double t = p.tw;
    const double inner = p.h - t;
    const Figure legs = Rectangle(t, inner) + Rectangle(p.b, t).MovedBy(0.0, inner);
    const Figure root = Fillet(p.r, Right, Up).MovedBy(t, inner);
    // The toes are rounded at the inner edge of each leg's tip: the upright leg ends at z = 0, the
    // lying one at y = b.
    const Figure toes =
        Fillet(p.r2, Left, Down).MovedBy(t, 0.0) + Fillet(p.r2, Left, Down).MovedBy(p.b, inner);
    const Figure whole = legs + root - toes;

    Section s{p};
    s.A = whole.A;
    s.ys = whole.y / whole.A;
    s.zs = whole.z / whole.A;
    // The first sums refer to the top left corner; the moments must refer to the centroid.
    const Figure centred = whole.MovedBy(-s.ys, -s.zs);
    s.Iy = centred.zz;
    s.Iz = centred.yy;
    s.Iyz = centred.yz;
    s.It = (p.b + inner) * std::pow(t, 3) / 3.0;
    s.Wt = s.It / t;
    s.Avy = p.b * t;
    s.Avz = p.h * t;
    return s;
}

bool Fits(const Profile& p) {
    // Written as a negated whole so that NaN in any of these four is turned down too.
    if (!(p.tw > 0.0 && p.tf > 0.0 && p.r >= 0.0 && p.r2 >= 0.0)) return false;
    const double side = std::min(p.b, p.h);
    switch (p.shape) {
        case Shape::I: return p.h > 2.0 * (p.tf + p.r) && p.b > std::max(p.tw + 2.0 * p.r, p.tf);
        case Shape::Angle: return side > p.tw + p.r + p.r2 && p.r2 <= p.tw;
        case Shape::Box:
            return side > 2.0 * (p.tw + p.r) && p.r2 <= p.r + 2.0 * p.tw && side > 2.0 * p.r2;
        case Shape::Tube: return side > 2.0 * p.tw;
    }
    return false;
}

Section ByShape(const Profile& p) {
    switch (p.shape) {
        case Shape::Angle: return Angle(p);
        case Shape::Box: return Box(p);
        case Shape::Tube: return Tube(p);
        case Shape::I: break;
    }
    return IProfile(p);
}

}  // namespace

std::optional<Section> Calculate(const Profile& profile) {
    // Must come first, as the builders divide by thicknesses and by the area.
    if (!Fits(profile)) return std::nullopt;
    Section s = ByShape(profile);
    s.Wy = s.Iy / std::max(s.zs, s.h - s.zs);
    s.Wz = s.Iz / std::max(s.ys, s.b - s.ys);
    // Extreme dimensions can pass Fits and still overflow or vanish here; zero, infinity, NaN and
    // subnormal products are all refused.
    if (!std::isnormal(s.Iy * s.Iz * s.It)) return std::nullopt;
    return s;
}

}  // namespace pravek
