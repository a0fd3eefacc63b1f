#include "qorrtfx/row.h"

#include <algorithm>
#include <utility>

#include "qorrtfx/encode.h"

namespace qorrtfx {
namespace {

// Twips
constexpr int MinWidth = 30;     ///< word processors mishandle narrower cells
constexpr int Gutter = 70;       ///< keeps the texts of two cells apart
constexpr int WideGutter = 240;  ///< does so where they would stand back to back
constexpr int MaxNarrow = 1250;  ///< 2.2 cm: columns up to here hold signs and numbers, not prose

}  // namespace

Row::Row(std::span<const double> widths) {
    // QORRTFX_DefineRow refuses wider rows, and the layout relies on the bound.
    widths = widths.first(std::min(widths.size(), std::size_t{MaxCells}));
    int total = 0;
    m_cells.reserve(widths.size());
    for (const double width : widths) {
        m_cells.push_back({.width = std::clamp(Twips(width), MinWidth, TextWidth)});
        total += m_cells.back().width;
    }
    if (total <= TextWidth) return;
    const int fixed = MinWidth * static_cast<int>(m_cells.size());
    for (Cell& cell : m_cells) {
        cell.width = MinWidth + (cell.width - MinWidth) * (TextWidth - fixed) / (total - fixed);
    }
}

void Row::AddCell(std::string_view text) {
    m_cells.at(m_filled++).text = Sanitize(text, *m_style, Place::Cell);
}

bool Row::StartsAtLeftEdge(std::size_t cell) const {
    return m_cells[cell].text.leftAligned && !m_cells[cell].text.blank;
}

/// Right-aligned text ends at its edge, so left-aligned text keeps its distance from there.
int Row::Indent(std::size_t cell) const {
    if (cell == 0 || !StartsAtLeftEdge(cell)) return 0;
    const SafeText& before = m_cells[cell - 1].text;
    return before.blank || before.leftAligned ? Gutter : WideGutter;
}

/// The width below which the cell would look wrong. Prose may wrap, unless it has the rest of the
/// line to itself.
int Row::Need(std::size_t cell) const {
    const auto& [width, text] = m_cells[cell];
    if (text.blank) return MinWidth;
    const int oneLine = text.width * m_style->fontSize / 1000 + std::max(Gutter, Indent(cell));
    const bool mayWrap = width > MaxNarrow && cell + 1 < m_cells.size();
    return mayWrap ? std::min(oneLine, width) : oneLine;
}

/// The left edge of every cell and the right edge of the last, from index 0 to the cell count.
Row::EdgeList Row::Edges() const {
    // Every row of the report passes here, so the working lists live on the stack, and each need,
    // which enters up to four times below, is worked out once.
    const std::size_t count = m_cells.size();
    EdgeList edges{};
    for (std::size_t i = 0; i < count; ++i) edges[i + 1] = edges[i] + m_cells[i].width;
    const EdgeList asked = edges;
    EdgeList need{};
    for (std::size_t i = 0; i < count; ++i) need[i] = Need(i);

    // Right-aligned text grows to the left and pushes a sign or a unit before it, so that a long
    // number ends where those above it do. Left-aligned text does not give way.
    EdgeList leftmost{};
    for (std::size_t i = 1; i < count; ++i) {
        leftmost[i] = StartsAtLeftEdge(i) ? asked[i] : leftmost[i - 1] + need[i - 1];
    }
    for (std::size_t i = count - 1; i > 0; --i) {
        edges[i] = std::min(edges[i], std::max(edges[i + 1] - need[i], leftmost[i]));
    }
    // What still does not fit pushes the cells after it to the right.
    for (std::size_t i = 0; i < count; ++i) {
        edges[i + 1] = std::max(edges[i + 1], edges[i] + need[i]);
    }
    edges[count] = std::min(edges[count], TextWidth);
    const int last = edges[count] - edges[count - 1];
    return last >= std::min(need[count - 1], m_cells.back().width) ? edges : asked;
}

/// LibreOffice stretches all rows of a table to the widest, which would shift their columns. So
/// the last cell always reaches to the margin, and an indent keeps its text where it belongs.
void Row::AppendTo(std::string& rtf) const {
    const std::size_t count = m_cells.size();
    EdgeList edges = Edges();
    const int spare = TextWidth - std::exchange(edges[count], TextWidth);
    rtf += R"(\trowd\trgaph0\trleft0\trkeep)";
    for (std::size_t i = 1; i <= count; ++i) {
        rtf += m_style->cell;
        AppendWord(rtf, "cellx", edges[i]);
    }
    rtf += '\n';
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        const SafeText& text = m_cells[i].text;
        rtf.append(R"(\pard\plain\intbl)").append(m_style->paragraph);
        if (i == 0) rtf += "\\keepn";  // the rows up to the next gap share a page
        if (!text.leftAligned) rtf += "\\qr";
        if (!text.leftAligned && i + 1 == m_cells.size()) AppendWord(rtf, "ri", spare);
        if (Indent(i) > 0) AppendWord(rtf, "li", Indent(i));
        rtf.append(m_style->characters).append(" ").append(text.rtf).append("\\cell\n");
    }
    rtf += "\\row\n";
}

}  // namespace qorrtfx
