/*
 * Turns the XML text of some items into a finished report and gives the tests access to it. The
 * constructor loads the text into a session and has RunJob read, calculate and write each item,
 * then takes the report and splits it into lines. Count and Labels search those lines, while
 * Element, Has and Number read the session's document, to which the run has added its results.
 * Item builds the XML that goes in.
 */
#include "written.h"

#include <algorithm>

#include "host/rtfx/rtfx.h"
#include "output/sketch/skizze.h"
#include "output/writer/ausgabe.h"
#include "platform/text.h"
#include "run/verify/berechnung.h"
#include "support/rtf.h"

namespace tolmar {
namespace {

void RunJob(const kxdom::Document& document) {
    C1QOR qor("", "", document.Handle(), nullptr, false, true);
    C1Eingabe eingabe(qor);
    C1Berechnung berechnung(eingabe);
    eingabe.ReadInfo();

    C1RTFX rtfx(qor);
    rtfx.SetMinBreite(1);
    C1Platzhalter platzhalter;
    C1Skizze skizze(qor, rtfx, platzhalter, eingabe, berechnung, 4.0, 1.0);
    C1Ausgabe ausgabe(qor, rtfx, skizze, eingabe, berechnung);
    ausgabe.Open();
    // Paths such as result/stur/gruppe start at this element, so it must be set before the first
    // item is written.
    ausgabe.SetResult(KXDOM_AddChildElement(document.Root(), "result"));

    // The read methods return the last index, not a count: 0 means one item, and a negative value
    // skips the loop. Arches come first because the members take loads from them.
    for (int i = 0, last = eingabe.ReadWoel(); i <= last; ++i) {
        berechnung.CalcWoel(i, -1, -1);
        ausgabe.WriteWoel(i);
    }
    const auto run = [&](auto read, auto verify, auto write) {
        for (int i = 0, last = (eingabe.*read)(); i <= last; ++i) {
            (berechnung.*verify)(i);
            (ausgabe.*write)(i);
        }
    };
    run(&C1Eingabe::ReadStur, &C1Berechnung::CalcStur, &C1Ausgabe::WriteStur);
    run(&C1Eingabe::ReadFlas, &C1Berechnung::CalcFlas, &C1Ausgabe::WriteFlas);
    run(&C1Eingabe::ReadRiba, &C1Berechnung::CalcRiba, &C1Ausgabe::WriteRiba);
    run(&C1Eingabe::ReadBema, &C1Berechnung::CalcBema, &C1Ausgabe::WriteBema);
    run(&C1Eingabe::ReadPres, &C1Berechnung::CalcPres, &C1Ausgabe::WritePres);
    run(&C1Eingabe::ReadTfpr, &C1Berechnung::CalcTfpr, &C1Ausgabe::WriteTfpr);
}

}  // namespace

Written::Written(std::string_view module, std::string_view items)
    : m_session(support::Job(module, items)) {
    RunJob(m_session.document);
    rtf = qorrtfx::TakeReport().value();
    // These expectations apply to every job a test builds. They do not abort, so the lines are
    // filled even after a failure.
    EXPECT_EQ(support::RtfFault(rtf), "");
    EXPECT_THAT(m_session.messages.shown, testing::IsEmpty());
    EXPECT_THAT(m_session.document.Problems(), testing::IsEmpty());
    lines = support::RtfLines(rtf);
}

// Follows the first child of each name, so later items of the same kind are not reached. A path
// that is not found gives 0.
KXElement Written::Element(std::string_view path) const {
    KXElement element = m_session.document.Root();
    for (const std::string_view name : platform::Split(path, '/')) {
        element = KXDOM_FindFirstChild(element, std::string(name).c_str());
    }
    return element;
}

bool Written::Has(std::string_view path, const char* key) const {
    return *KXDOM_GetString(Element(path), key) != '\0';
}

double Written::Number(std::string_view path, const char* key) const {
    EXPECT_TRUE(Has(path, key)) << path << " has no " << key;
    return KXDOM_GetDouble(Element(path), key);
}

// Counts lines, not occurrences: a text found twice in one line counts once.
int Written::Count(std::string_view text) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

std::vector<std::string> Written::Labels(std::string_view first, std::string_view end) const {
    std::vector<std::string> labels;
    // Both headings must match a whole line. Without the first the list is empty, without the end
    // it runs to the last line.
    for (auto line = std::find(lines.begin(), lines.end(), first);
         line != lines.end() && *line != end; ++line) {
        labels.push_back(line->substr(0, line->find('|')));
    }
    return labels;
}

std::string Item(std::string_view tag, std::string_view attributes, std::string_view changes,
                 std::string_view children) {
    const std::string changed = " " + std::string(changes);
    std::string xml = "<" + std::string(tag) + "><gruppe" + changed;
    for (const std::string_view attribute : platform::Split(attributes, ' ')) {
        // The leading blank keeps a default g from being dropped because the changes contain hlg=.
        const std::string key = " " + std::string(attribute.substr(0, attribute.find('='))) + "=";
        if (changed.find(key) == std::string::npos) xml += " " + std::string(attribute);
    }
    return xml + ">" + std::string(children) + "</gruppe></" + std::string(tag) + ">";
}

}  // namespace tolmar
