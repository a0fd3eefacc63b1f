#include "qorrtfx/sanitizer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>

#include "platform/text.h"
#include "qorrtfx/encode.h"
#include "qorrtfx/tokens.h"
#include "qorrtfx/vocabulary.h"

namespace qorrtfx {
namespace {

constexpr std::size_t MaxDepth = 24;  ///< groups nested deeper give their text but no group
constexpr int MaxWidth = 1'000'000;
constexpr int MaxStandIns = 8;
constexpr std::array<std::string_view, 4> Signs = {"= ", "< ", "> ", "* "};

/// What a group inherits from the one around it and gives back at its end.
struct Group {
    bool symbol = false;    ///< the Symbol font is selected
    bool footnote = false;  ///< inside a footnote
    int standIns = 0;       ///< characters that follow a "\u" for readers that do not know it
};

bool StandsForItself(char c) {
    return c >= ' ' && c <= '~' && c != '\\' && c != '{' && c != '}';
}

/// Takes the rest of the current group off the text, all but its closing brace.
std::string_view TakeRestOfGroup(std::string_view& text) {
    const std::string_view all = text;
    std::size_t depth = 0;
    while (!text.empty() && (depth > 0 || text.front() != '}')) {
        const Token::Kind kind = TakeToken(text).kind;
        if (kind == Token::OpenGroup) ++depth;
        if (kind == Token::CloseGroup) --depth;
    }
    return all.substr(0, all.size() - text.size());
}

/// The number under which a font table lists the Symbol font.
std::optional<int> FindSymbolFont(std::string_view table) {
    std::optional<int> number;
    while (!table.empty()) {
        const Token token = TakeToken(table);
        if (token.name == "f") number = token.parameter;
        if (token.kind != Token::Character && table.starts_with("Symbol")) return number;
    }
    return std::nullopt;
}

class Sanitizer {
public:
    Sanitizer(std::string_view text, const Style& style, Place place)
        : m_rest(text),
          m_style(style),
          m_inCell(place == Place::Cell),
          m_breaksLines(place != Place::File && !text.starts_with("{\\rtf")) {
        // RTF's default, which each group inherits from the one around it as it opens. So only the
        // outermost needs it, and the others can start as zeros: quick to set up for a text that is
        // often a single number.
        m_groups.front().standIns = 1;
    }

    SafeText Run() && {
        while (!m_rest.empty()) {
            if (!CopyPlainRun()) Accept(TakeToken(m_rest));
        }
        m_safe.rtf.append(std::min(m_depth, MaxDepth), '}');
        return std::move(m_safe);
    }

private:
    Group& Current() { return m_groups[std::min(m_depth, MaxDepth)]; }
    const Style& CurrentStyle() { return Current().footnote ? FootnoteStyle : m_style; }

    /// Most of a report is ASCII that stands for itself and can pass in one piece.
    bool CopyPlainRun() {
        if (Current().symbol || m_standInsLeft > 0 || m_rest.front() == ' ') return false;
        // The lambda, unlike a pointer to the function, lets the test be inlined into the search.
        const auto* end = std::find_if_not(m_rest.begin(), m_rest.end(),
                                           [](char c) { return StandsForItself(c); });
        const std::string_view run(m_rest.begin(), end);
        if (run.empty()) return false;
        m_highSurrogate = 0;
        m_safe.rtf += run;
        CountRun(run);
        m_rest.remove_prefix(run.size());
        m_atGroupStart = false;
        return true;
    }

    void Accept(const Token& token) {
        const bool atGroupStart = std::exchange(m_atGroupStart, false);
        // The first half of a surrogate pair waits for the second only across its stand-ins.
        const bool standIn = token.kind == Token::Character && m_standInsLeft > 0;
        if (!standIn && token.name != "u") m_highSurrogate = 0;
        if (token.kind == Token::Character) {
            if (m_standInsLeft == 0) return Write(token.character);
            --m_standInsLeft;
        } else if (token.kind == Token::LineEnd) {
            if (m_breaksLines && !m_safe.endsParagraph) m_safe.rtf += "\\line ";
            m_atGroupStart = atGroupStart && !m_breaksLines;
        } else {
            m_standInsLeft = 0;
            if (token.kind == Token::OpenGroup) return OpenGroup();
            if (token.kind == Token::CloseGroup) return CloseGroup();
            AcceptWord(token, atGroupStart);
        }
    }

    void OpenGroup() {
        const Group outer = Current();
        if (++m_depth > MaxDepth) return;
        Current() = outer;
        m_safe.rtf += '{';
        m_atGroupStart = true;
    }

    void CloseGroup() {
        if (m_depth > 0 && m_depth-- <= MaxDepth) m_safe.rtf += '}';
    }

    void AcceptWord(const Token& word, bool atGroupStart) {
        const std::string_view name = word.name;
        if (name == "f") {
            SelectFont(word.parameter);
        } else if (const FormattingWord* formatting = FindFormattingWord(name)) {
            WriteFormatting(*formatting, word.parameter);
        } else if (name == "u") {
            if (word.parameter) WriteUtf16Unit(*word.parameter);
        } else if (name == "uc") {
            Current().standIns = std::clamp(word.parameter.value_or(1), 0, MaxStandIns);
        } else if (name == "par" || name == "row") {
            m_safe.rtf += "\\par ";
            if (!Current().footnote) m_safe.endsParagraph = true;
        } else if (name == "pard") {
            ResetParagraph();
        } else if (name == "plain") {
            ResetCharacters();
        } else if (name == "chftn") {
            m_safe.rtf += R"({\super\chftn})";
            Count(U'0');
        } else if (name == "footnote") {
            if (atGroupStart && !Current().footnote) BeginFootnote();
        } else if (name == "*" && m_rest.starts_with("\\footnote")) {
            m_atGroupStart = atGroupStart;
        } else if (const auto character = CharacterOfWord(name)) {
            Write(*character);
        } else if (m_depth > 0 && IsDestination(name)) {
            const std::string_view content = TakeRestOfGroup(m_rest);
            if (name == "fonttbl") m_symbolFont = FindSymbolFont(content);
        }
    }

    void WriteFormatting(const FormattingWord& word, std::optional<int> parameter) {
        if (parameter && word.least < word.most) {
            AppendWord(m_safe.rtf, word.name, std::clamp(*parameter, word.least, word.most));
        } else {
            m_safe.rtf.append("\\").append(word.name);
        }
        m_safe.rtf += ' ';
        if (Current().footnote) return;
        if (word.name == "ql") m_safe.leftAligned = true;
        if (word.name == "line") m_safe.endsParagraph = false;
    }

    /// The blank that ends the font switch would be lost in "\f2s\f1 = 1", leaving the sign
    /// stuck to the Greek letter.
    void SelectFont(std::optional<int> number) {
        const bool wasSymbol = std::exchange(Current().symbol, number && number == m_symbolFont);
        const bool signFollows =
            std::ranges::any_of(Signs, [this](auto sign) { return m_rest.starts_with(sign); });
        if (wasSymbol && signFollows) Write(U' ');
    }

    /// A bare "\pard" would take a cell's paragraph out of its table.
    void ResetParagraph() {
        m_safe.rtf += m_inCell && !Current().footnote ? "\\pard\\intbl" : "\\pard";
        m_safe.rtf.append(CurrentStyle().paragraph) += ' ';
    }

    void ResetCharacters() {
        Current().symbol = false;
        m_safe.rtf.append("\\plain").append(CurrentStyle().characters) += ' ';
    }

    void BeginFootnote() {
        Current().footnote = true;
        m_safe.endsParagraph = false;
        m_safe.rtf += "\\footnote";
        ResetParagraph();
        ResetCharacters();
    }

    /// RTF gives a UTF-16 unit as a signed or an unsigned 16-bit number. Half a surrogate pair
    /// without its other half right after it is dropped, and so is a number that is no unit.
    void WriteUtf16Unit(int number) {
        m_standInsLeft = Current().standIns;
        const char32_t high = std::exchange(m_highSurrogate, 0);
        if (number < std::numeric_limits<std::int16_t>::min() ||
            number > std::numeric_limits<std::uint16_t>::max()) {
            return;
        }
        const auto unit = static_cast<char32_t>(number & 0xFFFF);
        if (unit < 0xD800 || unit > 0xDFFF) {
            Write(unit);
        } else if (unit < 0xDC00) {
            m_highSurrogate = unit;
        } else if (high != 0) {
            Write(0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
        }
    }

    /// Greek letters are written as what they are, in the text font: they then match their
    /// neighbours, can be searched for, and show where no Symbol font is installed.
    void Write(char32_t character) {
        if (character == U' ' && m_inCell && m_safe.blank) return;
        if (Current().symbol && character >= 0xA0 && character <= 0xFF) {
            m_safe.rtf += '{';
            AppendWord(m_safe.rtf, "f", SymbolFont);
            AppendCharacter(m_safe.rtf, character);
            m_safe.rtf += '}';
        } else {
            if (Current().symbol) character = GreekLetter(character);
            AppendCharacter(m_safe.rtf, character);
        }
        Count(character);
    }

    void Count(char32_t character) {
        if (character > U' ') m_safe.blank = false;
        if (Current().footnote) return;
        m_safe.endsParagraph = false;
        m_safe.width = std::min(m_safe.width + CharacterWidth(character), MaxWidth);
    }

    /// Count for each character of a run, with what does not change within it done once.
    void CountRun(std::string_view run) {
        if (run.find_first_not_of(' ') != run.npos) m_safe.blank = false;
        if (Current().footnote) return;
        m_safe.endsParagraph = false;
        m_safe.width = std::min(m_safe.width + RunWidth(run, MaxWidth), MaxWidth);
    }

    std::string_view m_rest;
    const Style& m_style;
    bool m_inCell = false;
    bool m_breaksLines = false;
    std::optional<int> m_symbolFont = SymbolFont;  ///< a text with a font table has its own
    std::array<Group, MaxDepth + 1> m_groups{};
    std::size_t m_depth = 0;
    bool m_atGroupStart = false;
    int m_standInsLeft = 0;
    char32_t m_highSurrogate = 0;
    SafeText m_safe;
};

}  // namespace

SafeText Sanitize(std::string_view text, const Style& style, Place place) {
    return Sanitizer(text, style, place).Run();
}

}  // namespace qorrtfx
