#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "qorrtfx/sanitizer.h"

namespace qorrtfx {

/// A table row that collects its cells. Its columns are settled only when all texts are known, so
/// that a number too long for its column can borrow room instead of wrapping.
class Row {
public:
    static constexpr int MaxCells = 63;  ///< the most that Word takes

    /// Widths in cm; a row wider than the page is shrunk to fit.
    explicit Row(std::span<const double> widths);

    void SetStyle(const Style& style) { m_style = &style; }
    void AddCell(std::string_view text);
    bool IsEmpty() const { return m_filled == 0; }
    bool IsComplete() const { return m_filled == m_cells.size(); }

    /// Cells that have no text yet stay blank.
    void AppendTo(std::string& rtf) const;

private:
    struct Cell {
        int width = 0;  ///< as asked for, twips
        SafeText text;
    };

    bool StartsAtLeftEdge(std::size_t cell) const;
    int Indent(std::size_t cell) const;
    int Need(std::size_t cell) const;
    /// Room for the edges of the widest row.
    using EdgeList = std::array<int, MaxCells + 1>;
    EdgeList Edges() const;

    std::vector<Cell> m_cells;
    std::size_t m_filled = 0;
    const Style* m_style = &BodyStyle();
};

}  // namespace qorrtfx
