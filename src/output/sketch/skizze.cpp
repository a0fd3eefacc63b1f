/*
 * Frames a sketch: Open sets up the drawing with its starting pen, fill and font, and Close ends
 * it. Plot operations that select nothing first rely on the black pen and grey fill set here.
 */
#include "output/sketch/skizze.h"

#include "output/sketch/shapes.h"
#include "platform/numbers.h"
#include "plot/sketchapi/morlix.h"

namespace tolmar {

using namespace shapes;

// For qor, eingabe and berechnung only references are kept, so all three must outlive this object.
C1Skizze::C1Skizze(C1QOR& qor, C1RTFX& /*rtfx*/, C1Platzhalter& /*hilfe*/, const C1Eingabe& eingabe,
                   const C1Berechnung& berechnung, double schrift, double stift)
    : m_dSchrift(schrift),
      m_dStift(stift),
      m_qor(qor),
      m_eingabe(eingabe),
      m_berechnung(berechnung) {}

int C1Skizze::Open(const std::string& stem) {
    constexpr float WorldWidth = 5.0F;  // m
    constexpr float WorldHeight = 6.0F;
    constexpr float PictureWidth = 50.0F;  // mm
    constexpr float PictureHeight = 60.0F;
    MORLIX_Init(/*n=*/0, platform::ToFloat(m_dSchrift), platform::ToFloat(m_dStift), " ",
                WorldWidth, WorldHeight, PictureWidth, PictureHeight, /*insertByName=*/false,
                /*makeMetafile=*/true, /*cad=*/false, stem.c_str());

    Select(Pen::Solid);
    // Stands after Solid because the last pen selected is the one that holds.
    Select(Pen::Black);
    Select(Fill::Grey);
    MORLIX_SelectFont(1.0F, /*degrees=*/0.0F, /*bold=*/false, /*italic=*/false);

    // The reference mark, which every picture reaches down to.
    DrawText({0.0, 0.35}, ".", 0.1);
    return 1;
}

int C1Skizze::Close() {
    MORLIX_Exit(/*insert=*/true);
    return 1;
}

}  // namespace tolmar
