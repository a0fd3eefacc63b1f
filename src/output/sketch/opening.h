#pragma once

#include "output/sketch/shapes.h"
#include "run/verify/berechnung.h"
#include "run/verify/span.h"

/// What the sketches of arch action, lintel and flat lintel have in common.
namespace tolmar::shapes {

/// A member over an opening. x = 0 is its left support point, a third of the bearing in the wall.
struct Opening {
    double lw = 0.0;  ///< clear width
    double la = 0.0;  ///< bearing length

    double Span() const { return SystemLength(lw, la); }
    Extent Member() const { return {-2.0 * la / 3.0, -2.0 * la / 3.0 + (2.0 * la + lw)}; }
    Extent LeftBearing() const { return {Member().left, la / 3.0}; }
    Extent RightBearing() const { return {la / 3.0 + lw, Member().right}; }

    /// Where a cross-section stands to the right of the elevation.
    Extent Section(double width, double height) const {
        const double left = RightBearing().left + 2.0 * height;
        return {left, left + width};
    }
};

/// The walls under both bearings, from y = 0 down to `depth`, where they are left open.
void DrawWalls(const Opening& opening, double depth);

/// The two supports of a beam over the span, with their tips and feet at these levels.
void DrawSupports(const Opening& opening, double tip, double foot, double width);

/// Line loads over the span, drawn one above the other at one scale, each with its label at the
/// right. A load whose height would not be finite is left out.
class LoadStack {
public:
    static constexpr double Gap = 0.25;  ///< under a figure and before its label

    /// `unitLoad`, in kN/m, is drawn one metre high.
    LoadStack(double span, double unitLoad);

    void AddBlock(Extent x, double load, const char* label);
    void AddTriangle(double peak, const char* label);
    void AddTriangleOnBand(double peak, double band, const char* label);

private:
    /// The corners' y is their load. `peak` is the one that the next figure must clear.
    void Add(std::initializer_list<Point> outline, double peak, const char* label);

    double m_span = 0.0;
    double m_scale = 0.0;  ///< m per kN/m
    double m_base = Gap;   ///< height of the next figure's base line above y = 0
};

/// The largest of wall, floor and point load, kN/m.
double LargestLoad(const ArchAction& arch);

/// The floor load "qD" and the point load, as far as the item has them.
void AddFloorAndPointLoad(LoadStack& stack, const ArchAction& arch, const char* pointLabel);

/// The loads that a lintel or flat lintel was verified for: its uniform load, or its own weight and
/// the arch action. Nothing when the arch-action item is missing.
void DrawLintelLoads(const input::SLintel& lintel, const C1Berechnung& berechnung);

}  // namespace tolmar::shapes
