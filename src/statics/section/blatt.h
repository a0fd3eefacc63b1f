#pragma once

#include <span>
#include <string>

#include "plot/plot/plot.h"
#include "statics/section/section.h"

namespace tolmar::section {

/// A point of a sketch in logical units: u along the reference line from the section's left edge,
/// v up from its base. The numbers are whole; they are doubles so that no sum overflows.
struct Punkt {
    double u = 0.0;
    double v = 0.0;
};

/// How far a dimension line lies from what it measures, in text heights. Dimensions run toward
/// larger u or v, and their texts stand above or left of the line, so those sides need less room.
namespace abstand {
inline constexpr double Oben = -1.0;
inline constexpr double Links = -1.0;
inline constexpr double Unten = 2.0;
inline constexpr double Rechts = 2.0;
inline constexpr double RechtsAussen = 3.3;
}  // namespace abstand

/// One dimension. A value of 0 draws nothing, but still registers the column.
struct Mass {
    static constexpr int OhneSpalte = 0;

    Punkt from;
    Punkt to;
    double value = 0.0;       ///< as it is written
    double distance = 0.0;    ///< see `abstand`
    int column = OhneSpalte;  ///< of its drawing object
};

/// The smallest box round some points, of which there must be at least one.
struct Umfang {
    explicit Umfang(std::span<const Punkt> points);

    double left = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    double top = 0.0;
};

/// The sheet that one cross-section is drawn on: the plot, seen in the section's own coordinates.
class Blatt {
public:
    Blatt(C1Plot& plot, const C1Quer& quer, const SQuerSkizze& skizze);

    /// Section value k in cm, and as a length of the sketch.
    double Wert(int k) const { return quer.Werte.at(k); }
    double Laenge(int k) const { return Scaled(Wert(k)); }
    double Scaled(double centimetres) const;

    POINT At(Punkt point) const;
    RECT BoxOf(const Umfang& umfang) const;

    /// The box of a circle that touches the left edge and the base.
    RECT BoxOfCircle(double diameter) const;

    /// The box with a margin, in text heights, for the dimensions.
    RECT Widened(const RECT& box, double left, double top, double right, double bottom) const;

    void Polygon(std::span<const Punkt> corners) const;
    void Dimension(const Mass& mass) const;
    void Register(int kind, int column, const C1Rect& outline) const;

    C1Plot& plot;
    const C1Quer& quer;
    const SQuerSkizze& skizze;
    const double angle;    ///< of the reference line, radians
    const int textHeight;  ///< of the dimensions

private:
    double m_start = 0.0;  ///< of the sketch along the reference line
};

inline constexpr COLORREF Stahlblau = RGB(0, 0, 153);

/// One decimal at most; empty for 0.
std::string MassText(double value);

/// The sketch of each material, in the current pen and fill. They return the room it takes.
RECT DrawBeton(const Blatt& blatt);
RECT DrawStahl(const Blatt& blatt);
RECT DrawHolz(const Blatt& blatt);

}  // namespace tolmar::section
