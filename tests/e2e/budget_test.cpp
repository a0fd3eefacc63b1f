// What the built program takes on: every document it accepts runs in under a second and 50 MB and
// gives a result that it reads back; any other is refused before the work, with the limit named.

#include <gmock/gmock.h>

#include "largest_job.h"
#include "platform/text.h"
#include "support/files.h"
#include "support/process.h"
#include "support/rtf.h"
#include "support/session.h"

namespace {

using support::Job;
using support::Outcome;
using support::Read;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Under the sanitizers the program is many times slower and larger; there the outcomes count alone.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Instrumented = true;
#elif defined(__has_feature)
constexpr bool Instrumented = __has_feature(address_sanitizer);
#else
constexpr bool Instrumented = false;
#endif

constexpr double MaxSeconds = 1.0;
constexpr long MaxKilobytes = 50 * 1024;

std::string Repeated(std::string_view piece, std::size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

/// Elements nested 195 deep, again and again: written, each line is indented by its depth.
std::string DeepChains(int chains) {
    return Repeated(Repeated("<a>", 195) + Repeated("</a>", 195), chains);
}

class Budget : public testing::Test {
protected:
    Outcome Run(const std::string& xml, std::vector<std::string> options = {}) const {
        options.push_back(folder.Write("job.xml", xml));
        Outcome outcome = support::RunTolmar(options);
        if (!Instrumented) {
            EXPECT_LT(outcome.seconds, MaxSeconds);
            EXPECT_LT(outcome.peakKilobytes, MaxKilobytes);
        }
        return outcome;
    }

    support::TempFolder folder;
};

// The limits are 2 MiB and 50000 elements for any document; what it holds besides result and
// exports may take 1792 KiB and 48000 elements, as written: UTF-8, indented, a quote as &quot;.
TEST_F(Budget, ADocumentBeyondTheLimitsIsRefusedUpFrontWithTheLimitNamed) {
    const std::pair<std::string, const char*> cases[] = {
        {Job("M3", Repeated("<x/>", 750'000)), "größer als 2 MiB (2097152 Bytes)"},
        {Job("M3", "<woel>" + Repeated("<gruppe/>", 100'000) + "</woel>"),
         "mehr als 50000 Elemente"},
        {Job("M3", "<annotations var='" + std::string(1'900'000, 'x') + "'/>"),
         "höchstens 1792 KiB und 48000 Elemente"},
        {Job("M3", "<annotations var='" + std::string(350'000, '"') + "'/>"), "höchstens 1792 KiB"},
        {Job("M3", DeepChains(50)), "höchstens 1792 KiB"},
    };
    for (const auto& [xml, limit] : cases) {
        const Outcome outcome = Run(xml);
        EXPECT_EQ(outcome.exitCode, 1) << limit;
        EXPECT_THAT(outcome.err, AllOf(HasSubstr("job.xml: "), HasSubstr(limit)));
        EXPECT_THAT(folder.Names(), ElementsAre("job.xml")) << limit;
    }
}

// Next to the limits, each of the costliest kinds: a character that RTF writes as two escapes of
// nine bytes, a quote that is written as six bytes, empty elements that are written indented. The
// largest real job, 20 items of every kind, is 40 KB.
TEST_F(Budget, AnAcceptedDocumentRunsWithinTheBudgetAndItsResultIsReadBack) {
    const std::string cases[] = {
        Job("M3", "<annotations var='" + Repeated("😀", 425'000) + "'/>"),
        Job("M3", "<annotations var='" + std::string(290'000, '"') + "'/>"),
        Job("M3", Repeated("<x/>", 47'900)),
        Job("M3", DeepChains(4)),
        bench::LargestJob(20),
        platform::ReplaceAll(bench::LargestJob(20), "\"M5\"", "\"M8\""),
    };
    for (const std::string& xml : cases) {
        const Outcome first = Run(xml);
        ASSERT_EQ(first.exitCode, 0) << first.err;
        const std::string result = Read(folder / "job.result.xml");
        const Outcome again = Run(result);
        EXPECT_EQ(again.exitCode, 0) << again.err;
        EXPECT_EQ(Read(folder / "job.result.xml"), result);
    }
}

// Every sketch takes the palette, and the largest job has 80: the file is read once per run.
TEST_F(Budget, ALargePaletteFileCostsLittle) {
    const support::ScopedVariable config("XDG_CONFIG_HOME", folder / "config");
    folder.Write("config/tolmar/qor.ini", "[andere]\n" + Repeated("Farbe1=1 2 3 4\n", 400'000) +
                                              "[start]\nFarbe3=255 0 0 1\n");
    EXPECT_EQ(Run(bench::LargestJob(20)).exitCode, 0);
}

TEST_F(Budget, ATranslationCatalogueThatIsNotUtf8IsRefusedByItsLine) {
    const std::string catalogue =
        folder.Write("latin1.txt", "Lichte Weite => Clear width\nM\xE4rz => March\n");
    const Outcome outcome = Run(Job("M3", ""), {"--translations", catalogue});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.err, HasSubstr("latin1.txt: Zeile 2 ist nicht in UTF-8 kodiert"));
    EXPECT_THAT(folder.Names(), ElementsAre("job.xml", "latin1.txt"));
}

// U+1F600 is the pair of units -10179 (55357) and -8704 (56832); 56320 is another second half.
TEST_F(Budget, HalfASurrogatePairInReportTextIsDroppedOnItsOwn) {
    const Outcome outcome = Run(Job("M3", R"(<annotations var="\u-10179? einsam \u56320?"
        ALLG="zu zweit \u-10179?\u-8704?" resu="verkehrt \u56832?\u-10179?"/>)"));
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    const std::string text = support::RtfText(Read(folder / "job.rtf"));
    EXPECT_THAT(support::RtfLines(Read(folder / "job.rtf")),
                testing::IsSupersetOf({"einsam", "zu zweit 😀", "verkehrt"}));
    EXPECT_THAT(text, Not(HasSubstr("🐀"))) << "U+1F400, of the halves D83D and DC00";
    EXPECT_EQ(support::Count(text, "😀"), 1);
}

}  // namespace
