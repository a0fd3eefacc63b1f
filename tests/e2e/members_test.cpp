// Lintels, flat lintels and reinforced masonry through the built program: what the report says of
// the design is what the design did, and the results mark what the report warns of.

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
using testing::IsSupersetOf;
using testing::Not;

/// One item of a kind, run on its own through the program.
struct Member : support::JobRun {
    Member(const char* module, const char* tag, const std::string& gruppe, const std::string& mate)
        : JobRun(module, support::OneItem(tag, gruppe, "<mateEC " + mate + "/>")), tag(tag) {
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    }

    /// The key of the n-th child of that name, from 0.
    double Value(const char* element, const char* key, int n = 0) const {
        return JobRun::Value(tag, element, key, n);
    }
    int Children(const char* element) const { return JobRun::Children(tag, element); }
    bool Marked() const { return JobRun::Marked(tag); }

    const char* tag;
};

const std::string Masonry =
    "art='1' nameGrp='KS 12' fk='5.6' fvk0='0.22' fbtcal='0.39' nameStahl='B500A' fkStahl='500'";

// --- flat lintel --------------------------------------------------------------------------------

// 17.5 / 37.5 cm with h = 34 cm over L = 2.8 + 2 · 0.15 / 3 = 2.9 m. Bending on 34 cm less
// 3.5 cm, d = 30.5 cm, with fd = 0.85 · 2.9 / 1.5 = 1.6433 MN/m²: b d² fd = 26.75 kNm. The
// parabola-rectangle of the masonry peaks at 2 per mille; As1 yields at 500 / 1.15. Compression
// steel is asked for beyond x/d = 0.45: mu = 0.2961 at 3.5 per mille, 2/3 · 0.45 · (1 - 3/8 ·
// 0.45) = 0.2494 at 2.0 per mille.
//   q = 1.35 · 4 + 1.5 · 0.5 = 6.15 kN/m, M = q L² / 8 = 6.465 kNm, mu = 0.2417.
//     3.5 per mille: the steel at 5, eps_c = 2.911, x/d = 0.3680, alpha 0.7710, ka 0.4025,
//     z = 25.983 cm, As = 646.5 / (25.983 · 43.478) = 0.5723 cm².
//     2.0 per mille: a parabola, alpha 2/3, ka 3/8: 0.25 xi² - 2/3 xi + mu = 0 gives xi = 0.4327,
//     z = 25.551 cm, As = 0.5820 cm²; the steel has 2.62 per mille and yields.
//   q = 1.35 · 4 + 1.5 · 1.25 = 7.275 kN/m, M = 7.648 kNm, mu = 0.2859.
//     3.5 per mille: the masonry at its limit, the steel at 4.638, x/d = 0.4301, alpha 0.8095,
//     ka 0.4160, z = 25.043 cm, As = 764.8 / (25.043 · 43.478) = 0.7024 cm².
//     2.0 per mille: beyond 0.2494, it needs compression steel, which a flat lintel has not.
//   q = 1.35 · 4 + 1.5 · 1.7 = 7.95 kN/m, M = 8.357 kNm, mu = 0.3124: beyond either limit.
// The shear holds in every case: lambda = 2.9 / (4 · 0.34) = 2.132, zul_Q = 0.14 · 175 · 0.34 ·
// 2.532 / 1.732 = 12.18 kN, A = q L / 2 = 8.92, 10.55 or 11.53 kN.
TEST(FlatLintel, TheStrainNoteIsTheLimitOfTheDesign) {
    const struct {
        const char* gqk;
        int kde;
        double max_m;
        double erf_as;  ///< none when the design fails
        bool marked;
    } cases[] = {{"0.5", 0, 6.465, 0.5723, false},  {"0.5", 1, 6.465, 0.5820, false},
                 {"1.25", 0, 7.648, 0.7024, false}, {"1.25", 1, 7.648, NAN, true},
                 {"1.25", 2, 7.648, 0.7024, false}, {"1.7", 0, 8.357, NAN, true},
                 {"1.7", 1, 8.357, NAN, true}};
    for (const auto& c : cases) {
        const std::string keys =
            "gqk='" + std::string(c.gqk) + "' kde='" + std::to_string(c.kde) + "'";
        SCOPED_TRACE(keys);
        const Member run(
            "M4", "flas",
            "lns='1' b='0.175' d='0.375' h='0.34' lw='2.8' la='0.15' mg='0' ggk='4' " + keys,
            Masonry);
        EXPECT_NEAR(run.Value("system", "max_m"), c.max_m, 0.001);
        EXPECT_LT(run.Value("bemessung", "ausnutz_a"), 1.0);
        EXPECT_EQ(run.Marked(), c.marked);
        if (!std::isnan(c.erf_as)) {
            EXPECT_NEAR(run.Value("bemessung", "erf_as"), c.erf_as, 2e-4);
        }
        EXPECT_EQ(run.Count("Mauerwerksstauchungen werden auf 2.0 o/oo beschränkt"),
                  c.kde == 1 ? 1 : 0);
        EXPECT_EQ(run.Count("Querschnitt reicht nicht aus"), c.marked ? 1 : 0);
    }
}

// q = 1.35 · 9 + 1.5 · 3.5 = 17.4 kN/m.
//   L = 1.76 + 0.0833 = 1.8433 m: A = 17.4 · L / 2 = 16.04 kN; lambda = L / (4 · 0.34) = 1.3554,
//   zul_Q = 0.14 · 175 · 0.34 · 1.7554 / 0.9554 = 15.31 kN, less than A.
//   L = 0.9 + 0.1 = 1.0 m with h = 0.465 m above L / 2.4: lambda = 0.6, A = 8.70 kN against the
//   limit 2.08 · 0.14 · 175 · 1.0 = 50.96 kN.
TEST(FlatLintel, TheShearLinesShowTheSupportForceThatTheyCompare) {
    const Member slender("M4", "flas",
                         "lns='1' b='0.175' d='0.375' h='0.34' lw='1.76' la='0.125' mg='0' ggk='9' "
                         "gqk='3.5'",
                         Masonry);
    EXPECT_THAT(slender.lines, Contains("|zul_Qd|=|15.31||kN|< vorh_Qd = 16.04 kN"));
    EXPECT_NEAR(slender.Value("bemessung", "ausnutz_a"), 16.037 / 15.31, 0.001);

    const Member deep("M4", "flas",
                      "lns='1' b='0.175' d='0.50' h='0.465' lw='0.9' la='0.15' mg='0' ggk='9' "
                      "gqk='3.5'",
                      Masonry);
    EXPECT_THAT(deep.lines, IsSupersetOf({"|grenz_Q|=|50.96||kN|> vorh_Q =  8.70 kN",
                                          "zulässige statische Höhe|max_h|=|0.417||m"}));
    EXPECT_EQ(deep.Count("zul_Qd"), 0);
}

// One verdict in the report and the results: each support's utilisation takes the worse of both
// shear rules, a load at the limit passes in both, and each line's sign is the relation of its
// numbers. 17.5 cm wide, masonry.
//   h = 0.34 m over L = 1.76 + 0.25 / 3 = 1.8433 m: lambda = L / (4 h) = 1.3554,
//   zul_Q = 0.14 · 175 · 0.34 · 1.7554 / 0.9554 = 15.3051 kN; A = 1.35 ggk L / 2 meets it at
//   ggk = 12.3007002040067.
//   h = 0.9 m over L = 2.01 + 0.25 / 3 = 2.0933 m, deeper than L / 2.4 = 0.8722 m: lambda = 0.6,
//   zul_Q = 0.14 · 175 · 0.8722 · 5 = 106.85 kN, grenz_Q = 2.08 · 0.14 · 175 · L = 106.676 kN,
//   which governs. A = 1.35 ggk L / 2 meets it at ggk = 2 · 2.08 · 0.14 · 175 / 1.35 = 75.496296;
//   ggk = 75.518519 gives A = 106.708 kN and 106.708 / 106.676 = 1.000294. The bending holds:
//   M = 101.92 L² / 8 = 55.83 kNm on d = 87.22 - 3.5 cm with fd = 0.85 · 2.9 / 1.5 gives
//   mu = 0.277, below the 0.296 beyond which compression steel is asked for.
TEST(FlatLintel, ReportAndResultsGiveOneShearVerdict) {
    const struct {
        const char* keys;
        double ausnutz;
        std::vector<std::string> lines;
    } cases[] = {
        {"d='0.375' h='0.34' lw='1.76' ggk='12.300700204006672'",
         1.0,
         {"Schubschlankheit|λ|=|1.355|||> 0.6 (Fugenversagen)",
          "|zul_Qd|=|15.31||kN|= vorh_Qd = 15.31 kN"}},
        {"d='0.375' h='0.34' lw='1.76' ggk='12.3020'",
         1.0001057,
         {"|zul_Qd|=|15.31||kN|< vorh_Qd = 15.31 kN"}},
        {"d='0.935' h='0.9' lw='2.01' ggk='75.4962962962963'",
         1.0,
         {"Schubschlankheit|λ|=|0.600|||= 0.6 (Fugenversagen)",
          "|grenz_Q|=|106.68||kN|= vorh_Q = 106.68 kN"}},
        {"d='0.935' h='0.9' lw='2.01' ggk='75.518519'",
         1.000294,
         {"Schubschlankheit|λ|=|0.600|||= 0.6 (Fugenversagen)",
          "|grenz_Q|=|106.68||kN|< vorh_Q = 106.71 kN"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        const Member run(
            "M4", "flas",
            "lns='1' b='0.175' la='0.125' mg='0' gqk='0' mit='0' kde='0' " + std::string(c.keys),
            Masonry);
        EXPECT_THAT(run.lines, IsSupersetOf(c.lines));
        EXPECT_NEAR(run.Value("bemessung", "ausnutz_a"), c.ausnutz, 1e-6);
        EXPECT_NEAR(run.Value("bemessung", "ausnutz_b"), c.ausnutz, 1e-6);
        EXPECT_EQ(run.Marked(), c.ausnutz > 1.0);
        EXPECT_EQ(run.Count("Querschnitt reicht nicht aus"), c.ausnutz > 1.0 ? 1 : 0);
    }
}

// The bending design counts no deeper than the report allows, max_h = L / 2.4, less the edge
// distance d - h = 3.5 cm. L = 1.0933 m, q = 1.35 · 20 + 1.5 · 10 = 42 kN/m, M = q L² / 8 =
// 6.2757 kNm, fd = 0.85 · 2.9 / 1.5 = 1.6433 MN/m², fyd = 500 / 1.15, the steel at 5 per mille.
//   h = 0.40 m: d = 36.5 cm, b d² fd = 38.31 kNm, mu = 0.1638: eps_c = 1.934 per mille, x/d =
//   0.2790, alpha 0.6554, ka 0.3730, z = 32.702 cm, As = 627.57 / (32.702 · 43.478) = 0.4414 cm².
//   h = 0.5, 0.715 or 1.0 m, all beyond max_h = 0.4556 m: d = 42.056 cm, b d² fd = 50.86 kNm,
//   mu = 0.1234: eps_c = 1.541, x/d = 0.2356, ka 0.3621, z = 38.468 cm, As = 0.3752 cm².
TEST(FlatLintel, TheBendingDesignCountsNoDeeperThanTheAllowedDepth) {
    const struct {
        const char* h;
        const char* d;
        double erf_as;
        const char* printed;
        bool capped;  ///< deeper than max_h, and so on the smallest slenderness, which shows it
    } cases[] = {{"0.40", "0.435", 0.4414, "Biegung||erf.As1|=|0.44||cm²||gewählt", false},
                 {"0.5", "0.535", 0.3752, "Biegung||erf.As1|=|0.38||cm²||gewählt", true},
                 {"0.715", "0.75", 0.3752, "Biegung||erf.As1|=|0.38||cm²||gewählt", true},
                 {"1.0", "1.035", 0.3752, "Biegung||erf.As1|=|0.38||cm²||gewählt", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.h);
        const Member run("M4", "flas",
                         "lns='1' b='0.175' d='" + std::string(c.d) + "' h='" + c.h +
                             "' lw='1.01' la='0.125' mg='0' ggk='20' gqk='10'",
                         Masonry);
        EXPECT_NEAR(run.Value("bemessung", "erf_as"), c.erf_as, 1e-4);
        EXPECT_THAT(run.lines, Contains(c.printed));
        EXPECT_EQ(run.Count("zulässige statische Höhe|max_h|=|0.456||m"), c.capped ? 1 : 0);
        EXPECT_FALSE(run.Marked());
    }
}

// --- reinforced masonry -------------------------------------------------------------------------

// 94.5 / 36.5 cm, d = 30 cm, M = 1.35 · 30 = 40.5 kNm, N = 0, V = 1.35 · 10 = 13.5 kN.
//   gamma 2.0 and 1.3: fd = 0.85 · 5.6 / 2 = 2.38, fyd = 500 / 1.3 = 384.6 MN/m². b d² fd =
//   202.4 kNm, mu = 0.2001: the steel at 5 and the masonry at 2.342 per mille, x/d = 0.3190,
//   alpha 0.7153, ka 0.3860, z = 26.306 cm, As = 4050 / (26.306 · 38.46) = 4.003 cm².
//   Shear across the wall: 13.5 kN on b d = 94.5 · 30 cm² = 0.0476 MN/m² against the joints'
//   0.22 / 2 = 0.110 and the units' 0.45 · 0.39 / 2 = 0.0878: utilisation 0.5427.
//   gamma 1.5 and 1.15 (also for factors of 0 and below): fd = 0.85 · 5.6 / 1.5 = 3.173,
//   mu = 0.1501: the steel at 5 and the masonry at 1.796 per mille, x/d = 0.2643, ka 0.3689,
//   z = 27.075 cm, As = 3.440 cm²; the units take 0.117, utilisation 0.4070.
TEST(ReinforcedMasonry, TheDesignUsesThePartialFactorsThatThePageShows) {
    const struct {
        const char* factors;
        const char* printed;  ///< the factors as the material lines show them
        const char* fd;       ///< and the design strength of the masonry
        double eps_m, erf_as, zul_tau, ausnutz;
    } cases[] = {
        {"gamma_m='2.0' gamma_s='1.3'", "2.00 1.30", "2.38", -2.342, 4.003, 0.08775, 0.5427},
        {"gamma_m='1.5' gamma_s='1.15'", "1.50 1.15", "3.17", -1.796, 3.440, 0.117, 0.4070},
        {"gamma_m='0' gamma_s='-1'", "1.50 1.15", "3.17", -1.796, 3.440, 0.117, 0.4070}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factors);
        const Member run(
            "M7", "bema",
            "lfb='1' b='0.945' d='0.365' h='0.30' ksp='0' mg='30' qg='10' kb='1' ks='1' "
            "gamma_g='1.35' gamma_q='1.5' " +
                std::string(c.factors),
            Masonry);
        EXPECT_NEAR(run.Value("biegung", "e_mauer"), c.eps_m, 0.001);
        EXPECT_NEAR(run.Value("biegung", "e_stahl"), 5.0, 1e-6);
        EXPECT_NEAR(run.Value("biegung", "erf_as"), c.erf_as, 0.001);
        EXPECT_NEAR(run.Value("schub", "zul_tau"), c.zul_tau, 1e-6);
        EXPECT_NEAR(run.Value("schub", "ausnutz"), c.ausnutz, 1e-4);
        const std::string printed = c.printed;
        EXPECT_EQ(run.Count("γ _m =  " + printed.substr(0, 4)), 1);
        EXPECT_EQ(run.Count("fd|=|" + std::string(c.fd) + "||MN/m²|mit ζ  =  0.85"), 1);
        EXPECT_EQ(run.Count("γ _s =  " + printed.substr(5)), 1);
        EXPECT_FALSE(run.Marked());
    }
}

// The same wall with V = 1.35 · 10 or 1.35 · 30 = 40.5 kN on b d = 94.5 · 30 cm²: 0.0476 or 0.1429
// MN/m² against the units' 0.117. In the wall's plane, 24 / 87.5 cm with d = 80 cm, without a
// tensile strength of the units: 13.5 kN on 24 · 80 cm² = 0.0703 MN/m² against the joints'
// 0.22 / 1.5 = 0.147 alone.
TEST(ReinforcedMasonry, AShearCheckAmongTheResultsIsInTheReport) {
    const struct {
        const char* keys;
        const char* mate;
        std::vector<std::string> lines;
        bool fails;
    } cases[] = {
        {"b='0.945' d='0.365' h='0.30' ksp='0' qg='10' ks='2'",
         Masonry.c_str(),
         {"Querkraft|VEd|=|13.50||kN", "Schubbemessung (Plattenschub)",
          "vorhanden|γ * τ|=|0.048||MN/m²", "zulässig|zul_τ|=|0.117||MN/m²"},
         false},
        {"b='0.945' d='0.365' h='0.30' ksp='0' qg='30' ks='2'",
         Masonry.c_str(),
         {"Schubbemessung (Plattenschub)", "vorhanden|γ * τ|=|0.143||MN/m²"},
         true},
        {"b='0.24' d='0.875' h='0.80' ksp='1' qg='10' ks='1'",
         "art='1' nameGrp='KS' fk='5.6' fvk0='0.22' fbtcal='0' nameStahl='B500A' fkStahl='500'",
         {"Schubbemessung (Scheibenschub)", "vorhanden|γ * τ|=|0.070||MN/m²",
          "Fugenversagen|zul_τ|=|0.147||MN/m²"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        const Member run(
            "M7", "bema",
            "lfb='1' mg='10' kb='1' gamma_g='1.35' gamma_q='1.5' " + std::string(c.keys), c.mate);
        EXPECT_THAT(run.lines, IsSupersetOf(c.lines));
        EXPECT_EQ(run.Value("schub", "ausnutz") > 1.0, c.fails);
        EXPECT_EQ(run.Count("Schubnachweis nicht erfüllt"), c.fails ? 1 : 0);
        EXPECT_EQ(run.Count("Steinversagen"), 0) << "no limit that was not computed";
    }
}

// An item that is not designed still shows its material as the input gives it: KS 12 of fk 5.6
// and B500A of fyk 500. Its shear check cannot run without the design, so it shows no shear
// strength of the masonry, and the results carry none: it is marked.
TEST(ReinforcedMasonry, AnItemWithoutDesignShowsItsMaterial) {
    for (const char* kb : {"1", "0"}) {
        SCOPED_TRACE(kb);
        const Member run("M7", "bema",
                         "lfb='1' b='0.945' d='0.365' h='0.30' ksp='0' mg='30' qg='10' ks='1' "
                         "gamma_g='1.35' gamma_q='1.5' kb='" +
                             std::string(kb) + "'",
                         Masonry);
        const bool designed = kb == std::string("1");
        EXPECT_THAT(run.lines,
                    IsSupersetOf({"Mauerwerk|KS 12|fk|=|5.60||MN/m²|mit γ _m =  1.50",
                                  "Betonstahl|B500A|fyk|=|500.00||MN/m²|mit γ _s =  1.15"}));
        EXPECT_EQ(run.Count("fvk1"), designed ? 1 : 0);
        EXPECT_EQ(run.Count("fk|=|0.00") + run.Count("fyk|=|0.00"), 0);
        EXPECT_NEAR(run.Value("schub", "zul_tau"), designed ? 0.117 : 0.0, 1e-3);
        EXPECT_EQ(run.Marked(), !designed);
        EXPECT_EQ(run.Count("Querschnitt reicht nicht aus"), designed ? 0 : 1);
    }
}

// --- lintel -------------------------------------------------------------------------------------

// 24 / 24 cm, d = 20 cm, L = 1.26 + 0.16 = 1.42 m, q = 1.35 · 10 = 13.5 kN/m: A = 9.585 kN,
// V = 9.585 - (0.08 + 0.10) · 13.5 = 7.155 kN on b d = 24 · 20 cm²: 0.1491 MN/m². The support
// presses 9.585 kN on 24 · 24 cm²: sigma = 0.1664 MN/m². The joints carry (0.22 + 0.4 · 0.1664) /
// 1.5 = 0.1910, the units 0.45 · 0.2 · sqrt(1 + 0.1664 / 0.2) / 1.5 = 0.0812, which governs.
TEST(Lintel, EachShearLimitShowsItsOwnFailure) {
    const struct {
        const char* fbtcal;
        std::vector<std::string> lines;
        double ausnutzFuge, ausnutzStein;
    } cases[] = {
        {"0.2",
         {"|wegen Fugenversagen|zul_τ|=|0.191||MN/m²", "|wegen Steinversagen|zul_τ|=|0.081||MN/m²",
          "Schub|vorh_τ|=|0.149||MN/m²||zul_τ|=|0.081||MN/m²"},
         0.1491 / 0.1910,
         0.1491 / 0.0812},
        {"0",
         {"|wegen Fugenversagen|zul_τ|=|0.191||MN/m²",
          "Schub|vorh_τ|=|0.149||MN/m²||zul_τ|=|0.191||MN/m²"},
         0.1491 / 0.1910,
         0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fbtcal);
        const Member run("M5", "stur",
                         "lns='1' b='0.24' d='0.24' h='0.20' lw='1.26' la='0.24' mg='0' ggk='10' "
                         "gqk='0' gamma_g='1.35' gamma_q='1.5'",
                         "art='1' nameGrp='KS' fk='5' fvk0='0.22' fbtcal='" +
                             std::string(c.fbtcal) + "' nameStahl='B500A' fkStahl='500'");
        EXPECT_THAT(run.lines, IsSupersetOf(c.lines));
        EXPECT_EQ(run.Count("Steinversagen"), c.ausnutzStein > 0.0 ? 1 : 0);
        EXPECT_NEAR(run.Value("bemessung", "ausnutz_fuge"), c.ausnutzFuge, 0.002);
        EXPECT_NEAR(run.Value("bemessung", "ausnutz_stein"), c.ausnutzStein, 0.005);
        EXPECT_EQ(run.Count("Schubnachweis nicht erfüllt"), c.ausnutzStein > 1.0 ? 1 : 0);
    }
}

// 17.5 / 24 cm, d = 20 cm, L = 1.51 + 0.16 = 1.67 m. Masonry of fk 5.6, fd = 0.85 · 5.6 / 1.5 =
// 3.173 MN/m²: b d² fd = 22.21 kNm. The masonry at 3.5 per mille with its zone down to x = 0.45 d
// carries at most mu = 0.8095 · 0.45 · (1 - 0.4160 · 0.45) = 0.2961, 6.58 kNm, below the cap
// 0.4 fd b d² = 8.89 kNm of EN 1996-1-1; a moment beyond needs compression steel, which masonry
// cannot hold.
//   ggk 8, gqk 3: M = 15.3 · 1.67² / 8 = 5.334 kNm, mu = 0.2401: eps_c = 2.887, z = 17.058 cm,
//   As = 533.4 / (17.058 · 43.478) = 0.7192 cm².
//   ggk 10, gqk 4: M = 6.798 kNm, mu = 0.3060; ggk 12, gqk 5: M = 8.262 kNm, mu = 0.3719;
//   ggk 30, gqk 12: M = 20.39 kNm, mu = 0.918.
// Concrete of the same size takes its compression steel: ggk 40, gqk 15, M = 26.67 kNm.
TEST(Lintel, MasonryThatNeedsCompressionSteelIsMarked) {
    const std::string concrete =
        "art='0' nameBeton='C20/25' fkBeton='20' nameStahl='B500A' fkStahl='500'";
    const struct {
        const char* loads;
        const std::string& mate;
        double erf_as;  ///< none to compare when the section fails
        bool compressionSteel, marked;
    } cases[] = {{"ggk='8' gqk='3'", Masonry, 0.7192, false, false},
                 {"ggk='10' gqk='4'", Masonry, NAN, true, true},
                 {"ggk='12' gqk='5'", Masonry, NAN, true, true},
                 {"ggk='30' gqk='12'", Masonry, NAN, true, true},
                 {"ggk='40' gqk='15'", concrete, NAN, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.loads) + " " + c.mate);
        const Member run("M5", "stur",
                         "lns='1' b='0.175' d='0.24' h='0.20' lw='1.51' la='0.24' mg='0' "
                         "gamma_g='1.35' gamma_q='1.5' " +
                             std::string(c.loads),
                         c.mate);
        if (!std::isnan(c.erf_as)) {
            EXPECT_NEAR(run.Value("bemessung", "erf_as"), c.erf_as, 1e-4);
        }
        EXPECT_EQ(run.Value("bemessung", "erf_as2") > 0.0, c.compressionSteel);
        EXPECT_EQ(run.Count("erf.As2"), c.compressionSteel ? 1 : 0);
        EXPECT_EQ(run.Count("|fd|=|3.17||MN/m²||mit ζ =  0.85, γM =  1.50"),
                  &c.mate == &Masonry ? 1 : 0)
            << "concrete has its own factors";
        EXPECT_EQ(run.Marked(), c.marked);
        EXPECT_EQ(run.Count("Querschnitt reicht nicht aus"), c.marked ? 1 : 0);
    }
}

const std::string Concrete =
    "art='0' nameBeton='C20/25' fkBeton='20' nameStahl='B500A' fkStahl='500'";

const std::string Lintel =
    "lns='1' b='0.24' d='0.24' h='0.20' lw='1.76' la='0.24' gamma_g='1.35' gamma_q='1.5' ";

// 24 / 24 cm, d = 20 cm, L = 1.76 + 0.16 = 1.92 m, C20/25 with fcd = 0.85 · 20 / 1.5 = 11.333
// MN/m², b d² fcd = 108.8 kNm, B500A at fyd = 434.78 MN/m² and at most 20 per mille, where these
// small moments leave it; the concrete as a parabola below 2 per mille.
//   Uniform ggk -4, gqk 6: bearing down -4 · 1.0 + 6 · 1.5 = 5.0 kN/m, M = 5 · 1.92² / 8 = 2.304
//   kNm, mu = 0.02118: eps_c = 1.049, xi = 0.0498, ka 0.3510, z = 19.650 cm, As = 230.4 / (19.650
//   · 43.478) = 0.2697 cm² at the bottom. Lifting -4 · 1.35 = -5.4 kN/m: M = -2.488 kNm, mu =
//   0.02287: eps_c = 1.097, xi = 0.0520, z = 19.634 cm, As = 0.2915 cm² at the top. The upward
//   moment is the larger: it keeps the shear, V = -5.4 · (0.96 - 0.08 - 0.10) = -4.212 kN.
//   Arch action of a wall 24 cm of 12 kN/m³ with 0.2 kN/m² of plaster each side, 3.28 kN/m², up to
//   0.866 · 1.92 = 1.6627 m: 5.454 kN/m at the apex; a floor of 10 + 5 kN/m at 0.5 m over 1.92 -
//   1.155 · 0.5 = 1.3425 m; the lintel's 0.24 · (0.24 · 25 + 0.4) = 1.536 kN/m; and egk -20 kN at
//   the middle, 0.3 m up, spread over 1.1547 · 0.3 = 0.3464 m, below the triangle's sides, so it
//   takes no wall along. Lifting, everything that bears down at 1.0 and the load at 1.35: at the
//   middle 5.454 · 1.92² / 12 + 1.536 · 1.92² / 8 + 10 · 1.3425 (0.48 - 1.3425 / 8) - 27 (0.48 -
//   0.3464 / 8) = 1.675 + 0.708 + 4.191 - 11.791 = -5.217 kNm: eps_c = 1.739, xi = 0.0800, ka
//   0.3673, z = 19.412 cm, As = 0.6181 cm² at the top. Bearing down, the wall, the lintel and
//   the floor's permanent part at 1.35, its variable part at 1.5, the load at 1.0: A = (7.068 +
//   3.981 + 28.193 - 20) / 2 = 9.621 kN; the shear 9.621 - 2.0736 x - 3.8346 x² - 21 (x -
//   0.28875) vanishes at x = 0.6166 m, left of the load, where M = 5.932 - 0.394 - 0.300 - 1.128
//   = 4.110 kNm: eps_c = 1.488, xi = 0.0692, ka 0.3608, z = 19.500 cm, As = 0.4847 cm² at the
//   bottom.
TEST(Lintel, EachSignOfMomentGetsItsDesignOnTheFaceThatItPulls) {
    const std::string arch = support::OneItem(
        "woel",
        "lfw='1' b='24' lw='1.76' la='0.24' gamma_w='12' putz='0.2' md='1' agk='10' aqk='5' "
        "yd='0.5' me='1' egk='-20' eqk='0' ye='0.3' xe='0' gamma_g='1.35' gamma_q='1.5'");
    const struct {
        const char* what;
        std::string input;
        double positive, positiveAs, negative, negativeAs;
        double quer;
    } cases[] = {
        {"uniform load",
         support::OneItem("stur", Lintel + "mg='0' ggk='-4' gqk='6'", "<mateEC " + Concrete + "/>"),
         2.304, 0.2697, -2.488, 0.2915, -4.212},
        {"arch action with a lifting point load",
         arch + support::OneItem("stur", Lintel + "mg='1' nrw='1' gw='25'",
                                 "<mateEC " + Concrete + "/>"),
         4.110, 0.4847, -5.217, 0.6181, NAN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const support::JobRun run("M5", c.input);
        ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.err;
        ASSERT_EQ(run.Children("stur", "biegung"), 2);
        EXPECT_NEAR(run.Value("stur", "biegung", "moment", 0), c.positive, 0.001);
        EXPECT_NEAR(run.Value("stur", "biegung", "erf_as", 0), c.positiveAs, 0.001);
        EXPECT_NEAR(run.Value("stur", "biegung", "moment", 1), c.negative, 0.001);
        EXPECT_NEAR(run.Value("stur", "biegung", "erf_as", 1), c.negativeAs, 0.001);
        // The results' own design stays that of the larger moment, which the shear goes with.
        EXPECT_NEAR(run.Value("stur", "system", "max_m"), c.negative, 0.001);
        EXPECT_NEAR(run.Value("stur", "bemessung", "erf_as"), c.negativeAs, 0.001);
        if (!std::isnan(c.quer)) {
            EXPECT_NEAR(run.Value("stur", "bemessung", "quer"), c.quer, 1e-9);
        }
        EXPECT_FALSE(run.Marked("stur"));
        EXPECT_THAT(run.lines, IsSupersetOf({"Biegebemessung (positives Moment)",
                                             "Biegebemessung (negatives Moment)"}));
        EXPECT_EQ(run.Count("Zugseite unten"), 1);
        EXPECT_EQ(run.Count("Zugseite oben"), 1);
        EXPECT_EQ(run.Count("erf.As1"), 2);
    }
    const Member uniform("M5", "stur", Lintel + "mg='0' ggk='-4' gqk='6'", Concrete);
    EXPECT_THAT(uniform.lines, IsSupersetOf({"Moment||Md|=|2.30||kNm||Zugseite unten",
                                             "Biegung||erf.As1|=|0.27||cm²||gewählt",
                                             "Moment||Md|=|-2.49||kNm||Zugseite oben",
                                             "Biegung||erf.As1|=|0.29||cm²||gewählt"}));
}

// A lintel bent one way keeps its one design and its page: the moment of either sign alone, from
// ggk 0, gqk 4 (1.5 · 4 = 6 kN/m, 2.765 kNm) and from ggk -3, gqk 0 (-1.35 · 3 = -4.05 kN/m,
// -1.866 kNm). With ggk -3, gqk 6 the lintel gets both, -3 + 1.5 · 6 = 6 kN/m and -4.05 kN/m:
// each design is that of the lintel bent its way alone, and the larger moment, the positive,
// keeps the results' own design and the masonry shear, V = 6 · (0.96 - 0.18) = 4.68 kN.
TEST(Lintel, MasonryBentBothWaysTakesTheDesignOfEachSignAlone) {
    const Member down("M5", "stur", Lintel + "mg='0' ggk='0' gqk='4'", Masonry);
    const Member up("M5", "stur", Lintel + "mg='0' ggk='-3' gqk='0'", Masonry);
    const Member both("M5", "stur", Lintel + "mg='0' ggk='-3' gqk='6'", Masonry);
    for (const Member* one : {&down, &up}) {
        EXPECT_EQ(one->Children("biegung"), 0);
        EXPECT_EQ(one->Count("Biegebemessung"), 0);
        EXPECT_EQ(one->Count("Zugseite"), 0);
        EXPECT_EQ(one->Count("erf.As1"), 1);
    }
    EXPECT_NEAR(down.Value("system", "max_m"), 2.7648, 1e-9);
    EXPECT_NEAR(up.Value("system", "max_m"), -1.86624, 1e-9);
    ASSERT_EQ(both.Children("biegung"), 2);
    EXPECT_NEAR(both.Value("biegung", "moment", 0), 2.7648, 1e-9);
    EXPECT_NEAR(both.Value("biegung", "moment", 1), -1.86624, 1e-9);
    EXPECT_GT(up.Value("bemessung", "erf_as"), 0.0);
    EXPECT_EQ(both.Value("biegung", "erf_as", 0), down.Value("bemessung", "erf_as"));
    EXPECT_EQ(both.Value("biegung", "erf_as", 1), up.Value("bemessung", "erf_as"));
    for (const char* key : {"erf_as", "erf_as2", "quer", "vorh_tau", "zul_tau", "ausnutz_fuge"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(both.Value("bemessung", key), down.Value("bemessung", key));
    }
    EXPECT_NEAR(both.Value("bemessung", "quer"), 4.68, 1e-9);
    EXPECT_FALSE(both.Marked());
}

// L = lw + 2 la / 3: 2.8 + 0.2 = 3.0 m is allowed, 2.801 + 0.2 = 3.001 m is not; a lintel and a
// flat lintel print the same warning, and both are marked by it.
TEST(Lintel, ASpanThatIsNotAllowedIsMarked) {
    const struct {
        const char* code;
        const char* kind;
        std::string keys;
        std::string mate;
    } kinds[] = {
        {"M5", "stur",
         "lns='1' b='0.24' d='0.30' h='0.26' mg='0' ggk='5' gqk='2' gamma_g='1.35' gamma_q='1.5' ",
         "art='0' nameBeton='C20/25' fkBeton='20' nameStahl='B500A' fkStahl='500'"},
        {"M4", "flas", "lns='1' b='0.175' d='0.375' h='0.34' mg='0' ggk='2' gqk='1' ", Masonry},
    };
    for (const auto& kind : kinds) {
        for (const auto& [span, tooLong] :
             {std::pair{"lw='2.8' la='0.3'", false}, {"lw='2.801' la='0.3'", true}}) {
            SCOPED_TRACE(std::string(kind.kind) + " " + span);
            const Member run(kind.code, kind.kind, kind.keys + span, kind.mate);
            EXPECT_EQ(run.Marked(), tooLong);
            EXPECT_EQ(run.Count("l > 3.0 m nicht erlaubt"), tooLong ? 1 : 0);
            EXPECT_THAT(run.lines,
                        Not(Contains(testing::HasSubstr("Querschnitt reicht nicht aus"))));
        }
    }
}

}  // namespace
