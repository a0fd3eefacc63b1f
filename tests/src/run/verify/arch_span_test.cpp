#include "run/verify/arch_span.h"

#include <gmock/gmock.h>

#include "src/run/verify/verified.h"

namespace tolmar::test {
namespace {

// A span of 2 m that carries nothing but a point load of 10 kN/m spread over 0.1 m; the face lies
// 0.1 m from the support line, the check section 0.6 m, and d is 0.3 m, so av counts from 0.15 m.
// A load that lies wholly past the face adds its share of the support force to the shear at the
// face, and only beta times that share stays.
//   [0.3, 0.4]:  av = 0.3 - 0.1 = 0.2, beta = 0.2 / 0.6 = 1/3; share = 1 kN · (2 - 0.35) / 2 =
//                0.825 kN, the whole shear at the face: VEd,red = 0.825 / 3 = 0.275 kN.
//   [1.6, 1.7]:  the same, mirrored, at the right support.
//   [0.05, 0.15]: 0.05 m of it lie past the face, 0.5 kN at 0.125 m: av = 0 counts as 0.15,
//                beta = 0.25; share = 0.5 · 1.875 / 2 = 0.46875 kN. At the face the shear is
//                1 · 1.9 / 2 - 0.5 = 0.45 kN: VEd,red = 0.45 - 0.75 · 0.46875 = 0.098438 kN.
//   [0.55, 0.65]: 0.05 m lie before the check section, 0.5 kN at 0.575 m, av = 0.45, beta =
//                0.75; share = 0.5 · 1.425 / 2 = 0.35625 kN; at the face 1 · 1.4 / 2 = 0.7 kN:
//                VEd,red = 0.7 - 0.25 · 0.35625 = 0.610938 kN.
//   [0.7, 0.8]:  past the check section: nothing.
//   lifting, [0.3, 0.4] at -10 kN/m: no strut takes it: nothing.
TEST(ArchSpan, APointLoadNearTheSupportCountsAtTheFaceWithBetaTimesItsShare) {
    constexpr double Face = 0.1;
    constexpr double Check = 0.6;
    constexpr double Depth = 0.3;
    const struct {
        double von, bis, wert;
        int side;  ///< where a load lies near the support; -1 for none
        double av, beta, quer_red;
    } cases[] = {
        {0.3, 0.4, 10.0, 0, 0.2, 1.0 / 3.0, 0.275},  {1.6, 1.7, 10.0, 1, 0.2, 1.0 / 3.0, 0.275},
        {0.05, 0.15, 10.0, 0, 0.15, 0.25, 0.098438}, {0.55, 0.65, 10.0, 0, 0.45, 0.75, 0.610938},
        {0.7, 0.8, 10.0, -1, 0.0, 0.0, 0.0},         {0.3, 0.4, -10.0, -1, 0.0, 0.0, 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.von << " " << c.wert);
        const ArchSpan span{.length = 2.0, .point = {c.von, c.bis, c.wert}};
        const auto sides = span.NearSupportShear(Face, Check, Depth);
        for (const int side : {0, 1}) {
            const result::SAuflagernah& near = sides.at(side);
            EXPECT_EQ(near.last, side == c.side) << side;
            if (side != c.side) continue;
            EXPECT_THAT(near.av, About(c.av, 1e-9));
            EXPECT_THAT(near.beta, About(c.beta, 1e-9));
            EXPECT_THAT(near.quer_red, About(c.quer_red, 1e-6));
            EXPECT_THAT(near.Bereich(), About(0.75 * c.av, 1e-9));
        }
    }
}

}  // namespace
}  // namespace tolmar::test
