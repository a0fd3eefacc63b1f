#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "host/host/qor.h"

namespace tolmar {

/// The report engine of one run. It loads blocks of template lines from the string table, fills
/// their fields and writes them as paragraphs and table rows; docs/report.md has the line format.
///
///     rtfx.ReadBlock(4, 3);
///     rtfx.FormatZeile(1, {lw});
///     rtfx.WriteZeile(1);
class C1RTFX {
public:
    static constexpr int MaxZeilen = 49;  ///< lines in a block

    /// What fills a field: an int for "@I", a double for "@F.FF", a text for "@AAA" and "@".
    using Value = std::variant<int, double, std::string_view>;

    /// The kinds of field, as GetFormat tells them; each is the index of its type in Value.
    enum FieldKind { NoField = -1, IntegerField, FixedField, TextField };

    /// The format codes of a template line.
    enum LineFormat { Paragraph = 1, Row = 11, RowAsAbove = 13 };

    /// One cell of a table row.
    struct SSpalten {
        std::string Text;      ///< always empty
        int Breite = 0;        ///< mm; below -5 the cell is left-aligned
        int RowStil = 0;       ///< style of the row that defined the cell
        int Auszeichnung = 0;  ///< above 0: bold at the next write
        std::string Fussnote;  ///< footnote for the next write
        bool bSichtbar = true;
    };

    /// The layout of one line of the block.
    struct SZeilen {
        int Format = 0;       ///< a LineFormat; any other code writes nothing
        int Stil = 0;         ///< style number of the report library
        bool bOhneV = false;  ///< the line has no "#V" part
        std::vector<SSpalten> Spalten;
    };

    /// The host object must outlive the engine; null is an error.
    explicit C1RTFX(C1QOR* qor);
    explicit C1RTFX(C1QOR& qor) : C1RTFX(&qor) {}

    /// Closes a report that is still open.
    ~C1RTFX();
    C1RTFX(const C1RTFX&) = delete;
    C1RTFX& operator=(const C1RTFX&) = delete;

    // The report

    /// Opens the report with its page header and preamble; 0 when it is open already.
    int rtf_open(int page, const std::string& freeText);

    /// Closes the report and continues it; 0 when the host does not allow that.
    int rtf_reopen(int value);
    int rtf_close(int value);

    /// Writes the document's annotation of that tag between blank paragraphs; 0 when it has none.
    int WriteAnnotations(const std::string& tag, int before, int after);

    /// Tells the user, naming the file, when the report could not be written there: a folder, a
    /// pipe or device, a read-only file system, no right to write, a file held by another program.
    /// A link is not followed, as saving replaces it. Returns 1.
    static int CheckFileOpen(const std::string& path);

    // Template lines

    /// With 1, blocks loaded from now on have no column narrower than 4 mm.
    void SetMinBreite(int on);

    /// Loads the lines with the ids from `first` on as lines 1 to `count`, in place of the block
    /// before. More than MaxZeilen is an error.
    int ReadBlock(int first, int count);

    /// Fills WorkLine from line k of the block. Texts are data: they print as typed. Throws a
    /// C1Exception when the values do not match the fields, or when a number is not finite; that
    /// one names ValueItem and ValueKey.
    void FormatZeile(int k, std::initializer_list<Value> values = {});

    /// Writes WorkLine and empties it; the argument has no effect. 0 when the line is blank or has
    /// too few cells for its row.
    int WriteZeile(int);

    /// The translated text of line k, without its "#Z" part and the blanks around it.
    std::string GetZeileText(int k) const;

    /// The first 100 characters of line k without leading blanks, and a line feed.
    void GetLine(int k, std::string& buffer) const;

    /// The template line with each cell translated.
    std::string TranslateZeile(std::string_view line) const;

    /// Turns a field such as "@F.FF" into its conversion "%5.2lf"; returns its FieldKind.
    static int GetFormat(std::string& field);

    /// The index of the first field's last character; the text's length when it runs to the end.
    static int FindFieldEnd(std::string_view text);

    /// The text with the format in place of the characters from `start` to `end` inclusive.
    static std::string ReplaceField(std::string_view text, int start, int end,
                                    std::string_view format);
    static int Dummy() { return 1; }

    // Gaps

    int WriteLeerzeilen(int n);
    int WriteLeerzellen(int n);
    int rtf_break();

    // Marks on the cells of the loaded block. Bold and footnote serve one write.

    /// Columns count from 1 in these four.
    int SetCellStyle(int row, int column, int value);
    int SetCellBold(int row, int column);
    int SetCellBold6(int row, int column);
    int SetFootnote(int row, int column, const std::string& text);

    /// Columns count from 0 in these two.
    int SetColumnVisible(int column, bool visible);
    std::string GetCellText(int row, std::string text, int column);

    std::array<std::string, MaxZeilen + 1> Zeile;  ///< the block's lines from 1, fields converted
    std::string WorkLine;                          ///< the line being written
    C1QOR* pQOR = nullptr;                         ///< not owned
    int nOpen = 0;                                 ///< how often the report is open
    int iAnf = 0;                                  ///< string id of the block's first line
    std::vector<SZeilen> Zeilen;                   ///< the layouts, counted like Zeile
    bool bMinBreite = false;
    std::string ValueItem;  ///< the item whose lines are filled, as "stur/gruppe \"S1\""
    std::string ValueKey;   ///< the input key of the value being filled; empty when it has none

private:
    /// A template line as it is kept between loads.
    struct ParsedLine {
        std::string text;
        SZeilen layout;
    };

    const std::string& TranslatedLine(int id);
    const ParsedLine& Parsed(int id);
    SSpalten* FindCell(int row, int column);
    int WriteRow(int row);

    std::unordered_map<int, std::string> m_translated;  ///< by string id
    std::unordered_map<int, ParsedLine> m_parsed;       ///< by string id
};

}  // namespace tolmar
