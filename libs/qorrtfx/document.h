#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "qorrtfx/picture.h"
#include "qorrtfx/row.h"

namespace qorrtfx {

/// The RTF of an open report. Whatever is written in whatever order, it stays well-formed.
class Document {
public:
    /// Goes on from a prologue, or from a finished report without its closing brace.
    explicit Document(std::string start);

    /// A blank text gives a low empty line.
    void WriteParagraph(const Style& style, std::string_view text);
    void WriteFile(std::string_view rtf);
    void Break();

    /// A row ends with its last cell, or with whatever else is written.
    void BeginRow(std::span<const double> widths);
    bool SetRowStyle(const Style& style);

    /// Outside a row a blank cell is a small gap and any other a paragraph.
    void WriteCell(std::string_view text);

    /// Data that is no picture leaves a line with the name, and gives false.
    bool WritePicture(std::string_view bytes, std::string_view name, Box box);

    /// Writes the picture only when the next thing comes, which may be the same sketch once more.
    /// No bytes stand for a sketch that could not be made.
    void HoldSketch(std::string_view bytes, Box box);

    /// Takes the place of the sketch being held, if it is the same or has no data itself. A held
    /// sketch that could not be made is written as missing, under this name, whatever the data.
    bool WriteSketch(std::string_view bytes, std::string_view name, Box box);

    std::string Finish() &&;

private:
    struct Sketch {
        std::string bytes;
        Box box;
    };

    /// What was written last, as far as it matters to what follows.
    enum class Last { Text, Heading, Row };

    void Flush();
    void AppendText(const Style& style, const SafeText& text);
    void AppendGap(int height, bool passesKeepOn);
    bool AppendFigure(std::string_view bytes, std::string_view name, Box box);

    std::string m_rtf;
    std::optional<Row> m_row;        ///< waits for its cells
    std::optional<Sketch> m_sketch;  ///< waits for its double
    Last m_last = Last::Text;
};

}  // namespace qorrtfx
