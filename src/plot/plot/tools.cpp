/*
 * Keeps the pens, brushes and fonts of a plot in one pool, m_Gdi, and the current ones on three
 * stacks. The stacks hold indices into the pool, so a record must keep its place there. Each
 * selecting method describes the tool it wants and calls Select, which finds or creates a matching
 * record, activates it and pushes its index. A selection is undone by the matching pop, which
 * brings back the tool below.
 */
#include <algorithm>
#include <utility>

#include "host/exception/exception.h"
#include "host/util/numeric.h"
#include "platform/numbers.h"
#include "plot/plot/plot.h"

namespace tolmar {

using platform::ToInt;
using SGdi = C1Plot::SGdi;

namespace {

constexpr int DarkFillCode = 8;
constexpr int LightFillCode = 14;
constexpr COLORREF DarkFillColour = RGB(181, 218, 255);
constexpr COLORREF LightFillColour = RGB(230, 242, 255);

// Indexed by stack - PenStack like m_Stacks, so the order here is that of the Stack values.
constexpr std::array<const char*, 3> StackFull = {"iPenStack>=MAX_GDI", "iBrushStack>=MAX_GDI",
                                                  "iFontStack>=MAX_GDI"};

const char* PoolFull(SGdi::Kind kind) {
    return kind == SGdi::Brush ? "nGDIk>=MAX_GDI-1" : "nGDI>=MAX_GDI-1";
}

// Compares only the fields that the kind uses; stock tools come to the default and go by
// stockIndex alone. Patterns are compared by address, so equal bitmaps at two addresses make two
// brushes.
bool Serves(const SGdi& record, const SGdi& wanted) {
    if (record.kind != wanted.kind) return false;
    switch (wanted.kind) {
        case SGdi::Pen:
            return record.width == wanted.width && record.colour == wanted.colour &&
                   record.solid == wanted.solid;
        case SGdi::Brush: return record.colour == wanted.colour && record.pattern == wanted.pattern;
        case SGdi::Font:
            return record.height == wanted.height && IsEqual(record.angle, wanted.angle) &&
                   record.bold == wanted.bold && record.italic == wanted.italic;
        default: return record.stockIndex == wanted.stockIndex;
    }
}

}  // namespace

void SGdi::Create() {
    switch (kind) {
        case StockPen:
            // The record itself changes, so it then serves later requests for WHITE_PEN.
            if (stockIndex == NULL_PEN) stockIndex = WHITE_PEN;
            pen.CreateStockObject(stockIndex);
            break;
        case StockBrush: brush.CreateStockObject(stockIndex); break;
        case Pen: pen.CreatePen(solid ? PS_SOLID : PS_DASH, width, colour); break;
        case Brush:
            pattern != nullptr ? brush.CreatePatternBrush(*pattern)
                               : brush.CreateSolidBrush(colour);
            break;
        case Font:
            // Keeps text that runs at 180 degrees from standing on its head. The angle is changed
            // in the record because TextOut takes the writing direction from there.
            if (IsEqual(angle, 180.0)) angle = 0.0;
            // CreateFont counts angles in tenths of a degree, so 90 becomes 900.
            font.CreateFont(height, ToInt(angle * 10.0), bold ? FW_BOLD : FW_DONTCARE, italic,
                            "Arial");
            break;
    }
}

COLORREF C1Plot::Colour(int code, COLORREF colour) const {
    return code >= 0 && code < PaletteSize ? m_Palette[code] : colour;
}

const SGdi& C1Plot::Select(Stack stack, SGdi wanted, const char* operation) {
    const auto found = std::find_if(m_Gdi.begin(), m_Gdi.end(),
                                    [&](const SGdi& record) { return Serves(record, wanted); });
    // On a miss this is the size of the pool, which is the index that the new record gets.
    const int index = static_cast<int>(found - m_Gdi.begin());
    if (found == m_Gdi.end()) {
        if (index >= MAX_GDI) throw C1Exception(PoolFull(wanted.kind), operation, "debug");
        m_Gdi.emplace_back(std::move(wanted)).Create();
    }
    Activate(m_Gdi[index]);

    std::vector<int>& entries = m_Stacks[stack - PenStack];
    if (entries.size() >= MAX_GDI) {
        throw C1Exception(StackFull[stack - PenStack], operation, "debug");
    }
    entries.push_back(index);
    return m_Gdi[index];
}

// The last entry stays, so popping never empties a stack. Returns null when nothing was taken off,
// and otherwise the tool that is current afterwards.
const SGdi* C1Plot::Pop(Stack stack) {
    std::vector<int>& entries = m_Stacks[stack - PenStack];
    if (entries.size() < 2) return nullptr;
    entries.pop_back();
    Activate(*Top(stack));
    return Top(stack);
}

const SGdi* C1Plot::Top(Stack stack) const {
    const int index = GetStackTop(stack);
    return index < 0 ? nullptr : &m_Gdi[index];
}

/// Only one of the three holders has a tool; selecting an empty one does nothing.
void C1Plot::Activate(const SGdi& tool) {
    if (!m_bDraw) return;
    m_pHost->SelectObject(tool.pen);
    m_pHost->SelectObject(tool.brush);
    m_pHost->SelectObject(tool.font);
    // CalcTextRect measures with m_Measure, which needs the same font as the host.
    m_Measure.SelectObject(tool.font);
}

int C1Plot::GetStackTop(int which) const {
    if (which < PenStack || which > FontStack) return -1;
    const std::vector<int>& entries = m_Stacks[which - PenStack];
    return entries.empty() ? -1 : entries.back();
}

const CPen* C1Plot::SelectPen(int width, int code, COLORREF colour, bool solid) {
    const SGdi wanted = {.kind = SGdi::Pen,
                         .width = m_bDraw ? ToDevice(width) : width,
                         .colour = Colour(code, colour),
                         .solid = solid};
    return &Select(PenStack, wanted, "C1Plot::SelectPen").pen;
}

const CBrush* C1Plot::SelectBrush(int code, COLORREF colour, const CBitmap* pattern) {
    const SGdi wanted = {.kind = SGdi::Brush, .colour = Colour(code, colour), .pattern = pattern};
    return &Select(BrushStack, wanted, "C1Plot::SelectBrush").brush;
}

const CFont* C1Plot::SelectFont(int height, double degrees, bool bold, bool italic) {
    const SGdi wanted = {.kind = SGdi::Font,
                         .height = ToDevice(height),
                         .angle = degrees,
                         .bold = bold,
                         .italic = italic};
    return &Select(FontStack, wanted, "C1Plot::SelectFont").font;
}

const CPen* C1Plot::SelectStockPen2(int index) {
    const SGdi wanted = {.kind = SGdi::StockPen, .stockIndex = index};
    return &Select(PenStack, wanted, "C1Plot::SelectStockPen2").pen;
}

const CBrush* C1Plot::SelectStockBrush(int index) {
    const SGdi wanted = {.kind = SGdi::StockBrush, .stockIndex = index};
    return &Select(BrushStack, wanted, "C1Plot::SelectStockBrush").brush;
}

// In mode 0 or below, and for fill 0, the colour comes from the palette. Otherwise the code -1
// makes Colour use the colour given, and a fill other than 1 or 2 is itself the colour: 255 gives
// pure red, as red is the low byte of a COLORREF.
const CBrush* C1Plot::SelectFill(int fill) {
    if (m_iMode < 1 || fill == 0) {
        return SelectBrush(fill == 1 ? DarkFillCode : LightFillCode, 0, nullptr);
    }
    if (fill == 1) return SelectBrush(-1, DarkFillColour, nullptr);
    return SelectBrush(-1, fill == 2 ? LightFillColour : static_cast<COLORREF>(fill), nullptr);
}

const CFont* C1Plot::SelectFontSize(double factor, double degrees, bool bold, bool italic) {
    return SelectFont(ToInt(m_iFontHeight * factor), degrees, bold, italic);
}

const CPen* C1Plot::SelectPenStd(bool thick, int code, bool solid) {
    return SelectPen(thick ? m_iPenWidth : 0, code, 0, solid);
}

const CPen* C1Plot::PopPen() {
    const SGdi* top = Pop(PenStack);
    return top != nullptr ? &top->pen : nullptr;
}

const CBrush* C1Plot::PopBrush() {
    const SGdi* top = Pop(BrushStack);
    return top != nullptr ? &top->brush : nullptr;
}

const CFont* C1Plot::PopFont() {
    const SGdi* top = Pop(FontStack);
    return top != nullptr ? &top->font : nullptr;
}

// Stock objects are left out, as they belong to the system. The records and the stack entries
// stay.
int C1Plot::DeleteGdi() {
    for (SGdi& record : m_Gdi) {
        if (record.kind == SGdi::Pen) record.pen.DeleteObject();
        if (record.kind == SGdi::Brush) record.brush.DeleteObject();
        if (record.kind == SGdi::Font) record.font.DeleteObject();
    }
    return 1;
}

// Fills the pool with the thin pen and the brush of each palette colour, one thick pen and six
// fonts: at most 39 records for 16 colours, which must fit within MAX_GDI. Nothing is popped, so
// the last pen, brush and font selected here stay current at the top of their stacks.
int C1Plot::CreateStandardGdi() {
    for (int code = 0; code < PaletteSize; ++code) {
        SelectPenStd(false, code, true);
        SelectBrush(code, 0, nullptr);
    }
    SelectPenStd(true, 0, true);
    for (const double size : {1.0, 0.8}) {
        for (const double degrees : {0.0, 90.0, -90.0}) SelectFontSize(size, degrees, false, false);
    }
    return 1;
}

}  // namespace tolmar
