#include "qorrtfx/document.h"

#include "qorrtfx/encode.h"

namespace qorrtfx {
namespace {

// Heights of the gaps, twips
constexpr int BlankLine = 110;
constexpr int BlankCell = 90;
constexpr int PartBreak = 110;
constexpr int Hairline = 20;

/// Enough for the largest job without pictures of the host. Growing in steps would copy the text
/// again and again, while memory that is never written costs nothing.
constexpr std::size_t ReservedBytes = std::size_t{4} << 20;

}  // namespace

Document::Document(std::string start) : m_rtf(std::move(start)) {
    m_rtf.reserve(ReservedBytes);
}

void Document::WriteParagraph(const Style& style, std::string_view text) {
    Flush();
    const SafeText safe = Sanitize(text, style, Place::Paragraph);
    if (safe.blank) return AppendGap(BlankLine, true);
    AppendText(style, safe);
}

void Document::WriteFile(std::string_view rtf) {
    Flush();
    const SafeText safe = Sanitize(rtf, BodyStyle(), Place::File);
    if (!safe.blank) AppendText(BodyStyle(), safe);
}

void Document::Break() {
    Flush();
    AppendGap(PartBreak, false);
}

void Document::BeginRow(std::span<const double> widths) {
    Flush();
    m_row.emplace(widths);
}

bool Document::SetRowStyle(const Style& style) {
    if (m_row) m_row->SetStyle(style);
    return m_row.has_value();
}

void Document::WriteCell(std::string_view text) {
    if (m_row) {
        m_row->AddCell(text);
        if (m_row->IsComplete()) Flush();
        return;
    }
    Flush();
    const SafeText safe = Sanitize(text, BodyStyle(), Place::Paragraph);
    if (safe.blank) return AppendGap(BlankCell, true);
    AppendText(BodyStyle(), safe);
}

bool Document::WritePicture(std::string_view bytes, std::string_view name, Box box) {
    Flush();
    return AppendFigure(bytes, name, box);
}

void Document::HoldSketch(std::string_view bytes, Box box) {
    Flush();
    m_sketch = {std::string(bytes), box};
}

bool Document::WriteSketch(std::string_view bytes, std::string_view name, Box box) {
    // A sketch that could not be made stays missing: a file of its name is an older one.
    const bool missing = m_sketch && m_sketch->bytes.empty();
    if (!m_sketch || (!missing && !bytes.empty() && bytes != m_sketch->bytes)) {
        return WritePicture(bytes, name, box);
    }
    const bool written = AppendFigure(m_sketch->bytes, name, box);
    m_sketch.reset();
    return written;
}

std::string Document::Finish() && {
    Flush();
    if (m_last == Last::Row) AppendGap(Hairline, false);  // a document may not end in a table
    m_rtf += "}\n";
    return std::move(m_rtf);
}

void Document::Flush() {
    if (m_row && !m_row->IsEmpty()) {
        m_row->AppendTo(m_rtf);
        m_last = Last::Row;
    }
    if (m_sketch) AppendFigure(m_sketch->bytes, "Skizze", m_sketch->box);
    m_row.reset();
    m_sketch.reset();
}

/// A single line below a heading is its subtitle, and no better an end of a page than the heading.
void Document::AppendText(const Style& style, const SafeText& text) {
    m_rtf.append("\\pard\\plain").append(style.paragraph);
    if (m_last == Last::Heading && !style.keepsWithNext) m_rtf += "\\keepn";
    m_rtf.append(style.characters) += ' ';
    m_rtf.append(text.rtf).append(text.endsParagraph ? "\n" : "\\par\n");
    m_last = style.keepsWithNext ? Last::Heading : Last::Text;
}

/// A gap below a heading must hold on to what follows, or the heading could end a page after all.
void Document::AppendGap(int height, bool passesKeepOn) {
    const bool keeps = passesKeepOn && m_last == Last::Heading;
    m_rtf += keeps ? "\\pard\\plain\\keepn" : "\\pard\\plain";
    AppendWord(m_rtf, "sl", -height);
    m_rtf += "\\slmult0\\sb0\\sa0\\f1\\fs2\\par\n";
    m_last = keeps ? Last::Heading : Last::Text;
}

bool Document::AppendFigure(std::string_view bytes, std::string_view name, Box box) {
    const std::optional<Picture> picture = ReadPicture(bytes);
    if (!picture) {
        SafeText notice;
        AppendPlainText(notice.rtf,
                        "[Bild fehlt oder ist nicht lesbar: " + std::string(name) + "]");
        AppendText(BodyStyle(), notice);
        return false;
    }
    m_rtf += R"(\pard\plain\sb80\sa120\f1\fs19 )";
    AppendPicture(m_rtf, *picture, box);
    m_rtf += "\\par\n";
    m_last = Last::Text;
    return true;
}

}  // namespace qorrtfx
