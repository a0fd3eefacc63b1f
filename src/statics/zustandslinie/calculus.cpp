// Interpolation, integrals and comparison of state lines.

#include <algorithm>
#include <cmath>

#include "host/util/numeric.h"
#include "statics/zustandslinie/zustandslinie.h"

namespace tolmar {
namespace {

using Punkt = ZustandsLinie::Punkt;

double Interpolate(const Punkt& from, const Punkt& to, double x) {
    if (to.x == from.x) return from.Z;
    return from.Z + (to.Z - from.Z) * (x - from.x) / (to.x - from.x);
}

/// The order of a sorted line, in which NaN has its place too.
bool IsLeftOf(const Punkt& a, const Punkt& b) {
    return CompareForSorting(a.x, b.x) < 0;
}

/// The values of a line at the two ends of a stretch, as seen from within the stretch.
struct Ends {
    double left = 0.0;
    double right = 0.0;
};

/// For sorted points, none of which lies inside the stretch.
Ends EndsOver(std::span<const Punkt> punkte, double left, double right) {
    const auto next = std::upper_bound(punkte.begin(), punkte.end(), Punkt{left}, IsLeftOf);
    if (next == punkte.begin()) return {next->Z, next->Z};
    const Punkt& before = *(next - 1);
    if (next == punkte.end()) return {before.Z, before.Z};
    return {Interpolate(before, *next, left), Interpolate(before, *next, right)};
}

/// Interpolation alone would miss the point after a jump.
bool LiesOn(ZustandsLinie& line, Punkt punkt) {
    if (IsEqual(punkt.Z, line.CalcZ(punkt.x))) return true;
    const std::span<const Punkt> punkte = line.Punkte();
    return std::any_of(punkte.begin(), punkte.end(), [&](const Punkt& own) {
        return own.x == punkt.x && IsEqual(punkt.Z, own.Z);
    });
}

}  // namespace

double ZustandsLinie::CalcZ(double x) {
    if (!IsValid()) return 0.0;
    if (x < xmin) return GetZ(0);
    if (x > xmax) return GetZ(iAnz - 1);
    Sort();
    const std::span<const Punkt> punkte = Punkte();
    const auto to = std::lower_bound(punkte.begin() + 1, punkte.end(), Punkt{x}, IsLeftOf);
    if (to != punkte.end() && (to - 1)->x <= x && x <= to->x) return Interpolate(*(to - 1), *to, x);

    // Cleaning may have left `xmin` or `xmax` just outside the points.
    for (int i = 0; i + 1 < iAnz; ++i) {
        if (tolmar::IsEqual(GetX(i), GetX(i + 1)) && tolmar::IsEqual(x, GetX(i))) return GetZ(i);
    }
    return 0.0;
}

double ZustandsLinie::CalcIntegral(bool absolute) {
    Sort();
    const auto value = [&](int i) { return absolute ? std::abs(GetZ(i)) : GetZ(i); };
    double sum = 0.0;
    for (int i = 0; i + 1 < iAnz; ++i) {
        sum += (GetX(i + 1) - GetX(i)) * 0.5 * (value(i) + value(i + 1));
    }
    return sum;
}

double ZustandsLinie::CalcProduktIntegral(ZustandsLinie& other) {
    if (!IsValid() || !other.IsValid()) return 0.0;
    Sort();
    other.Sort();
    std::vector<Tripel> corners;
    for (const Punkt& punkt : Punkte()) corners.push_back({punkt});
    for (const Punkt& punkt : other.Punkte()) corners.push_back({punkt});
    SortXZ(corners);

    // Between two corners both lines are straight. Taking their values from within that stretch
    // keeps the sum exact where they jump.
    double sum = 0.0;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const double left = corners[i - 1].x;
        const double right = corners[i].x;
        const Ends f = EndsOver(Punkte(), left, right);
        const Ends g = EndsOver(other.Punkte(), left, right);
        sum += (right - left) / 6.0 *
               (f.left * (2.0 * g.left + g.right) + f.right * (2.0 * g.right + g.left));
    }
    return sum;
}

bool ZustandsLinie::IsEqual(ZustandsLinie& other) const {
    for (int i = 0; i < iAnz; ++i) {
        if (!LiesOn(other, m_punkte[i])) return false;
    }
    return true;
}

}  // namespace tolmar
