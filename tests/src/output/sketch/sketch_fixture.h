#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/rtfx/rtfx.h"
#include "output/sketch/skizze.h"
#include "run/verify/berechnung.h"
#include "support/emf.h"
#include "support/session.h"

namespace tolmar {

namespace emf = support::emf;

inline constexpr double UnitsPerMetre = 200.0;

/// Coordinates are cut to whole device units, so they may be out by one.
inline bool IsAbout(double units, double metres) {
    return std::abs(units - metres * UnitsPerMetre) <= 1.001;
}

/// A shape that reaches from left to right and from top to bottom, in metres.
MATCHER_P4(Covers, left, right, top, bottom, "") {
    *result_listener << "which covers " << arg.box;
    return IsAbout(arg.box.left, left) && IsAbout(arg.box.right, right) &&
           IsAbout(arg.box.top, top) && IsAbout(arg.box.bottom, bottom);
}

MATCHER_P2(HasCorner, x, y, "") {
    return std::any_of(arg.points.begin(), arg.points.end(), [&](const emf::Point& corner) {
        return IsAbout(corner.x, x) && IsAbout(corner.y, y);
    });
}

inline std::vector<emf::Shape> Polygons(const emf::Picture& picture) {
    return picture.All(emf::Kind::Polygon);
}

inline std::vector<emf::Shape> DashedLines(const emf::Picture& picture) {
    std::vector<emf::Shape> lines = picture.All(emf::Kind::Line);
    std::erase_if(lines, [](const emf::Shape& line) { return !line.dashed; });
    return lines;
}

/// The texts without the dots that set the margins.
inline std::vector<std::string> Labels(const emf::Picture& picture) {
    std::vector<std::string> labels = picture.Strings();
    std::erase(labels, ".");
    return labels;
}

/// The objects of a run, for a test to fill by hand.
class SketchTest : public testing::Test {
protected:
    using Plot = int (C1Skizze::*)(int);

    /// Not 0, so that a sketch of the wrong slot shows.
    static constexpr int Item = 2;

    emf::Picture Draw(Plot plot) {
        skizze.Open("sketch");
        (skizze.*plot)(Item);
        skizze.Close();
        return emf::Load("sketch.emf");
    }

    support::Session session{support::Job("M5", "")};
    C1QOR qor{"", "", session.document.Handle(), nullptr, false, false};
    C1RTFX rtfx{qor};
    C1Platzhalter platzhalter;
    C1Eingabe eingabe{qor};
    C1Berechnung berechnung{eingabe};
    C1Skizze skizze{qor, rtfx, platzhalter, eingabe, berechnung, 4.0, 1.0};
};

}  // namespace tolmar
