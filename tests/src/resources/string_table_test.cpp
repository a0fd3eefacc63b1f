/*
 * Reads every entry of the string table through the report engine and compares the cells in its
 * text with the columns of its format, so that a separator too many or too few is found.
 */
#include "resources/string_table.h"

#include <gmock/gmock.h>

#include "host/rtfx/rtfx.h"
#include "platform/numbers.h"
#include "support/session.h"

namespace tolmar {
namespace {

TEST(StringTable, EveryLineHasAsManyCellsAsColumns) {
    const support::Session session(support::Job("M5", ""));
    C1QOR qor("", "", session.document.Handle(), nullptr, false, false);
    C1RTFX engine(qor);
    ASSERT_FALSE(StringTable().empty());
    for (const auto& [id, text] : StringTable()) {
        // Its number tells where the line's block begins.
        const int k = platform::LeadingInt(text.substr(text.find("#Z") + 2, 2));
        engine.ReadBlock(id - k + 1, k);
        const C1RTFX::SZeilen& row = engine.Zeilen.at(k);
        const std::size_t columns = row.Format == C1RTFX::Paragraph ? 1 : row.Spalten.size();
        EXPECT_EQ(support::Count(engine.Zeile[k], "|") + 1, columns) << id << ": " << text;
    }
}

}  // namespace
}  // namespace tolmar
