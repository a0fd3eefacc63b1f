// Writing the work line, gaps and marked cells into the report.

#include <cstdlib>

#include "host/rtfx/markers.h"
#include "host/rtfx/rtfx.h"
#include "platform/numbers.h"
#include "platform/system.h"
#include "platform/text.h"
#include "platform/units.h"
#include "suite/qorrtfx.h"

namespace tolmar {
namespace {

constexpr int LeftAlignedBelow = -5;  ///< mm; narrower cells are right-aligned whatever their sign
constexpr int Bold = 2;
constexpr int Bold6 = 6;

constexpr const char* FootnoteStart =
    R"({\ftnbj\cs16\super\chftn{\footnote{\cs16\uper\chftn}\fs20\r\n )";
constexpr const char* FootnoteEnd = R"(}}\r\n)";

// Hidden columns get no width here and no cell in WriteRow, so the defined and the written cells
// agree in number. The sign of a width only carries the alignment: -40 defines a cell of 4 cm.
void DefineRow(const C1RTFX::SZeilen& row) {
    std::vector<double> widths;
    widths.reserve(row.Spalten.size());
    for (const C1RTFX::SSpalten& cell : row.Spalten) {
        if (cell.bSichtbar) widths.push_back(std::abs(cell.Breite) / units::MmPerCm);
    }
    QORRTFX_DefineRow(static_cast<int>(widths.size()), widths.data());
    QORRTFX_SetRowStyle(row.Stil);
}

}  // namespace

// Writes WorkLine in the format of the row whose index follows its last number marker. Gives 0 for
// a blank line or a failed row. After a failed row WorkLine keeps its text, already without the
// marker part; otherwise it is cleared.
int C1RTFX::WriteZeile(int /*unused*/) {
    WorkLine.resize(platform::TrimRight(WorkLine).size());
    if (WorkLine.empty()) return 0;

    // The last "#Z" is the line's own, whatever the text before it has come to hold.
    const std::string_view line = WorkLine;
    const std::size_t tail = line.rfind(marker::Number);
    const std::size_t number = tail == line.npos ? 1 : tail + marker::Number.size();
    const int k = platform::LeadingInt(line.substr(number, 3));
    WorkLine.resize(platform::TrimRight(line.substr(0, tail)).size());

    // An index outside the loaded rows gets format 0 instead of reading past the end of Zeilen.
    const int format = k >= 0 && k < std::ssize(Zeilen) ? Zeilen[k].Format : 0;
    if (format == Paragraph) QORRTFX_WriteParagraph(Zeilen[k].Stil, WorkLine.c_str());
    if ((format == Row || format == RowAsAbove) && WriteRow(k) == 0) return 0;
    WorkLine.clear();
    return 1;
}

// Cuts WorkLine at the cell markers, one piece for each column. The last column takes all that
// remains. With three columns and a single marker, the second column finds no end, so the message
// appears and the row stops after its first cell.
int C1RTFX::WriteRow(int row) {
    DefineRow(Zeilen[row]);
    const std::vector<SSpalten>& cells = Zeilen[row].Spalten;
    std::string_view rest = WorkLine;
    for (int column = 0; column < std::ssize(cells); ++column) {
        const std::size_t end =
            column + 1 < std::ssize(cells) ? rest.find(marker::Cell) : rest.size();
        if (end == rest.npos) {
            platform::MessageBox(platform::Format(
                "Liesformat: iAnf=%d, iZeile=%d : zuwenig Tabellenspaltenlängen definiert", iAnf,
                row));
            return 0;
        }
        // Hidden columns pass through here too: their piece must be consumed, or the later texts
        // would move one column to the left.
        std::string text = GetCellText(row, std::string(rest.substr(0, end)), column);
        // For the last column end is the size of the rest, so skipping a marker as well would go
        // past the end without the limit.
        rest.remove_prefix(std::min(end + 1, rest.size()));
        // A width of -40 gets the left alignment; -5 and 40 do not.
        if (cells[column].Breite < LeftAlignedBelow) text.insert(0, "\\ql ");
        if (cells[column].bSichtbar) QORRTFX_WriteCell(std::string(platform::Trim(text)).c_str());
    }
    return 1;
}

// Bold mark and footnote serve for one writing only: both are cleared once used, so they must be
// set again before the row is next written. Any positive Auszeichnung gives the same bold.
std::string C1RTFX::GetCellText(int row, std::string text, int column) {
    SSpalten* const cell = FindCell(row, column);
    if (cell == nullptr) return text;
    if (cell->Auszeichnung > 0) {
        text.insert(0, "\\b ");
        cell->Auszeichnung = 0;
    }
    if (!cell->Fussnote.empty()) {
        text += FootnoteStart + cell->Fussnote + FootnoteEnd;
        cell->Fussnote.clear();
    }
    return text;
}

int C1RTFX::WriteLeerzeilen(int n) {
    for (int i = 0; i < n; ++i) QORRTFX_WriteParagraph(QorrtfxStyle::Body, " ");
    return 1;
}

int C1RTFX::WriteLeerzellen(int n) {
    for (int i = 0; i < n; ++i) {
        QORRTFX_WriteCell(" ");
        QORRTFX_EndCell();
    }
    return 1;
}

int C1RTFX::rtf_break() {
    QORRTFX_Break();
    return 1;
}

/// The column counts from 0; null outside the loaded block.
C1RTFX::SSpalten* C1RTFX::FindCell(int row, int column) {
    if (row < 0 || row >= std::ssize(Zeilen)) return nullptr;
    std::vector<SSpalten>& cells = Zeilen[row].Spalten;
    return column >= 0 && column < std::ssize(cells) ? &cells[column] : nullptr;
}

// Columns count from 1 here and in SetFootnote, but from 0 in FindCell: column 1 is the cell at
// index 0.
int C1RTFX::SetCellStyle(int row, int column, int value) {
    SSpalten* const cell = column > 0 ? FindCell(row, column - 1) : nullptr;
    if (cell == nullptr) return 0;
    cell->Auszeichnung = value;
    return 1;
}

// The result is 1 even when the cell does not exist.
int C1RTFX::SetCellBold(int row, int column) {
    SetCellStyle(row, column, Bold);
    return 1;
}

int C1RTFX::SetCellBold6(int row, int column) {
    SetCellStyle(row, column, Bold6);
    return 1;
}

// An empty text or a single blank does not remove a footnote set before.
int C1RTFX::SetFootnote(int row, int column, const std::string& text) {
    SSpalten* const cell = column > 0 ? FindCell(row, column - 1) : nullptr;
    if (cell == nullptr || text.empty() || text == " ") return 0;
    cell->Fussnote = text;
    return 1;
}

// The column counts from 0, unlike in the setters above. Rows with fewer columns are passed over,
// and writing a row does not reset the flag.
int C1RTFX::SetColumnVisible(int column, bool visible) {
    for (int row = 0; row < std::ssize(Zeilen); ++row) {
        if (SSpalten* const cell = FindCell(row, column)) cell->bSichtbar = visible;
    }
    return 1;
}

}  // namespace tolmar
