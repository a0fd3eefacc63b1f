// The loads and resistances of lintels, flat lintels, arch actions and ring beams through the built
// program, against hand calculations: a load that relieves counts at its lower value, a partial
// factor below 1.0 and a negative weight are refused, the struts carry the shear at the support, a
// point load beside the opening counts with its spread over the span, and a flat lintel's masonry
// and bearing are no better than the rules allow.

#include <gmock/gmock.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "kxdom/host.h"
#include "support/files.h"
#include "support/job_run.h"
#include "support/process.h"
#include "support/rtf.h"
#include "support/session.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;

using Job = support::JobRun;
using support::OneItem;

const std::string Concrete =
    "<mateEC art='0' nameBeton='C20/25' fkBeton='20' nameStahl='B500A' fkStahl='500'/>";
const std::string Masonry =
    "<mateEC art='1' nameGrp='KS 12' fk='5.6' fvk0='0.22' fbtcal='0.39' nameStahl='B500A' "
    "fkStahl='500'/>";

// --- loads that relieve --------------------------------------------------------------------------

// A gravity load bears down: its variable part counts only where it presses, and a permanent part
// that acts upward counts at 1.0 under the variable load, or at gamma_g where it governs upward.
//   Lintel of the README, L = 1.8 + 2 · 0.3 / 3 = 2.0 m, M = q L² / 8 = q / 2:
//     ggk 15, gqk 6.5:  q = 1.35 · 15 + 1.5 · 6.5 = 30,             M = 15.00
//     ggk 16, gqk -6:   q = 1.35 · 16 = 21.6 (not 21.6 - 9),         M = 10.80
//     ggk -4, gqk 12:   q = 1.0 · (-4) + 1.5 · 12 = 14 (not 12.6),   M = 7.00; upward only -5.4
//     ggk -10, gqk 2:   upward q = 1.35 · (-10) = -13.5, downward -10 + 3 = -7,  M = -6.75
//   Flat lintel, always 1.35 and 1.5, L = 1.76 + 0.125 · 2 / 3 = 1.84333 m:
//     ggk 9, gqk -3.5:  q = 12.15, M = 12.15 · 1.84333² / 8 = 5.1605
//   Arch action without wall weight whose floor lies at yd 0 over the whole span L = 1.67 m:
//     agk 10, aqk -4:   q = 13.5, M = 13.5 · 1.67² / 8 = 4.7063 (not 7.5 · L² / 8)
//     agk -4, aqk 12:   q = 14,   M = 4.8805
//   The characteristic support forces stay as given: aqk -4 gives -4 · 1.67 / 2 = -3.34.
TEST(RelievingLoads, AGravityLoadCountsWhereItBearsDown) {
    const std::string lintel =
        "lns='1' lw='1.8' la='0.3' b='0.24' d='0.24' h='0.20' "
        "gamma_g='1.35' gamma_q='1.5' ";
    const std::string flat = "lns='1' b='0.175' d='0.375' h='0.34' lw='1.76' la='0.125' mg='0' ";
    const std::string arch =
        "lfw='1' b='24' lw='1.51' la='0.24' gamma_w='0' putz='0' md='1' "
        "yd='0' gamma_g='1.35' gamma_q='1.5' ";
    const struct {
        const char* module;
        const char* tag;
        std::string input;
        double max_m;
    } cases[] = {
        {"M5", "stur", OneItem("stur", lintel + "ggk='15' gqk='6.5'", Concrete), 15.0},
        {"M5", "stur", OneItem("stur", lintel + "ggk='16' gqk='-6'", Concrete), 10.8},
        {"M5", "stur", OneItem("stur", lintel + "ggk='-4' gqk='12'", Concrete), 7.0},
        {"M5", "stur", OneItem("stur", lintel + "ggk='-10' gqk='2'", Concrete), -6.75},
        {"M4", "flas", OneItem("flas", flat + "ggk='9' gqk='-3.5'", Masonry), 5.1605},
        {"M3", "woel", OneItem("woel", arch + "agk='10' aqk='-4'"), 4.7063},
        {"M3", "woel", OneItem("woel", arch + "agk='-4' aqk='12'"), 4.8805},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const Job run(c.module, c.input);
        ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.err;
        EXPECT_NEAR(run.Value(c.tag, "system", "max_m"), c.max_m, 1e-4);
    }
    const Job floor("M3", OneItem("woel", arch + "agk='10' aqk='-4'"));
    EXPECT_NEAR(floor.Value("woel", "system", "aqk"), -3.34, 1e-9);
}

// The Traufwand of the example, without its ring anchor: q 0.65 on bh 2 m, vlg 12, vlq 6, L = 5.76
// + 0.16 = 5.92 m. Pressure 0.8 · 0.65 · 2 · 1.5 = 1.56, suction 0.5 · 0.65 · 2 · 1.5 = 0.975 kN/m.
// The sway is (1.35 · 12 + 1.5 · 6) / 100 = 0.252. Each side takes hlg at 1.35 where it pushes
// towards it and at 1.0 where it pushes away, hlq at 1.5 or not at all; M = max · 5.92² / 8.
//   hlg 0.8, hlq 0.5:   left 1.812 + 1.08 + 0.75 = 3.642, right 1.227 - 0.8 = 0.427; M 15.955
//   hlg 2, hlq -2:      left 1.812 + 2.7 = 4.512, right 1.227 - 2 + 3 = 2.227; M 19.766
//                       (the two netted, 2.7 - 3 = -0.3, gave 1.812 and 1.527)
//   hlg -0.4, hlq 0.5:  left 1.812 - 0.4 + 0.75 = 2.162, right 1.227 + 0.54 = 1.767; M 9.4713
//   vlq -6, no hl:      sway 1.35 · 12 / 100 = 0.162: left 1.722, right 1.137; M 7.5437
TEST(RelievingLoads, EachSideOfARingBeamTakesEveryLoadAtItsWorseValue) {
    const std::string beam =
        "lnr='1' b='0.24' d='0.30' h='0.26' dd='0.065' lw='5.76' la='0.24' "
        "q='0.65' bh='2.00' vlg='12.0' kra='0' gamma_g='1.35' gamma_q='1.5' ";
    const struct {
        const char* keys;
        const char* left;
        const char* right;
        const char* sway;
        double max_m;
    } cases[] = {
        {"vlq='6' hlg='0.8' hlq='0.5'", "3.64", "0.43", "0.25", 15.955},
        {"vlq='6' hlg='2' hlq='-2'", "4.51", "2.23", "0.25", 19.766},
        {"vlq='6' hlg='-0.4' hlq='0.5'", "2.16", "1.77", "0.25", 9.4713},
        {"vlq='-6' hlg='0' hlq='0'", "1.72", "1.14", "0.16", 7.5437},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        const Job run("M6", OneItem("riba", beam + c.keys, Concrete));
        ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.err;
        EXPECT_NEAR(run.Value("riba", "system", "max_m"), c.max_m, 1e-3);
        EXPECT_THAT(
            run.lines,
            IsSupersetOf({"gesamt von links|ges_ld|=|" + std::string(c.left) + "||kN/m",
                          "gesamt von rechts|ges_rd|=|" + std::string(c.right) + "||kN/m",
                          "horizontal aus Vertikallast|qvd|=|" + std::string(c.sway) + "||kN/m"}));
    }
}

// --- partial factors and weights ----------------------------------------------------------------

// No partial factor counts an action below its characteristic value, nor a strength above its own:
// a factor below 1.0 ends the job in the kinds whose factors reach an output, before anything is
// written. 1.0 runs. The README lintel, L = 1.8 + 2 · 0.3 / 3 = 2.0 m, M = q L² / 8 = q / 2:
//   gamma_g 1.0:                q = 15 + 1.5 · 6.5 = 24.75,          M = 12.375
//   gamma_q 1.0:                q = 1.35 · 15 + 6.5 = 26.75,         M = 13.375
//   gamma_q 0.5 was taken:      q = 20.25 + 3.25 = 23.5,             M = 11.75 (15.00 with 1.5)
// A partial-area pressure in the accidental situation takes any gamma_q above 0, which carries
// the combination factor there; paufg 100, paufq 50, paufa 60:
//   kae 1, gamma_q 0.5, gamma_a 1.0:  NEdc = 1.35 · 100 + 0.5 · 50 + 1.0 · 60 = 220
//   kae 2, gamma_q 0.5:               NEdc = 135 + 25 = 160, the accidental load not acting
// A gamma_m or gamma_s of 0 reads as 1.5 or 1.15: the design is the one of those factors.
TEST(Factors, AFactorBelowOneEndsTheJob) {
    const std::string lintel =
        "lns='1' lw='1.8' la='0.3' b='0.24' d='0.24' h='0.20' ggk='15' "
        "gqk='6.5' ";
    const auto arch = [](const char* factors) {
        return "<woel><gruppe name='W' lfw='1' lw='1' la='0.2' " + std::string(factors) +
               "/></woel>";
    };
    const auto bema = [](const char* factors) {
        return OneItem("bema",
                       "lfb='1' b='1' d='0.365' h='0.3' kb='1' ks='1' ng='-50' mg='10' qg='5' " +
                           std::string(factors),
                       Masonry);
    };
    const auto tfpr = [](const char* keys) {
        return OneItem("tfpr",
                       "dw='0.24' bl='0.16' ll='0.16' al='0.48' el='0' paufg='100' paufq='50' "
                       "paufa='60' gamma_g='1.35' " +
                           std::string(keys),
                       "<mateEC art='1' fk='6.0'/>");
    };
    const std::string bearing =
        "dw='0.24' bl='0.16' ll='0.16' hw='2.75' tl='0.25' paufg='60' gamma_g='1.35' ";
    const struct {
        const char* module;
        std::string input;
        const char* refused;  ///< the key and the item's place in the message; none when it runs
    } cases[] = {
        {"M5", OneItem("stur", lintel + "gamma_g='0.9' gamma_q='1.5'", Concrete),
         "gamma_g in stur \"P\""},
        {"M5", OneItem("stur", lintel + "gamma_g='1.0' gamma_q='1.5'", Concrete), nullptr},
        {"M4", OneItem("stur", lintel + "gamma_g='0.9' gamma_q='1.5'", Concrete), nullptr},
        {"M4", arch("gamma_g='0.99' gamma_q='1.5'"), "gamma_g in woel \"W\""},
        {"M7", bema("gamma_g='0.5' gamma_q='1.5'"), "gamma_g in bema \"P\""},
        {"M5", OneItem("stur", lintel + "gamma_g='1.35' gamma_q='0.5'", Concrete),
         "gamma_q in stur \"P\""},
        {"M5", OneItem("stur", lintel + "gamma_g='1.35' gamma_q='1.0'", Concrete), nullptr},
        {"M4", OneItem("stur", lintel + "gamma_g='1.35' gamma_q='0.5'", Concrete), nullptr},
        {"M3", arch("gamma_g='1.35' gamma_q='0.99'"), "gamma_q in woel \"W\""},
        {"M6",
         OneItem("riba", "lnr='1' b='0.24' d='0.30' h='0.26' lw='4' gamma_g='1.35' gamma_q='0.9'",
                 Concrete),
         "gamma_q in riba \"P\""},
        {"M7", bema("gamma_g='1.35' gamma_q='0.9'"), "gamma_q in bema \"P\""},
        {"M8", OneItem("pres", bearing + "gamma_q='0.9'", "<mateEC art='1' fk='3.9'/>"),
         "gamma_q in pres \"P\""},
        {"M9", tfpr("kae='0' gamma_q='0.9'"), "gamma_q in tfpr \"P\""},
        {"M9", tfpr("kae='1' gamma_q='0.5' gamma_a='1.0'"), nullptr},
        {"M9", tfpr("kae='2' gamma_q='0.5'"), nullptr},
        {"M9", tfpr("kae='1' gamma_q='1.5' gamma_a='0.9'"), "gamma_a in tfpr \"P\""},
        {"M7", bema("gamma_g='1.35' gamma_q='1.5' gamma_m='0.9' gamma_s='1.15'"),
         "gamma_m in bema \"P\""},
        {"M7", bema("gamma_g='1.35' gamma_q='1.5' gamma_m='1.5' gamma_s='0.99'"),
         "gamma_s in bema \"P\""},
        {"M7", bema("gamma_g='1.35' gamma_q='1.5' gamma_m='1.0' gamma_s='1.0'"), nullptr},
        {"M6", bema("gamma_g='1.35' gamma_q='1.5' gamma_m='0.9' gamma_s='0.9'"), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const Job run(c.module, c.input);
        if (c.refused) {
            EXPECT_EQ(run.outcome.exitCode, 1);
            EXPECT_THAT(run.outcome.err, HasSubstr(std::string("Teilsicherheitsbeiwert ") +
                                                   c.refused + " darf nicht kleiner als 1.0 sein"));
        } else {
            EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.err;
        }
    }
    const Job permanent("M5", OneItem("stur", lintel + "gamma_g='1.0' gamma_q='1.5'", Concrete));
    EXPECT_NEAR(permanent.Value("stur", "system", "max_m"), 12.375, 1e-9);
    const Job variable("M5", OneItem("stur", lintel + "gamma_g='1.35' gamma_q='1.0'", Concrete));
    EXPECT_NEAR(variable.Value("stur", "system", "max_m"), 13.375, 1e-9);
    const Job accidental("M9", tfpr("kae='1' gamma_q='0.5' gamma_a='1.0'"));
    EXPECT_NEAR(KXDOM_GetDouble(accidental.Gruppe("tfpr"), "nedc"), 220.0, 1e-9);
    const Job without("M9", tfpr("kae='2' gamma_q='0.5'"));
    EXPECT_NEAR(KXDOM_GetDouble(without.Gruppe("tfpr"), "nedc"), 160.0, 1e-9);
    const Job given("M7", bema("gamma_g='1.35' gamma_q='1.5' gamma_m='1.5' gamma_s='1.15'"));
    const Job zero("M7", bema("gamma_g='1.35' gamma_q='1.5' gamma_m='0' gamma_s='0'"));
    ASSERT_GT(given.Value("bema", "biegung", "erf_as"), 0.0);
    EXPECT_EQ(zero.Value("bema", "biegung", "erf_as"), given.Value("bema", "biegung", "erf_as"));
    EXPECT_EQ(zero.Value("bema", "schub", "zul_tau"), given.Value("bema", "schub", "zul_tau"));
}

// Weights without meaning end the job like the factors, naming the kind, the item and the key: a
// negative unit weight or plaster of an arch action would lift the lintel under it, and a negative
// unit weight of a member under arch action its own weight. 0 runs. The same member in another
// module's job runs.
TEST(Weights, ANegativeWeightEndsTheJob) {
    const std::string arch =
        "lfw='1' b='24' lw='1.51' la='0.24' md='1' agk='10' yd='0' gamma_g='1.35' gamma_q='1.5' ";
    const auto underArch = [](const char* tag, const char* gw) {
        return "<woel><gruppe name='W' lfw='1' b='24' lw='1.51' la='0.24' gamma_w='12' putz='0' "
               "gamma_g='1.35' gamma_q='1.5'/></woel>" +
               OneItem(tag,
                       "lns='1' mg='1' nrw='1' b='0.175' d='0.24' h='0.2' lw='1.51' la='0.24' "
                       "gamma_g='1.35' gamma_q='1.5' gw='" +
                           std::string(gw) + "'",
                       tag == std::string("flas") ? Masonry : Concrete);
    };
    const struct {
        const char* module;
        std::string input;
        const char* refused;  ///< the message; none when the job runs
    } cases[] = {
        {"M3", OneItem("woel", arch + "gamma_w='-1' putz='0'"),
         "Wichte gamma_w in woel \"P\" darf nicht negativ sein"},
        {"M3", OneItem("woel", arch + "gamma_w='12' putz='-0.1'"),
         "Putzgewicht putz in woel \"P\" darf nicht negativ sein"},
        {"M3", OneItem("woel", arch + "gamma_w='0' putz='0'"), nullptr},
        {"M5", underArch("stur", "-1"), "Wichte gw in stur \"P\" darf nicht negativ sein"},
        {"M4", underArch("flas", "-25"), "Wichte gw in flas \"P\" darf nicht negativ sein"},
        {"M5", underArch("stur", "0"), nullptr},
        {"M3", underArch("stur", "-1"), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const Job run(c.module, c.input);
        if (c.refused) {
            EXPECT_EQ(run.outcome.exitCode, 1);
            EXPECT_THAT(run.outcome.err, HasSubstr(c.refused));
        } else {
            EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.err;
        }
    }
}

// --- the struts at the support
// --------------------------------------------------------------------

// C20/25, B500, 11.5 / 30 cm with d = 26 cm: z = min(0.9 · 26, max(26 - 8, 26 - 4 - 3)) = 19 cm,
// fcd = 0.85 · 20 / 1.5 = 11.333, VRd,cc = 0.24 · 20^(1/3) · 11.5 · 19 / 10 = 14.234 kN and
// VRd,max = 0.75 · 1.1333 · 11.5 · 19 / (cot + tan) = 185.73 / (cot + tan), 92.86 kN at 45°.
// L = 0.6 + 0.2 = 0.8 m under q: check section 0.1 + 0.13 m from the support line, V = 0.17 q;
// face of the support 0.1 m from it, V = 0.3 q. asw = V / (z fywd cot) with fywd = 43.478 kN/cm².
//   ggk 100, gqk 50: q = 210, V = 35.7, cot = 1.2 / (1 - 14.234 / 35.7) = 1.9958, VRd,max = 74.4
//     carries the 63.0 at the face: asw = 35.7 / (19 · 43.478 · 1.9958) = 2.165 cm²/m.
//   ggk 140, gqk 54: q = 270, V = 45.9, cot = 1.7386 gives VRd,max 80.26 < 81.0 at the face. The
//     strut steepens to cot + tan = 185.73 / 81 = 2.2930, cot = 1.7074, θ = 30.4°: asw = 45.9 /
//     (19 · 43.478 · 1.7074) = 3.255 cm²/m (3.19 at the flatter strut).
//   ggk 150, gqk 75: q = 315, 94.5 kN at the face exceed 92.86 at 45°: marked, with the warning.
//   ggk -225, gqk 0: lifted, q = 1.35 · (-225) = -303.75, V = -51.6375; the struts at the face
//     carry 91.125 kN of either sign alike: cot + tan = 185.73 / 91.125 = 2.0381, cot = 1.2153,
//     asw = 51.6375 / (19 · 43.478 · 1.2153) = 5.144 cm²/m, and the report shows that shear.
//   ggk -240, gqk 0: q = -324, 97.2 kN at the face exceed 92.86: marked, and shown.
// The same under an arch action whose floor loads the whole span (yd 0), without wall and own
// weight, and a ring beam of 24 / 30 cm with d = 26 cm loaded by 1.5 hlq over the same span:
// VRd,cc = 29.70 kN, VRd,max = 387.6 / (cot + tan), 193.8 at 45°.
//   hlq 400: q = 600, V = 102, cot = 1.2 / (1 - 29.70 / 102) = 1.693, VRd,max = 169.7 < 180 at the
//     face: cot + tan = 2.1533, cot = 1.4757, asw = 102 / (19 · 43.478 · 1.4757) = 8.367 cm²/m.
//   hlq 440: q = 660, 198 kN at the face exceed 193.8: marked.
TEST(Struts, TheShearAtTheSupportSetsTheStruts) {
    const std::string section =
        "b='0.115' d='0.30' h='0.26' lw='0.6' la='0.3' gamma_g='1.35' "
        "gamma_q='1.5' mit='0' ";
    const auto lintel = [&](const char* loads) {
        return OneItem("stur", "lns='1' mg='0' " + section + loads, Concrete);
    };
    const auto underArch = [&](const char* loads) {
        return "<woel><gruppe name='W' lfw='1' b='24' gamma_w='0' putz='0' md='1' yd='0' " +
               std::string(loads) + " gamma_g='1.35' gamma_q='1.5'/></woel>" +
               OneItem("stur", "lns='1' mg='1' nrw='1' gw='0' " + section, Concrete);
    };
    const auto ringBeam = [](const char* hlq) {
        return OneItem("riba",
                       "lnr='1' b='0.24' d='0.30' h='0.26' dd='0' lw='0.6' la='0.3' q='0' hlq='" +
                           std::string(hlq) + "' gamma_g='1.35' gamma_q='1.5' mit='0'",
                       Concrete);
    };
    const struct {
        const char* module;
        const char* tag;
        std::string input;
        double erf_asw;  ///< none to compare where the struts fail
        double vrdmax;
        bool atSupport;  ///< the report shows the shear at the support
        bool marked;
    } cases[] = {
        {"M5", "stur", lintel("ggk='100' gqk='50'"), 2.165, 74.4, false, false},
        {"M5", "stur", lintel("ggk='140' gqk='54'"), 3.255, 81.0, true, false},
        {"M5", "stur", lintel("ggk='150' gqk='75'"), NAN, 92.86, true, true},
        {"M5", "stur", lintel("ggk='-225' gqk='0'"), 5.144, 91.1, true, false},
        {"M5", "stur", lintel("ggk='-240' gqk='0'"), NAN, 92.86, true, true},
        {"M5", "stur", underArch("agk='140' aqk='54'"), 3.255, 81.0, true, false},
        {"M5", "stur", underArch("agk='150' aqk='75'"), NAN, 92.86, true, true},
        {"M6", "riba", ringBeam("400"), 8.367, 180.0, true, false},
        {"M6", "riba", ringBeam("440"), NAN, 193.8, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const Job run(c.module, c.input);
        ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.err;
        if (!std::isnan(c.erf_asw)) {
            EXPECT_NEAR(run.Value(c.tag, "bemessung", "erf_asw"), c.erf_asw, 2e-3);
        }
        if (c.tag == std::string("riba")) {
            EXPECT_NEAR(run.Value(c.tag, "bemessung", "vrdmax"), c.vrdmax, 0.1);
        }
        EXPECT_EQ(run.Count("Querkraft am Auflagerrand"), c.atSupport ? 1 : 0);
        EXPECT_EQ(run.Marked(c.tag), c.marked);
        EXPECT_EQ(run.Count("Querschnitt reicht nicht aus"), c.marked ? 1 : 0);
    }
    const Job steeper("M5", lintel("ggk='140' gqk='54'"));
    EXPECT_THAT(steeper.lines, Contains("|45.9|13.8|81.0|45.9|3.25|16.2|15.0|30.4"));
    EXPECT_THAT(steeper.lines, Contains("Querkraft am Auflagerrand|VEd|=|81.0||kN||für die "
                                        "Druckstrebe"));
}

// --- a point load beside the opening
// ---------------------------------------------------------------

// Wall of 24 cm, 12 kN/m³ and 2 · 0.25 kN/m² of plaster: gW = 3.38 kN/m². L = 1.51 + 0.16 = 1.67 m,
// hT = 0.866 L = 1.44622 m. Point load 20 + 10 kN at ye 0.8 m, spread over bE = 1.1547 · 0.8 =
// 0.92376 m; xE = L / 2 + xe. Without it the wall gives Bgk = gW hT L / 4 = 2.0408 kN and Md =
// 1.35 gW hT L² / 12 = 1.5337 kNm.
// Agk is the rest of Fgk = gW hT L / 2 + gEk le = 4.0817 + gEk le. Md is the moment at the zero of
// the shear line under 1.35 g + 1.5 q.
//   xe 0.83, xE = 1.665 m, inside the span: Agk 3.5332, Bgk 11.2245, Md 4.8649 (as before).
//   xe 0.84, xE = 1.675 m, 5 mm past the support line: its spread covers 1.21312 to 1.67 m,
//     0.45688 m. The wall that it takes along is that between the triangle's side, the support
//     line and the line from the load to the apex, cut at the support line at 0.8 + 0.64622 ·
//     0.005 / 0.84 = 0.80385 m: A = 0.80385 · 0.835 / 2 = 0.33561 m². gEk = (A gW + 20) / bE =
//     22.8786, qEk = 10.8253 kN/m; Bgk = 2.0408 + 22.8786 · 0.45688 · (0.22844 + 1.21312) /
//     1.67 = 11.0638 kN, Agk = 4.0817 + 10.4528 - 11.0638 = 3.4707 kN, Md 4.7161 kNm. Mirrored,
//     xe -0.84 gives the same at the other support.
//   xe 1.2, xE = 2.035 m: 0.09688 m of the spread lie over the span; the wall is cut at 0.8 +
//     0.64622 · 0.365 / 1.2 = 0.99656 m, A = 0.41606 m², gEk = 23.1730: Bgk = 2.0408 + 23.1730 ·
//     0.09688 · 0.97099 = 4.2207 kN, Agk = 4.0817 + 2.2450 - 4.2207 = 2.1060 kN, Md 1.6466 kNm.
//   xe 1.3, xE = 2.135 m: the spread begins at 1.673 m, beyond the span: the wall alone.
TEST(ArchAction, APointLoadBesideTheOpeningCountsWithItsSpreadOverTheSpan) {
    const struct {
        const char* xe;
        double agk, bgk, max_m;
        bool acts;
    } cases[] = {{"0.83", 3.5332, 11.2245, 4.8649, true},
                 {"0.84", 3.4707, 11.0638, 4.7161, true},
                 {"-0.84", 11.0638, 3.4707, 4.7161, true},
                 {"1.2", 2.1060, 4.2207, 1.6466, true},
                 {"1.3", 2.0408, 2.0408, 1.5337, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xe);
        const Job run("M3", OneItem("woel",
                                    "lfw='1' b='24' lw='1.51' la='0.24' gamma_w='12' "
                                    "putz='0.25' me='1' egk='20' eqk='10' ye='0.8' mp='1' "
                                    "mg='1' gamma_g='1.35' gamma_q='1.5' xe='" +
                                        std::string(c.xe) + "'"));
        ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.err;
        EXPECT_NEAR(run.Value("woel", "system", "agk"), c.agk, 1e-3);
        EXPECT_NEAR(run.Value("woel", "system", "bgk"), c.bgk, 1e-3);
        EXPECT_NEAR(run.Value("woel", "system", "max_m"), c.max_m, 1e-3);
        EXPECT_EQ(run.Count("aus Einzellast"), c.acts ? 1 : 0);
    }
}

// --- the worse load set and the sources of a point load ------------------------------------------

// Arch over L = 1.76 + 0.16 = 1.92 m, hT = 0.866 L = 1.66272 m: wall gW = 0.24 · 12 + 2 · 0.2 =
// 3.28 kN/m², its triangle gW L hT / 2 = 5.2356 kN; floor 10 + 5 kN/m over ld = 1.92 - 1.155 · 0.5
// = 1.3425 m from 0.28875 m; point load -20 kN at mid-span spread over 1.1547 · 0.3 = 0.34641 m
// (no wall polygon: the 60° lines reach no support line above the opening). A lintel 24 / 24 cm
// with gw 25 weighs gM = 0.24 (0.24 · 25 + 0.4) = 1.536 kN/m. All symmetric, so A = B = F / 2.
//   Downward set (wall, weight and floor at 1.35 and 1.5, the lifting load at 1.0):
//     A = (1.35 · 5.2356 + 1.35 · 1.536 · 1.92 + 21 · 1.3425 - 20) / 2 = 9.6209 kN; check section
//     at 0.08 + 0.10 m: V = A - 1.35 · 3.28 · 0.866 · 0.18² = 9.4967 kN (the weight is kept).
//     M has its peaks where V = 0 between floor and point load: 3.8347 x² + 23.0736 x - 15.6847 =
//     0, x = 0.6166 m, M = 9.6209 x - 1.0368 x² - 1.2782 x³ - 10.5 (x - 0.28875)² = +4.11 kNm.
//   Upward set (wall, weight and floor at 1.0, the variable load 0, the lifting load at 1.35):
//     A = (5.2356 + 2.9491 + 13.425 - 27) / 2 = -2.6952 kN, V = -2.6952 - 0.0920 = -2.7872 kN,
//     M(0.96) = -2.5874 - 0.7078 - 0.8377 - 2.2529 + 1.1691 = -5.2167 kNm: the moment governs.
//   The masonry shear takes the downward set's V = 9.4967 with its own support force: σ = 9.6209 /
//   (24 · 24) = 0.16703 MN/m², zul τ = (0.18 + 0.4 σ) / 1.5 = 0.16454, τ = 9.4967 / (24 · 20) =
//   0.19785 MN/m²: utilisation 1.2024, it fails (the upward set gave 0.0581 / 0.12 = 0.48).
//   The arch item alone, without a member and its check section at the face, 0.08 m: Qld = 7.6303 -
//   4.428 · 0.866 · 0.08² = 7.61 kN (the upward set gave -4.19).
//   A flat lintel 17.5 / 37.5 cm, h 34 cm, gw 22 (gM = 1.51375 kN/m) keeps the slenderness of the
//   set whose moment governs: upward A = -2.7165 kN, M = -5.2269 kNm, λ = 5.2269 / (2.7165 · 0.34)
//   = 5.659, zul Q = 140 · 0.175 · 0.34 (λ + 0.4) / (λ - 0.4) = 9.5972 kN, and checks the larger
//   support force against it: downward A = (7.0680 + 3.9236 + 28.1925 - 20) / 2 = 9.5921 kN,
//   utilisation 0.9995 (0.283 with the upward one).
TEST(WorseLoadSet, ShearAndSupportForcesComeFromTheWorseSet) {
    const std::string arch =
        "<woel><gruppe name='W' lfw='1' b='24' lw='1.76' la='0.24' gamma_w='12' putz='0.2' md='1' "
        "agk='10' aqk='5' yd='0.5' me='1' egk='-20' eqk='0' ye='0.3' xe='0' gamma_g='1.35' "
        "gamma_q='1.5' mp='1' mg='0'/></woel>";
    const std::string lintel =
        "lns='1' b='0.24' d='0.24' h='0.20' lw='1.76' la='0.24' mg='1' nrw='1' gw='25' "
        "gamma_g='1.35' gamma_q='1.5' ";
    const Job masonry("M5",
                      arch + OneItem("stur", lintel,
                                     "<mateEC art='1' nameGrp='KS' fk='8.1' fvk0='0.18' fbtcal='0' "
                                     "nameStahl='B500A' fkStahl='500'/>"));
    ASSERT_EQ(masonry.outcome.exitCode, 0) << masonry.outcome.err;
    EXPECT_NEAR(masonry.Value("stur", "system", "max_m"), -5.2167, 2e-3);
    EXPECT_NEAR(masonry.Value("stur", "bemessung", "quer"), 9.4967, 1e-3);
    EXPECT_NEAR(masonry.Value("stur", "bemessung", "vorh_tau"), 0.19785, 1e-5);
    EXPECT_NEAR(masonry.Value("stur", "bemessung", "zul_tau"), 0.16454, 1e-5);
    EXPECT_NEAR(masonry.Value("stur", "bemessung", "ausnutz_fuge"), 1.2024, 1e-3);
    EXPECT_EQ(masonry.Count("Schubnachweis nicht erfüllt"), 1);
    EXPECT_EQ(masonry.Count("Bemessungsquerkraft|Qd|=|9.50||kN"), 1);

    const Job concrete("M5", arch + OneItem("stur", lintel, Concrete));
    EXPECT_NEAR(concrete.Value("stur", "bemessung", "quer"), 9.4967, 1e-3);

    const Job alone("M3", arch);
    EXPECT_EQ(alone.Count("Querkraft links|Qld|=|7.61||kN"), 1);
    EXPECT_EQ(alone.Count("Querkraft rechts|Qrd|=|7.61||kN"), 1);

    const Job flat("M4", arch + OneItem("flas",
                                        "lns='1' b='0.175' d='0.375' h='0.34' lw='1.76' "
                                        "la='0.24' mg='1' nrw='1' gw='22'",
                                        Masonry));
    EXPECT_NEAR(flat.Value("flas", "bemessung", "zul_q"), 9.5972, 1e-3);
    EXPECT_NEAR(flat.Value("flas", "bemessung", "ausnutz_a"), 9.5921 / 9.5972, 1e-4);
    EXPECT_TRUE(flat.Marked("flas")) << "bent upward";
}

// Arch over L = 2.67 m, wall gW = 0.365 · 16 + 0.5 = 6.34 kN/m²; point load -2.5 kN at xE = 0.3 m,
// ye 1.5, spread over bE = 1.73205 m, of which 0 to 1.166 m lie over the span. Its polygon
// (0, 0), (1.335, 2.31222), (0.3, 1.5), (0, 0.9804) holds 0.80148 m² of wall, 5.0814 kN, that
// bears down beside the lifting load: gEWk = 5.0814 / 1.73205 = 2.93 kN/m, gEk = -2.5 / 1.73205
// = -1.44 kN/m. Downward set: wall at 1.35, load at 1.0: p = (6.8598 - 2.5) / 1.73205 = 2.5172
// kN/m (one factor for their sum gave 1.35 · 1.4904 = 2.0120). With k = 1.35 · 6.34 · 0.866:
// A = k L² / 4 + 1.166 p (L - 0.583) / L = 15.5042 kN, V = 0 at x = √((A - 1.166 p) / k) =
// 1.3022 m, M = A x - k x³ / 3 - 1.166 p (x - 0.583) = 12.623 kNm (12.447 with one factor).
// The same load bearing down, +2.5 kN, takes 1.35 with its wall: one line, gEk = 7.5814 / 1.73205.
TEST(WorseLoadSet, APointLoadAndTheWallItBringsDownTakeTheirOwnFactors) {
    const auto arch = [](const char* egk) {
        return "<woel><gruppe name='W' lfw='1' b='36.5' lw='2.51' la='0.24' gamma_w='16' "
               "putz='0.25' md='0' me='1' egk='" +
               std::string(egk) +
               "' eqk='0' ye='1.5' xe='-1.035' gamma_g='1.35' gamma_q='1.5' mp='1' "
               "mg='0'/></woel>";
    };
    const Job lifting("M3", arch("-2.5"));
    ASSERT_EQ(lifting.outcome.exitCode, 0) << lifting.outcome.err;
    EXPECT_NEAR(lifting.Value("woel", "system", "max_m"), 12.623, 2e-3);
    EXPECT_EQ(lifting.Count("aus Einzellast|gEk|=|-1.44||kN/m|qEk|=|0.00||kN/m"), 1);
    EXPECT_EQ(lifting.Count("aus Wand über Einzellast|gEWk|=|2.93||kN/m"), 1);

    const Job bearing("M3", arch("2.5"));
    EXPECT_EQ(bearing.Count("aus Einzellast|gEk|=|4.38||kN/m|qEk|=|0.00||kN/m"), 1);
    EXPECT_EQ(bearing.Count("aus Wand über Einzellast"), 0);

    const Job flat("M4", arch("-2.5") + OneItem("flas",
                                                "lns='1' b='0.365' d='0.375' h='0.34' lw='2.51' "
                                                "la='0.24' mg='1' nrw='1' gw='0'",
                                                Masonry));
    EXPECT_EQ(flat.Count("aus Einzellast|pEgk|=|-1.44||kN/m|pEqk|=|0.00||kN/m"), 1);
    EXPECT_EQ(flat.Count("aus Wand über Einzellast|pEWk|=|2.93||kN/m"), 1);
}

// --- the flat lintel's masonry and bearing
// ---------------------------------------------------------

// 17.5 / 37.5 cm, h = 34 cm, L = 1.76 + 0.0833 = 1.8433 m, q = 1.35 · 12 = 16.2 kN/m: M = 6.8807
// kNm on d = 34 - 3.5 = 30.5 cm. The masonry counts with min(fk, 2.9), fd = 0.85 fk / 1.5, the
// steel at 5 per mille with fyd = 434.78 MN/m².
//   fk 2.9 (and 5.6): fd = 1.643, b d² fd = 26.75 kNm, mu = 0.2572: eps_c = 3.160 per mille,
//     x/d = 0.3873, ka = 0.4086, z = 25.674 cm, As = 688.07 / (25.674 · 43.478) = 0.6164 cm².
//   fk 1.8: fd = 1.02, b d² fd = 16.60 kNm, mu = 0.4144 exceeds the 0.2961 that the masonry
//     carries at 3.5 per mille with x = 0.45 d: it would need compression steel: marked.
//   no fk, or 0: nothing to count on: marked.
// The shear holds in every case: A = 14.93 kN against zul_Q = 15.31 kN.
TEST(FlatLintel, ItsMasonryCountsWithTheSmallerOfItsStrengthAnd2_9) {
    const struct {
        const char* fk;
        double erf_as;  ///< none to compare where the design fails
        const char* printed;
        const char* design;  ///< fd as printed
    } cases[] = {{"fk='5.6'", 0.6164, "2.90", "1.64"},
                 {"fk='2.9'", 0.6164, "2.90", "1.64"},
                 {"fk='1.8'", NAN, "1.80", "1.02"},
                 {"fk='0'", NAN, "0.00", "0.00"},
                 {"", NAN, "0.00", "0.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fk);
        const Job run("M4", OneItem("flas",
                                    "lns='1' b='0.175' d='0.375' h='0.34' lw='1.76' la='0.125' "
                                    "mg='0' ggk='12' gqk='0'",
                                    "<mateEC art='1' nameGrp='PP2' " + std::string(c.fk) +
                                        " nameStahl='B500A' fkStahl='500'/>"));
        ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.err;
        const bool holds = !std::isnan(c.erf_as);
        if (holds) {
            EXPECT_NEAR(run.Value("flas", "bemessung", "erf_as"), c.erf_as, 2e-4);
        }
        EXPECT_LT(run.Value("flas", "bemessung", "ausnutz_a"), 1.0);
        EXPECT_EQ(run.Marked("flas"), !holds);
        EXPECT_EQ(run.Count("Querschnitt reicht nicht aus"), holds ? 0 : 1);
        EXPECT_EQ(run.Count("|mit fk|=|" + std::string(c.printed) + "||MN/m²"), 1);
        EXPECT_EQ(
            run.Count("|mit fd|=|" + std::string(c.design) + "||MN/m²||mit ζ =  0.85, γM =  1.50"),
            1);
    }
}

// A flat lintel has all its steel at the bottom, so it must nowhere be bent upward: not by the
// loads it is designed for, and not by a permanent load that lifts when the variable load is away.
//   Uniform, L = 1.76 + 0.25 / 3 = 1.84333 m, L² / 8 = 0.42474: ggk -2, gqk 4: down q = -2 + 6 = 4,
//   M = 1.6989; without the variable load q = 1.35 · (-2) = -2.7, M = -1.147: bent upward,
//   marked. ggk 2, gqk 4: both sets bear down, M = (2.7 + 6) · 0.42474 = 3.6952, not marked.
//   Arch action without wall whose floor covers the span, L = 1.67 m, L² / 8 = 0.34861, the flat
//   lintel's own weight 0 (gw 0, putz 0): agk -2, aqk 4 gives 4 · 0.34861 = 1.3945 and lifts
//   alike, marked; agk 2 gives 8.7 · 0.34861 = 3.0329 and is not.
TEST(FlatLintel, APermanentLoadThatLiftsItAloneMarksIt) {
    const std::string flat =
        "lns='1' b='0.175' d='0.375' h='0.34' lw='1.76' la='0.125' gw='0' mg='0' ";
    const std::string arch =
        "<woel><gruppe name='W' lfw='1' b='24' lw='1.51' la='0.24' gamma_w='0' putz='0' md='1' "
        "yd='0' gamma_g='1.35' gamma_q='1.5' ";
    const std::string onArch =
        "<flas><gruppe name='P' lns='1' b='0.175' d='0.375' h='0.34' lw='1.51' la='0.24' gw='0' "
        "mg='1' nrw='1'>" +
        Masonry + "</gruppe></flas>";
    const struct {
        std::string input;
        double max_m;
        bool lifted;
    } cases[] = {
        {OneItem("flas", flat + "ggk='-2' gqk='4'", Masonry), 1.6989, true},
        {OneItem("flas", flat + "ggk='2' gqk='4'", Masonry), 3.6952, false},
        {arch + "agk='-2' aqk='4'/></woel>" + onArch, 1.3945, true},
        {arch + "agk='2' aqk='4'/></woel>" + onArch, 3.0329, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const Job run("M4", c.input);
        ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.err;
        EXPECT_NEAR(run.Value("flas", "system", "max_m"), c.max_m, 1e-3);
        EXPECT_EQ(run.Marked("flas"), c.lifted);
        EXPECT_EQ(run.Count("Querschnitt reicht nicht aus"), c.lifted ? 1 : 0);
    }
}

// A flat lintel bears on 11.5 cm at least, as a span of more than 3 m is not allowed: both mark it
// and warn. A concrete one alike.
TEST(FlatLintel, ItBearsOnAtLeast11_5cm) {
    const struct {
        const char* la;
        const std::string& mate;
        bool tooShort;
    } cases[] = {{"0.05", Masonry, true},  {"0.1149", Masonry, true}, {"0.115", Masonry, false},
                 {"0.24", Masonry, false}, {"0.1", Concrete, true},   {"0.115", Concrete, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.la) + c.mate);
        const Job run("M4", OneItem("flas",
                                    "lns='1' b='0.175' d='0.375' h='0.34' lw='1.0' mg='0' ggk='5' "
                                    "gqk='1' la='" +
                                        std::string(c.la) + "'",
                                    c.mate));
        ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.err;
        EXPECT_EQ(run.Marked("flas"), c.tooShort);
        EXPECT_EQ(run.Count("a < 11.5 cm nicht erlaubt"), c.tooShort ? 1 : 0);
        EXPECT_EQ(run.Count("Querschnitt reicht nicht aus"), 0);
    }
}

}  // namespace
