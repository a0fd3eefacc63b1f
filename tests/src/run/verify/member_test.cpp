#include <cmath>

#include "src/run/verify/verified.h"

namespace tolmar::test {
namespace {

using testing::Each;
using testing::ElementsAre;

const std::string Concrete =
    "art=0 fkBeton=20 fkStahl=500 nameBeton=C20/25 nameGrp=KS nameStahl=B500 ";
const std::string Masonry = Concrete + "art=1 fk=8 fvk0=0.24 fbtcal=0.4 ";

// L = 2 m; the check section lies 0.2 m from the support line. A variable load is a design value.
const std::string Beam = "lw=1.8 la=0.3 b=0.24 d=0.24 h=0.2 gamma_g=1.35 gamma_q=1 ";

std::string Member(const char* tag, const std::string& keys, const std::string& mate) {
    return Kind(tag, Item(Beam + keys, mate));
}

TEST(Lintel, ConcreteUnderAUniformLoad) {
    // q = 30 kN/m, M = 15 kNm, mu = 0.138: omega 0.149 by the design table.
    Verified job(Member("stur", "ggk=10 gqk=16.5", Concrete));
    const auto& erg = job.aSturErg[0];
    EXPECT_THAT(erg.max_m, About(15.0));
    EXPECT_THAT(erg.auflager_g, Each(About(10.0)));
    EXPECT_THAT(erg.auflager_q, Each(About(16.5)));
    EXPECT_THAT(erg.auflager_d, Each(0.0));
    EXPECT_THAT(job.quer, About(24.0));
    EXPECT_THAT(erg.erf_as, About(1.87, 0.01));
    // 0.1 · 2 · (100 · 0.0039 · 20)^(1/3) = 0.397 is less than vmin = 0.443 MN/m².
    EXPECT_THAT(erg.vrdct, About(21.25, 0.01));
    EXPECT_GT(erg.erf_asw, 0.0);
    EXPECT_THAT((std::array{erg.erf_as2, erg.vorh_tau, erg.ausnutz_fuge, erg.ausnutz_stein}),
                Each(0.0));
    EXPECT_FALSE(erg.fehler.Any());
    EXPECT_EQ(job.In().aStur[0].mat + job.In().aStur[0].stahl, "C20/25B500");
}

TEST(Lintel, MasonryShearCountsOnThePressureOfTheSupport) {
    // V = 8 kN on b d = 0.24 · 0.20; sigma = 10 kN on 0.24 · 0.3 = 0.1389 MN/m². A permanent load
    // that lifts, at 1.35, presses nothing: the joints count on fvk0 alone.
    const double acting = 0.16667;
    const double joint = (0.24 + 0.4 * 0.1389) / 1.5;
    const double unit = 0.45 * 0.4 * std::sqrt(1.0 + 0.1389 / 0.4) / 1.5;
    const struct {
        const char* keys;
        const char* mate;
        double allowable, ofJoint, ofUnit;
    } cases[] = {{"gqk=10", "", unit, acting / joint, acting / unit},
                 {"gqk=10", "art=7", unit, acting / joint, acting / unit},
                 {"gqk=10", "fbtcal=0", joint, acting / joint, 0.0},
                 {"ggk=-10", "fbtcal=0", 0.16, 1.35 * acting / 0.16, 0.0},
                 {"gqk=10 lw=2 la=0", "fbtcal=0", 0.16, 9.0 / 8.0 * acting / 0.16, 0.0},
                 {"gqk=10 lw=2 la=0", "fbtcal=0 fvk0=0", 0.0, 999.0, 0.0}};
    for (const auto& [keys, mate, allowable, ofJoint, ofUnit] : cases) {
        SCOPED_TRACE(std::string(keys) + " " + mate);
        Verified job(Member("stur", keys, Masonry + mate));
        const auto& erg = job.aSturErg[0];
        EXPECT_THAT((std::array{erg.zul_tau, job.zul_tau}), Each(About(allowable, 0.0001)));
        EXPECT_THAT(erg.ausnutz_fuge, About(ofJoint));
        EXPECT_THAT(erg.ausnutz_stein, About(ofUnit));
        EXPECT_EQ(erg.fehler.querschnitt, allowable == 0.0);
        EXPECT_FALSE(job.iStahlbeton);
        EXPECT_EQ(job.In().aStur[0].mat, "KS");
    }
}

TEST(Lintel, MasonryDesignedAndCheckedByHand) {
    // L = 1.26 + 0.16 = 1.42 m, q = 1.35 · 7 + 1.5 · 2.5 = 13.2 kN/m: M = 3.327 kNm, A = 9.372 kN,
    // V = 9.372 - (0.08 + 0.10) · 13.2 = 6.996 kN. Section 17.5 / 23.8 cm, d = 20 cm,
    // fd = 0.85 · 6 / 1.5 = 3.4 MN/m². Parabola-rectangle with the steel at 5 per mille:
    // eps_c = 1.696, x = 5.07 cm, alpha 0.608, ka 0.366, so Fc = 18.34 kN at z = 18.15 cm and
    // As = 18.34 / 43.48 = 0.422 cm².
    // Shear: sigma = 9.372 / (17.5 · 24) = 0.2231 MN/m²; acting 6.996 / (17.5 · 20) = 0.1999 over
    // the effective depth; units 0.45 · 0.5 · sqrt(1 + 0.2231 / 0.5) / 1.5 = 0.1804, below the
    // joints' (0.22 + 0.4 · 0.2231) / 1.5 = 0.2062.
    Verified job(Kind("stur", Item("lw=1.26 la=0.24 b=0.175 d=0.238 h=0.2 ggk=7 gqk=2.5 "
                                   "gamma_g=1.35 gamma_q=1.5",
                                   Masonry + "fk=6 fvk0=0.22 fbtcal=0.5")));
    const auto& erg = job.aSturErg[0];
    EXPECT_THAT((std::array{erg.syslen, erg.max_m, job.auflager, job.quer}),
                ElementsAre(About(1.42), About(3.327), About(9.372), About(6.996)));
    EXPECT_THAT((std::array{erg.auflager_g[1], erg.auflager_q[1]}),
                ElementsAre(About(4.97), About(1.775)));
    EXPECT_THAT((std::array{erg.erf_as, erg.erf_as2, job.eps_m, job.eps_s}),
                ElementsAre(About(0.422), 0.0, About(-1.696), About(5.0)));
    EXPECT_THAT((std::array{erg.vorh_tau, job.zul_tau_fuge, job.zul_tau_stein, erg.zul_tau}),
                ElementsAre(About(0.1999, 0.0001), About(0.2062, 0.0001), About(0.1804, 0.0001),
                            About(0.1804, 0.0001)));
    EXPECT_THAT((std::array{erg.ausnutz_fuge, erg.ausnutz_stein}),
                ElementsAre(About(0.969), About(1.108)));
    EXPECT_THAT((std::array{erg.vrdct, erg.vrdmax, erg.erf_asw}), Each(0.0));
    EXPECT_FALSE(erg.fehler.Any()) << "a shear stress above the strength is no design failure";
}

TEST(Lintel, AnArchLoadsTheMemberOverTheMembersOwnSpan) {
    // The point load acts on the arch's own 4 m, but its spread, 2.6 ± 0.577 m, lies beyond the
    // lintel's 2 m.
    const std::string arch =
        Kind("woel",
             Item("lfw=1") + Item("lfw=5 lw=4 b=24 gamma_w=18 putz=0.25 me=1 egk=50 xe=1.6 ye=1"));
    const Verified job(arch + Member("stur", "mg=1 nrw=5 gw=25 ggk=99", Concrete));

    // Triangle 4.82 · 1.732 = 8.348 kN/m, member 0.24 (0.24 · 25 + 0.5) = 1.56 kN/m
    const auto& erg = job.aSturErg[0];
    EXPECT_THAT(erg.auflager_g, Each(About(8.348 / 2.0 + 1.56)));
    EXPECT_THAT(erg.max_m, About(1.35 * (8.348 / 3.0 + 1.56 / 2.0)));
    EXPECT_THAT(job.quer, About(1.35 * (5.734 - 0.866 * 0.04 * 4.82)));
    EXPECT_FALSE(erg.fehler.Any());

    const auto& slot = job.aWoelErg[1];
    EXPECT_THAT(slot.syslen, About(2.0));
    EXPECT_FALSE(slot.einzel);
    EXPECT_THAT((std::array{slot.peg, slot.le, slot.xe_bis}), Each(0.0));
}

TEST(Lintel, AMissingArchIsMarkedAlsoWhenAllSlotsAreTaken) {
    std::string arches;
    for (int i = 0; i < MaxItems; ++i) arches += Item("lfw=1 lw=3 b=24 gamma_w=18");
    const std::string keys = "mg=1 nrw=2 gw=25";
    const Verified job(Kind("woel", arches) + Member("stur", keys, Concrete) +
                       Member("flas", keys, Masonry));
    for (const result::SFehler& fehler : {job.aSturErg[0].fehler, job.aFlasErg[0].fehler}) {
        EXPECT_TRUE(fehler.gewoelbeFehlt && !fehler.querschnitt);
    }
    EXPECT_THAT(job.aSturErg[0].auflager_g, Each(About(1.44))) << "its own weight";
    EXPECT_EQ(job.aWoelErg.back().syslen, 3.0);
}

TEST(Lintel, ASectionThatFailsOrCannotBeDesignedIsMarked) {
    const struct {
        const char* keys;
        const char* mate;
    } cases[] = {{"gqk=40 lw=6", ""},      // more than 8 % of steel
                 {"gqk=600 lw=0.8", ""},   // V = 180 kN crushes the struts
                 {"ggk=-600 lw=0.8", ""},  // upward too
                 {"b=0", ""},
                 {"b=-0.24", ""},
                 {"h=0", ""},
                 {"h=0.3", ""},
                 {"d=-0.24 h=-0.28", ""},
                 {"lw=-0.2", ""},
                 {"la=-0.3", ""},
                 {"", "fkBeton=0"},
                 {"", "fkStahl=-500"},
                 {"", "art=1 fvk0=0.2"},
                 {"gqk=1e100", ""}};
    for (const auto& [keys, mate] : cases) {
        const Verified job(Member("stur", std::string("gqk=10 ") + keys, Concrete + mate));
        const auto& erg = job.aSturErg[0];
        EXPECT_TRUE(erg.fehler.querschnitt) << keys << mate;
        EXPECT_TRUE(std::isfinite(erg.erf_as + erg.erf_as2 + erg.erf_asw + erg.vrdct + job.z))
            << keys << mate;
    }
}

TEST(FlatLintel, TheShearRuleGoesBySlenderness) {
    // Under a uniform load lambda = L / 4h; zul_q = 140 b h (lambda + 0.4) / (lambda - 0.4).
    const struct {
        const char* keys;
        double lambda, allowable;
    } cases[] = {{"d=0.54 h=0.5", 1.0, 39.2},
                 {"d=1.04 h=1", 0.6, 140.0},  // only L / 2.4 of the depth counts
                 {"d=0.54 h=0.5 gqk=0", 0.6, 84.0}};
    for (const auto& [keys, lambda, allowable] : cases) {
        SCOPED_TRACE(keys);
        const Verified job(Member("flas", std::string("gqk=8 ") + keys, Masonry));
        const auto& erg = job.aFlasErg[0];
        EXPECT_THAT(erg.lambda, About(lambda));
        EXPECT_THAT(erg.zul_q, About(allowable));
        EXPECT_THAT(erg.ausnutz_b, About(job.auflager / allowable));
        EXPECT_THAT(job.grenz_q, About(139.776));
        EXPECT_FALSE(erg.fehler.Any());
    }
}

TEST(FlatLintel, DesignedAndCheckedByHand) {
    // L = 1.51 + 0.0767 = 1.5867 m, q = 1.35 · 10 + 1.5 · 3 = 18 kN/m: M = 5.664 kNm, A = 14.28 kN.
    // Shear rule: h = 0.34 m is below L / 2.4 = 0.661 m; lambda = 5.664 / (14.28 · 0.34) = 1.1667;
    // zul Q = 0.14 · 0.175 · 0.34 · 1.5667 / 0.7667 · 1000 = 17.02 kN; 2.08 · 0.14 · 0.175 · L
    // = 80.86. Bending on 17.5 / 34 cm less 2.5 cm, so d = 31.5 cm, with fd = 0.85 · 2.9 / 1.5
    // = 1.643 MN/m² (fk 6 counts as 2.9) and 5 per mille in the steel: eps_c = 2.323 beyond the
    // parabola's peak, x = 9.99 cm, alpha 0.713, ka 0.385, Fc = 20.48 kN at z = 27.65 cm,
    // As = 20.48 / 43.48 = 0.471 cm².
    Verified job(Kind(
        "flas", Item("lw=1.51 la=0.115 b=0.175 d=0.365 h=0.34 ggk=10 gqk=3", Masonry + "fk=6")));
    const auto& erg = job.aFlasErg[0];
    EXPECT_THAT((std::array{erg.syslen, erg.max_m, job.auflager}),
                ElementsAre(About(1.5867), About(5.664), About(14.28)));
    EXPECT_THAT((std::array{erg.lambda, erg.zul_q, erg.ausnutz_a, erg.ausnutz_b}),
                ElementsAre(About(1.1667), About(17.02), About(0.839), About(0.839)));
    EXPECT_THAT((std::array{job.max_h, job.grenz_q}), ElementsAre(About(0.6611), About(80.86)));
    EXPECT_THAT((std::array{erg.erf_as, job.erf_as2, job.eps_m, job.fk_bem, job.fd_bem}),
                ElementsAre(About(0.471), 0.0, About(-2.323), 2.9, About(1.6433, 0.0001)));
    EXPECT_EQ(job.quer, 0.0) << "the shear rule stands in for the design's";
    EXPECT_FALSE(erg.fehler.Any());
}

TEST(FlatLintel, ItsStrengthIsLimitedAndItHasNoSteelAtTheTop) {
    // M = 6 kNm on 24 / 46 cm with fd = 2.9 / 1.5: mu = 0.061, omega = 0.064
    const std::string deep = "d=0.54 h=0.5 gqk=8 ";
    {
        Verified job(Member("flas", deep, Masonry + "fvk0=0 fbtcal=0"));
        EXPECT_EQ(job.fk_bem, 2.9);
        EXPECT_THAT(job.aFlasErg[0].erf_as, About(0.31, 0.01));
        EXPECT_FALSE(job.aFlasErg[0].fehler.Any()) << "needs no masonry shear strength";
        EXPECT_EQ(job.In().aFlas[0].zul_bts, 500.0);
    }
    EXPECT_EQ(Verified(Member("flas", deep, Concrete + "fkBeton=35")).fk_bem, 20.0);
    for (const char* keys : {"gqk=50", "ggk=-8", "h=0"}) {
        EXPECT_TRUE(Verified(Member("flas", deep + keys, Masonry)).aFlasErg[0].fehler.querschnitt)
            << keys;
    }
    EXPECT_GT(Verified(Member("flas", deep + "ggk=-50", Masonry)).aFlasErg[0].ausnutz_a, 1.0);
}

TEST(FlatLintel, TheStrainNoteLimitsAConcreteCompressionZoneToo) {
    // q = 1.5 · 18.57 = 27.855 kN/m over 2 m: M = 13.93 kNm on 24 / 20 cm less 4 cm, d = 16 cm,
    // with fcd = 0.85 · 20 / 1.5: mu = 0.2000. At 3.5 per mille (alpha 17/21, ka 99/238) the steel
    // stays below its 20: x/d = 0.2796, z = 14.139 cm, As = 2.266 cm². A parabola to 2 per mille:
    // x/d = 0.3445, z = 13.933 cm, As = 2.299 cm², the steel at 3.80 per mille.
    const struct {
        const char* kde;
        double eps_m, erf_as;
    } cases[] = {{"kde=0", -3.5, 2.266}, {"kde=1", -2.0, 2.299}};
    for (const auto& [kde, eps_m, erf_as] : cases) {
        SCOPED_TRACE(kde);
        const Verified job(Member("flas", std::string("gqk=18.57 ") + kde, Concrete));
        EXPECT_THAT(job.moment, About(13.93));
        EXPECT_THAT(job.eps_m, About(eps_m, 1e-4));
        EXPECT_THAT(job.aFlasErg[0].erf_as, About(erf_as, 0.001));
        // The section is designed; only its shear rule can mark it.
        EXPECT_EQ(job.aFlasErg[0].fehler.Any(), job.aFlasErg[0].ausnutz_a > 1.0);
    }
}

TEST(RingBeam, BothFacesGetTheSteelOfTheFaceThatNeedsMore) {
    // M = 50 kNm, d = 18 cm. The concrete takes 26.09 kNm, the couple 23.91 / 0.12 = 199.2 kN.
    // At 0.907 per mille the compression steel needs 10.98 cm², the tension steel only 8.68.
    const Verified job(Member("riba", "h=0.18 hlq=100", Concrete));
    EXPECT_THAT(job.aRibaErg[0].erf_as, About(10.98, 0.01));
}

TEST(RingBeam, AConcreteRingAnchorDesignedByHand) {
    // L = 4.92 m. Pressure 0.8 · 0.65 · 2.75 · 1.5 = 2.145, vertical (1.35 · 25 + 1.5 · 8) / 100
    // = 0.4575 and horizontal 1.5 · 0.5 = 0.75 kN/m: qd = 3.3525, gd = 0.3375 kN/m. M = 10.144 kNm,
    // A = 8.247 kN (0.830 of it permanent), V = 8.247 - 0.18 · 3.3525 = 7.644 kN.
    // Bending with the tie force of 45 kN (EN 1996-1-1 8.5.1.4), C25/30, d = 20 cm: Ms = 1014.4 -
    // 45 · 8 = 654.4 kNcm, mu = 654.4 / (24 · 20² · 1.4167) = 0.04812. With 20 per mille in the
    // steel eps_c = 1.743, x = 1.604 cm, alpha 0.6184, ka 0.3675: Fc = 33.72 kN at z = 19.41 cm,
    // As1 = (33.72 + 45) / 43.48 = 1.810 cm². Shear, EN 1992-1-1 with the German annex: k = 2,
    // vmin = 0.495, sigma = -45 / 576 = -0.781 MN/m², VRd,c = (0.495 - 0.12 · 0.781) · 24 · 20 /
    // 10 = 19.26 kN; z = 13 cm; VRd,cc = 23.1 kN exceeds V, so cot theta = 3 and VRd,max =
    // 0.75 · 1.4167 · 24 · 13 / 3.333 = 99.45 kN; the minimum 0.16 · 2.565 / 500 · 2400 = 1.970
    // cm²/m carries 1.970 · 13 · 43.48 · 3 / 100 = 33.40 kN; shift 13 · 3 / 2 = 19.5 cm; spacing
    // 0.7 h = 16.8 cm, as V stays below 0.3 VRd,max.
    const Verified job(
        Kind("riba", Item("lw=4.76 la=0.24 b=0.24 d=0.24 h=0.2 q=0.65 bh=2.75 vlg=25 "
                          "vlq=8 hlq=0.5 kra=1 gamma_g=1.35 gamma_q=1.5",
                          Concrete + "fkBeton=25")));
    const auto& erg = job.aRibaErg[0];
    EXPECT_THAT((std::array{erg.qd, erg.gd, erg.max_m, job.auflager, erg.agk, erg.aqk, erg.quer}),
                ElementsAre(About(3.3525), About(0.3375), About(10.144), About(8.247), About(0.830),
                            About(7.417), About(7.644)));
    EXPECT_THAT((std::array{erg.erf_as, job.erf_as2, job.eps_m, job.eps_s}),
                ElementsAre(About(1.810), 0.0, About(-1.743), About(20.0)));
    EXPECT_THAT(
        (std::array{erg.vrdct, erg.vrdmax, erg.vrdsy, erg.erf_asw, erg.theta, erg.vers, erg.smaxl,
                    erg.z}),
        ElementsAre(About(19.26, 0.01), About(99.45, 0.01), About(33.40, 0.01), About(1.970),
                    About(18.43, 0.01), About(19.5), About(16.8), About(13.0)));
    EXPECT_EQ(erg.ausnutz, 0.0);
    EXPECT_FALSE(erg.fehler.Any());
}

TEST(RingBeam, TheWorseWindDirectionGoverns) {
    // Pressure 0.8 · 3 = 2.4 kN/m, suction 1.5 kN/m, from the vertical load 0.27 + 0.1 kN/m. A
    // permanent horizontal load pushes at 1.35 where it adds and relieves at 1.0 where it pushes
    // away; a variable one counts only where it adds, and so does the wind.
    const struct {
        const char* keys;
        double total, permanent;
    } cases[] = {{"", 2.77, 0.27},
                 {"hlg=1", 4.12, 1.62},
                 {"hlg=-0.4", 1.87 + 0.54, 0.81},  // not 2.77 - 0.4 from the left
                 {"hlg=-1 hlq=-1", 4.22, 1.62},
                 {"q=-1 vlg=0 vlq=0", 0.0, 0.0},
                 {"q=0 vlg=0 vlq=0", 0.0, 0.0}};
    for (const auto& [keys, total, permanent] : cases) {
        SCOPED_TRACE(keys);
        const Verified job(Member("riba", std::string("q=1 bh=3 vlg=20 vlq=10 ") + keys, Concrete));
        const auto& erg = job.aRibaErg[0];
        EXPECT_THAT((std::array{erg.max_m, erg.quer, erg.agk, erg.aqk}),
                    ElementsAre(About(total / 2.0), About(0.8 * total), About(permanent),
                                About(total - permanent)));
        EXPECT_FALSE(erg.fehler.Any());
    }
}

TEST(RingBeam, ARingAnchorCarriesItsTieForceToo) {
    // M = 2 kNm, N = 45 kN midway between the layers 16 cm apart: (22.5 + 2 / 0.16) kN over
    // 43.48 kN/cm² = 0.805 cm²; the other layer is pulled too, by 10 kN, which is no compression
    // steel.
    const Verified job(Member("riba", "hlq=4 kra=1", Masonry));
    EXPECT_THAT(job.aRibaErg[0].erf_as, About(0.805));
    EXPECT_THAT(job.aRibaErg[0].z, About(18.0));
    // 3.2 kN on b d = 0.24 · 0.20. The anchor's pull leaves the joints no compression: units
    // 0.45 · 0.4 / 1.5 = 0.12 below joints 0.24 / 1.5 = 0.16. Without the anchor the support's
    // 0.0556 MN/m² counts: units 0.12 √(1 + 0.0556 / 0.4) = 0.12806.
    const struct {
        const char* keys;
        double allowable;
    } cases[] = {{"kra=1", 0.12}, {"kra=0", 0.12806}};
    for (const auto& [keys, allowable] : cases) {
        SCOPED_TRACE(keys);
        const Verified withOrWithout(Member("riba", std::string("hlq=4 ") + keys, Masonry));
        EXPECT_THAT(withOrWithout.zul_tau, About(allowable, 0.00001));
        EXPECT_THAT(withOrWithout.aRibaErg[0].ausnutz, About(0.06667 / allowable));
    }
    EXPECT_FALSE(job.aRibaErg[0].fehler.Any());
}

TEST(ReinforcedMasonry, DesignedAndCheckedByHand) {
    // M = 1.35 · 40 + 1.5 · 30 = 99 kNm, V = 25.5 kN on 24 / 100 cm with d = 90 cm and
    // fd = 0.85 · 5 / 1.5 = 2.833 MN/m². The normal force ranges from -(1.35 · 60 + 1.5 · 20) =
    // -111 kN to -60 kN, the permanent part alone at 1.0; the least compression asks for more
    // steel.
    //   N = -111: Ms = 9900 + 111 · 40 = 14340 kNcm. With 5 per mille in the steel eps_m = 3.213,
    //   x = 35.21 cm, alpha 0.793, ka 0.410: Fc = 189.8 kN at z = 75.57 cm, As1 = (189.8 - 111) /
    //   43.48 = 1.812 cm².
    //   N = -60: Ms = 9900 + 60 · 40 = 12300 kNcm, mu = 12300 / (24 · 90² · 0.2833) = 0.2233:
    //   eps_m = 2.644, x = 31.13 cm, alpha 0.748, ka 0.395: Fc = 158.3 kN at z = 77.70 cm,
    //   As1 = (158.3 - 60) / 43.48 = 2.261 cm².
    // Shear in the plane on the least compression: sigma = 60 / 2400 = 0.25 MN/m², acting 25.5 /
    // (24 · 90) = 0.1181; joints (0.18 + 0.1) / 1.5 = 0.1867, units 0.45 · 0.4 · sqrt(1.625) / 1.5
    // = 0.1530.
    const Verified job(
        Kind("bema", Item("kb=1 ks=1 ksp=1 b=0.24 d=1 h=0.9 ng=-60 nq=-20 mg=40 mq=30 "
                          "qg=10 qq=8 gamma_g=1.35 gamma_q=1.5",
                          Masonry + "fk=5 fvk0=0.18 fbtcal=0.4")));
    const auto& erg = job.aBemaErg[0];
    EXPECT_THAT((std::array{job.moment, job.normalkraft, job.quer}),
                ElementsAre(About(99.0), About(-60.0), About(25.5)));
    EXPECT_THAT((std::array{erg.erf_as, erg.erf_as2, erg.e_mauer, erg.e_stahl, job.z}),
                ElementsAre(About(2.261), 0.0, About(-2.644), About(5.0), About(81.0)));
    EXPECT_THAT((std::array{erg.vorh_tau, erg.zul_tau_fuge, erg.zul_tau_stein, erg.zul_tau}),
                ElementsAre(About(0.1181, 0.0001), About(0.1867, 0.0001), About(0.1530, 0.0001),
                            About(0.1530, 0.0001)));
    EXPECT_EQ(erg.nd_schub, -60.0);
    EXPECT_FALSE(erg.gegenbiegung);
    EXPECT_THAT(erg.ausnutz, About(0.772));
    EXPECT_TRUE(erg.ok);
    EXPECT_FALSE(erg.fehler.Any());
}

TEST(ReinforcedMasonry, OnlyCompressionRaisesTheShearStrength) {
    // 120 kN on 24 × 50 cm are 1 MN/m²; 21.6 kN on b d = 24 × 45 cm give a stress of 0.2 MN/m².
    // A variable compression may be absent, and a permanent one counts at 1.0.
    const struct {
        const char* keys;
        double joint, allowable;
    } cases[] = {{"nq=0", 0.16, 0.12},
                 {"nq=120", 0.16, 0.12},
                 {"nq=-120", 0.16, 0.12},
                 {"ng=-120", 0.4267, 0.2245},
                 {"ng=-120 ksp=0", 0.4267, 0.2245},
                 {"ng=-120 nq=-120", 0.4267, 0.2245},
                 {"nq=0 qq=-21.6", 0.16, 0.12}};
    for (const auto& [keys, joint, allowable] : cases) {
        SCOPED_TRACE(keys);
        const Verified job(Member("bema",
                                  std::string("kb=1 ks=1 ksp=1 d=0.5 h=0.45 mq=20 qq=21.6 ") + keys,
                                  Masonry + "art=0"));
        const auto& erg = job.aBemaErg[0];
        EXPECT_THAT(erg.zul_tau_fuge, About(joint, 0.0001));
        EXPECT_THAT(erg.zul_tau, About(allowable, 0.0001));
        EXPECT_THAT(erg.ausnutz, About(0.2 / allowable));
        EXPECT_EQ(erg.ok, allowable > 0.2);
        EXPECT_FALSE(erg.fehler.Any());
    }
}

TEST(ReinforcedMasonry, AShearCheckThatCouldNotRunIsNotPassed) {
    const struct {
        const char* keys;
        bool marked, ok;
    } cases[] = {{"kb=1 qq=5", true, false},
                 {"kb=1 qq=0", false, true},
                 {"kb=0 ks=1", true, false},
                 {"kb=0 ks=0", false, false}};
    for (const auto& [keys, marked, ok] : cases) {
        const Verified job(Member("bema", keys, Masonry + "fvk0=0 fbtcal=0"));
        EXPECT_EQ(job.aBemaErg[0].fehler.querschnitt, marked) << keys;
        EXPECT_EQ(job.aBemaErg[0].ok, ok) << keys;
    }
}

TEST(MemberDesign, NothingIsLeftOverFromTheItemBefore) {
    {
        const Verified job(
            Kind("stur", Item(Beam + "gqk=30", Concrete) + Item(Beam + "gqk=5", Masonry)));
        const auto& erg = job.aSturErg[1];
        EXPECT_THAT((std::array{erg.vrdct, erg.vrdmax, erg.erf_asw, erg.theta, job.vers}),
                    Each(0.0));
    }
    const Verified job(
        Kind("bema", Item(Beam + "kb=1 mq=9 qq=5", Masonry) + Item(Beam + "mg=2 ng=-10")));
    // The moment 1.35 · 2; the normal force with the least compression, its permanent part at 1.0.
    EXPECT_THAT((std::array{job.moment, job.normalkraft}), ElementsAre(About(2.7), About(-10.0)));
    EXPECT_THAT((std::array{job.quer, job.erf_as, job.eps_m, job.tau_vorh, job.tau_fuge}),
                Each(0.0));
}

TEST(MemberDesign, OtherNormCodesComputeNothing) {
    Verified job(Member("stur", "gqk=30", Concrete));
    for (const int code : {3, 8, 11, 12, 38}) {
        job.In().iNormCode = code;
        EXPECT_FALSE(job.CalcBemessung({.b = 24, .h = 24, .d1 = 4, .d2 = 4, .M = 15},
                                       job.In().aStur[0].mateEC));
        EXPECT_EQ(job.erf_as, 0.0) << code;
    }
}

}  // namespace
}  // namespace tolmar::test
