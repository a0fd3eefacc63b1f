#pragma once

#include <string>

namespace tolmar {

/// How a node is held across the beam or along it. A spring exists only across.
namespace lager {
inline constexpr int Frei = 0;
inline constexpr int Fest = 1;
inline constexpr int Feder = 2;
}  // namespace lager

/// How a node is held against rotation.
namespace einspannung {
inline constexpr int Frei = 0;
inline constexpr int Starr = 1;
inline constexpr int Drehfeder = 2;
inline constexpr int Teilweise = 3;
inline constexpr int Stuetzen = 4;  ///< by columns above and below the node
}  // namespace einspannung

/// One node of a system. Node k is the start of span k; the last node is the system's end.
struct C1Feld {
    std::string strName;            ///< written beside the support
    int iTypV = lager::Fest;        ///< vertical support
    int iTypM = einspannung::Frei;  ///< rotational support
    int iTypH = lager::Frei;        ///< horizontal support
    double dX = 0.0;                ///< m from the start of the system
    double dWert2 = 24.0;           ///< kept for the caller
    double dStuetzeOben = 0.0;      ///< height of the column above, m
    double dStuetzeUnten = 0.0;     ///< height of the column below, m
    double dWert5 = 0.0;            ///< kept for the caller
    double dWert6 = 0.0;            ///< kept for the caller
    int iStuetzeObenTyp = 0;        ///< far end of the column above: 0 pinned, else clamped
    int iStuetzeUntenTyp = 0;       ///< far end of the column below, likewise
    double dCZ = 0.0;               ///< stiffness of the vertical spring
    double dCM = 0.0;               ///< stiffness of the rotational spring, or fixity in per cent
};

/// A support drawn as the body of a wall or a column.
struct C1Auflager {
    static constexpr int Rechteck = 1;
    static constexpr int Kreis = 2;

    int iTyp = Rechteck;   ///< shape of the body
    double dX = 0.0;       ///< centre, m from the start of the system
    double dBreite = 0.0;  ///< cm
    double dHoehe = 0.0;   ///< cm
    double dHz = 0.0;      ///< distance of the body from the system line, cm
};

/// A load case.
struct C1Lastfall {
    bool iUsed = false;   ///< whether a load of the case was added
    bool iAktiv = false;  ///< set together with iUsed, and kept for the caller
    char cArt = ' ';      ///< g permanent, q variable, s snow, a accidental, in either case
    std::string strName;  ///< written beside the case's row of loads
};

/// A region of elastic bedding.
struct C1Bereich {
    double dStart = 0.0;   ///< m from the start of the system
    double dLaenge = 0.0;  ///< m
    double dWert = 0.0;    ///< bedding value
};

}  // namespace tolmar
