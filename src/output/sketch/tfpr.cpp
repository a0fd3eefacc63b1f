#include <algorithm>

#include "output/sketch/shapes.h"
#include "output/sketch/skizze.h"
#include "run/input/eingabe.h"

namespace tolmar {

using namespace shapes;

int C1Skizze::PlotTfpr(int i) {
    const input::STfpr& item = m_eingabe.aTfpr.at(i);

    // More wall than five load lengths adds nothing to the strength, so no more is shown.
    const double wallBeside = std::min(item.al, 5.0 * item.ll);
    DrawRectangle({0.0, 2.0 * wallBeside + item.ll}, 0.0, item.dw);

    const double loadAxis = item.dw / 2.0 + item.el;
    Select(Fill::Light);
    DrawRectangle({wallBeside, wallBeside + item.ll}, loadAxis + item.bl / 2.0,
                  loadAxis - item.bl / 2.0);
    return 1;
}

}  // namespace tolmar
