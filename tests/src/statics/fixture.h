#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <string>

#include "plot/sketchapi/morlix.h"
#include "plot/sketchapi/state.h"
#include "statics/sketch/morlix_system.h"
#include "support/emf.h"

namespace tolmar {

namespace emf = support::emf;

/// Shorthands for the flat functions that describe system 1.
namespace describe {

inline void Node(int j, const C1Feld& f) {
    const auto F = [](double value) { return static_cast<float>(value); };
    MORLIX_SetFeld(1, j, f.strName.c_str(), F(f.dX), f.iTypV, f.iTypM, f.iTypH, 0,
                   F(f.dStuetzeOben), F(f.dStuetzeUnten), 0, 0, f.iStuetzeObenTyp,
                   f.iStuetzeUntenTyp, F(f.dCZ), F(f.dCM));
}

inline void Nodes(std::initializer_list<C1Feld> nodes) {
    int j = 0;
    for (const C1Feld& node : nodes) Node(++j, node);
}

struct LoadData {
    int kind = lastart::Trapez;
    int Feld = 0;
    float a = 0;
    float b = 0;
    float value1 = 0;
    float value2 = 0;
    int Lf = 1;  ///< named "LF 1" and so on; all but the first are variable
    const char* text = "";
    int Typ = 1;
};

inline int Load(const LoadData& l) {
    return MORLIX_AddLast(1, l.kind, l.Feld, l.a, l.b, l.value1, l.value2, l.Lf > 1, l.Lf,
                          ("LF " + std::to_string(l.Lf)).c_str(), l.text, l.Typ);
}

struct SectionData {
    float xa = 0;
    float xe = 0;
    std::array<float, 79> values = {};  ///< the first one is no section value
    std::string name;
    int Bemetyp = 1;
    int iQuer = form::Rechteck;
    int iProf = 2;
};

inline int Section(int j, SectionData s) {
    return MORLIX_SetQuerschnitt(1, j, s.xa, s.xe, s.name.data(), s.Bemetyp, s.iQuer, s.iProf, 1,
                                 s.values.data(), 0, 4, 4, 4, 4);
}

}  // namespace describe

/// A sketch of two systems, 10 by 10 drawing units. The metafile has 100 units to the drawing unit
/// and a font height of 20; logical units are 100 times finer.
class SystemTest : public testing::Test {
protected:
    void SetUp() override { Start(); }
    void TearDown() override { MORLIX_Exit(false); }

    static void Start() {
        MORLIX_Init(2, 2, 0.4F, "", 10, 10, 100, 100, false, true, false, "system");
    }
    static C1System& System() { return *SketchState().systems.System(1); }
    static C1Plot& Plot() { return *SketchState().plot; }

    /// Ends the sketch.
    static emf::Picture Picture() {
        MORLIX_Exit(false);
        return emf::Load("system.emf");
    }

    /// A beam of 10 m on two supports. Drawn from (0, 5) to (10, 5), a metre is 100 units.
    static void SimpleBeam() { describe::Nodes({{.dX = 0}, {.dX = 10}}); }
};

/// The x of the middle of a horizontal text.
inline double CentreOf(const emf::Text& text) {
    return text.at.x + text.width / 2;
}

/// The outlines of the polygons with that many corners.
inline std::vector<emf::Box> Polygons(const emf::Picture& picture, std::size_t corners) {
    std::vector<emf::Box> boxes;
    for (const emf::Shape& shape : picture.All(emf::Kind::Polygon)) {
        if (shape.points.size() == corners) boxes.push_back(shape.box);
    }
    return boxes;
}

/// Allows for the cuts toward zero.
inline testing::Matcher<double> About(double value) {
    return testing::DoubleNear(value, 1.5);
}

inline testing::Matcher<emf::Box> IsBox(double left, double top, double right, double bottom) {
    return testing::FieldsAre(About(left), About(top), About(right), About(bottom));
}

}  // namespace tolmar
