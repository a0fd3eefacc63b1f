/*
 * Holds the points of a state line, each an x in m with a value Z, and keeps their extremes and x
 * range up to date. AddPunkt and Continue both end in SetPunkt, which marks the line as unsorted;
 * the next Sort restores the order and recomputes the Z extremes. Sort, SortZ and Clean can move
 * points, so an index taken before them may mean another point afterwards.
 */
#include "statics/zustandslinie/zustandslinie.h"

#include <algorithm>
#include <cmath>

#include "host/util/numeric.h"
#include "platform/text.h"

namespace tolmar {
namespace {

using Punkt = ZustandsLinie::Punkt;

constexpr int CapacityStep = 10;
constexpr double JumpWidth = 1e-9;  // m
constexpr double Tolerance = 0.001;

bool IsRepeated(const Punkt& before, const Punkt& punkt) {
    return IsEqualTol(before.x, punkt.x, Tolerance) && IsEqualTol(before.Z, punkt.Z, Tolerance);
}

}  // namespace

bool ZustandsLinie::SetPunkt(int i, double x, double Z) {
    if (i < 0 || i > MaxPunkte) return false;
    while (i >= iDim) iDim += CapacityStep;
    if (i >= std::ssize(m_punkte)) m_punkte.resize(i + 1);
    // Numbers skipped on the way count as points too: setting point 5 on an empty line makes
    // `iAnz` 6.
    iAnz = std::max(iAnz, i + 1);
    m_punkte[i] = {x, Z};
    m_isSorted = false;
    NoteExtremes(i);
    xmax = std::max(xmax, x);
    xmin = std::min(xmin, x);
    used = true;
    return true;
}

bool ZustandsLinie::AddPunkt(double x, double Z, bool match, double tolerance) {
    // A match is overwritten, x included; without one the point goes to the end.
    const int found = match ? FindX(x, tolerance) : NotFound;
    return SetPunkt(found == NotFound ? iAnz : found, x, Z);
}

bool ZustandsLinie::Continue(double x, double Z) {
    if (!IsValid()) return AddPunkt(x, Z);
    const Punkt last = Punkte().back();
    const bool isJump = last.x >= xmax && x <= last.x && last.x - x < 100 * JumpWidth;
    if (!isJump) return AddPunkt(x, Z);
    // Sorting puts the lower Z first where x is equal, which would turn a falling jump round.
    // After (2, 5), the point (2, 3) is therefore stored at 2.000000001, while (2, 8) can stay at
    // 2.
    return AddPunkt(Z < last.Z ? last.x + JumpWidth : last.x, Z);
}

bool ZustandsLinie::GetPunkt(int i, double& x, double& Z) const {
    x = GetX(i);
    Z = GetZ(i);
    return IsIndex(i);
}

int ZustandsLinie::FindX(double x, double tolerance) const {
    for (int i = 0; i < iAnz; ++i) {
        if (GetX(i) - tolerance <= x && x <= GetX(i) + tolerance) return i;
    }
    return NotFound;
}

void ZustandsLinie::Sort() {
    if (!m_isSorted) SortBy(CompareXZ);
    m_isSorted = true;
}

void ZustandsLinie::SortZ() {
    SortBy(CompareZX);
    // The points are now out of x order, so the next Sort must not skip its work.
    m_isSorted = false;
}

int ZustandsLinie::Clean() {
    Sort();
    RemoveRepeated();
    if (iAnz >= 2) {
        const auto isUpright = [this](int i) {
            return IsEqualTol(GetX(i), GetX(i + 1), Tolerance);
        };
        // Both ends are judged before either goes, since Remove shifts the indices. The points (0,
        // 0), (0, 5), (3, 5), (3.000000001, 0) shrink to (0, 5), (3, 5).
        const bool risesFromZero = isUpright(0) && std::abs(GetZ(0)) < Tolerance;
        const bool dropsToZero = isUpright(iAnz - 2) && std::abs(GetZ(iAnz - 1)) < Tolerance;
        if (dropsToZero) Remove(iAnz - 1);
        if (risesFromZero) Remove(0);
    }
    RefreshExtremes();
    return iAnz;
}

double ZustandsLinie::CheckSegments() {
    Sort();
    return 0.0;
}

void ZustandsLinie::Reset() {
    // Drops the points but carries over `used` and the x range. SetPunkt only widens that range,
    // so a refilled line still spans the earlier one.
    ZustandsLinie fresh;
    fresh.used = used;
    fresh.xmax = xmax;
    fresh.xmin = xmin;
    *this = fresh;
}

void ZustandsLinie::Dump(std::FILE* stream, const std::string& name) const {
    using platform::Print;
    Print(stream, "\n ZustandsLinie.Dump   \n");
    Print(stream, "%s, used=%d \n", name.c_str(), used ? 1 : 0);
    Print(stream, "iZmax =%3d     xZmax =%8.3f      Zmax =%12.4f   \n", iZmax, xZmax, Zmax);
    Print(stream, "iZmin =%3d     xZmin =%8.3f      Zmin =%12.4f   \n", iZmin, xZmin, Zmin);
    for (int i = 0; i < iAnz; ++i) {
        Print(stream, "i=%3d    x =%8.3f    Z =%12.5f  \n", i, GetX(i), GetZ(i));
    }
}

int ZustandsLinie::CompareXZ(const Punkt& a, const Punkt& b) {
    const int byX = CompareForSorting(a.x, b.x);
    return byX != 0 ? byX : CompareZ(a, b);
}

int ZustandsLinie::CompareZX(const Punkt& a, const Punkt& b) {
    const int byZ = CompareZ(a, b);
    return byZ != 0 ? byZ : CompareForSorting(a.x, b.x);
}

int ZustandsLinie::CompareZ(const Punkt& a, const Punkt& b) {
    return CompareForSorting(a.Z, b.Z);
}

void ZustandsLinie::SortXZ(std::span<Tripel> tripel) {
    std::stable_sort(tripel.begin(), tripel.end(),
                     [](const Tripel& a, const Tripel& b) { return CompareXZ(a, b) < 0; });
}

void ZustandsLinie::SortBy(int (*compare)(const Punkt&, const Punkt&)) {
    // Sorts just the first `iAnz` points; what lies behind them is left over from Clean, which
    // lowers the count without shrinking the vector.
    std::sort(m_punkte.begin(), m_punkte.begin() + iAnz,
              [compare](const Punkt& a, const Punkt& b) { return compare(a, b) < 0; });
    RefreshExtremes();
}

void ZustandsLinie::NoteExtremes(int i) {
    const Punkt& punkt = m_punkte[i];
    // Equality counts, so the last of several equal extremes wins: for 3, 7, 7 a refresh leaves
    // `iZmax` at 2.
    if (punkt.Z >= Zmax) {
        Zmax = punkt.Z;
        xZmax = punkt.x;
        iZmax = i;
    }
    if (punkt.Z <= Zmin) {
        Zmin = punkt.Z;
        xZmin = punkt.x;
        iZmin = i;
    }
}

void ZustandsLinie::RefreshExtremes() {
    // Start values beyond the expected range let the first point become both maximum and minimum.
    Zmax = -9999999.0;
    Zmin = 9999999.0;
    for (int i = 0; i < iAnz; ++i) NoteExtremes(i);
}

/// A point is compared with its neighbour even when that one goes too.
void ZustandsLinie::RemoveRepeated() {
    int kept = 0;
    Punkt before;
    for (const Punkt punkt : Punkte()) {
        // Writing in place works because `kept` does not overtake the point being read.
        if (kept == 0 || !IsRepeated(before, punkt)) m_punkte[kept++] = punkt;
        before = punkt;
    }
    iAnz = kept;
}

// Leaves the extremes and their indices outdated; Clean refreshes them once it has finished
// removing.
void ZustandsLinie::Remove(int i) {
    std::copy(m_punkte.begin() + i + 1, m_punkte.begin() + iAnz, m_punkte.begin() + i);
    --iAnz;
}

}  // namespace tolmar
