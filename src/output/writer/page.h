#pragma once

#include <string>
#include <type_traits>

#include "host/rtfx/rtfx.h"
#include "output/sketch/skizze.h"
#include "output/writer/templates.h"
#include "run/input/records.h"

namespace tolmar {

/// On which side of a picture a blank paragraph stands.
enum class Blank { None, Before, After };

/// The report as the writer of one item sees it: template lines, gaps and pictures.
class Page {
public:
    using Plot = int (C1Skizze::*)(int);

    /// The index is that of the item whose sketches are drawn.
    Page(const C1QOR& qor, C1RTFX& rtfx, C1Skizze& skizze, int item)
        : m_qor(qor), m_rtfx(rtfx), m_skizze(skizze), m_item(item) {}

    /// Prints the line with one value for each of its fields.
    template <class... Fields>
    void Print(const templates::Line<Fields...>& line, std::type_identity_t<Fields>... values) {
        m_rtfx.FormatZeile(Load(line.block, line.id), {C1RTFX::Value(values)...});
        m_rtfx.WriteZeile(1);
    }

    /// The same for a line whose value comes from the input under that key, such as a length in m
    /// printed in cm: a value that is no finite number is then named by its key.
    void PrintInput(const templates::Value& line, const char* key, double value) {
        m_rtfx.ValueKey = key;
        Print(line, value);
        m_rtfx.ValueKey.clear();
    }

    /// The same for a table row that tells of a failed check: in bold, so that nobody overlooks it.
    template <class... Fields>
    void Warn(const templates::Line<Fields...>& line, std::type_identity_t<Fields>... values) {
        SetRowBold(Load(line.block, line.id));
        Print(line, values...);
        m_loaded = {};  // or the line would stay bold
    }

    /// The translated text of a line that serves as a word in another.
    std::string TextOf(const templates::Plain& line);

    void BlankLine() { m_rtfx.WriteLeerzeilen(1); }

    /// A small gap between the rows of a table.
    void Gap() { m_rtfx.WriteLeerzellen(1); }

    /// Ends the table and leaves a gap.
    void Break() { m_rtfx.rtf_break(); }

    /// The host's 2-D and 3-D picture of the item, as far as its switches ask for them.
    void HostPictures(const input::SItem& item, Blank blank = Blank::None);

    /// The picture file, when its switch is 1.
    void Picture(int onOff, const std::string& fileName, Blank blank = Blank::None);

    /// Draws a sketch into the metafile of that stem and places it.
    void Sketch(const std::string& stem, Plot plot, Blank blank = Blank::None);

private:
    /// Has the engine hold the block and returns the line's number in it.
    int Load(templates::Block block, int id);
    void SetRowBold(int row);

    const C1QOR& m_qor;
    C1RTFX& m_rtfx;
    C1Skizze& m_skizze;
    int m_item = 0;
    templates::Block m_loaded;
};

}  // namespace tolmar
