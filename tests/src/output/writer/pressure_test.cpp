#include "items.h"
#include "platform/text.h"

namespace tolmar {
namespace {

using namespace items;
using testing::Contains;
using testing::IsSupersetOf;

constexpr std::string_view Stronger = "<mateEC2 fk='9' nameGrp='KS'/>";
constexpr std::string_view SlightlyStronger = "<mateEC2 fk='4'/>";

/// Each check in turn, "+" for fulfilled and "-" for not, as the report has them.
std::string VerdictsInReport(const Written& job) {
    std::string verdicts;
    for (const std::string& line : job.lines) {
        if (!line.starts_with("NEdc ") || !line.ends_with("erfüllt !")) continue;
        const bool failed = line.find("nicht") != std::string::npos;
        EXPECT_EQ(line.starts_with("NEdc >"), failed) << line;
        verdicts += failed ? '-' : '+';
    }
    return verdicts;
}

/// The same from the utilisations in the results, with a blank for a check that is not there.
/// Each utilisation is the load over the resistance beside it.
std::string VerdictsInResults(const Written& job) {
    std::string verdicts;
    for (const std::string check : {"unter", "kissen", "hoeher", "halbe"}) {
        const std::string path = "result/pres/gruppe/" + check;
        if (job.Element(path) == 0) {
            verdicts += ' ';
            continue;
        }
        const double utilisation = job.Number(path, "ausnutz");
        const bool block = check == "hoeher";
        const double resistance = job.Number(path, block ? "nrdcu" : "nrdc");
        if (resistance > 0.0) {
            const double load = job.Number(path, block ? "nedcu" : "nedc");
            EXPECT_NEAR(utilisation, load / resistance, 1e-9) << check;
        }
        verdicts += utilisation <= 1.0 ? '+' : '-';
    }
    return verdicts;
}

TEST(WritePres, ReportAndResultsAgreeOnEveryCheck) {
    const struct {
        const char* what;
        std::string item;
        const char* inResults;
        const char* inReport;
    } cases[] = {
        // The wall at half the storey height is checked whatever the stress under the bearing. A
        // bearing on stronger masonry without a pad shows the check that spared it the pad, its
        // stress against fd of that masonry, as a verdict of its own after the failed one.
        {"the bearing suffices", Pres(), "+  +", "++"},
        {"only thanks to beta", Pres("paufg='100'"), "+  +", "++"},
        {"a pad", Pres("paufg='150'"), "-+ +", "-++"},
        {"stronger masonry", Pres("paufg='150'", Stronger), "- ++", "-+++"},
        // A pad of 0.22 m on fd = 5.1 carries 1.5 · 5.1 · 0.24 · 0.22 = 403.9 kN; on the wall's 1.7
        // only 134.6 kN, so a block spreads the load.
        {"a pad on stronger masonry", Pres("paufg='260'", Stronger), "-+++", "-+++"},
        // The pad sized on the masonry below, 0.28 m, also holds on the wall's own: 150.1 kN
        // against 1.5 · 1.7 · 0.24 · 0.28 = 171.4 kN. It needs no block.
        {"a pad on masonry only slightly stronger", Pres("paufg='150'", SlightlyStronger), "-+ +",
         "-++"},
        {"stronger masonry that need not spread the load",
         Pres("paufg='80' bl='0.12' ll='0.24'", Stronger), "- ++", "-+++"},
        {"the line load alone is too much for any pad", Pres("paufg='150' plg='500'"), "-- -",
         "---"},
        {"and for any block", Pres("paufg='150' plg='500'", Stronger), "- --", "-+--"},
        // The entered 0.368 m fail by the wall on them, 150.34 kN against 150.14 kN, and stand as
        // entered: the engineer chose them.
        {"an entered block that fails by its own weight",
         Pres("paufg='150' tl='0.3' unter_l_inp='0.368'", Stronger), "- -+", "-+-+"},
        // 0.9 · 9 / 0.24 = 33.75 > 27: no resistance, and so no verdict line against one.
        {"too slender to be verified", Pres("paufg='100' hw='9'"), "+  -", "+"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Written job("M8", c.item);
        EXPECT_EQ(VerdictsInResults(job), c.inResults);
        EXPECT_EQ(VerdictsInReport(job), c.inReport);
        EXPECT_EQ(job.Count("=> Nachweis erbracht."), c.inResults[3] == '+' ? 1 : 0);
        EXPECT_EQ(job.Count("=> Nachweis nicht erbracht."), c.inResults[3] == '-' ? 1 : 0);
    }
}

// With beta = 1 the bearing carries 408 kN per m of its length.
TEST(WritePres, LoadThatEqualsTheResistanceNeedsNoRemedy) {
    for (const std::string load : {"ll='0.15' paufg='61.2'", "ll='0.175' paufg='71.4'",
                                   "ll='0.2' paufg='81.6'", "ll='0.3' paufg='122.4'"}) {
        SCOPED_TRACE(load);
        const Written job("M8", Pres("lri='1' a1='0' " + load));
        EXPECT_EQ(VerdictsInResults(job), "+  +");
        EXPECT_EQ(job.Count("NEdc = NRdc"), 1);
    }
}

// beta is 1 + 0.1 a1 / l up to 1.5, with no jump beyond three load lengths.
TEST(WritePres, BetaGrowsWithoutAJump) {
    const std::pair<std::string, double> cases[] = {
        {"ll='0.15' a1='0.45'", 1.3}, {"ll='0.175' a1='0.525'", 1.3},
        {"ll='0.3' a1='0.9'", 1.3},   {"ll='0.3' a1='0.901'", 1 + 0.1 * 0.901 / 0.3},
        {"ll='0.3' a1='1.5'", 1.5},   {"ll='0.3' a1='1.8'", 1.5}};
    for (const auto& [place, beta] : cases) {
        const Written job("M8", Pres("lri='1' " + place));
        EXPECT_NEAR(job.Number("result/pres/gruppe/unter", "zul_sigma"), beta * 1.7, 1e-9) << place;
    }
}

TEST(WritePres, OnlyTheFailedVerdictIsBold) {
    const Written job("M8", Pres("paufg='150'"));
    EXPECT_THAT(job.rtf, testing::ContainsRegex(R"(\\b +NEdc > NRdc)"));
    EXPECT_THAT(job.rtf, testing::Not(testing::ContainsRegex(R"(\\b +NEdc < NRdc)")));
}

// Half of 2.6 m lies above the bearing 1.5 m down, so the wall is checked at the foot of the
// bearing, or of the pad of 0.125 m under it, and the report says so. Without a pad the load of
// 100 kN stays on the bearing's 0.2 · 0.24 m with no wall beside it: phi = 0.85 - 0.0011 (0.9 · 2.6
// / 0.24)² = 0.74543, so NRdc = 0.048 · 1.7 · 0.74543 · 1000 = 60.83 kN.
TEST(WritePres, BelowHalfTheStoreyTheWallIsCheckedAtTheFoot) {
    const struct {
        const char* load;
        const char* title;
        const char* depth;
    } cases[] = {{"paufg='100'", "Pressung in der Wand am Fuß des Auflagers", "1.500"},
                 {"paufg='150'", "Pressung in der Wand am Fuß der Betonschwelle", "1.625"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.load);
        const Written job("M8", Pres(std::string("tl='1.5' ") + c.load));
        EXPECT_EQ(VerdictsInResults(job).back(), '-');
        EXPECT_EQ(job.Count("Pressung in halber Geschosshöhe") + job.Count("entfällt"), 0);
        EXPECT_THAT(job.lines,
                    IsSupersetOf({std::string(c.title),
                                  std::string("(halbe Geschosshöhe hw / 2 = 1.300 m "
                                              "liegt nicht darunter: Nachweis an ihrem "
                                              "Fuß, ohne Lastausbreitung)"),
                                  "Höhe von oben|[m]|" + std::string(c.depth),
                                  std::string("zul_σ < σh => Nachweis nicht erbracht.")}));
    }
    const Written bare("M8", Pres("tl='1.5' paufg='100'"));
    EXPECT_NEAR(bare.Number("result/pres/gruppe/halbe", "nrdc"), 60.83, 0.005);
    EXPECT_NEAR(bare.Number("result/pres/gruppe/halbe", "verteilbreite"), 0.2, 1e-12);
}

// The wall carries 1.7 * 240 = 408 kN/m, so 150 kN need 0.368 m: 0.37 m of pad, which overhangs by
// 0.085 m and so is two courses high, or 0.49 m of masonry, 1.73 * (0.49 - 0.2) / 2 = 0.251 m
// high. 80 kN on a bearing 0.24 m long need no more than its length: that block is one course.
// The pad, 1 - 0.085 m from the wall's end, has beta = 1 + 0.1 * 0.915 / 0.37 = 1.2473, so its
// load of 150 + 6 * 0.37 * 0.125 = 150.2775 kN needs 150.2775 / (1.2473 * 408) = 0.2953 m.
TEST(WritePres, SizesGoBackIntoTheirOwnItem) {
    std::string items = Pres() + Pres("paufg='150'") + Pres("paufg='150'", Stronger) +
                        Pres("paufg='80' bl='0.12' ll='0.24'", Stronger);
    items = platform::ReplaceAll(items, "</pres><pres>", "");
    const Written job("M8", items);

    const KXElement plain = job.Element("input/pres/gruppe");
    const KXElement pad = KXDOM_FindNextChild(plain, "gruppe");
    const KXElement block = KXDOM_FindNextChild(pad, "gruppe");
    const KXElement flat = KXDOM_FindNextChild(block, "gruppe");
    for (const auto& [item, key] : {std::pair{plain, "kissen_l_gew"},
                                    {plain, "unter_l_gew"},
                                    {pad, "unter_l_gew"},
                                    {block, "kissen_l_gew"}}) {
        EXPECT_STREQ(KXDOM_GetString(item, key), "");
    }
    for (const auto& [item, key, size] : {std::tuple{pad, "kissen_l_erf", 0.2953},
                                          {pad, "kissen_l_gew", 0.37},
                                          {pad, "kissen_b_gew", 0.24},
                                          {pad, "kissen_h_gew", 0.125},
                                          {block, "unter_l_erf", 0.368},
                                          {block, "unter_l_gew", 0.49},
                                          {block, "unter_h_erf", 0.251},
                                          {block, "unter_h_gew", 0.375},
                                          {flat, "unter_l_erf", 0.24},
                                          {flat, "unter_l_gew", 0.24},
                                          {flat, "unter_h_erf", 0.0},
                                          {flat, "unter_h_gew", 0.125}}) {
        EXPECT_NEAR(KXDOM_GetDouble(item, key), size, 0.0005) << key;
        EXPECT_STRNE(KXDOM_GetString(item, key), "") << key;
    }
    EXPECT_THAT(
        job.lines,
        IsSupersetOf({"zugehörige Bereichshöhe|[m]|0.251", "gewählte Bereichshöhe|[m]|0.3750",
                      "zugehörige Bereichshöhe|[m]|0.000", "gewählte Bereichshöhe|[m]|0.1250"}));
}

TEST(WritePres, OtherModulesLeaveTheInputAlone) {
    EXPECT_FALSE(Written("M9", Pres("paufg='150'")).Has("input/pres/gruppe", "kissen_l_gew"));
}

TEST(WritePres, LoadsNameTheirSourceAndSpread) {
    const std::pair<const char*, const char*> cases[] = {
        {"kae='1' kgfs='0' posname='X'", "aus Gewölbewirkung X|Auflager A"},
        {"kae='1' kgfs='1' posname='X' aufnr='1'", "aus Sturz          X|Auflager B"},
        {"kae='1' kgfs='2' posname='X'", "aus Flachsturz     X|Auflager A"},
        {"plg='4' plq='2' kld='1'", "Linienlast durchlaufend|Lgk|[kN/m]|4.00||Lqk|[kN/m]|2.00"},
        {"plg='4' plq='2'", "Linienlast|Lgk|[kN/m]|4.00||Lqk|[kN/m]|2.00"},
        {"lri='-1'", "bei einseitiger Lastverteilung"},
        {"lri='1'", "bei beidseitiger Lastverteilung"}};
    for (const auto& [changes, line] : cases) {
        EXPECT_THAT(Written("M8", Pres(changes)).lines, Contains(line));
    }
}

// t / 6 = 0.04 m and 2 t² = 0.1152 m².
TEST(WriteTfpr, ConditionsGoByTheSizeOfAreaAndEccentricity) {
    const std::pair<const char*, const char*> cases[] = {
        {"el='0.04'", "|e|<= t/6||Bedingung erfüllt"},
        {"el='-0.04'", "|e|<= t/6||Bedingung erfüllt"},
        {"dw='0.3' el='0.05'", "|e|<= t/6||Bedingung erfüllt"},
        {"dw='0.3' bl='0.2' ll='0.9'", "|A1|<=  2 * t²||Bedingung erfüllt"},
        // The condition is on the eccentricity's size, which the line names so.
        {"el='0.041'", "||e||> t/6||Bedingung nicht erfüllt !!!"},
        {"el='-0.041'", "||e||> t/6||Bedingung nicht erfüllt !!!"},
        {"bl='0.24' ll='0.48'", "|A1|<=  2 * t²||Bedingung erfüllt"},
        {"bl='0.24' ll='0.49'", "|A1|>  2 * t²||Bedingung nicht erfüllt !!!"}};
    for (const auto& [changes, line] : cases) {
        EXPECT_THAT(Written("M9", Tfpr(changes)).lines, Contains(line)) << changes;
    }
}

TEST(WriteTfpr, VerdictFollowsTheUtilisation) {
    const std::pair<std::string, double> cases[] = {
        {Tfpr(), 0.5},
        {Tfpr("ll='0.24' al='2' paufg='48.96'", "2.4"), 1.0},  // 1.5 * 1.36 * 24
        {Tfpr("paufg='51'"), 1.5},
        {Tfpr("", "0"), 999.0},
        {Tfpr("", "-3"), 999.0}};
    for (const auto& [item, utilisation] : cases) {
        SCOPED_TRACE(item);
        const Written job("M9", item);
        EXPECT_NEAR(job.Number("result/tfpr/gruppe", "ausnutzung"), utilisation, 1e-9);
        EXPECT_EQ(job.Count("Nachweis ist erbracht"), utilisation <= 1.0 ? 1 : 0);
        EXPECT_EQ(job.Count("Nachweis ist nicht erbracht"), utilisation <= 1.0 ? 0 : 1);
    }
}

// al = 1 gives beta = 1.5, so 0.02 m² carry 51 kN with it and 34 kN without; 0.12 m² carry 238 kN
// with beta = 1.167 and 204 kN without. Where e > t / 6 = 0.04 m or A1 > 2 t² = 0.1152 m², beta
// stays 1, and the verdict and utilisation follow from that.
TEST(WriteTfpr, AnEnhancementThatItsConditionsForbidIsNotCounted) {
    const struct {
        const char* changes;
        double utilisation;
        const char* betaLine;
    } cases[] = {{"paufg='40' el='0.05'", 40.0 / 34, "mit β =  1.000, da die Voraussetzungen"},
                 {"paufg='220' bl='0.2' ll='0.6'", 220.0 / 204, "mit β =  1.000, da die"},
                 {"paufg='30' el='0.05'", 30.0 / 34, "mit β =  1.000, da die"},
                 {"paufg='40'", 40.0 / 51, "1 + 0.1 * a1 / l1 <= 1.5 =    1.500"},
                 {"paufg='40' lri='1'", 40.0 / (1.3 * 34), "mit β =  1.30 ("},
                 {"paufg='40' el='0.05' lri='1'", 40.0 / 34, "mit β =  1.000, da die"}};
    for (const auto& [changes, utilisation, betaLine] : cases) {
        SCOPED_TRACE(changes);
        const Written job("M9", Tfpr(std::string("al='1' ") + changes));
        EXPECT_NEAR(job.Number("result/tfpr/gruppe", "ausnutzung"), utilisation, 1e-9);
        EXPECT_EQ(job.Count(betaLine), 1);
        EXPECT_EQ(job.Count("mit β"), 1);
        EXPECT_EQ(job.Count("Nachweis ist erbracht"), utilisation <= 1.0 ? 1 : 0);
        EXPECT_EQ(job.Count("Nachweis ist nicht erbracht"), utilisation <= 1.0 ? 0 : 1);
    }
}

TEST(WriteTfpr, StatesTheEnhancementFactorThatWasUsed) {
    for (const auto& [lri, fixed] : {std::pair{"lri='0'", 0}, {"lri='1'", 1}, {"lri='2'", 0}}) {
        const Written job("M9", Tfpr(lri));
        EXPECT_EQ(job.Count("=  1.30 ("), fixed) << lri;
        EXPECT_EQ(job.Count("1 + 0.1 * a1 / l1"), 1 - fixed) << lri;
        EXPECT_EQ(job.Count("Belastung wirkt senkrecht zur Wandebene"), fixed) << lri;
        EXPECT_EQ(job.Count("Belastung wirkt in Wandebene"), 1 - fixed) << lri;
    }
}

}  // namespace
}  // namespace tolmar
