#include "run/verify/arch_span.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/maths.h"
#include "run/verify/lengths.h"

namespace tolmar {
namespace {

/// The zero of the shear line is interpolated between stations this far apart, m.
constexpr double StationStep = 0.01;

/// Under loads of both signs the shear line has several zeros. It is searched in this many
/// sections, and at the ends of the loads.
constexpr int SearchSections = 32;

constexpr int Halvings = 60;

double Ramp(double x) {
    return std::max(x, 0.0);
}

bool ShearChangesSign(const ArchSpan& span, double a, double b) {
    return (span.Shear(a) < 0.0) != (span.Shear(b) < 0.0);
}

/// The zero of the shear line between two positions at which its signs differ.
double ZeroOfShear(const ArchSpan& span, double left, double right) {
    const double zero = platform::LastThatHolds(
        left, right, Halvings, [&](double x) { return !ShearChangesSign(span, left, x); });

    // The position that is reported is that of a hand calculation in centimetre steps.
    const double before = std::floor(zero / StationStep) * StationStep;
    const double after = std::min(before + StationStep, span.length);
    if (!ShearChangesSign(span, before, after)) return zero;
    const double shear = span.Shear(before);
    return before + (after - before) * shear / (shear - span.Shear(after));
}

/// Where the shear changes sign, so that the moment has an extreme: the supports, where it is 0,
/// aside. None for a span without a length.
std::vector<double> ShearZeros(const ArchSpan& span) {
    if (!(span.length > 0.0 && std::isfinite(span.length))) return {};
    std::vector<double> bounds{span.floor.von, span.floor.bis, span.point.von, span.point.bis};
    for (int i = 0; i <= SearchSections; ++i) bounds.push_back(span.length / SearchSections * i);
    std::erase_if(bounds, [](double x) { return std::isnan(x); });
    std::sort(bounds.begin(), bounds.end());

    std::vector<double> zeros;
    for (std::size_t i = 1; i < bounds.size(); ++i) {
        if (ShearChangesSign(span, bounds[i - 1], bounds[i])) {
            zeros.push_back(ZeroOfShear(span, bounds[i - 1], bounds[i]));
        }
    }
    return zeros;
}

/// The factor of a load near the support counts with no shorter distance than this, over d.
constexpr double LeastStrutDistance = 0.5;

}  // namespace

double Streckenlast::LengthBetween(double a, double b) const {
    return Ramp(std::min(bis, b) - std::max(von, a));
}

result::Pair ArchSpan::Supports() const {
    const double triangle = wall * length * TriangleHeightRatio * length / 2.0;
    const double symmetric = (member * length + triangle + floor.wert * floor.Length()) / 2.0;
    const double force = point.wert * point.Length();
    if (force == 0.0) return {symmetric, symmetric};
    const double right = force * (point.von + point.Length() / 2.0) / length;
    return {symmetric + force - right, symmetric + right};
}

// The triangle is a ramp from the left support, less twice that ramp from mid-span on.

double ArchSpan::TriangleUpTo(double x) const {
    const double within = std::min(x, length);
    const double beyond = Ramp(within - length / 2.0);
    return wall * TriangleHeightRatio * (within * within - 2.0 * beyond * beyond);
}

double ArchSpan::Shear(double x) const {
    return Supports()[0] - member * x - TriangleUpTo(x) - floor.wert * floor.LengthBetween(0.0, x) -
           point.wert * point.LengthBetween(0.0, x);
}

double ArchSpan::Moment(double x) const {
    const double beyond = Ramp(x - length / 2.0);
    const double triangle =
        wall * TriangleHeightRatio * (x * x * x - 2.0 * beyond * beyond * beyond) / 3.0;
    double moment = Supports()[0] * x - member * x * x / 2.0 - triangle;
    for (const Streckenlast& load : {floor, point}) {
        const double covered = load.LengthBetween(0.0, x);
        moment -= load.wert * covered * (x - load.von - covered / 2.0);
    }
    return moment;
}

double ArchSpan::MaxMomentPosition() const {
    double position = length / 2.0;
    double largest = 0.0;
    for (const double x : ShearZeros(*this)) {
        if (const double magnitude = std::abs(Moment(x)); magnitude > largest) {
            largest = magnitude;
            position = x;
        }
    }
    return position;
}

double ArchSpan::LeastMoment() const {
    double least = 0.0;
    for (const double x : ShearZeros(*this)) least = std::min(least, Moment(x));
    return least;
}

double ArchSpan::GreatestMoment() const {
    double greatest = 0.0;
    for (const double x : ShearZeros(*this)) greatest = std::max(greatest, Moment(x));
    return greatest;
}

result::Pair ArchSpan::CheckSectionShear(double distance) const {
    // The triangle is symmetric, so each section carries as much of it as the other.
    const auto loadBetween = [&](double a, double b) {
        return TriangleUpTo(distance) + floor.wert * floor.LengthBetween(a, b) +
               point.wert * point.LengthBetween(a, b);
    };
    const auto [left, right] = Supports();
    return {left - loadBetween(0.0, distance), right - loadBetween(length - distance, length)};
}

std::array<result::SAuflagernah, 2> ArchSpan::NearSupportShear(double face, double check,
                                                               double depth) const {
    const result::Pair atFace = CheckSectionShear(face);
    std::array<result::SAuflagernah, 2> sides{};
    for (const int side : {0, 1}) {
        // The zone between face and check section, and the distance of a position from the
        // support line of this side.
        const double from = side == 0 ? face : length - check;
        const double to = side == 0 ? check : length - face;
        const auto fromSupport = [&](double x) { return side == 0 ? x : length - x; };

        result::SAuflagernah& near = sides.at(side);
        near.quer_red = atFace.at(side);
        for (const Streckenlast& load : {point}) {
            const double inside = load.LengthBetween(from, to);
            if (!(load.wert > 0.0) || !IsLonger(inside, 0.0)) continue;
            const double start = std::max(load.von, from);
            const double centre = start + inside / 2.0;
            const double nearEdge = std::min(fromSupport(start), fromSupport(start + inside));
            // The load's share of this support, by the lever of the other.
            const double share = load.wert * inside * (length - fromSupport(centre)) / length;
            near.last = true;
            near.av = std::max(nearEdge - face, LeastStrutDistance * depth);
            near.beta = std::min(near.av / (2.0 * depth), 1.0);
            near.quer_red -= (1.0 - near.beta) * share;
        }
        if (!near.last) near = {};
    }
    return sides;
}

}  // namespace tolmar
