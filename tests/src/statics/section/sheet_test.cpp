// Every shape of cross-section and every support symbol, drawn through the flat functions.

#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "plot/sketchapi/morlix.h"
#include "src/statics/section/samples.h"
#include "statics/sketch/morlix_system.h"
#include "statics/system/system.h"
#include "support/files.h"
#include "support/sheet.h"

namespace tolmar {
namespace {

using namespace sample;

// The columns are 2.5 above and 3 below the node. Their end types alternate, so odd nodes have
// type 1 above and 0 below, and even nodes the reverse.
void Node(int k, int j, float x, int V, int M, int H) {
    MORLIX_SetFeld(k, j, "", x, V, M, H, 0, 2.5F, 3, 0, 0, j % 2, 1 - j % 2, 0, 0);
}

/// A beam of 12 m that has the sections one after the other.
void DrawSections(std::vector<C1Quer> sections) {
    Node(1, 1, 0, lager::Fest, einspannung::Frei, lager::Fest);
    Node(1, 2, 12, lager::Fest, einspannung::Frei, lager::Frei);
    // Each section gets an equal share of the beam: three of them take 4 m each.
    const float length = 12.0F / static_cast<float>(sections.size());
    int j = 0;
    for (C1Quer& q : sections) {
        const std::vector<float> values(q.Werte.begin(), q.Werte.end());
        // The start needs the count before the increment, and the call below needs the one after
        // it, as sections are numbered from 1. The second of three starts at 4 m and has the
        // number 2.
        const float xa = length * static_cast<float>(j++);
        MORLIX_SetQuerschnitt(1, j, xa, xa + length, q.Name.data(), q.Bemetyp, q.iQuer, q.iProf,
                              q.ProfAchse, values.data(), 0, static_cast<float>(q.d1y),
                              static_cast<float>(q.d2y), 0, 0);
    }
    MORLIX_PlotSystem(1, 1, 8, 15, 8, SQuerschnittsbild::Beides, 0, true);
}

void DrawConcrete() {
    DrawSections({Named("Rechteck", Concrete(form::Rechteck, {30, 60})),
                  Named("Plattenbalken", Concrete(form::Plattenbalken, {70, 16, 30, 36, 12})),
                  Named("Konsolen", Concrete(form::Konsolbalken, {24, 60, 0, 15, 20, 18, 25}))});
}

void DrawMoreConcrete() {
    DrawSections({Named("Binder", Concrete(form::DoppelT, {50, 12, 10, 14, 20, 36, 12, 10})),
                  Named("Trapez", Concrete(form::Trapez, {25, 30, 15, 15, 50})),
                  Named("Kreis", Concrete(form::Kreis, {50}))});
}

void DrawTimber() {
    DrawSections({Named("Kantholz", Timber(form::Rechteck, {14, 24})),
                  Named("Rundholz", Timber(form::HolzKreis, {20}))});
}

// The first figure of each profile chooses its shape, and the axis turns all three. All measures
// are in cm, while the labels show mm: a flange of 1.15 becomes t=11.5.
void DrawOpenProfiles(int axis) {
    DrawSections({Named("HEB 200", Steel({2, 20, 20, 20, 1.5, 1.5, 0.9, 1.8}, axis)),
                  Named("T 140", Steel({8, 14, 0, 14, 1.5, 0, 1.5, 1.5}, axis)),
                  Named("U 200", Steel({11, 7.5, 7.5, 20, 1.15, 1.15, 0.85, 1.15}, axis))});
}

void DrawBentProfiles(int axis) {
    DrawSections({Named("L 200x100", Steel({21, 0, 10, 20, 0, 1.4, 1.4, 1.5}, axis)),
                  Named("Z 200", Steel({31, 8, 8, 20, 1.3, 1.3, 1, 1.3}, axis)),
                  Named("Kasten", Steel({41, 12, 12, 20, 1, 1, 1, 1}, axis))});
}

// A tube and a plate need only a height and a thickness; the measures left out stay 0. The last
// plate is the one before it, turned to the other axis.
void DrawTubeAndPlates() {
    DrawSections({Named("Rohr", Steel({.iProf = 51, .h = 16.83, .s = 1})),
                  Named("Flachstahl", Steel({.iProf = 81, .h = 16, .s = 3})),
                  Named("liegend", Steel({.iProf = 81, .h = 16, .s = 3}, 2))});
}

/// A beam and a column that are held along their axis, and two that slide.
void DrawSupports(int V) {
    // Both systems go into the same picture. System 1 is held along its axis and drawn at 4, as a
    // beam at that height and as a column 3 further right; system 2 slides and is drawn at 8.
    for (const int k : {1, 2}) {
        const int H = k == 1 ? lager::Fest : lager::Frei;
        // The rigid restraint comes at the first and at the last node, so that its symbol is seen
        // at either end.
        Node(k, 1, 0, V, einspannung::Starr, H);
        Node(k, 2, 2, V, einspannung::Frei, H);
        Node(k, 3, 4, V, einspannung::Drehfeder, H);
        Node(k, 4, 6, V, einspannung::Starr, H);
        const float at = 4.0F * static_cast<float>(k);
        // The plot of the loads is used for the supports alone, so it shows no loads.
        MORLIX_PlotLasten(k, 0, at, 5, at, modus::Voll, SLastbild::Nichts, 0, false, false);
        MORLIX_PlotLasten(k, 3 + at, 10, 3 + at, 4, modus::Voll, SLastbild::Nichts, 0, false,
                          false);
    }
}

void DrawColumnsAndBedding() {
    // The restraint by columns makes use of the column lengths that Node passes for every node.
    Node(1, 1, 0, lager::Fest, einspannung::Stuetzen, lager::Fest);
    Node(1, 2, 5, lager::Fest, einspannung::Stuetzen, lager::Fest);
    Node(1, 3, 12, lager::Fest, einspannung::Frei, lager::Frei);
    MORLIX_AddPosition(1, 6);
    MORLIX_AddBereich(1, 7, 4, 20000);
    // The settlement appears only because the plot below shows loads, unlike the one for the
    // supports.
    MORLIX_AddLast(1, lastart::Senkung, 3, 0, 0, 1.5F, 0, 0, 1, "", "", 1);
    MORLIX_PlotLasten(1, 1, 5, 15, 5, modus::Voll, SLastbild::Lasten, 0, false, false);
}

void DrawSheet() {
    // Lambdas fix the argument, so that the same profiles can be drawn about either axis.
    const std::function<void()> pictures[] = {DrawConcrete,
                                              DrawMoreConcrete,
                                              DrawTimber,
                                              [] { DrawOpenProfiles(1); },
                                              [] { DrawOpenProfiles(2); },
                                              [] { DrawBentProfiles(1); },
                                              [] { DrawBentProfiles(2); },
                                              DrawTubeAndPlates,
                                              [] { DrawSupports(lager::Fest); },
                                              [] { DrawSupports(lager::Feder); },
                                              DrawColumnsAndBedding};
    for (const auto& draw : pictures) {
        // Two systems are set up for every picture, as the supports need the second one.
        MORLIX_Init(2, 3.2F, 0.5F, "", 16, 14, 160, 140, false, true, false, "sections");
        draw();
        MORLIX_Exit(true);
    }
}

TEST(SectionSheet, WordProcessorShowsEveryShape) {
    const std::string text = support::ShowSheet(DrawSheet);
    for (const char* name : {"Rechteck", "Plattenbalken", "Konsolen", "Binder", "Trapez", "Kreis",
                             "Kantholz", "Rundholz", "Rohr", "Flachstahl"}) {
        // Exactly two, because the plot shows both the band along the beam and the sketch of the
        // section.
        EXPECT_EQ(support::Count(text, name), 2) << name << " names its band and its sketch";
    }
    // These are only looked for, not counted, since the profiles are drawn once for each axis. The
    // tube's 16.83 cm read 168.3.
    for (const char* label : {"HEB 200", "t=11.5", "s=8.5", "168.3", "Z 200", "Kasten"}) {
        EXPECT_THAT(text, testing::HasSubstr(label));
    }
}

}  // namespace
}  // namespace tolmar
