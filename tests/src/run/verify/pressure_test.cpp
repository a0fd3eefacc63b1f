#include <cmath>

#include "run/verify/pressure.h"
#include "src/run/verify/verified.h"
#include "support/errors.h"

namespace tolmar::test {
namespace {

using result::SPresErg;
using result::STfprErg;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Utilisation, NothingPassesWithoutAResistanceOrANumber) {
    const struct {
        double load, resistance, utilisation;
    } cases[] = {{1, 2, 0.5},         {2, 2, 1},        {1, 0, 999},       {1, -2, 999},
                 {-1, -2, 999},       {0, 0, 0},        {0, -1, 0},        {NAN, 1, 999},
                 {0, NAN, 999},       {NAN, 0, 999},    {1, 1e-320, 999},  {1, INFINITY, 999},
                 {-1, INFINITY, 999}, {0, INFINITY, 0}, {INFINITY, 1, 999}};
    for (const auto& [load, resistance, utilisation] : cases) {
        EXPECT_EQ(Utilisation(load, resistance), utilisation) << load << " " << resistance;
        EXPECT_EQ(IsFulfilled(load, resistance), utilisation <= 1.0) << load << " " << resistance;
    }
    EXPECT_FALSE(IsFulfilled(NAN));
}

// Stresses give the utilisation, unless the forces behind them show a load without a resistance.
TEST(Utilisation, AStressCheckNeverPassesALoadWithoutAResistance) {
    const struct {
        double stress, strength, load, resistance, utilisation;
    } cases[] = {{1, 2, 10, 20, 0.5},
                 {0, 0, 84, 0, 999},                // the stress swallowed by an overflowing area
                 {5e-324, 1.7, 84, INFINITY, 999},  // a finite strength on an infinite area
                 {0, 1.7, 84, NAN, 999},
                 {NAN, 1.7, 10, 20, 999},
                 {0, 0, NAN, 0, 999},
                 {0, 0, 0, 0, 0},  // no load, nothing to resist
                 {3, 2, 30, -0.0, 999}};
    for (const auto& [stress, strength, load, resistance, utilisation] : cases) {
        EXPECT_EQ(Utilisation(stress, strength, load, resistance), utilisation)
            << stress << " " << strength << " " << load << " " << resistance;
        EXPECT_EQ(IsFulfilled(stress, strength, load, resistance), utilisation <= 1.0);
    }
}

// A force on an area so vast that 1000 times it overflows still has a stress, and its sign.
TEST(Pressure, AStressNeverVanishesUnderALoad) {
    EXPECT_THAT(Stress(84, -2.4e307), About(3.5e-309, 1e-320));
    EXPECT_GT(Stress(84, INFINITY), 0.0);
    EXPECT_LT(Stress(-84, INFINITY), 0.0);
    EXPECT_EQ(Stress(0, INFINITY), 0.0);
    EXPECT_EQ(Stress(0, 0), 0.0);
}

// fd = 1.7 MN/m², so the wall carries 408 kN/m and the bearing 97.92 kN. The wall weighs 4.82
// kN/m². The load is entered as a design value; it spreads to both sides.
std::string Bearing(const std::string& keys, const char* below = "fk=3",
                    const char* wall = "fk=3") {
    return Item(
        "name=A1 dw=0.24 bl=0.24 ll=0.24 hw=2.75 gamma_w=18 putz=0.25 lri=1 "
        "gamma_g=1.35 gamma_q=1 " +
            keys,
        wall, below);
}

SPresErg Pres(const std::string& keys, const char* below = "fk=3", const char* wall = "fk=3") {
    return Verified(Kind("pres", Bearing(keys, below, wall))).aPresErg[0];
}

// beta = 1 + 0.1 a1 / 0.24, at most 1.5, with no jump beyond three lengths.
TEST(BearingPressure, TheEnhancementGrowsWithTheDistanceFromTheWallsEnd) {
    const struct {
        const char* keys;
        double beta;
    } cases[] = {{"a1=0", 1.0},        {"a1=-1", 1.0},         {"a1=0.48", 1.2},
                 {"a1=0.73", 1.30417}, {"a1=1.2", 1.5},        {"a1=3", 1.5},
                 {"a1=0 lri=0", 1.0},  {"a1=0.48 lri=0", 1.2}, {"a1=0.48 lri=-1", 1.2}};
    for (const auto& [keys, beta] : cases) {
        EXPECT_THAT(Pres(keys).unter_nrdc, About(beta * 97.92)) << keys;
    }
}

TEST(BearingPressure, ABearingThatSufficesNeedsNothingMore) {
    const SPresErg erg = Pres("paufg=40 paufq=20 plq=10 kld=1 kae=1 kgfs=1 posidx=2", "fk=9");
    EXPECT_THAT(erg.unter_nedc, About(54.0 + 20.0 + 2.4));
    EXPECT_THAT(erg.vorh_sigma, About(1.3264, 0.0001));
    EXPECT_FALSE(erg.kissen || erg.hoeher);
    EXPECT_GT(erg.halbe_nrdc, 0.0) << "the bearing stress says nothing of the wall's buckling";
    EXPECT_THAT((std::array{erg.pos_woel, erg.pos_stur, erg.pos_flas}), ElementsAre(0, 3, 0));
}

// The pad starts at the length that the bearing load needs, F / 408 kN/m, in whole centimetres,
// and grows by whole centimetres until its load, F + 1.35 (25 · 0.24 + 0.5) l h + the line load on
// the overhang, is within its resistance, 408 kN/m · l · beta. The required length printed is then
// load / (408 beta), never less than the bearing. Where a centred pad would reach past the wall's
// end, it lies flush with the end and is as high as its whole overhang, with beta = 1.
TEST(BearingPressure, APadIsSizedInCentimetresAndCourses) {
    const struct {
        const char* keys;
        double required, length, height, load;
    } cases[] = {
        // At the end: 0.07 m of overhang on one side, two courses
        {"paufq=122.808", 0.3018, 0.31, 0.125, 123.148},
        {"paufq=122.808 lri=-1", 0.3018, 0.31, 0.125, 123.148},
        {"paufq=150 plq=20", 0.3760, 0.38, 0.1875, 153.425},
        // 0.3 m from the end a pad of 0.31 m lies centred, 0.035 m on either side: one course.
        // beta = 1 + 0.1 · 0.265 / 0.31
        {"paufq=122.808 a1=0.3", 122.978 / (408 * 1.08548), 0.31, 0.0625, 122.978},
        // An entered height that covers the overhang of 0.13 m stands; at 0.12 m² the pad is
        // larger than 2 t² = 0.1152 m² and gets no enhancement.
        {"paufq=122.808 a1=0.3 kissen_l_inp=0.5 kissen_h_inp=0.2", 0.3032, 0.5, 0.2, 123.686},
        // A narrow bearing needs the pad's width but no more length: the pad is one course high.
        {"paufq=80 bl=0.12", 0.24, 0.24, 0.0625, 80.132},
        // An overhang of exactly two courses gets no third.
        {"paufq=122.808 a1=0.3 kissen_l_inp=0.49", 0.3023, 0.49, 0.125, 123.345},
        // 0.56 m would carry 228.48 kN with beta = 1.2, but at 0.1344 m² it gets none, and its
        // weight makes it grow by a centimetre.
        {"paufq=228.48 a1=0.48", 0.5623, 0.57, 0.1875, 229.418},
        // Its own weight overloads the first pad of 0.49 m, so it grows by a centimetre, and by
        // a course.
        {"paufq=199.9", 0.4933, 0.50, 0.3125, 201.271},
        // So does one of an entered height, which stands while it covers the overhang.
        {"paufq=199.9 kissen_h_inp=0.4", 0.4943, 0.50, 0.4, 201.655},
    };
    for (const auto& [keys, required, length, height, load] : cases) {
        SCOPED_TRACE(keys);
        const SPresErg erg = Pres(keys);
        EXPECT_TRUE(erg.kissen && !erg.kissen_fehler && !erg.hoeher);
        EXPECT_THAT(erg.kissen_l_erf, About(required, 0.0001));
        EXPECT_THAT((std::array{erg.kissen_l_gew, erg.kissen_h_gew, erg.kissen_b_gew}),
                    ElementsAre(About(length, 1e-9), About(height, 1e-9), 0.24));
        EXPECT_THAT(erg.kissen_nedc, About(load));
        EXPECT_THAT(erg.kissen_sigma, About(load / (240.0 * length), 0.0001));
    }
}

// The pad's enhancement goes by its own distance from the wall's end, the bearing's less the
// pad's overhang (l - 0.24) / 2; it carries 408 kN/m · l · β.
TEST(BearingPressure, APadIsEnhancedByItsOwnDistanceFromTheWallsEnd) {
    const struct {
        const char* keys;
        double length, beta;
    } cases[] = {
        // At the end of the wall, a pad of 0.31 m would reach past it: it lies flush and gets
        // nothing.
        {"paufq=122.808", 0.31, 1.0},
        // 0.05 - 0.08 < 0: the same
        {"paufq=160 a1=0.05", 0.40, 1.0},
        // 0.85 - 0.08 = 0.77 m from the end, whichever way the load spreads
        {"paufq=160 a1=0.85", 0.40, 1.1925},
        {"paufq=160 a1=0.85 lri=0", 0.40, 1.1925},
        // 1.12 m is not above 3 · 0.40 m, although the bearing's 1.2 m is above 3 · 0.24 m.
        {"paufq=160 a1=1.2", 0.40, 1.28},
    };
    for (const auto& [keys, length, beta] : cases) {
        const SPresErg erg = Pres(keys);
        EXPECT_THAT(erg.kissen_l_gew, About(length, 1e-9)) << keys;
        EXPECT_THAT(erg.kissen_nrdc, About(408.0 * length * beta)) << keys;
    }
}

TEST(BearingPressure, APadThatCannotBeSizedIsNotFulfilled) {
    const struct {
        const char* keys;
        const char* wall;
    } cases[] = {{"paufq=120 plq=408", "fk=3"},
                 {"paufq=100 plq=500 a1=0.01", "fk=3"},
                 {"paufq=120", "fk=0"},
                 {"paufq=120", "fk=-3"},
                 {"paufq=1e9", "fk=3"},
                 {"paufq=120 plq=407", "fk=3"},
                 {"paufq=20 bl=-0.24", "fk=3"},
                 {"paufq=20 dw=-0.24", "fk=3"},
                 {"paufq=20 dw=-0.24 ll=0", "fk=3"}};
    for (const auto& [keys, wall] : cases) {
        SCOPED_TRACE(std::string(keys) + " " + wall);
        const SPresErg erg = Pres(keys, wall, wall);
        EXPECT_FALSE(IsFulfilled(erg.vorh_sigma, erg.zul_sigma));
        EXPECT_TRUE(erg.kissen && erg.kissen_fehler);
        EXPECT_FALSE(IsFulfilled(erg.kissen_nedc, erg.kissen_nrdc));
        EXPECT_TRUE(std::isfinite(erg.kissen_l_erf + erg.kissen_sigma + erg.halbe_nrdc));
    }
}

TEST(BearingPressure, StrongerMasonryBelowIsSizedInUnitsAndCourses) {
    // 204 kN need 0.5 m, laid as 0.74 m; centred 1 m from the wall's end, 1.73 · 0.25 = 0.4325 m
    // high, laid as 0.5 m. The wall weighs 1.35 · 4.82 · (0.7 · 0.74 - 0.2 · 0.24) = 3.058 kN.
    const SPresErg erg = Pres("paufq=204 tl=0.2 a1=1", "fk=9 nameKlasse=20");
    EXPECT_TRUE(erg.hoeher && !erg.hoeher_fehler && !erg.kissen);
    EXPECT_EQ(erg.sKlasseU, "20");
    EXPECT_THAT((std::array{erg.unter_l_erf, erg.unter_l_gew, erg.unter_h_erf, erg.unter_h_gew}),
                ElementsAre(About(0.5), About(0.74), About(0.4325), About(0.5)));
    EXPECT_THAT(erg.nedcu, About(207.058));
    EXPECT_THAT(erg.nrdcu, About(408.0 * 0.74));

    // 199.92 kN need exactly two units, 0.24 + 102 / 408 = 0.49 m, which hold without a wall on
    // them. The wall on them, 1.35 · 4.82 · 0.5 · 0.49 = 1.59 kN, makes them fail, so the block
    // grows by a unit.
    EXPECT_THAT(Pres("paufq=199.92 gamma_w=0 putz=0", "fk=9").unter_l_gew, About(0.49))
        << "exactly two units";
    const SPresErg grown = Pres("paufq=199.92", "fk=9");
    EXPECT_THAT(grown.unter_l_erf, About(0.49));
    EXPECT_THAT(grown.unter_l_gew, About(0.74));
    EXPECT_TRUE(IsFulfilled(grown.nedcu, grown.nrdcu));
    EXPECT_THAT(Pres("paufq=204 a1=1 unter_l_inp=0.6 unter_h_inp=0.4", "fk=9").unter_h_gew,
                About(0.4));

    // At the wall's end a centred block would reach 0.25 m past it: it lies flush with the end
    // and grows inward, 1.73 · 0.5 = 0.865 m high, laid as 0.875 m, and the wall on it weighs
    // 1.35 · 4.82 · (1.075 · 0.74 - 0.2 · 0.24) = 4.864 kN.
    const SPresErg flush = Pres("paufq=204 tl=0.2", "fk=9");
    EXPECT_TRUE(flush.unter_buendig);
    EXPECT_THAT((std::array{flush.unter_h_erf, flush.unter_h_gew}),
                ElementsAre(About(0.865), About(0.875)));
    EXPECT_THAT(flush.nedcu, About(208.864));

    // An entered length carries the line load over all of it beside the bearing, 10 · 1.0 kN,
    // and the wall on it, 1.35 · 4.82 · 0.875 · 1.24 = 7.060 kN, for 1.73 · 0.5 = 0.865 m.
    const SPresErg entered = Pres("paufq=204 plq=10 a1=1 unter_l_inp=1.24", "fk=9");
    EXPECT_THAT(entered.unter_l_gew, About(1.24));
    EXPECT_THAT(entered.nedcu, About(204.0 + 10.0 + 7.060));

    // The block spreads the load from the bearing's length along the wall, not from its width:
    // 100 kN on 0.12 m need 0.245 m, laid as 0.49 m, 1.73 · 0.37 / 2 = 0.32 m high.
    const SPresErg narrow = Pres("paufq=100 ll=0.12 a1=1", "fk=9");
    EXPECT_THAT((std::array{narrow.unter_l_gew, narrow.unter_h_erf, narrow.unter_h_gew}),
                ElementsAre(About(0.49), About(0.32005), About(0.375)));

    // On fd = 2.267 the same load needs a pad of 0.38 m first, which lies flush with the wall's
    // end, 0.1875 m high, and weighs 1.35 · 6.5 · 0.38 · 0.1875 = 0.625 kN. The block carries
    // that too: 0.24 + (204.625 - 97.92) / 408 = 0.5015 m, laid as 0.74 m; flush with the end
    // under the pad, it spreads to one side from the pad's length. The wall on it stands on all
    // of it, 0.625 m high, and beside the pad over the pad's height, (0.74 - 0.38) 0.1875 m².
    const SPresErg both = Pres("paufq=204", "fk=4");
    EXPECT_THAT(both.kissen_l_gew, About(0.38));
    EXPECT_THAT(both.unter_l_erf, About(0.50153, 0.00001));
    EXPECT_THAT(both.unter_h_erf, About(1.73 * 0.36));
    EXPECT_THAT(both.unter_h_gew, About(0.625));
    EXPECT_THAT(both.nedcu, About(204.625 + 1.35 * 4.82 * (0.625 * 0.74 + 0.36 * 0.1875), 0.001));
    EXPECT_THAT(both.hoeher_auflast, About(204.625, 0.001));

    const SPresErg overloaded = Pres("paufq=204 plq=450", "fk=9");
    EXPECT_TRUE(overloaded.hoeher_fehler);
    EXPECT_FALSE(IsFulfilled(overloaded.nedcu, overloaded.nrdcu));
}

TEST(BearingPressure, TheWallIsCheckedAtHalfTheStoreyHeight) {
    // s = 1.175 / 1.73 = 0.6792 m to either side, a1 = 1 m leaves room for it: l = 0.24 + 2 s =
    // 1.5984 m; wall 1.35 · 4.82 (1.175 l + 0.2 (l - 0.24)); line load 10 (l - 0.24);
    // phi = 0.85 - 0.0011 (0.9 · 2.75 / 0.24)²; NRdc = 0.24 l · 1.7 phi
    const Verified job(Kind("pres", Bearing("paufq=120 plq=10 a1=1 tl=0.2")));
    const SPresErg& erg = job.aPresErg[0];
    EXPECT_TRUE(!erg.halbe_am_fuss && !erg.kissen);
    EXPECT_THAT(job.l_halbe, About(1.5984, 0.0001));
    EXPECT_THAT(job.halbe_g, About(13.989));
    EXPECT_THAT(job.phi, About(0.7330, 0.0001));
    EXPECT_THAT(erg.halbe_nedc, About(120.0 + 13.989 + 13.584));
    EXPECT_THAT(erg.halbe_nrdc, About(478.03, 0.02));

    const SPresErg slender = Pres("paufq=120 a1=1 hw=9");
    EXPECT_FALSE(IsFulfilled(slender.halbe_nedc, slender.halbe_nrdc));
}

// The load spreads at 60 degrees, s = depth / 1.73, from the edges of the bearing or its pad, and
// towards the wall's end only as far as that end: l = l0 + s + min(a, s), with a the distance of
// the near edge, a1 - (l0 - ll) / 2. Without a pad s = 1.375 / 1.73 = 0.7948 m.
TEST(BearingPressure, AtHalfTheStoreyHeightTheLoadSpreadsNoFurtherThanTheWallsEnd) {
    const struct {
        const char* keys;
        double length, lineLoad;
    } cases[] = {
        {"paufq=120 a1=1", 0.24 + 2 * 0.7948, 0.0},
        {"paufq=110 a1=0.5 lri=0", 0.24 + 0.7948 + 0.5, 0.0},
        {"paufq=90 lri=0", 0.24 + 0.7948, 0.0},
        {"paufq=120 a1=1 lri=-1", 0.24 + 2 * 0.7948, 0.0},
        // Of a line load the share beside the bearing's length counts, (l - ll) pl.
        {"paufq=70 a1=1 lri=0 ll=0.12 plq=10", 0.12 + 2 * 0.7948, 10 * 2 * 0.7948},
        // A pad of 0.5 m is larger than 2 t² and gets no enhancement, so its weight makes it
        // 0.51 m, 0.1875 m high, overhanging by 0.135 m: s = 1.1875 / 1.73 = 0.6864 m.
        {"paufq=204 a1=1", 0.51 + 2 * 0.6864, 0.0},
        {"paufq=204 a1=0.75", 0.51 + 0.6864 + 0.615, 0.0},
        // A pad that lies flush with the end, 0.51 m long and 0.1875 m high for its overhang of
        // 0.17 m, lets the load spread to one side only.
        {"paufq=204 a1=0.1", 0.51 + 0.6864, 0.0},
        // At the wall's end a one-sided pad of 0.51 m, 0.3125 m high: s = 1.0625 / 1.73.
        {"paufq=204 lri=-1", 0.51 + 0.6142, 0.0},
    };
    for (const auto& [keys, length, lineLoad] : cases) {
        SCOPED_TRACE(keys);
        const Verified job(Kind("pres", Bearing(keys)));
        EXPECT_FALSE(job.aPresErg[0].halbe_am_fuss);
        EXPECT_THAT(job.l_halbe, About(length, 0.0001));
        EXPECT_THAT(job.halbe_p, About(lineLoad, 0.001));
    }
}

// Where half the storey, 1.375 m, lies within the bearing and its pad, the wall is checked at their
// foot, where the load has not spread: over the length of what carries it, with the wall beside
// the bearing down to the pad. phi = 0.85 - 0.0011 (0.9 · 2.75
// / 0.24)² = 0.73302, so NRdc = 0.24 l · 1.7 · 0.73302. The pad of 0.51 · 0.1875 m (see above)
// weighs 1.35 (25 · 0.24 + 0.5) 0.51 · 0.1875 = 0.8391 kN; the wall is 1.35 (0.24 · 18 + 0.5) =
// 6.507 kN/m².
TEST(BearingPressure, BelowHalfTheStoreyTheWallIsCheckedAtTheFootOfBearingAndPad) {
    const struct {
        const char* keys;
        double depth, length, wall, load;
    } cases[] = {
        // Half the storey at the bearing's foot: no depth left, no wall beside it.
        {"paufq=120 a1=1 tl=1.375", 1.375, 0.24, 0.0, 120.0},
        {"paufq=120 a1=1 tl=2", 2.0, 0.24, 0.0, 120.0},
        // The wall beside the bearing over 0.27 m of the pad's length: 6.507 · 0.27 · 1.3.
        {"paufq=204 a1=1 tl=1.3", 1.4875, 0.51, 2.2840, 204.0 + 0.8391 + 2.2840},
        // Half the storey within the pad: 6.507 · 0.27 · 1.2.
        {"paufq=204 a1=1 tl=1.2", 1.3875, 0.51, 2.1083, 204.0 + 0.8391 + 2.1083},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        const Verified job(Kind("pres", Bearing(c.keys)));
        const SPresErg& erg = job.aPresErg[0];
        EXPECT_TRUE(erg.halbe_am_fuss);
        EXPECT_THAT(job.hw_halbe, About(c.depth));
        EXPECT_EQ(job.h_halbe, 0.0);
        EXPECT_THAT(job.l_halbe, About(c.length));
        EXPECT_THAT(job.halbe_g, About(c.wall, 0.0001));
        EXPECT_THAT(erg.halbe_nedc, About(c.load, 0.0001));
        EXPECT_THAT(erg.halbe_nrdc, About(0.24 * c.length * 1.7 * 0.73302 * 1000, 0.001));
    }
    // A hair above the foot the check spreads the load by that hair and no more.
    const Verified above(Kind("pres", Bearing("paufq=120 a1=1 tl=1.374")));
    EXPECT_FALSE(above.aPresErg[0].halbe_am_fuss);
    EXPECT_THAT(above.l_halbe, About(0.24 + 2 * 0.001 / 1.73, 1e-9));
}

TEST(BearingPressure, NothingIsLeftOverFromTheItemBefore) {
    // The second bearing needs neither pad nor block, and half the storey lies within it: its
    // check at its foot counts its own load alone, 120 kN.
    const Verified job(
        Kind("pres", Bearing("paufq=204", "fk=4") + Bearing("paufq=120 a1=1 tl=1.4")));
    EXPECT_FALSE(job.aPresErg[0].halbe_am_fuss);
    EXPECT_TRUE(job.aPresErg[1].halbe_am_fuss);
    EXPECT_THAT((std::array{job.kissen_g, job.hoeher_n, job.h_halbe, job.halbe_g}),
                testing::Each(0.0));
    EXPECT_EQ(job.halbe_a, 120.0);
}

// 0.06 m² under 1.35 · 60 + 1.5 · 20 = 111 kN
STfprErg Tfpr(const std::string& keys, const char* mate = "fk=3") {
    const std::string area =
        "dw=0.24 bl=0.2 ll=0.3 paufg=60 paufq=20 paufa=9 gamma_g=1.35 gamma_q=1.5 gamma_a=1 ";
    return Verified(Kind("tfpr", Item(area + keys, mate))).aTfprErg[0];
}

TEST(PartialArea, TheStrengthFollowsPositionAndSituation) {
    // beta · eta · 3 / gamma_m
    const struct {
        const char* keys;
        double stress, strength;
    } cases[] = {{"", 1.85, 1.7},         {"al=0.6", 1.85, 2.04},     {"al=9", 1.85, 2.55},
                 {"al=-0.6", 1.85, 1.36}, {"al=9 lri=1", 1.85, 2.21}, {"kkw=1", 1.85, 1.36},
                 {"eta=1", 1.85, 2.0},    {"kae=1", 2.0, 2.3077},     {"kae=2", 1.85, 2.3077}};
    for (const auto& [keys, stress, strength] : cases) {
        SCOPED_TRACE(keys);
        const STfprErg erg = Tfpr(keys);
        EXPECT_THAT(erg.sigma_d, About(stress, 0.0001));
        EXPECT_THAT(erg.sigma_r, About(strength, 0.0001));
        EXPECT_THAT(erg.nrdc, About(60.0 * strength));
        EXPECT_EQ(erg.ok, stress < strength);
    }
}

TEST(PartialArea, NegativeSizesAndStrengthsNeverPass) {
    EXPECT_FALSE(Tfpr("bl=-2").ok);
    EXPECT_FALSE(Tfpr("bl=-2 ll=-3").ok);
    EXPECT_FALSE(Tfpr("al=-30", "fk=-3").ok);
    EXPECT_FALSE(Tfpr("bl=-1e308").ok);
    EXPECT_FALSE(Tfpr("bl=1e308 ll=1e308").ok);
}

// 2 t² = 0.1152 m², t / 6 = 0.04 m; beta would be 1 + 0.1 · 0.6 / 0.3 = 1.2, or 1.3 across.
TEST(PartialArea, TheEnhancementNeedsASmallAreaNearTheAxis) {
    const struct {
        const char* keys;
        double beta;
    } cases[] = {
        {"al=0.6", 1.2},           {"al=0.6 el=0.04", 1.2},
        {"al=0.6 el=-0.041", 1.0}, {"al=0.6 ll=0.576", 1.0 + 0.06 / 0.576},  // 2 t² exactly
        {"al=0.6 ll=0.58", 1.0},   {"lri=1", 1.3},
        {"lri=1 el=0.05", 1.0}};
    for (const auto& [keys, beta] : cases) {
        SCOPED_TRACE(keys);
        const STfprErg erg = Tfpr(keys);
        EXPECT_THAT(erg.beta, About(beta));
        EXPECT_THAT(erg.sigma_r, About(beta * 1.7));
    }
}

TEST(Pressure, ALoadOnNoAreaNamesTheSizeToCorrect) {
    const auto error = [](const char* tag, const std::string& keys, const char* module) {
        return support::ErrorOf([&] { Verified(Kind(tag, Bearing(keys)), module); });
    };
    EXPECT_THAT(error("pres", "paufq=9 bl=0", "M8"), AllOf(HasSubstr("A1"), HasSubstr(" bl ")));
    EXPECT_THAT(error("pres", "paufq=200 dw=0", "M8"), HasSubstr(" dw "));
    EXPECT_THAT(error("tfpr", "paufq=9 ll=0", "M9"), AllOf(HasSubstr("tfpr"), HasSubstr(" ll ")));
    EXPECT_EQ(error("pres", "paufq=9 bl=0", "M9"), "") << "the kind is not written";
    EXPECT_THAT(error("pres", "bl=0 ll=0 dw=0", "M8"), HasSubstr(" dw "))
        << "no load on the bearing, but the weight of the wall on no section";
    EXPECT_EQ(error("pres", "bl=0 ll=0", "M8"), "") << "no load, no stress";
}

}  // namespace
}  // namespace tolmar::test
