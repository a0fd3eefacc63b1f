/*
 * Runs small jobs through Written and compares two views of the same outcome: the text lines of
 * the report and the attributes below the result element. Helpers such as Stur or Riba take
 * changes to an item's default attributes, and some take a material as well, so a case names just
 * what differs from the default. Written has calculated and written everything once it is
 * constructed, so each test only queries it. Warnings are compared by exact count, so a line shown
 * twice fails like a missing one.
 */
#include <cstdio>

#include "items.h"

namespace tolmar {
namespace {

using namespace items;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

// Count looks for these texts anywhere within a line, so what stands around them in the report
// does not matter, but their spelling, umlauts included, does.
constexpr std::string_view Insufficient = "Querschnitt reicht nicht aus !";
constexpr std::string_view ShearFails = "Schubnachweis nicht erfüllt!";
// Gives a steel strength but no fkBeton, so a member of this material has no concrete strength to
// design with.
constexpr std::string_view NoStrength = "<mateEC art='0' fkStahl='500'/>";

// Each failing item is paired with a sound one, which proves that the mark and the warning come
// from the failure and are not simply always there.
TEST(FailureMark, ShowsOnceInTheReportAndInTheResults) {
    const struct {
        const char* module;
        std::string tag;
        std::string sound;
        std::string failing;
    } cases[] = {
        {"M5", "stur", Stur(), Stur("", NoStrength)},
        {"M5", "stur", Stur(), Stur("ggk='900'")},  // the struts fail
        {"M4", "flas", Flas(), Flas("ggk='90'")},   // needs compression steel and fails in shear
        {"M6", "riba", Riba(), Riba("", NoStrength)},
        {"M6", "riba", Riba("", Masonry), Riba("b='0'", Masonry)},
        {"M7", "bema", Bema(), Bema("mg='5000'")},
        {"M7", "bema", Bema("kb='0' ks='0'"), Bema("kb='0'")},  // the shear check never ran
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing);
        const std::string gruppe = "result/" + c.tag + "/gruppe";
        {
            // The block ends the sound job, session included, before the failing one is built.
            const Written sound(c.module, c.sound);
            EXPECT_FALSE(sound.Has(gruppe, "fehler"));
            EXPECT_EQ(sound.Count("Achtung"), 0);
        }
        const Written failing(c.module, c.failing);
        EXPECT_EQ(failing.Number(gruppe, "fehler"), 1);
        // Exactly one is expected even where an item fails in two ways, as the flat lintel does
        // that lacks compression steel and shear resistance.
        EXPECT_EQ(failing.Count(Insufficient), 1);
    }
}

// The members refer to number 12, which no arch item here has, whereas the tests that do find
// their arch use 7. The member must then count as failed although no design check is reported as
// insufficient.
TEST(FailureMark, MissingArchActionIsNamedInPlaceOfItsLoads) {
    for (const auto& [module, tag] : {std::pair{"M5", "stur"}, {"M4", "flas"}}) {
        // Both kinds of member refer to the missing arch in each job, yet the message is expected
        // once: only the member that belongs to the module may report it.
        const Written job(module, Woel() + Stur("mg='1' nrw='12'") + Flas("mg='1' nrw='12'"));
        EXPECT_EQ(job.Number("result/" + std::string(tag) + "/gruppe", "fehler"), 1);
        EXPECT_EQ(job.Count("Achtung: Gewölbewirkung Nr. 12 ist nicht vorhanden !"), 1);
        EXPECT_EQ(job.Count("Wandgewicht"), 0);
        EXPECT_EQ(job.Count(Insufficient), 0);
    }
}

// The arch item spans as far as the members, 2 m, so by equilibrium a member's support takes half
// of its own weight over 2 m, g * 1 m, more than the arch's. With the plaster of both faces:
// g = 0.24 * (0.5 * 25 + 2 * 0.3) for the lintel and 0.24 * (0.55 * 20 + 2 * 0.3) for the flat one.
TEST(Lintels, OwnWeightIsTheOneInTheSupportForces) {
    const struct {
        const char* module;
        std::string tag;
        std::string line;
    } cases[] = {{"M5", "stur", "Eigengewicht des Sturzes|gSt|=|3.14||kN/m"},
                 {"M4", "flas", "Eigengewicht des Sturzes|gs|=|2.78||kN/m"}};
    for (const auto& [module, tag, line] : cases) {
        const Written job(module, Woel() + Stur("mg='1' nrw='7'") + Flas("mg='1' nrw='7'"));
        EXPECT_THAT(job.lines, Contains(line));
        // Subtracting the arch's support force leaves the member's own share unrounded. It can so
        // be checked to 1e-9, whereas the report line above shows 3.144 as 3.14.
        const double member = job.Number("result/" + tag + "/gruppe/system", "agk");
        const double arch = job.Number("result/woel/gruppe/system", "agk");
        EXPECT_NEAR(member - arch, tag == "stur" ? 3.144 : 2.784, 1e-9) << tag;
    }
}

// The first case stands exactly on the limit, 3 m with la at 0, and is still allowed. The second
// has lw below 3 m and must be warned of all the same, so the span has to count more than lw
// alone.
TEST(Lintels, SpanBeyondThreeMetresIsWarnedOf) {
    for (const char* module : {"M4", "M5"}) {
        for (const auto& [span, warnings] : {std::pair{"lw='3' la='0'", 0}, {"lw='2.801'", 1}}) {
            const Written job(module, Stur(span) + Flas(span));
            EXPECT_EQ(job.Count("l > 3.0 m nicht erlaubt"), warnings);
            // A lintel too long is marked in its results as well.
            if (module == std::string_view("M5")) {
                EXPECT_EQ(job.Has("result/stur/gruppe", "fehler"), warnings == 1) << span;
            }
        }
    }
}

// M = 18 * 2² / 8, A = 10 and 3 kN, V = 18 * (1 - 0.3 / 3 - 0.45 / 2).
TEST(WriteStur, UniformLoadShowsOneSupport) {
    // The 18 kN/m are the design load 1.35 * 10 + 1.5 * 3. Over the 2 m span they also give 18 kN
    // at each support, from which the shear force is reduced to 18 * 0.675 = 12.15 kN.
    const Written job("M5", Woel("me='1'") + Stur("nrw='7'"));
    EXPECT_THAT(job.lines, IsSupersetOf({"gleichmäßig verteilt|gd|=|10.00||kN/m|qd|=|3.00||kN/m",
                                         "max. Moment|max.Md|=|9.00||kNm",
                                         "Auflagerkraft|Agk|=|10.00||kN|Aqk|=|3.00||kN",
                                         "Bemessungsquerkraft|Qd|=|12.15||kN|||||"}));
    // Counts are never negative, so a sum of 0 means that none of the three texts appears.
    EXPECT_EQ(job.Count("Bgk") + job.Count("Eigengewicht") + job.Count("erf.As2"), 0);
    // Number also expects the key to exist, so zul_tau has to be written as 0 and not left out.
    EXPECT_EQ(job.Number("result/stur/gruppe/bemessung", "zul_tau"), 0.0);
}

// Own weight 0.24 * (0.5 * 25 + 2 * 0.3); the wall's line load (0.24 * 10 + 2 * 0.3) * 0.866 * 2.
TEST(WriteStur, PointLoadShowsBothSupportsAndWhereTheMomentPeaks) {
    const Written job("M5", Woel("md='1' me='1'") + Stur("mg='1' nrw='7'"));
    EXPECT_THAT(job.lines, IsSupersetOf({"Eigengewicht des Sturzes|gSt|=|3.14||kN/m",
                                         "Wandgewicht (incl. Putz)|gwk|=|5.20||kN/m",
                                         "Einzellast|Pegk|=|4.00||kN|Peqk|=|3.00||kN",
                                         "in Höhe|hd|=|0.500||m", "in Höhe|he|=|0.800||m"}));
    // The text stops after the first decimal, so a position that starts with 1.0 is accepted
    // whatever digits follow.
    EXPECT_EQ(job.Count("|bei xm|=|1.0"), 1);
    EXPECT_EQ(job.Count("Auflagerkraft|Bgk"), 1);
}

TEST(WriteStur, EveryMaterialButConcreteIsReportedAsMasonry) {
    for (const std::string art : {"0", "1", "2", "5"}) {
        // The material carries the strengths for concrete and for masonry at once, so art alone
        // decides which check is reported.
        const Written job("M5", Stur("", "<mateEC art='" + art + "' fk='6' fvk0='0.2' " +
                                             "fkBeton='20' fkStahl='500'/>"));
        const bool concrete = art == "0" || art == "2";
        EXPECT_EQ(job.Count("VRd,max"), concrete ? 1 : 0) << art;
        EXPECT_EQ(job.Count("Fugenversagen"), concrete ? 0 : 1) << art;
        // For masonry the key must still be there, as Number expects it, but its value must not be
        // positive.
        EXPECT_EQ(job.Number("result/stur/gruppe/bemessung", "erf_asw") > 0.0, concrete) << art;
    }
}

TEST(MasonryShear, ReportWarnsExactlyWhenTheUtilisationExceedsOne) {
    int failures = 0;
    for (const std::string load : {"3", "12", "25"}) {
        SCOPED_TRACE(load);
        // Ties the warning to the utilisation read from the same job, so no load has to be known
        // beforehand as failing. It also adds up the warnings for the bounds after the loop.
        const auto check = [&](const Written& job, double utilisation, std::string_view warning) {
            EXPECT_EQ(job.Count(warning), utilisation > 1.0 ? 1 : 0);
            failures += job.Count(warning);
        };
        {
            const Written job("M5", Stur("ggk='" + load + "'", Masonry));
            const char* path = "result/stur/gruppe/bemessung";
            // Two utilisations are written here. The larger one governs, and a single warning
            // stands for both.
            check(job,
                  std::max(job.Number(path, "ausnutz_fuge"), job.Number(path, "ausnutz_stein")),
                  ShearFails);
        }
        {
            const Written job("M6", Riba("hlg='" + load + "'", Masonry));
            check(job, job.Number("result/riba/gruppe/bemessung", "ausnutz"), Insufficient);
        }
        const Written job("M7", Bema("qg='" + load + "'"));
        check(job, job.Number("result/bema/gruppe/schub", "ausnutz"), ShearFails);
    }
    // Three loads in three modules make nine checks. The bounds demand at least three that fail
    // and three that pass, as otherwise the comparison could hold without ever having seen one of
    // the two outcomes.
    EXPECT_GE(failures, 3);
    EXPECT_LE(failures, 6);
}

// lambda = 2 / (4 * 0.5) = 1, zul_q = 0.14 * 0.24 * 0.5 * 1.4 / 0.6 * 1000 = 39.2 kN; A is 18 kN,
// or 39.6 kN with ggk 26.
TEST(WriteFlas, SlenderLintelIsJudgedByItsAllowedForce) {
    EXPECT_THAT(Written("M4", Flas()).lines,
                IsSupersetOf({"Schubschlankheit|λ|=|1.000|||> 0.6 (Fugenversagen)",
                              "|zul_Qd|=|39.20||kN|> vorh_Qd = 18.00 kN"}));

    // With ggk 26 the support force is 1.35 * 26 + 1.5 * 3 = 39.6 kN, just above the 39.2 kN,
    // which do not change with the load. Only the sign of the comparison flips.
    const Written overloaded("M4", Flas("ggk='26'"));
    EXPECT_THAT(overloaded.lines, Contains("|zul_Qd|=|39.20||kN|< vorh_Qd = 39.60 kN"));
    EXPECT_EQ(overloaded.Count(Insufficient), 1);
}

// A point load beside the support keeps lambda at 0.6. The limit force is 2.08 * 0.14 * 0.24 * 2
// = 139.8 kN, but a depth of 0.5 m carries only 7 * 0.24 * 50 = 84 kN.
TEST(WriteFlas, StockyLintelWithinTheLimitForceStillFailsAboveItsAllowedForce) {
    // Going from 50 to 70 takes the support force past 84 kN but not past 139.78 kN. The line on
    // the limit force therefore reads the same in both cases, and only the allowed force separates
    // them.
    for (const auto& [load, fails] : {std::pair{"egk='50'", false}, {"egk='70'", true}}) {
        SCOPED_TRACE(load);
        const Written job("M4", Woel("me='1' xe='-0.9' ye='0.1' " + std::string(load)) +
                                    Flas("mg='1' nrw='7'", Concrete));
        EXPECT_EQ(job.Has("result/flas/gruppe", "fehler"), fails);
        EXPECT_EQ(job.Number("result/flas/gruppe/bemessung", "ausnutz_a") > 1.0, fails);
        // Both lines compare the larger design support force, the left one here.
        const double left = 1.35 * job.Number("result/flas/gruppe/system", "agk") +
                            1.5 * job.Number("result/flas/gruppe/system", "aqk");
        // Contains compares whole lines, so the force must be formatted with two decimals as in
        // the report. Beside the unit and the terminator the buffer has room for 12 characters of
        // number.
        char support[16];
        std::snprintf(support, sizeof support, "%.2f kN", left);
        EXPECT_THAT(job.lines,
                    Contains("|grenz_Q|=|139.78||kN|> vorh_Q = " + std::string(support)));
        EXPECT_EQ(job.Count("|zul_Qd|=|84.00||kN|< vorh_Qd = " + std::string(support)),
                  fails ? 1 : 0);
        EXPECT_EQ(job.Count(Insufficient), fails ? 1 : 0);
    }
}

// Under a uniform load M / V = L / 4, and the depth counts up to L / 2.4: lambda is exactly 0.6.
TEST(WriteFlas, DeepLintelIsJudgedByItsLimitForceWhateverItsSpan) {
    // L cancels out: (L / 4) / (L / 2.4) = 2.4 / 4 = 0.6. The value lies on the boundary itself,
    // where rounding may push it slightly over, and the limit force must be shown for each of
    // these spans regardless.
    for (const std::string span :
         {"lw='0.51' la='0.25' ggk='15' gqk='0'", "lw='0.76' la='0.25' ggk='15' gqk='0'",
          "lw='1.26' la='0.12' gqk='10'"}) {
        const Written job("M4", Flas("d='1' h='0.95' " + span));
        EXPECT_EQ(job.Count("grenz_Q"), 1) << span;
    }
}

TEST(WriteFlas, StrainNoteFollowsItsSwitch) {
    EXPECT_EQ(Written("M4", Flas()).Count("Mauerwerksstauchungen"), 0);
    EXPECT_EQ(Written("M4", Flas("kde='1'")).Count("Mauerwerksstauchungen"), 1);
}

// ElementsAre demands the complete list in this order, so a load that does not act would show up
// as an extra label. The heading that starts the section is part of the list, the one that ends it
// is not.
TEST(WriteRiba, ListsOnlyTheLoadsThatAct) {
    EXPECT_THAT(
        Written("M6", Riba("q='0' hlg='2' vlg='10'")).Labels("Belastung", "Bemessung"),
        ElementsAre("Belastung", "Horizontallast", "Vertikallast", "gleichmäßig verteilt", "mit",
                    "horizontal aus Vertikallast", "gesamt von links", "gesamt von rechts"));

    const Written windOnly("M6", Riba());
    EXPECT_EQ(windOnly.Count("Horizontallast") + windOnly.Count("Zugkraft"), 0);
    // 0.8 * 0.5 * 2 * 1.5, none of it permanent.
    EXPECT_THAT(windOnly.lines, Contains("gleichmäßig verteilt|gd|=|0.00||kN/m|qd|=|1.20||kN/m"));
}

TEST(WriteRiba, ResultsHoldTheKeysOfTheMaterialAlone) {
    for (const std::string_view material : {Concrete, Masonry}) {
        const Written job("M6", Riba("", material));
        // Has is false for a missing key and for an empty one, so the key of the other material
        // may be either.
        EXPECT_EQ(job.Has("result/riba/gruppe/bemessung", "vrdmax"), material == Concrete);
        EXPECT_EQ(job.Has("result/riba/gruppe/bemessung", "ausnutz"), material == Masonry);
    }
}

// With 6 cm to the edge in 24 cm the compression steel is far from yielding.
// M = 50 kNm needs 10.98 cm² there and 8.68 cm² in tension.
TEST(WriteRiba, CompressionSteelThatGovernsIsShownOnceAsTheSteelOfBothFaces) {
    // With q at 0 and gamma_q at 1, neither the wind nor a load factor enters the 50 kNm.
    const Written job("M6", Riba("h='0.18' q='0' hlq='100' gamma_q='1'"));
    EXPECT_EQ(job.Count("10.98"), 1);
    // The smaller tension steel must not appear beside the governing 10.98 cm², nor may the
    // results carry a second area of their own.
    EXPECT_EQ(job.Count("8.68"), 0);
    EXPECT_FALSE(job.Has("result/riba/gruppe/bemessung", "erf_as2"));
}

// A ks of 0 or below turns the check off in report and results alike. With ks at 1, ksp chooses
// the direction, and the lines of the other direction must be absent.
TEST(WriteBema, ShearSwitchesChooseWhatIsShown) {
    const struct {
        const char* changes;
        bool inResults;
        int inPlane, outOfPlane;
    } cases[] = {{"ks='0'", false, 0, 0},
                 {"ks='-1'", false, 0, 0},
                 {"ks='1' ksp='1'", true, 2, 0},
                 {"ks='1' ksp='0'", true, 0, 2},
                 {"ks='2'", true, 0, 2}};  // a check among the results is in the report too
    for (const auto& c : cases) {
        SCOPED_TRACE(c.changes);
        const Written job("M7", Bema(c.changes));
        EXPECT_EQ(job.Element("result/bema/gruppe/schub") != 0, c.inResults);
        EXPECT_EQ(job.Count("Querkraft|VEd|=|6.75"), c.inResults ? 1 : 0);
        EXPECT_EQ(job.Count("Scheibenschub"), c.inPlane);
        EXPECT_EQ(job.Count("Plattenschub"), c.outOfPlane);
    }
}

TEST(WriteBema, ItemWithoutDesignShowsItsForcesAndNoBending) {
    const Written job("M7", Bema("kb='0' mit='1'"));
    EXPECT_THAT(job.lines, Contains("Moment|Md|=|6.75||kNm"));
    EXPECT_EQ(job.Element("result/bema/gruppe/biegung"), 0);
    EXPECT_EQ(job.Count("Biegebemessung") + job.Count("[picture]"), 0);
    // Turning bending off with kb leaves the shear check requested, so its failure must still be
    // reported. The first test shows the counterpart, where ks='0' as well makes the item sound.
    EXPECT_EQ(job.Count(ShearFails), 1);
}

}  // namespace
}  // namespace tolmar
