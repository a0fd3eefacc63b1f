/*
 * Carries out what Page offers: it fetches template blocks into the engine, sets rows bold and
 * places pictures and sketches. All printing goes through Load, which shares m_loaded with Warn.
 */
#include "output/writer/page.h"

#include "output/writer/pictures.h"
#include "suite/qorrtfx.h"

namespace tolmar {
namespace {

// The box that a sketch is fitted into, cm.
constexpr double SketchWidth = 5.0;
constexpr double SketchHeight = 6.0;
constexpr double SketchMaxWidth = 11.0;

}  // namespace

std::string Page::TextOf(const templates::Plain& line) {
    return m_rtfx.GetZeileText(Load(line.block, line.id));
}

void Page::HostPictures(const input::SItem& item, Blank blank) {
    const ItemPictures files(m_qor.GetFiledpf(), item);
    Picture(item.skizze2d, files.skizze2d, blank);
    Picture(item.skizze3d, files.skizze3d, blank);
}

void Page::Picture(int onOff, const std::string& fileName, Blank blank) {
    // The switch is tested before the blank line, so a picture that is off leaves no gap.
    if (onOff != 1) return;
    if (blank == Blank::Before) BlankLine();
    InsertPicture(onOff, fileName);
    if (blank == Blank::After) BlankLine();
}

void Page::Sketch(const std::string& stem, Plot plot, Blank blank) {
    if (blank == Blank::Before) BlankLine();
    // The metafile has to be closed before the report inserts it by its name.
    m_skizze.Open(stem);
    (m_skizze.*plot)(m_item);
    m_skizze.Close();
    QORRTFX_InsertSketch((stem + ".emf").c_str(), 0, SketchWidth, SketchHeight, SketchMaxWidth);
    if (blank == Blank::After) BlankLine();
}

int Page::Load(templates::Block block, int id) {
    // A block is read again only when another one was held or Warn has reset m_loaded.
    if (block != m_loaded) {
        m_rtfx.ReadBlock(block.first, block.count);
        m_loaded = block;
    }
    // Rows count from 1: id 42 in a block starting at 40 gives row 3.
    return id - block.first + 1;
}

void Page::SetRowBold(int row) {
    const int columns = static_cast<int>(m_rtfx.Zeilen.at(row).Spalten.size());
    for (int column = 1; column <= columns; ++column) m_rtfx.SetCellBold(row, column);
}

}  // namespace tolmar
