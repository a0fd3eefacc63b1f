#pragma once

#include <string>

namespace tolmar {

/// What every load record begins with.
struct LastKopf {
    int Feld = 0;  ///< span that carries the load, from 1; for a settlement the support
    int Lf = 0;    ///< load case, 1 to 99
    int Nr = 0;    ///< row key of the load's drawing object
};

/// A force along the beam.
struct C1NormalKraft : LastKopf {
    double a = 0.0;    ///< start, m from the start of the span
    double b = 0.0;    ///< length, m
    double N1 = 0.0;   ///< value at the start
    double N2 = 0.0;   ///< value at the end
    std::string Text;  ///< label
};

/// A line load that varies linearly.
struct C1TrapezLast : LastKopf {
    double a = 0.0;    ///< start, m from the start of the span
    double b = 0.0;    ///< loaded length, m
    double q1 = 0.0;   ///< intensity at the start
    double q2 = 0.0;   ///< intensity at the end
    std::string Text;  ///< shown in place of the values unless empty
    int Typ = 1;       ///< the magnitude selects the figure, a minus sign the other side
};

/// A point load.
struct C1EinzelLast : LastKopf {
    double c = 0.0;    ///< m from the start of the span
    double P = 0.0;    ///< force
    std::string Text;  ///< shown in place of the value unless empty
    int Typ = 1;       ///< the magnitude selects the figure, a minus sign the other side
};

/// A point moment.
struct C1MomentLast : LastKopf {
    double d = 0.0;    ///< m from the start of the span
    double M = 0.0;    ///< positive is drawn clockwise on a beam, the other way on a column
    std::string Text;  ///< shown in place of the value unless empty
};

/// A temperature load.
struct C1TempLast : LastKopf {
    double a = 0.0;    ///< start, m from the start of the span
    double b = 0.0;    ///< length, m
    double Ke = 0.0;   ///< degrees
    std::string Text;  ///< shown in place of the value unless empty
};

/// The settlement of a support.
struct C1StsLast : LastKopf {
    double ds = 0.0;   ///< cm
    std::string Text;  ///< shown in place of the value unless empty
};

}  // namespace tolmar
