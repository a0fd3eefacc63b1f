#pragma once

#include <span>
#include <string_view>

/// The CAD output channel, which a plot feeds beside its metafile. This module writes no CAD
/// format: the operations take their arguments and produce nothing. Lengths are CAD units with y
/// upward, angles radians, and colours the numbers of C1Plot::GetCadColor.
namespace tolmar {

inline constexpr double CadPerLogical = 0.0001;

constexpr double CadX(double logical) {
    return logical * CadPerLogical;
}

constexpr double CadY(double logical) {
    return -logical * CadPerLogical;
}

/// Both return 1 for success.
int CadOut_Init(int mode);
int CadOut_Save(std::string_view fileName, int flags);

void CadOut_MoveTo(double x, double y);

/// Line type 1 is solid, 0 dashed.
void CadOut_LineTo(double x, double y, int colour, int lineType);
void CadOut_Arc(double x, double y, double radius, double start, double end, int colour, int pen);
void CadOut_Polygon(std::span<const double> x, std::span<const double> y, int colour);
void CadOut_Text(double x, double y, double angle, double height, int colour,
                 std::string_view text);
void CadOut_Bitmap(double x, double y, double width, double height, int reserved1, int reserved2,
                   std::string_view name);

/// Returns 0.
double CadOut_TextWidth(std::string_view text, int reserved1, int reserved2);

}  // namespace tolmar
