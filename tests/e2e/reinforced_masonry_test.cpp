// Reinforced masonry through the built program: loads that relieve count at their lower value,
// each sign of moment gets its design, the shear stress lies over the effective depth, masonry
// that would need compression steel is marked, and a ring anchor carries 45 kN and counts no
// friction in its joints. Every expected value is worked out by hand in the comment above its test.
//
// Masonry KS 12: fk = 5.6, fd = 0.85 · 5.6 / 1.5 = 3.173 MN/m² with the long-term factor of
// DIN EN 1996-1-1/NA, fvk0 = 0.22, fbt,cal = 0.39; steel
// fyd = 500 / 1.15 = 434.8 MN/m², at most 5 per mille; the masonry as a parabola-rectangle up to
// 3.5 per mille. Joints carry (0.22 + 0.4 σ) / 1.5, units 0.45 · 0.39 √(1 + σ / 0.39) / 1.5.

#include <gmock/gmock.h>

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

const std::string Masonry =
    "art='1' nameGrp='KS 12' fk='5.6' fvk0='0.22' fbtcal='0.39' nameStahl='B500A' fkStahl='500'";

/// One item of a kind, run on its own through the program, with its results and report lines.
struct Job : support::JobRun {
    Job(const char* module, const char* tag, const std::string& gruppe,
        const std::string& mate = Masonry)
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

const std::string Factors = "gamma_g='1.35' gamma_q='1.5' gamma_m='1.5' gamma_s='1.15' ";

// A wall strip 100 / 30 cm with d = 25 cm, across the wall. Mg = 10, Mq = 5: M = 13.5 + 7.5 =
// 21 kNm; Vg = 10, Vq = 5: V = 21 kN on b d = 100 · 25 cm², 0.084 MN/m². As1 lies zs1 = 25 - 15 =
// 10 cm below the centroid; fd = 0.85 · 5.6 / 1.5 = 0.3173 kN/cm², b d² fd = 19833 kNcm.
//   Ng = -50, Nq = -30: the normal force ranges from -(1.35 · 50 + 1.5 · 30) = -112.5 kN to -50 kN,
//   the variable part absent and the permanent one at 1.0. At -50: Ms = 2100 + 50 · 10 = 2600
//   kNcm, mu = 0.13109; with the steel at 5 the masonry takes 1.613 per mille, xi = 0.2439,
//   alpha 0.5897, ka 0.3640, z = 25 (1 - 0.0888) = 22.780 cm, As1 = (2600 / 22.780 - 50) / 43.48
//   = 1.475 cm². At -112.5 less steel is needed (Ms = 3225 kNcm, As1 about 0.72 cm²), so -50
//   governs. The shear counts on -50 kN, σ = 50 / 3000 = 0.1667 MN/m²: joints 0.1911, units
//   0.1755 · √1.4274 / 1.5 = 0.1398, utilisation 0.084 / 0.1398 = 0.6009.
//   Ng = -50, Nq = +20: a variable tension that acts: from -67.5 to -50 + 30 = -20 kN. At -20:
//   Ms = 2300 kNcm, mu = 0.11597: 1.472 per mille, xi = 0.2274, ka 0.3604, z = 22.951 cm, As1 =
//   (2300 / 22.951 - 20) / 43.48 = 1.845 cm². σ = 0.0667 MN/m²: joints 0.1644, units 0.1266,
//   utilisation 0.6635.
TEST(ReinforcedMasonry, TheLeastCompressionGovernsTheTensionSteelAndTheShear) {
    const struct {
        const char* normalForce;
        double nd, erf_as, zul_tau, ausnutz;
        const char* printed;
    } cases[] = {
        {"ng='-50' nq='-30'", -50.0, 1.475, 0.1398, 0.6009, "Normalkraft|Nd|=|-50.00||kN"},
        {"ng='-50' nq='20'", -20.0, 1.845, 0.1266, 0.6635, "Normalkraft|Nd|=|-20.00||kN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.normalForce);
        const Job run("M7", "bema",
                      "lfb='1' b='1.0' d='0.30' h='0.25' ksp='0' mg='10' mq='5' qg='10' qq='5' "
                      "kb='1' ks='1' " +
                          Factors + c.normalForce);
        EXPECT_NEAR(run.Value("biegung", "normalkraft"), c.nd, 1e-9);
        EXPECT_NEAR(run.Value("biegung", "moment"), 21.0, 1e-9);
        EXPECT_NEAR(run.Value("biegung", "erf_as"), c.erf_as, 0.003);
        EXPECT_EQ(run.Value("biegung", "erf_as2"), 0.0);
        EXPECT_NEAR(run.Value("schub", "normalkraft"), c.nd, 1e-9);
        EXPECT_NEAR(run.Value("schub", "vorh_tau"), 0.084, 1e-6);
        EXPECT_NEAR(run.Value("schub", "zul_tau"), c.zul_tau, 1e-4);
        EXPECT_NEAR(run.Value("schub", "ausnutz"), c.ausnutz, 1e-3);
        // Once with the bending, once with the shear that counts on it.
        EXPECT_EQ(run.Count(c.printed), 2);
        EXPECT_EQ(run.Children("biegung"), 1);
        EXPECT_FALSE(run.Marked());
    }
}

// A parapet 24 / 87.5 cm, d = 80 cm, in its plane, without a normal force: b d² fd = 24 · 6400 ·
// 0.3733 = 57344 kNcm.
//   Mg = -6, Mq = 10: the moment ranges from 1.35 · (-6) = -8.10 kNm, the permanent part alone,
//   to -6 + 1.5 · 10 = +9.00 kNm, the permanent part at 1.0 against the variable one (today's
//   single design took 1.35 · (-6) + 15 = 6.90). +9.00: mu = 0.015695, the masonry at 0.435 per
//   mille, xi = 0.0800, ka 0.3398, z = 77.83 cm, As1 = 900 / 77.83 / 43.48 = 0.266 cm². -8.10:
//   mu = 0.014125, 0.410 per mille, xi = 0.0758, z = 77.94 cm, As1 = 810 / 77.94 / 43.48 = 0.239
//   cm², on the other face.
//   Vg = 10, Vq = -4: the variable part never relieves, V = 13.5 kN (today 7.5). On b d = 24 · 80
//   cm²: 0.0703 MN/m² against the units' 0.45 · 0.39 / 1.5 = 0.117, utilisation 0.6010.
TEST(ReinforcedMasonry, AMemberWithMomentsOfBothSignsGetsBothDesigned) {
    const Job run("M7", "bema",
                  "lfb='1' b='0.24' d='0.875' h='0.80' ksp='1' ng='0' nq='0' mg='-6' mq='10' "
                  "qg='10' qq='-4' kb='1' ks='1' " +
                      Factors);
    ASSERT_EQ(run.Children("biegung"), 2);
    EXPECT_NEAR(run.Value("biegung", "moment", 0), 9.0, 1e-9);
    EXPECT_NEAR(run.Value("biegung", "erf_as", 0), 0.266, 0.002);
    EXPECT_NEAR(run.Value("biegung", "moment", 1), -8.1, 1e-9);
    EXPECT_NEAR(run.Value("biegung", "erf_as", 1), 0.239, 0.002);
    for (int n : {0, 1}) {
        EXPECT_EQ(run.Value("biegung", "erf_as2", n), 0.0);
        EXPECT_EQ(run.Value("biegung", "normalkraft", n), 0.0);
    }
    EXPECT_NEAR(run.Value("schub", "quer"), 13.5, 1e-9);
    EXPECT_NEAR(run.Value("schub", "vorh_tau"), 0.0703, 1e-4);
    EXPECT_NEAR(run.Value("schub", "ausnutz"), 0.6010, 1e-3);
    EXPECT_THAT(run.lines,
                IsSupersetOf({"Moment|Md|=|9.00||kNm", "Moment|Md|=|-8.10||kNm",
                              "Biegebemessung (positives Moment)",
                              "Biegebemessung (negatives Moment)", "Bewehrung|erf.As1|=|0.27||cm²",
                              "Bewehrung|erf.As1|=|0.24||cm²", "Querkraft|VEd|=|13.50||kN"}));
    EXPECT_EQ(run.Count("Normalkraft|Nd|=|0.00||kN"), 3);
    EXPECT_FALSE(run.Marked());
}

// A tie 100 / 30 cm, d = 25 cm, pulled between its layers, which lie 10 cm either side of the
// centroid: each takes N / 2 ± M / 0.20 m, at fyd = 43.48 kN/cm². The face that the moment relieves
// needs the most where the moment is least, which its range holds as well.
//   Ng = 40, Mq = 3: N from 40 to 54 kN, M from 0 (the variable part absent) to 4.5 kNm. As1 =
//   (27 + 22.5) / 43.48 = 1.138 cm² at 4.5 kNm; the other face 27 / 43.48 = 0.621 cm² at 0, where
//   4.5 kNm would leave it (27 - 22.5) / 43.48 = 0.104.
//   Ng = 30, Nq = 30, Mg = 5: N from 30 to 85.5 kN, M from 5 to 6.75 kNm. As1 = (42.75 + 33.75) /
//   43.48 = 1.760 cm²; the other face (42.75 - 25) / 43.48 = 0.408 cm² at 5 kNm (0.207 at 6.75).
// Both layers are pulled, so neither is compression steel.
TEST(ReinforcedMasonry, ATieGetsTheSteelOfItsLeastMomentOnTheFaceThatTheMomentRelieves) {
    const struct {
        const char* forces;
        double nd, md, erf_as, erf_as2;
        const char* printed;
    } cases[] = {
        {"ng='40' mq='3'", 54.0, 4.5, 1.1385, 0.6210, "|erf.As2|=|0.62||cm²"},
        {"ng='30' nq='30' mg='5'", 85.5, 6.75, 1.7595, 0.4083, "|erf.As2|=|0.41||cm²"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.forces);
        const Job run(
            "M7", "bema",
            "lfb='1' b='1.0' d='0.30' h='0.25' ksp='0' kb='1' ks='0' " + Factors + c.forces);
        ASSERT_EQ(run.Children("biegung"), 1);
        EXPECT_NEAR(run.Value("biegung", "normalkraft"), c.nd, 1e-9);
        EXPECT_NEAR(run.Value("biegung", "moment"), c.md, 1e-9);
        EXPECT_NEAR(run.Value("biegung", "erf_as"), c.erf_as, 0.001);
        EXPECT_NEAR(run.Value("biegung", "erf_as2"), c.erf_as2, 0.001);
        EXPECT_EQ(run.Count(c.printed), 1);
        EXPECT_FALSE(run.Marked());
    }
}

// 100 / 30 cm, d = 25 cm, without a normal force, fd = 0.85 · 5.6 / 1.5 = 3.173 MN/m²: b d² fd =
// 198.33 kNm. The design adds compression steel once the compression zone reaches 0.45 d at 3.5
// per mille: alpha 0.8095, ka 0.4160, mu = 0.8095 · 0.45 · (1 - 0.4160 · 0.45) = 0.2961,
// M = 0.2961 · 198.33 = 58.73 kNm. EN 1996-1-1 6.6.2 caps the moment at 0.4 fd b d² = 79.3 kNm,
// but masonry holds no compression steel, so the member fails already there.
//   Mg = 30, Mq = 10: M = 40.5 + 15 = 55.5 kNm, below 58.73: no compression steel.
//   Mg = 38, Mq = 10: M = 51.3 + 15 = 66.3 kNm, above: As2 at 5 cm from the top, where the
//   strain is 3.5 · (11.25 - 5) / 11.25 = 1.944 per mille, 388.9 MN/m², takes (6630 - 5873) / 20
//   = 37.9 kN: 0.974 cm². Mg = 45: M = 75.75 kNm, (7575 - 5873) / 20 = 85.1 kN: 2.189 cm².
// A pillar 24 / 24 cm without a moment carries at most fd A = 0.3173 · 576 = 182.8 kN by its
// masonry: 1.35 · 100 = 135 kN and 1.35 · 130 = 175.5 kN need no steel; 1.35 · 150 = 202.5 kN
// and 1.35 · 300 = 405 kN need the rest in compression, on both faces alike at the uniform 2 per
// mille, 400 MN/m²: (202.5 - 182.8) / 40.0 / 2 = 0.246 and (405 - 182.8) / 40.0 / 2 = 2.778 cm².
TEST(ReinforcedMasonry, MasonryThatWouldNeedCompressionSteelIsMarked) {
    const struct {
        const char* keys;
        double erf_as2;
        bool marked;
    } cases[] = {
        {"b='1.0' d='0.30' h='0.25' mg='30' mq='10' ks='1' qg='10'", 0.0, false},
        {"b='1.0' d='0.30' h='0.25' mg='38' mq='10' ks='1' qg='10'", 0.974, true},
        {"b='1.0' d='0.30' h='0.25' mg='45' mq='10' ks='1' qg='10'", 2.189, true},
        {"b='0.24' d='0.24' h='0.19' ng='-100' ks='0'", 0.0, false},
        {"b='0.24' d='0.24' h='0.19' ng='-130' ks='0'", 0.0, false},
        {"b='0.24' d='0.24' h='0.19' ng='-150' ks='0'", 0.246, true},
        {"b='0.24' d='0.24' h='0.19' ng='-300' ks='0'", 2.778, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        const Job run("M7", "bema", "lfb='1' ksp='0' kb='1' " + Factors + c.keys);
        EXPECT_NEAR(run.Value("biegung", "erf_as2"), c.erf_as2, 0.005);
        EXPECT_EQ(run.Marked(), c.marked);
        EXPECT_EQ(run.Count("Querschnitt reicht nicht aus"), c.marked ? 1 : 0);
        EXPECT_EQ(run.Count("Schubnachweis nicht erfüllt"), 0) << "the mark is the bending's";
    }
}

// Where the two ends of the normal force ask for the most steel on different faces, each face gets
// its most, and the report names the forces of the design that needs the compression steel.
// Wall 100 / 24 cm, d = 19 cm, d2 = 5 cm, ng -20 (N -20 or -27), mg 40, mq 4: M = 60 kNm. At the
// limit x = 0.45 d = 8.55 cm the masonry takes Fc = 0.8095 · 8.55 · 100 · 0.31733 = 219.64 kN at
// z = 19 - 0.416 · 8.55 = 15.443 cm, 33.920 kNm about the tension steel. With zs1 = 7 cm:
//   N -20: Ms = 61.4 kNm, As2 takes (61.4 - 33.920) / 0.14 = 196.3 kN at 3.5 · 3.55 / 8.55 =
//   1.453 per mille, 290.6 MN/m²: 6.75 cm²; As1 = (219.64 + 196.3 - 20) / 43.48 = 9.11 cm².
//   N -27: Ms = 61.89 kNm, As2 takes 199.8 kN: 6.87 cm²; As1 = (219.64 + 199.8 - 27) / 43.48 =
//   9.03.
// So As1 9.11 goes with Nd -20, and As2 6.87 with Nd -27; both are shown, and the member is marked.
TEST(ReinforcedMasonry, TheCompressionSteelNamesTheForcesThatNeedIt) {
    const Job run("M7", "bema",
                  "lfb='1' b='1.0' d='0.24' h='0.19' ksp='0' kb='1' ks='0' ng='-20' mg='40' "
                  "mq='4' " +
                      Factors);
    EXPECT_NEAR(run.Value("biegung", "normalkraft"), -20.0, 1e-9);
    EXPECT_NEAR(run.Value("biegung", "erf_as"), 9.106, 0.01);
    EXPECT_NEAR(run.Value("biegung", "erf_as2"), 6.874, 0.01);
    EXPECT_EQ(run.Count("|erf.As2|=|6.87||cm²"), 1);
    EXPECT_EQ(run.Count("|mit Nd|=|-27.00||kN"), 1);
    EXPECT_EQ(run.Count("|und Md|=|60.00||kNm"), 1);
    EXPECT_TRUE(run.Marked());
}

// The shear stress of a lintel, a ring beam or a bema item of reinforced masonry lies over the
// effective depth of its section, b d.
//   Lintel 17.5 / 30 cm, d = 22 cm, lw 1.01, la 0.20: L = 1.01 + 0.1333 = 1.1433 m, q = 1.35 · 10
//   + 1.5 · 5 = 21 kN/m, A = 12.005 kN, V = 12.005 - (0.0667 + 0.11) · 21 = 8.295 kN on 17.5 · 22
//   cm²: 0.2155 MN/m² (over 0.9 of the full height it was 0.1756). The support presses 12.005 kN
//   on 17.5 · 20 cm², 0.3430 MN/m²: the joints carry (0.22 + 0.1372) / 1.5 = 0.2381; the units
//   0.1755 · √1.8795 / 1.5 = 0.1604, which fails.
//   Ring beam 24 / 30 cm, d = 22 cm, lw 3.0, la 0.24, wind 0.8 kN/m² on 2 m: qd = 0.64 · 2 · 1.5 =
//   1.92 kN/m over L = 3.16 m, A = 3.0336 kN, V = 3.0336 - (0.08 + 0.11) · 1.92 = 2.6688 kN on
//   24 · 22 cm²: 0.0505 MN/m². It bears on 30 · 24 cm², σ = 0.0421: units 0.1755 · √1.1080 / 1.5
//   = 0.1232, utilisation 0.4104.
//   A parapet 24 / 87.5 cm whose effective depth is entered as 96 cm, deeper than the section:
//   21.6 kN count on 24 · 87.5 cm² at most, 0.1029 MN/m²; it cannot be designed and is marked.
TEST(ReinforcedMasonry, TheShearStressLiesOverTheEffectiveDepth) {
    const Job lintel("M5", "stur",
                     "lns='1' b='0.175' d='0.30' h='0.22' lw='1.01' la='0.20' mg='0' ggk='10' "
                     "gqk='5' " +
                         Factors);
    EXPECT_NEAR(lintel.Value("bemessung", "vorh_tau"), 0.21545, 1e-4);
    EXPECT_NEAR(lintel.Value("bemessung", "ausnutz_fuge"), 0.21545 / 0.23813, 1e-3);
    EXPECT_NEAR(lintel.Value("bemessung", "ausnutz_stein"), 0.21545 / 0.16043, 2e-3);
    EXPECT_THAT(lintel.lines, Contains("Schub|vorh_τ|=|0.215||MN/m²||zul_τ|=|0.160||MN/m²"));
    EXPECT_EQ(lintel.Count("Schubnachweis nicht erfüllt"), 1);

    const Job beam("M6", "riba",
                   "lnr='1' b='0.24' d='0.30' h='0.22' lw='3.0' la='0.24' q='0.8' bh='2.0' "
                   "kra='0' " +
                       Factors);
    EXPECT_NEAR(beam.Value("bemessung", "vorh_tau"), 0.050545, 1e-5);
    EXPECT_NEAR(beam.Value("bemessung", "ausnutz"), 0.4104, 1e-3);
    EXPECT_THAT(beam.lines, Contains("Schub|vorh.τ|=|0.051||MN/m²||zul.τ|=|0.123||MN/m²"));

    const Job tooDeep(
        "M7", "bema",
        "lfb='1' b='0.24' d='0.875' h='0.96' ksp='1' mg='10' qg='16' kb='1' ks='1' " + Factors);
    EXPECT_NEAR(tooDeep.Value("schub", "vorh_tau"), 0.10286, 1e-4);
    EXPECT_TRUE(tooDeep.Marked());
}

// The same ring beam as a ring anchor: M = 1.92 · 3.16² / 8 = 2.3965 kNm with Zd = 45 kN
// (EN 1996-1-1 8.5.1.4). The layers lie 8 cm from each face, 14 cm apart, and the tie force acts
// midway: As1 = (22.5 + 239.65 / 14) / 43.48 = 0.911 cm² on each face (with 42 kN it was 0.877).
// The other layer is pulled too, by 22.5 - 17.1 kN, which is no compression steel: no mark.
TEST(RingBeam, ARingAnchorCarries45kN) {
    const Job run("M6", "riba",
                  "lnr='1' b='0.24' d='0.30' h='0.22' lw='3.0' la='0.24' q='0.8' bh='2.0' "
                  "kra='1' " +
                      Factors);
    EXPECT_NEAR(run.Value("bemessung", "erf_as"), 0.9112, 0.002);
    EXPECT_THAT(run.lines, Contains("Zugkraft (Ringanker)|Zd|=|45.0||kN"));
    EXPECT_FALSE(run.Marked());
}

// The anchor's pull may open the joints that the shear crosses, so its masonry shear counts on no
// compression; fvk0 stays. 30 / 30 cm, d = 25 cm, L = 5.9 + 0.16 = 6.06 m, wind 0.8 kN/m² on
// 2.5 m and a hundredth of 1.35 · 10 + 1.5 · 5: qd = 0.64 · 2.5 · 1.5 + 0.21 = 2.61 kN/m,
// A = 2.61 · 3.03 = 7.9083 kN, V = 7.9083 - (0.08 + 0.125) · 2.61 = 7.3733 kN on 30 · 25 cm²:
// 0.09831 MN/m². Without the anchor the support presses 7.9083 kN on 30 · 24 cm², σ = 0.10984:
// joints (0.11 + 0.4 · 0.10984) / 1.5 = 0.10262, utilisation 0.958. As the anchor: 0.11 / 1.5 =
// 0.07333, utilisation 1.341, which fails. The bending takes fd = 0.85 · 5.6 / 1.5 either way.
TEST(RingBeam, ARingAnchorsJointsCountNoFriction) {
    const struct {
        const char* kra;
        double zul_tau, ausnutz;
        const char* printed;
        bool fails;
    } cases[] = {
        {"1", 0.073333, 1.34059, "Schub|vorh.τ|=|0.098||MN/m²||zul.τ|=|0.073||MN/m²", true},
        {"0", 0.102623, 0.95797, "Schub|vorh.τ|=|0.098||MN/m²||zul.τ|=|0.103||MN/m²", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kra);
        const Job run("M6", "riba",
                      "lnr='1' b='0.30' d='0.30' h='0.25' lw='5.9' la='0.24' q='0.8' bh='2.5' "
                      "vlg='10' vlq='5' kra='" +
                          std::string(c.kra) + "' " + Factors,
                      "art='1' nameGrp='KS' fk='5.6' fvk0='0.11' fbtcal='0' nameStahl='B500A' "
                      "fkStahl='500'");
        EXPECT_NEAR(run.Value("bemessung", "vorh_tau"), 0.09831, 1e-5);
        EXPECT_NEAR(run.Value("bemessung", "zul_tau"), c.zul_tau, 1e-6);
        EXPECT_NEAR(run.Value("bemessung", "ausnutz"), c.ausnutz, 1e-4);
        EXPECT_THAT(run.lines, Contains(c.printed));
        EXPECT_EQ(run.Count("ohne Reibungsanteil"), c.fails ? 1 : 0);
        EXPECT_EQ(run.Count("Querschnitt reicht nicht aus"), c.fails ? 1 : 0);
        EXPECT_EQ(run.Count("|fd|=|3.17||MN/m²||mit ζ =  0.85, γM =  1.50"), 1);
    }
}

}  // namespace
