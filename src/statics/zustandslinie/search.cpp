// The search for the local extremes and the jumps of a state line.

#include <algorithm>
#include <cmath>

#include "statics/zustandslinie/zustandslinie.h"

namespace tolmar {
namespace {

using Extremum = ZustandsLinie::Extremum;
using Plateau = ZustandsLinie::Plateau;
using Richtung = ZustandsLinie::Richtung;

// Shares of the line's largest magnitude.
constexpr double JumpShare = 0.03;
// With a largest magnitude of 200, values up to 2 are not reported as extremes.
constexpr double SignificantShare = 0.01;
constexpr double PlateauShare = 0.001;

constexpr double PlateauLength = 0.001;  // m
constexpr double NearZero = 0.0001;

double LargestMagnitude(const ZustandsLinie& line) {
    return std::max(std::abs(line.Zmax), std::abs(line.Zmin));
}

int StepOf(Richtung direction) {
    return direction == Richtung::Backward ? -1 : 1;
}

/// Every start far outside the line finds the same, and this one leaves room to count.
int NearTheLine(const ZustandsLinie& line, int start) {
    // The clamp also keeps the steps taken from `start` from overflowing when a caller passes an
    // extreme number.
    return std::clamp(start, -3, line.iAnz + 2);
}

bool IsOnPlateau(const ZustandsLinie& line, int j, int neighbour, Plateau plateau) {
    const bool closeInX = std::abs(line.GetX(j) - line.GetX(neighbour)) <= PlateauLength;
    const bool closeInZ =
        std::abs(line.GetZ(j) - line.GetZ(neighbour)) <= PlateauShare * LargestMagnitude(line);
    switch (plateau) {
        case Plateau::CloseInBoth: return closeInX && closeInZ;
        case Plateau::CloseInEither: return closeInX || closeInZ;
    }
    // Any other plateau value accepts every neighbour, so PlateauEdge runs on to the end of the
    // line.
    return true;
}

/// The first point on one side of j that is off its plateau, or else the end of the line.
int PlateauEdge(const ZustandsLinie& line, int j, int step, Plateau plateau) {
    // When j is itself the end of the line, the result lies outside it, which IsExtremum takes as
    // standing out on that side.
    int edge = j + step;
    while (line.IsIndex(edge + step) && IsOnPlateau(line, j, edge, plateau)) edge += step;
    return edge;
}

bool IsExtremum(const ZustandsLinie& line, int j, Extremum kind, Plateau plateau) {
    const double Z = line.GetZ(j);
    const auto standsOutFrom = [&](int step) {
        const int edge = PlateauEdge(line, j, step, plateau);
        if (!line.IsIndex(edge)) return true;
        // Compares signed values, so a minimum may well be positive. Equality is not enough on
        // either side.
        return (kind == Extremum::Maximum && Z > line.GetZ(edge)) ||
               (kind == Extremum::Minimum && Z < line.GetZ(edge));
    };
    return line.iAnz > 1 && std::abs(Z) > SignificantShare * LargestMagnitude(line) &&
           standsOutFrom(-1) && standsOutFrom(1);
}

}  // namespace

int ZustandsLinie::FindSprung(int start, Richtung direction) {
    // Sorting also refreshes Zmax and Zmin, which may still hold the value of an overwritten
    // point; the threshold below depends on them.
    Sort();
    const int step = StepOf(direction);
    const double threshold = JumpShare * LargestMagnitude(*this);
    int j = NearTheLine(*this, start) + step;
    do {
        const double Z = GetZ(j);
        // The point reached must itself exceed the threshold. With a largest magnitude of 50 the
        // threshold is 1.5, so a drop from 50 to 0 is passed over going forward but found at the
        // 50 going backward. The distance in x does not matter.
        if (std::abs(Z) > threshold && std::abs(Z - GetZ(j - step)) > threshold) return j;
        j += step;
    } while (IsIndex(j));
    return NotFound;
}

int ZustandsLinie::FindExtremum(int start, Extremum kind, Richtung direction, Plateau plateau) {
    if (kind == Extremum::Sprung) return FindSprung(start, direction);
    Sort();
    const int step = StepOf(direction);
    int j = NearTheLine(*this, start) + step;
    do {
        // Tests a run of equal values only at its first point, unless the run reaches the end of
        // the line. For 0, 5, 5, 2 and CloseInEither, a forward search for a maximum from -1
        // returns 1, and the next one from 1 skips point 2.
        const bool continuesLevel = GetZ(j) == GetZ(j - step) && IsIndex(j + step);
        if (!continuesLevel && IsExtremum(*this, j, kind, plateau)) return j;
        j += step;
    } while (IsIndex(j));

    // Only a search begun at -1 falls back on the overall extreme. A search continued from an
    // earlier result ends with NotFound, so a loop over the results comes to an end.
    if (start != -1 || !IsValid()) return NotFound;
    if (kind == Extremum::Maximum && std::abs(Zmax) > NearZero) return iZmax;
    if (kind == Extremum::Minimum && std::abs(Zmin) > NearZero) return iZmin;
    return NotFound;
}

}  // namespace tolmar
