// A point load between the face of a lintel's support and its check section, through the built
// program: its share counts at the face times beta = av / (2 d) (EN 1992-1-1 6.2.3 (8)), the
// stirrups near the face carry that shear, or the masonry there its stress, and where no load lies
// there nothing is added.

#include <gmock/gmock.h>

#include <cmath>
#include <string>

#include "kxdom/host.h"
#include "support/job_run.h"

namespace {

using Job = support::JobRun;

const std::string Concrete =
    "<mateEC art='0' nameBeton='C20/25' fkBeton='20' nameStahl='B500A' fkStahl='500'/>";
const std::string Masonry =
    "<mateEC art='1' nameGrp='KS 20' fk='8.1' fvk0='0.18' fbtcal='0' nameStahl='B500A' "
    "fkStahl='500'/>";

/// A lintel of 24 / 24 cm, d = 20 cm, over 1.76 m on 0.24 m under an arch with a floor and a
/// point load of 40 + 20 kN at the height ye and the offset xe.
std::string LintelUnderPointLoad(const std::string& xe, const std::string& ye,
                                 const std::string& mate) {
    return "<woel><gruppe name='W' lfw='1' b='24' lw='1.76' la='0.24' gamma_w='12' putz='0.2' "
           "md='1' agk='10' aqk='5' yd='0.5' me='1' egk='40' eqk='20' ye='" +
           ye + "' xe='" + xe +
           "' gamma_g='1.35' gamma_q='1.5' mp='1' mg='0'/></woel>"
           "<stur><gruppe name='P' lns='1' b='0.24' d='0.24' h='0.20' lw='1.76' la='0.24' mg='1' "
           "nrw='1' gw='25' gamma_g='1.35' gamma_q='1.5' mit='0'>" +
           mate + "</gruppe></stur>";
}

bool HasKey(const Job& run, const char* key) {
    return *KXDOM_GetString(KXDOM_FindFirstChild(run.Gruppe("stur"), "bemessung"), key) != '\0';
}

// L = 1.76 + 0.16 = 1.92 m; the faces lie 0.08 m from the support lines, the check sections 0.18 m.
// The point load has the design value 1.35 · 40 + 1.5 · 20 = 84 kN, over bE = 1.1547 · 0.05 =
// 0.057735 m; at ye 0.05 its 60-degree lines meet no wall above the triangle, so nothing adds to
// it. Ad = 1.35 · 48.0965 + 1.5 · 22.0021 = 97.933 kN with the load at 0.13 m; the wall of the
// triangle before the face is 1.35 · 3.28 · 0.866 · 0.08² = 0.0245 kN, so VEd = 97.909 kN at the
// face.
//   xe -0.83, the load at 0.13 m, its spread at 0.1011 to 0.1589 m, wholly in the zone: av = 0.0211
//     counts as d / 2 = 0.10 m, beta = 0.25; share 84 · 1.79 / 1.92 = 78.3125 kN: VEd,red = 97.909
//     - 0.75 · 78.3125 = 39.175 kN, Asw = 39.175 / 43.478 = 0.9010 cm² within 0.075 m of the face.
//     The stirrups per metre stay those of 25.18 kN at the right check section, 1.96 cm²/m.
//   xe 0.83: the same at the right support.
//   xe -0.78, the load at 0.18 m: half of it, 42 kN at 0.16557 m, lies before the check section.
//     Ad = 97.933 - 84 · 0.05 / 1.92 = 95.746, at the face 95.721 kN; share 42 · 1.75443 / 1.92 =
//     38.378 kN: VEd,red = 95.721 - 0.75 · 38.378 = 66.938 kN, Asw = 1.5396 cm².
//   xe -0.6, the load at 0.36 m, past the check section: nothing is added.
//   xe 0, ye 1.75: a spread of 2.0207 m covers the whole span and both zones, 0.1 m each. The load
//     with the wall of its polygon, A = 0.167578 m², is (1.35 (A · 3.28 + 40) + 1.5 · 20) / 2.0207
//     = 41.9365 kN/m; Ad = Bd = 59.880 kN, at the face 59.880 - 0.0245 - 41.9365 · 0.08 = 56.500
//     kN; share 4.19365 · 1.79 / 1.92 = 3.9097 kN: VEd,red = 53.568 kN at either face, Asw = 1.2321
//     cm².
TEST(NearSupport, APointLoadBetweenFaceAndCheckSectionLoadsTheStirrupsNearTheFace) {
    const struct {
        const char* xe;
        const char* ye;
        double left, right;  ///< VEd,red, kN; none where no load lies near that support
        double asw;          ///< cm² for either
    } cases[] = {{"-0.83", "0.05", 39.175, NAN, 0.9010},
                 {"0.83", "0.05", NAN, 39.175, 0.9010},
                 {"-0.78", "0.05", 66.938, NAN, 1.5396},
                 {"-0.6", "0.05", NAN, NAN, 0.0},
                 {"0", "1.75", 53.568, 53.568, 1.2321}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.xe) + " " + c.ye);
        const Job run("M5", LintelUnderPointLoad(c.xe, c.ye, Concrete));
        ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.err;
        const struct {
            double quer_red;
            const char *force, *stirrups, *zone, *support;
        } sides[] = {{c.left, "quer_red_a", "asw_auflager_a", "bereich_a", "Auflager A"},
                     {c.right, "quer_red_b", "asw_auflager_b", "bereich_b", "Auflager B"}};
        for (const auto& side : sides) {
            const bool near = !std::isnan(side.quer_red);
            EXPECT_EQ(HasKey(run, side.stirrups), near) << side.stirrups;
            EXPECT_EQ(run.Count("Einzellast nahe " + std::string(side.support) +
                                "|av|=|0.100||m|β|"
                                "=|0.25"),
                      near ? 1 : 0);
            if (!near) continue;
            EXPECT_NEAR(run.Value("stur", "bemessung", side.force), side.quer_red, 2e-3);
            EXPECT_NEAR(run.Value("stur", "bemessung", side.stirrups), c.asw, 2e-4);
            EXPECT_NEAR(run.Value("stur", "bemessung", side.zone), 0.075, 1e-9);
        }
        const bool any = !std::isnan(c.left) || !std::isnan(c.right);
        EXPECT_EQ(run.Count("Bewehrung am Auflager voll verankert"), any ? 1 : 0);
        EXPECT_EQ(run.Count("|0.75 av|=|0.075||m ab dem Auflagerrand"),
                  (std::isnan(c.left) ? 0 : 1) + (std::isnan(c.right) ? 0 : 1));
        EXPECT_FALSE(run.Marked("stur"));
    }
    const Job nearLeft("M5", LintelUnderPointLoad("-0.83", "0.05", Concrete));
    EXPECT_NEAR(nearLeft.Value("stur", "bemessung", "erf_asw"), 1.9649, 2e-4);
    EXPECT_NEAR(nearLeft.Value("stur", "bemessung", "quer"), 25.184, 1e-3);
    EXPECT_EQ(nearLeft.Count("abgemindert mit β|VEd,red|=|39.2||kN|erf. Asw|=|0.90||cm²"), 1);
}

// The same load over a lintel of masonry, which has no stirrups: its shear stress is checked at the
// face too, with the same VEd,red = 39.175 kN, 39.175 / (24 · 20) = 0.81614 MN/m². Joints and units
// carry (0.18 + 0.4 σ) / 1.5 on the compression of the support force on the bearing, σ = 97.933 /
// (24 · 24) = 1.70023 MN/m²: zul_tau = 0.57340. At the face 0.81614 / 0.57340 = 1.4233: the shear
// fails, where the check section alone, 25.184 / 480 = 0.52467 MN/m², gave 0.9150. Mirrored, the
// same at the right support.
TEST(NearSupport, AMasonryLintelChecksItsShearStressAtTheFaceToo) {
    const struct {
        const char* xe;
        const char* stress;
    } cases[] = {{"-0.83", "vorh_tau_rand_a"}, {"0.83", "vorh_tau_rand_b"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xe);
        const Job run("M5", LintelUnderPointLoad(c.xe, "0.05", Masonry));
        ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.err;
        EXPECT_NEAR(run.Value("stur", "bemessung", c.stress), 0.81614, 1e-4);
        EXPECT_NEAR(run.Value("stur", "bemessung", "vorh_tau"), 0.52467, 1e-4);
        EXPECT_NEAR(run.Value("stur", "bemessung", "zul_tau"), 0.57340, 1e-4);
        EXPECT_NEAR(run.Value("stur", "bemessung", "ausnutz_fuge"), 1.4233, 1e-3);
        EXPECT_FALSE(HasKey(run, "asw_auflager_a") || HasKey(run, "asw_auflager_b"));
        EXPECT_EQ(run.Count("abgemindert mit β|VEd,red|=|39.2||kN|vorh_τ|=|0.816||MN/m²"), 1);
        EXPECT_EQ(run.Count("Schubnachweis nicht erfüllt"), 1);
    }
}

// Steel without a strength carries no shear near the support either: the lintel is marked, and its
// results stay finite numbers, so the job runs to its end.
TEST(NearSupport, SteelWithoutStrengthMarksTheLintelAndTheJobRuns) {
    const std::string weakSteel =
        "<mateEC art='0' nameBeton='C20/25' fkBeton='20' nameStahl='B500A' fkStahl='0'/>";
    const Job run("M5", LintelUnderPointLoad("-0.83", "0.05", weakSteel));
    ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.err;
    EXPECT_TRUE(run.Marked("stur"));
    EXPECT_EQ(run.Value("stur", "bemessung", "asw_auflager_a"), 0.0);
}

}  // namespace
