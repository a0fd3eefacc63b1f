// Through the built program: a check with a load and nothing to resist it never passes, and a
// partial factor that would take the load off, or turn it round, is refused.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "support/files.h"
#include "support/process.h"
#include "support/rtf.h"
#include "support/session.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class NoResistance : public testing::Test {
protected:
    support::Outcome Run(const char* module, const std::string& input) {
        const std::string job = folder.Write("job.xml", support::Job(module, input));
        return support::RunTolmar({"--out", folder.Path(), job});
    }

    std::vector<std::string> Lines() const {
        return support::RtfLines(support::Read(folder / "job.rtf"));
    }

    std::string Results() const { return support::Read(folder / "job.result.xml"); }

    support::TempFolder folder;
};

// NEdc = 1.35 · 40 + 1.5 · 20 = 84 kN. A negative width leaves the masonry no strength, and
// 1000 · 1e308 · 0.24 overflows, which made the stress 0 and the bearing pass with NRdc = 0.
TEST_F(NoResistance, ABearingOfOverflowingWidthFails) {
    const support::Outcome run = Run("M8", R"(<pres>
        <gruppe name="L1" lnp="1" dw="0.24" bl="-1e308" ll="0.24" hw="2.75" gamma_w="18"
                putz="0.25" lri="1" paufg="40" paufq="20" gamma_g="1.35" gamma_q="1.5">
          <mateEC art="1" fk="3"/></gruppe></pres>)");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = Lines();
    EXPECT_THAT(lines, Contains("Auflast|NEdc|[kN]|84.00"));
    EXPECT_THAT(lines, Contains("Tragwiderstand|NRdc|[kN]|0.00"));
    EXPECT_THAT(lines, Contains("NEdc > NRdc|Nachweis nicht erfüllt !"));
    EXPECT_THAT(lines, Not(Contains(HasSubstr("NEdc = NRdc"))));
    EXPECT_THAT(lines, Not(Contains(HasSubstr("Nachweis erfüllt"))));
    EXPECT_THAT(Results(), HasSubstr(R"(nedc="84" nrdc="0" ausnutz="999")"));
}

// 40 kN on a plate of overflowing width: no strength, no resistance, no pass.
TEST_F(NoResistance, APartialAreaOfOverflowingWidthFails) {
    const support::Outcome run = Run("M9", R"(<tfpr>
        <gruppe name="T1" dw="0.24" bl="-1e308" ll="0.2" paufg="40" gamma_g="1" gamma_q="1">
          <mateEC fk="3"/></gruppe></tfpr>)");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(Lines(), Contains("NEdc > NRdc : Nachweis ist nicht erbracht !!!"));
    EXPECT_THAT(Results(), HasSubstr(R"(nedc="40" nrdc="0" ausnutzung="999")"));
}

// 0.24 · 0.24 m² of fd = 0.85 · 3 / 1.5 = 1.7 MN/m² carry 97.92 kN. With gamma_g = 1.35 the load
// of 1.35 · 100 = 135 kN fails; with -1.35 it turned into -135 kN and passed. Such a factor, or
// none, ends the job and names the element, the item and the key.
TEST_F(NoResistance, APartialFactorOfZeroOrBelowIsRefused) {
    const auto bearing = [](const std::string& factors) {
        return R"(<pres><gruppe name="L1" dw="0.24" bl="0.24" ll="0.24" hw="2.75" gamma_w="18"
                  lri="1" paufg="100" )" +
               factors + R"(><mateEC art="1" fk="3"/></gruppe></pres>)";
    };
    ASSERT_EQ(Run("M8", bearing(R"(gamma_g="1.35" gamma_q="1.5")")).exitCode, 0);
    EXPECT_THAT(Lines(), Contains("NEdc > NRdc|Nachweis nicht erfüllt !"));
    const std::string earlier = support::Read(folder / "job.rtf");

    const struct {
        const char* module;
        std::string input;
        const char* message;
    } cases[] = {
        {"M8", bearing(R"(gamma_g="-1.35" gamma_q="1.5")"), R"(gamma_g in pres "L1")"},
        {"M8", bearing(R"(gamma_g="1.35")"), R"(gamma_q in pres "L1")"},
        {"M9", R"(<tfpr><gruppe name="T1" dw="0.24" bl="0.1" ll="0.1" paufg="50"/></tfpr>)",
         R"(gamma_g in tfpr "T1")"},
        {"M9",
         R"(<tfpr><gruppe name="T1" dw="0.24" bl="0.1" ll="0.1" paufa="50" kae="1" gamma_g="1"
            gamma_q="1"/></tfpr>)",
         R"(gamma_a in tfpr "T1")"},
        {"M3", R"(<woel><gruppe name="W1" lw="1" gamma_g="0" gamma_q="1.5"/></woel>)",
         R"(gamma_g in woel "W1")"},
        {"M5", R"(<stur><gruppe name="S1" lw="1" gamma_g="1.35" gamma_q="-1"/></stur>)",
         R"(gamma_q in stur "S1")"},
        {"M6", R"(<riba><gruppe name="R1" lw="1" gamma_q="1.5"/></riba>)",
         R"(gamma_g in riba "R1")"},
        {"M7", R"(<bema><gruppe name="B1" gamma_g="1.35" gamma_q="0"/></bema>)",
         R"(gamma_q in bema "B1")"},
    };
    for (const auto& [module, input, message] : cases) {
        const support::Outcome run = Run(module, input);
        EXPECT_EQ(run.exitCode, 1) << message;
        EXPECT_THAT(run.err, HasSubstr(std::string("Teilsicherheitsbeiwert ") + message +
                                       " muss größer als 0 sein"));
        EXPECT_EQ(support::Read(folder / "job.rtf"), earlier) << "the earlier report stays";
    }

    // A flat lintel takes 1.35 and 1.5 whatever it is given.
    const support::Outcome flat =
        Run("M4", R"(<flas><gruppe name="F1" lw="1" la="0.2" b="0.115" d="0.24" h="0.2" ggk="5"
                 gamma_g="-1" gamma_q="0"><mateEC art="1" fk="2.9"/></gruppe></flas>)");
    EXPECT_EQ(flat.exitCode, 0) << flat.err;
}

}  // namespace
