#include <cmath>

#include "src/run/verify/verified.h"

namespace tolmar::test {
namespace {

using result::SWoelErg;
using testing::ElementsAre;

// L = 3.1667 m, apex 2.7423 m, wall 7.07 kN/m²
const std::string Opening = "lw=3.0 la=0.25 b=36.5 gamma_w=18 putz=0.25 gamma_g=1.35 gamma_q=1.5 ";
const std::string PointLoad = "me=1 egk=80 eqk=40 ";
const std::string FloorLoad = "md=1 agk=12 aqk=5 ";

SWoelErg Arch(const std::string& keys) {
    return Verified(Kind("woel", Item(Opening + keys))).aWoelErg[0];
}

TEST(ArchAction, TheWallAloneIsATriangularLoad) {
    // qm = 7.07 · 2.7423; A = qm L / 4; M = 1.35 qm L² / 12; V = 1.35 (A - 0.866 · 0.0833² · 7.07)
    const SWoelErg erg = Arch("egk=80 agk=12");
    EXPECT_THAT(erg.qm, About(19.388));
    EXPECT_THAT(erg.auflager_g, ElementsAre(About(15.349), About(15.349)));
    EXPECT_THAT(erg.auflager_q, ElementsAre(0.0, 0.0));
    EXPECT_THAT(erg.max_m, About(21.872));
    EXPECT_THAT(erg.xm, About(1.5833, 0.0001));
    EXPECT_THAT(erg.quer_d, ElementsAre(About(20.664), About(20.664)));
}

TEST(ArchAction, OnlyTheFloorInsideTheTriangleCounts) {
    const struct {
        const char* keys;
        double length;
    } cases[] = {{"yd=1", 2.0117},  {"yd=0", 3.1667}, {"yd=-1", 3.1667},
                 {"yd=2.742", 0.0}, {"yd=3", 0.0},    {"yd=1 md=2", 0.0}};
    for (const auto& [keys, length] : cases) {
        const SWoelErg erg = Arch(FloorLoad + keys);
        EXPECT_THAT(erg.ld, About(length, 0.0001)) << keys;
        EXPECT_THAT(erg.auflager_q[1], About(5.0 * length / 2.0)) << keys;
    }
}

TEST(ArchAction, APointLoadActsWithinTheSpanAndUpToAQuarterMetreAboveTheApex) {
    // L = 2 m, apex 1.732 m. At ye = 0.5 the load spreads 1.1547 · 0.5 / 2 = 0.28868 m to either
    // side; beside the opening it acts while that reaches over the span, at both ends alike.
    const struct {
        const char* keys;
        bool acts;
    } cases[] = {{"ye=1.982", true},   {"ye=1.983", false},   {"xe=-1", true}, {"xe=-0.999", true},
                 {"xe=-1.2886", true}, {"xe=-1.2888", false}, {"xe=1", true},  {"xe=1.001", true},
                 {"xe=1.2886", true},  {"xe=1.2888", false},  {"me=0", false}};
    for (const auto& [keys, acts] : cases) {
        const SWoelErg erg = Arch(PointLoad + "lw=1.8 la=0.3 ye=0.5 " + keys);
        EXPECT_EQ(erg.einzel, acts) << keys;
        EXPECT_EQ(erg.auflager_q[0] + erg.auflager_q[1] > 0.0, acts) << keys;
    }
}

TEST(ArchAction, APointLoadSpreadsWithTheWallOfItsPolygon) {
    // L = 2 m. The areas are sums of triangles and parallelograms between the 60-degree lines.
    const struct {
        const char* keys;
        int points;
        double area, width, from, to;
    } cases[] = {{"xe=0 ye=0", 0, 0.0, 0.01, 0.995, 1.005},
                 {"xe=0 ye=1", 0, 0.0, 1.1547, 0.42265, 1.57735},
                 {"xe=0 ye=1.932", 7, 0.4, 2.23088, 0.0, 2.0},
                 {"xe=-0.5 ye=1.366", 5, 0.375, 1.57732, 0.0, 1.28866},
                 {"xe=0.5 ye=1.866", 5, 0.75, 2.15467, 0.42266, 2.0}};
    for (const auto& [keys, points, area, width, from, to] : cases) {
        SCOPED_TRACE(keys);
        const SWoelErg erg = Arch(PointLoad + "lw=2 la=0 " + keys);
        EXPECT_EQ(erg.npoly, points);
        EXPECT_THAT(erg.peg, About((80.0 + 7.07 * area) / width));
        EXPECT_THAT(erg.peq, About(40.0 / width));
        EXPECT_THAT((std::array{erg.xe_von, erg.xe_bis, erg.le}),
                    ElementsAre(About(from, 1e-4), About(to, 1e-4), About(to - from, 1e-4)));
    }
}

TEST(ArchAction, AMirroredItemGivesMirroredResults) {
    // By hand for xe = -0.9: the 168 kN spread over 0.5101 to 0.8565 m; Ad = 20.72 + 168 · 0.7842
    // = 152.47 kN; the shear vanishes at 0.8132 m, where M = 100.23 kNm. The wall beyond mid-span
    // must weigh on the mirror image just as much.
    for (const char* offset : {"xe=-0.9", "xe=0.9"}) {
        EXPECT_THAT(Arch(PointLoad + "ye=0.3 " + offset).max_m, About(100.23)) << offset;
    }
    for (const std::string height : {"ye=0.3", "ye=1.5", "ye=2.9"}) {
        for (const std::string offset : {"0.05", "0.9", "1.5"}) {
            SCOPED_TRACE(height + " " + offset);
            const std::string loads = PointLoad + FloorLoad + "yd=0.8 " + height;
            const SWoelErg right = Arch(loads + " xe=" + offset);
            const SWoelErg left = Arch(loads + " xe=-" + offset);
            EXPECT_THAT(left.max_m, About(right.max_m));
            EXPECT_THAT(left.xm, About(left.syslen - right.xm));
            EXPECT_THAT(left.auflager_d,
                        ElementsAre(About(right.auflager_d[1]), About(right.auflager_d[0])));
            EXPECT_THAT(left.quer_d, ElementsAre(About(right.quer_d[1]), About(right.quer_d[0])));
        }
    }
}

/// The loads of one design: each counts with its partial factor where it acts in the direction of
/// the design, downward or upward, and at its lower value where it relieves, a permanent one at
/// 1.0 and a variable one not at all.
struct Design {
    double Permanent(double load) const { return (load < 0.0) == up ? 1.35 * load : load; }
    double Variable(double load) const { return !up && load > 0.0 ? 1.5 * load : 0.0; }

    bool up = false;
};

/// The design line load at x, from the load figures that the record describes.
double LineLoad(const SWoelErg& erg, const Design& design, double x) {
    const double fromMiddle = std::abs(x - erg.syslen / 2.0);
    double load = design.Permanent(erg.qm * (1.0 - 2.0 * fromMiddle / erg.syslen));
    if (fromMiddle < erg.ld / 2.0) load += design.Permanent(12.0) + design.Variable(5.0);
    // The wall that the point load brings down is a source of its own.
    if (x > erg.xe_von && x < erg.xe_bis) {
        load += design.Permanent(erg.peg_wand) + design.Permanent(erg.peg - erg.peg_wand) +
                design.Variable(erg.peq);
    }
    return load;
}

TEST(ArchAction, ForcesAgreeWithANumericalIntegrationOfTheLoad) {
    // The moment is that of the set whose moment is the larger; shear and support forces are on
    // each side the larger of both sets. The last two cases lift beside the wall that the load
    // brings down, so that the two parts take different factors.
    for (const char* keys : {"xe=0.4 ye=1", "xe=-1.4 ye=0.6", "xe=1.2 ye=2.5", "xe=0.7 ye=0.2 yd=2",
                             "xe=0.9 ye=0.3 egk=-120 eqk=0", "xe=-1 ye=0.3 egk=-70 eqk=0",
                             "xe=-1 ye=1.5 egk=-20 eqk=0", "xe=0.3 ye=2.9 egk=-60 eqk=5"}) {
        SCOPED_TRACE(keys);
        const SWoelErg erg = Arch(PointLoad + FloorLoad + "yd=0.5 " + keys);
        constexpr int Slices = 100000;
        const double dx = erg.syslen / Slices;
        const double check = 0.25 / 3.0;  // no member: the face of the support
        struct Forces {
            double extreme = 0.0;
            std::array<double, 2> supports{};
            std::array<double, 2> shear{};
        };
        // Each design from its own support forces, found by the balance of moments.
        const auto forcesOf = [&](const Design& design) {
            Forces forces;
            double total = 0.0;
            double aboutRight = 0.0;
            double nearLeft = 0.0;
            double nearRight = 0.0;
            for (int i = 0; i < Slices; ++i) {
                const double x = (i + 0.5) * dx;
                const double force = LineLoad(erg, design, x) * dx;
                total += force;
                aboutRight += force * (erg.syslen - x);
                if (x < check) nearLeft += force;
                if (x > erg.syslen - check) nearRight += force;
            }
            forces.supports = {aboutRight / erg.syslen, total - aboutRight / erg.syslen};
            forces.shear = {forces.supports[0] - nearLeft, forces.supports[1] - nearRight};
            double shear = forces.supports[0];
            double moment = 0.0;
            for (int i = 0; i < Slices; ++i) {
                const double force = LineLoad(erg, design, (i + 0.5) * dx) * dx;
                moment += (shear - force / 2.0) * dx;
                shear -= force;
                if (std::abs(moment) > std::abs(forces.extreme)) forces.extreme = moment;
            }
            return forces;
        };
        const Forces down = forcesOf(Design{.up = false});
        const Forces up = forcesOf(Design{.up = true});
        const auto worse = [](double a, double b) { return std::abs(b) > std::abs(a) ? b : a; };
        EXPECT_THAT(
            erg.max_m,
            About(std::abs(up.extreme) > std::abs(down.extreme) ? up.extreme : down.extreme, 0.05));
        EXPECT_THAT(erg.auflager_d,
                    ElementsAre(About(worse(down.supports[0], up.supports[0]), 0.05),
                                About(worse(down.supports[1], up.supports[1]), 0.05)));
        EXPECT_THAT(erg.quer_d, ElementsAre(About(worse(down.shear[0], up.shear[0]), 0.05),
                                            About(worse(down.shear[1], up.shear[1]), 0.05)));
        if (erg.peg_wand >= 0.0 && erg.peg >= erg.peg_wand) {
            EXPECT_THAT(1.35 * erg.auflager_g[1] + 1.5 * erg.auflager_q[1],
                        About(erg.auflager_d[1]));
        }
    }
}

TEST(ArchAction, ACheckSectionBeyondMidSpanCarriesTheFallingTriangle) {
    // L = 0.46 m over lintels with h = 0.52 and 0.08 m: the sections lie 0.34 and 0.12 m from the
    // support, together a span apart. The wall load between support and section is then, from
    // either side, all of the triangle: VA(0.34) + VB(0.12) = 1.35 · 0.0875 · 0.46 (the lintels'
    // plaster only). By hand, VA(0.34) = Ad - 1.35 (0.6478 - 0.866 · 7.07 · 0.12²) = -0.2911.
    const std::string lintel = "mg=0 lw=0.3 la=0.24 b=0.175 d=0.24 gw=0 gamma_g=1.35 gamma_q=1.5 ";
    const std::string steel = "art=0 fkBeton=25 fkStahl=500";
    Verified job(Kind("woel", Item(Opening)) +
                 Kind("stur", Item(lintel + "h=0.52", steel) + Item(lintel + "h=0.08", steel)));
    job.CalcWoel(0, 0, -1);
    EXPECT_THAT(job.aWoelErg[0].quer_d, ElementsAre(About(-0.2911, 1e-4), About(-0.2911, 1e-4)));
    job.CalcWoel(0, 1, -1);
    EXPECT_THAT(job.aSturErg[0].quer_d[0] + job.aSturErg[1].quer_d[1],
                About(1.35 * 0.0875 * 0.46, 1e-9));
}

TEST(ArchAction, LintelAndFlatLintelTakeTheArchModelOverTheirOwnSpan) {
    // Both members name the second item; a third names none. The arch model over the member's
    // 2.1 m replaces the item's own results, and the member's record holds the same forces. A
    // member without an item carries its own weight alone, without the plaster that only an item
    // brings: 0.24 · 0.24 · 25 · 2.1 / 2.
    const std::string member =
        "mg=1 lw=1.8 la=0.45 b=0.24 d=0.24 h=0.2 gw=25 gamma_g=1.35 "
        "gamma_q=1.5 ";
    const std::string mate = "art=0 fkBeton=20 fkStahl=500";
    const std::string arches =
        Kind("woel", Item(Opening + "lfw=1") + Item(Opening + PointLoad + "lfw=4 xe=0.2 ye=1"));
    for (const char* tag : {"stur", "flas"}) {
        SCOPED_TRACE(tag);
        const Verified alone(arches);
        const Verified job(arches +
                           Kind(tag, Item(member + "nrw=4", mate) + Item(member + "nrw=9", mate)));
        const bool lintel = std::string(tag) == "stur";
        using Forces = result::SSpanForces;
        const Forces& named = lintel ? Forces{job.aSturErg[0]} : Forces{job.aFlasErg[0]};
        const Forces& unnamed = lintel ? Forces{job.aSturErg[1]} : Forces{job.aFlasErg[1]};
        const result::SFehler& namedFehler =
            lintel ? job.aSturErg[0].fehler : job.aFlasErg[0].fehler;
        const result::SFehler& unnamedFehler =
            lintel ? job.aSturErg[1].fehler : job.aFlasErg[1].fehler;
        const SWoelErg& slot = job.aWoelErg[1];

        EXPECT_THAT(slot.syslen, About(2.1, 1e-9));
        EXPECT_TRUE(slot.einzel);
        EXPECT_THAT((std::array{named.syslen, named.max_m, named.xm, named.quer_d[0],
                                named.auflager_d[1], named.auflager_q[0]}),
                    ElementsAre(slot.syslen, slot.max_m, slot.xm, slot.quer_d[0],
                                slot.auflager_d[1], slot.auflager_q[0]));
        EXPECT_THAT(slot.max_m, testing::Lt(alone.aWoelErg[1].max_m));
        EXPECT_FALSE(namedFehler.gewoelbeFehlt);

        EXPECT_TRUE(unnamedFehler.gewoelbeFehlt);
        EXPECT_THAT(unnamed.auflager_g, ElementsAre(About(1.512), About(1.512)));
        EXPECT_THAT(unnamed.auflager_q, ElementsAre(0.0, 0.0));
        EXPECT_EQ(job.aWoelErg[0].max_m, alone.aWoelErg[0].max_m) << "the first item is its own";
        EXPECT_EQ(job.aWoelErg[2].syslen, 0.0) << "no empty slot is written";
    }
}

TEST(ArchAction, NothingIsLeftOverFromTheItemBefore) {
    // The first item's point load lies above the apex and brings a polygon; the second has none.
    const Verified job(Kind("woel", Item(Opening + PointLoad + "ye=2.9 xe=0.05") +
                                        Item(Opening + "lfw=2 md=1 agk=3 yd=5")));
    ASSERT_EQ(job.aWoelErg[0].npoly, 7);
    const SWoelErg& second = job.aWoelErg[1];
    EXPECT_FALSE(second.einzel);
    EXPECT_THAT((std::array{second.peg, second.peq, second.le, second.ld, job.flaeche}),
                testing::Each(0.0));
    EXPECT_THAT(second.polyy, testing::Each(0.0));
    EXPECT_EQ(job.npoly, 0);
}

TEST(ArchAction, DegenerateSpansAndLoadsGiveFiniteForces) {
    for (const char* keys : {"lw=0 la=0", "lw=1e-12 la=0", "lw=-2", "lw=1e9", "ye=-5"}) {
        const SWoelErg erg = Arch(PointLoad + FloorLoad + keys);
        EXPECT_TRUE(std::isfinite(erg.max_m + erg.xm + erg.quer_d[0] + erg.auflager_d[1])) << keys;
    }
    // The reader refuses a variable factor below 1.0; the arch stays finite with a tiny one all
    // the same.
    Verified tiny(Kind("woel", Item(Opening + PointLoad + FloorLoad + "gamma_g=1")));
    tiny.In().aWoel[0].gamma_q = 1e-300;
    tiny.CalcWoel(0, -1, -1);
    const SWoelErg& erg = tiny.aWoelErg[0];
    EXPECT_TRUE(std::isfinite(erg.max_m + erg.xm + erg.quer_d[0] + erg.auflager_d[1]));
    EXPECT_THAT(Arch("lw=1e9 la=0").xm, About(5e8, 1.0));
    EXPECT_EQ(Arch("gamma_w=0 putz=0").max_m, 0.0);
}

}  // namespace
}  // namespace tolmar::test
