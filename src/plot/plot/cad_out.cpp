/*
 * Ends the CAD channel in functions without effect: Init and Save report success for whatever they
 * are given, and nothing is kept between calls, so their order does not matter here.
 */
#include "plot/plot/cad_out.h"

namespace tolmar {

int CadOut_Init(int) {
    return 1;
}

int CadOut_Save(std::string_view, int) {
    return 1;
}

void CadOut_MoveTo(double, double) {}
void CadOut_LineTo(double, double, int, int) {}
void CadOut_Arc(double, double, double, double, double, int, int) {}
void CadOut_Polygon(std::span<const double>, std::span<const double>, int) {}
void CadOut_Text(double, double, double, double, int, std::string_view) {}
void CadOut_Bitmap(double, double, double, double, int, int, std::string_view) {}

double CadOut_TextWidth(std::string_view, int, int) {
    return 0.0;
}

}  // namespace tolmar
