/*
 * Checks that SetCatalogue reads "text => translation" lines and that LNG_Translate finds them.
 * The catalogue is shared by all calls and stays until the next successful SetCatalogue, so each
 * lookup depends on the last one set.
 */
#include "suite/lingrel.h"

#include <gmock/gmock.h>

#include "lingrel/host.h"

namespace lingrel {
namespace {

std::string Translate(const char* section, const char* text) {
    return LNG_Translate("QOR Ausgabe", section, "rtf", text);
}

TEST(Catalogue, ASectionGoesBeforeTheCommonEntriesAndTheTextItselfComesLast) {
    // A byte order mark, a comment and both kinds of line end are accepted. Entries before the
    // first [A] line are common to all sections; "[kN] => [kip]" has brackets too but is an entry.
    SetCatalogue("\xEF\xBB\xBF# Kopf\r\nSturz => Lintel\r\n[kN] => [kip]\n[A]\nSturz => Beam\n");
    EXPECT_EQ(Translate("A", "Sturz"), "Beam");
    EXPECT_EQ(Translate("B", "Sturz"), "Lintel");
    EXPECT_EQ(Translate("A", "[kN]"), "[kip]");
    EXPECT_EQ(Translate("A", "Wand"), "Wand");
    SetCatalogue("");
    EXPECT_EQ(Translate("A", "Sturz"), "Sturz");
}

TEST(Catalogue, ALineThatIsNoEntryIsNamed) {
    // The empty line counts, so the wrong one is the third.
    EXPECT_THAT([] { SetCatalogue("a => b\n\nSturz = Lintel"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("Zeile 3")));
}

// Latin-1 "ä" is the lone byte E4; UTF-8 has no surrogates, no overlong forms and nothing above
// U+10FFFF. The replacement character itself is well-formed.
TEST(Catalogue, ALineThatIsNotUtf8IsNamedAndTheEarlierCatalogueStays) {
    SetCatalogue("Sturz => Lintel");
    // Comment lines are checked too. ED A0 80 is a surrogate, C0 AF an overlong "/", F4 90 80 80
    // would be U+110000, and C3 lacks its second byte. The literal is split because "\xDFe" would
    // be read as one escape.
    const std::pair<std::string, const char*> cases[] = {
        {"a => b\nM\xE4rz => March", "Zeile 2 ist nicht in UTF-8 kodiert"},
        {"# Gr\xF6\xDF"
         "e\na => b",
         "Zeile 1 ist nicht in UTF-8 kodiert"},
        {"a => b\n\nx => \xED\xA0\x80", "Zeile 3 ist nicht in UTF-8 kodiert"},
        {"x => \xC0\xAF", "Zeile 1 ist nicht in UTF-8 kodiert"},
        {"x => \xF4\x90\x80\x80", "Zeile 1 ist nicht in UTF-8 kodiert"},
        {"x => \xC3", "Zeile 1 ist nicht in UTF-8 kodiert"}};
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { SetCatalogue(entry.first); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(entry.second)));
    }
    EXPECT_EQ(Translate("A", "Sturz"), "Lintel");
    SetCatalogue("M\xC3\xA4rz => \xEF\xBF\xBD");
    EXPECT_EQ(Translate("A", "M\xC3\xA4rz"), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace lingrel
