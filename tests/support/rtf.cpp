/*
 * Checks RTF text and extracts its lines and pictures in one pass over the characters. A stack
 * holds the kind of content of each open group, and that kind decides whether text is kept,
 * dropped or read as picture data. Text gathers in a buffer until a paragraph or cell ends, and
 * cells gather in a row until the row ends. Each public function parses its input anew and picks
 * its result; the first fault stops the pass, so lines and pictures then hold just what came
 * before it.
 */
#include "support/rtf.h"

#include <cctype>
#include <cstdint>

#include "platform/text.h"

namespace support {
namespace {

class Reader {
public:
    explicit Reader(std::string_view rtf) : m_rest(rtf) {
        if (!rtf.starts_with("{\\rtf1")) Fault("no RTF signature");
        while (!m_rest.empty() && fault.empty()) Step();
        // The bottom entry stands for the space outside the document, so balanced text ends with
        // exactly one entry.
        if (m_groups.size() > 1) Fault("a group is left open");
        if (m_columns > 0) Fault("a row is left open");
        if (!m_text.empty()) Fault("the last paragraph has no end");
    }

    std::string fault;
    std::vector<std::string> lines;
    std::vector<RtfPicture> pictures;

private:
    enum class Content { Outside, Body, Footnote, Picture, Other };

    // Keeps the first fault only, with up to 30 characters of the unread rest to show the place.
    void Fault(const std::string& text) {
        if (fault.empty()) fault = text + " before \"" + std::string(m_rest.substr(0, 30)) + '"';
    }

    std::string Take(std::size_t count) {
        std::string taken(m_rest.substr(0, count));
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    char TakeHex(const std::string& digits) {
        if (digits.size() == 2 && std::isxdigit(digits[0]) && std::isxdigit(digits[1])) {
            return static_cast<char>(std::stoi(digits, nullptr, 16));
        }
        Fault("bad hexadecimal digits");
        return 0;
    }

    void Step() {
        const char c = Take(1)[0];
        if (c == '\n' || c == '\r') return;
        if (c < ' ' || c > '~') return Fault("a byte that is not printable ASCII");
        // Coming before the brace handling, this also keeps a surplus closing brace from popping
        // the bottom entry.
        if (m_closed) return Fault("text after the document");
        if (c == '{') {
            // The first brace opens the body; an inner group inherits from its parent, so a group
            // inside a footnote still counts as footnote.
            m_groups.push_back(m_groups.size() == 1 ? Content::Body : m_groups.back());
        } else if (c == '}') {
            const Content ended = m_groups.back();
            m_groups.pop_back();
            // Inner groups of a footnote have a footnote as parent, so the bracket is written
            // once, by the outermost.
            if (ended == Content::Footnote && m_groups.back() != ended) m_text += ']';
            m_closed = m_groups.size() == 1;
        } else if (c == '\\') {
            Control();
        } else if (m_groups.back() == Content::Picture) {
            pictures.back().bytes += TakeHex(c + Take(1));
        } else {
            Put(c);
        }
    }

    void Control() {
        std::string name;
        while (!m_rest.empty() && std::isalpha(static_cast<unsigned char>(m_rest[0]))) {
            name += Take(1);
        }
        if (name.empty()) {
            const std::string symbol = Take(1);
            if (symbol == "'") return Put(platform::FromWindows1252(TakeHex(Take(2))));
            if (symbol == "\\" || symbol == "{" || symbol == "}") return Put(symbol[0]);
            return Fault("an unknown control symbol");
        }
        const std::string number = Take(m_rest.find_first_not_of("-0123456789"));
        // One space after a control word ends the word and is not text; a second one would be.
        if (m_rest.starts_with(' ')) Take(1);
        Word(name, number.empty() ? 0 : std::stoi(number));
    }

    void Word(const std::string& name, int number) {
        constexpr double TwipsPerCm = 1440 / 2.54;
        Content& content = m_groups.back();
        if (name == "fonttbl" || name == "colortbl" || name == "stylesheet" || name == "header") {
            content = Content::Other;
        } else if (name == "footnote") {
            m_text += "[^";
            content = Content::Footnote;
        } else if (name == "pict") {
            m_text += "[picture]";
            pictures.emplace_back();
            content = Content::Picture;
        } else if (content == Content::Picture) {
            if (name.ends_with("blip") || name == "dibitmap") pictures.back().kind = name;
            // With about 566.93 twips to the centimetre, a goal of 5669 gives 10.0 cm.
            if (name == "picwgoal") pictures.back().width = number / TwipsPerCm;
            if (name == "pichgoal") pictures.back().height = number / TwipsPerCm;
        } else if (name == "u") {
            // Skips the one fallback character that follows the number for readers without
            // Unicode.
            Take(1);
            // RTF writes the code unit as a signed 16-bit number, so -10179 becomes 0xD83D.
            PutUtf16(static_cast<std::uint16_t>(number));
        } else if (name == "tab" || name == "line") {
            Put(name == "tab" ? '\t' : '\n');
        } else if (content == Content::Body) {
            // Paragraph and table words count in the body alone, so a paragraph end inside a
            // footnote does not cut the surrounding line.
            Structure(name, number);
        }
    }

    void Structure(const std::string& name, int number) {
        if (name == "pard" || name == "intbl") m_inTable = name == "intbl";
        if (name == "trowd") m_edge = 0;
        if (name == "cellx") {
            // Edges are the right borders of the cells and must grow: 1000 then 2000 passes, 1000
            // twice is a fault.
            if (number <= m_edge) Fault("a cell without width");
            m_edge = number;
            ++m_columns;
        } else if (name == "cell") {
            if (!m_inTable) Fault("a cell outside its table");
            m_row.append(m_cells++ > 0 ? "|" : "").append(platform::Trim(m_text));
            m_text.clear();
        } else if (name == "row") {
            if (m_cells != m_columns) Fault("the cells do not match the row");
            EndLine(m_row);
            m_cells = m_columns = 0;
        } else if (name == "par") {
            // While a row is open, a paragraph end is a line break within the cell.
            m_columns > 0 ? Put('\n') : EndLine(m_text);
        }
    }

    void EndLine(std::string& line) {
        if (!platform::Trim(line).empty()) lines.emplace_back(platform::Trim(line));
        line.clear();
    }

    void PutUtf16(char32_t unit) {
        if (unit < 0xD800 || unit > 0xDFFF) return Put(unit);
        // A high surrogate is only stored; the low one completes the character. 0xD83D then 0xDE00
        // gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        if (unit >= 0xDC00) Put(0x10000 + ((m_highSurrogate - 0xD800) << 10) + (unit - 0xDC00));
        m_highSurrogate = unit;
    }

    void Put(char32_t character) {
        if (m_groups.back() != Content::Other) platform::AppendCharacter(m_text, character);
    }

    std::string_view m_rest;
    std::vector<Content> m_groups = {Content::Outside};
    bool m_closed = false;
    std::string m_text;  ///< of the current paragraph or cell
    std::string m_row;
    bool m_inTable = false;
    int m_edge = 0;
    int m_columns = 0;
    int m_cells = 0;
    char32_t m_highSurrogate = 0;
};

}  // namespace

std::string RtfFault(std::string_view rtf) {
    return Reader(rtf).fault;
}

std::vector<std::string> RtfLines(std::string_view rtf) {
    Reader reader(rtf);
    if (!reader.fault.empty()) reader.lines.push_back("[malformed: " + reader.fault + "]");
    return reader.lines;
}

std::string RtfText(std::string_view rtf) {
    std::string text;
    for (const std::string& line : RtfLines(rtf)) text += line + '\n';
    return text;
}

std::vector<RtfPicture> RtfPictures(std::string_view rtf) {
    return Reader(rtf).pictures;
}

}  // namespace support
