#include "suite/lingrel.h"

#include <gmock/gmock.h>

#include "lingrel/host.h"

namespace lingrel {
namespace {

std::string Translate(const char* section, const char* text) {
    return LNG_Translate("QOR Ausgabe", section, "rtf", text);
}

TEST(Catalogue, ASectionGoesBeforeTheCommonEntriesAndTheTextItselfComesLast) {
    SetCatalogue("\xEF\xBB\xBF# Kopf\r\nSturz => Lintel\r\n[kN] => [kip]\n[A]\nSturz => Beam\n");
    EXPECT_EQ(Translate("A", "Sturz"), "Beam");
    EXPECT_EQ(Translate("B", "Sturz"), "Lintel");
    EXPECT_EQ(Translate("A", "[kN]"), "[kip]");
    EXPECT_EQ(Translate("A", "Wand"), "Wand");
    SetCatalogue("");
    EXPECT_EQ(Translate("A", "Sturz"), "Sturz");
}

TEST(Catalogue, ALineThatIsNoEntryIsNamed) {
    EXPECT_THAT([] { SetCatalogue("a => b\n\nSturz = Lintel"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("Zeile 3")));
}

}  // namespace
}  // namespace lingrel
