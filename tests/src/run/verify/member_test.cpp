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
    // V = 8 kN on 0.9 · 0.24²; sigma = 10 kN on 0.24 · 0.3 = 0.1389 MN/m².
    const double acting = 0.1543;
    const double joint = (0.24 + 0.4 * 0.1389) / 1.5;
    const double unit = 0.45 * 0.4 * std::sqrt(1.0 + 0.1389 / 0.4) / 1.5;
    const struct {
        const char* keys;
        const char* mate;
        double allowable, ofJoint, ofUnit;
    } cases[] = {{"gqk=10", "", unit, acting / unit, acting / unit},
                 {"gqk=10", "art=7", unit, acting / unit, acting / unit},
                 {"gqk=10", "fbtcal=0", joint, acting / joint, 0.0},
                 {"gqk=-10", "fbtcal=0", 0.16, acting / 0.16, 0.0},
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

TEST(Lintel, AnArchLoadsTheMemberOverTheMembersOwnSpan) {
    // The point load acts on the arch's own 4 m, but lies outside the lintel's 2 m.
    const std::string arch =
        Kind("woel",
             Item("lfw=1") + Item("lfw=5 lw=4 b=24 gamma_w=18 putz=0.25 me=1 egk=50 xe=1.5 ye=1"));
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
                 {"gqk=-600 lw=0.8", ""},  // upward too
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
    for (const char* keys : {"gqk=50", "gqk=-8", "h=0"}) {
        EXPECT_TRUE(Verified(Member("flas", deep + keys, Masonry)).aFlasErg[0].fehler.querschnitt)
            << keys;
    }
    EXPECT_GT(Verified(Member("flas", deep + "gqk=-50", Masonry)).aFlasErg[0].ausnutz_a, 1.0);
}

TEST(RingBeam, BothFacesGetTheSteelOfTheFaceThatNeedsMore) {
    // M = 50 kNm, d = 18 cm. The concrete takes 26.09 kNm, the couple 23.91 / 0.12 = 199.2 kN.
    // At 0.907 per mille the compression steel needs 10.98 cm², the tension steel only 8.68.
    const Verified job(Member("riba", "h=0.18 hlq=100", Concrete));
    EXPECT_THAT(job.aRibaErg[0].erf_as, About(10.98, 0.01));
}

TEST(RingBeam, TheWorseWindDirectionGoverns) {
    // Pressure 0.8 · 3 = 2.4 kN/m, suction 1.5 kN/m, from the vertical load 0.27 + 0.1 kN/m
    const struct {
        const char* keys;
        double total, permanent;
    } cases[] = {{"", 2.77, 0.27},
                 {"hlg=1", 4.12, 1.62},
                 {"hlg=-0.4", 2.77, 0.81},
                 {"hlg=-1 hlq=-1", 4.22, 1.62},
                 {"q=-1 vlg=0 vlq=0", -2.4, 0.0},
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
    // M = 2 kNm, N = 42 kN: (21 + 2 / 0.16) kN over 43.48 kN/cm²
    const Verified job(Member("riba", "hlq=4 kra=1", Masonry));
    EXPECT_THAT(job.aRibaErg[0].erf_as, About(0.77));
    EXPECT_THAT(job.aRibaErg[0].z, About(18.0));
    // 3.2 kN on 0.9 · 0.24² against 0.12 √(1 + 0.0556 / 0.4)
    EXPECT_THAT(job.aRibaErg[0].ausnutz, About(0.06173 / 0.12806));
}

TEST(ReinforcedMasonry, OnlyCompressionRaisesTheShearStrength) {
    // 120 kN on 24 × 50 cm are 1 MN/m²; 21.6 kN give a stress of 0.2 MN/m².
    const struct {
        const char* keys;
        double joint, allowable;
    } cases[] = {{"nq=0", 0.16, 0.12},
                 {"nq=120", 0.16, 0.12},
                 {"nq=-120", 0.4267, 0.2245},
                 {"nq=-120 ksp=0", 0.2245, 0.2245},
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
    EXPECT_THAT((std::array{job.moment, job.normalkraft}), ElementsAre(About(2.7), About(-13.5)));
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
