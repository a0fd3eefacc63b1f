// The stiffness of a section that is joined with up to two more.

#include <array>

#include "design/bemessung.h"
#include "design/quer.h"

namespace tolmar {
namespace {

/// One part about the axis in question.
struct Teil {
    double A = 0.0;
    double I = 0.0;
    double lage = 0.0;   ///< of its centroid, cm
    double modul = 0.0;  ///< its modulus of elasticity over that of the main part
};

using Measure = Teil (*)(const C1Quer&);

Teil AboutY(const C1Quer& quer) {
    return {quer.A, quer.Iy, quer.GetHoehe() - quer.GetEz(), 1.0};
}

Teil AboutYWithOffset(const C1Quer& quer) {
    Teil teil = AboutY(quer);
    teil.lage += quer.hz;
    return teil;
}

Teil AboutZ(const C1Quer& quer) {
    return {quer.A, quer.Iz, quer.GetBreite() - quer.GetEy(), 1.0};
}

Teil FurtherPart(C1Quer* quer, C1Bemessung* bemessung, const C1Bemessung& main, Measure measure) {
    if (!quer || !bemessung) return {};
    bemessung->CalcQuerWerte(*quer);
    Teil teil = measure(*quer);
    teil.modul = bemessung->GetEModul() / main.GetEModul();
    return teil;
}

Teil Switched(const Teil& teil, bool on) {
    return on ? teil : Teil{};
}

/// The centroid of the section transformed into the main part's material: each area counts times
/// its modular ratio.
double CentreOfGravity(const std::array<Teil, 3>& teile) {
    double moment = 0.0;
    double area = 0.0;
    for (const Teil& teil : teile) {
        moment += teil.A * teil.modul * teil.lage;
        area += teil.A * teil.modul;
    }
    return moment / area;
}

double Join(const std::array<Teil, 3>& teile, double& centre, double& I0, double& I1, double& I2) {
    centre = CentreOfGravity(teile);
    const auto share = [&](const Teil& teil) {
        const double lever = centre - teil.lage;
        return (teil.I + teil.A * lever * lever) * teil.modul;
    };
    I0 = share(teile[0]);
    I1 = share(teile[1]);
    I2 = share(teile[2]);
    return I0 + I1 + I2;
}

}  // namespace

double C1Quer::CalcVerbundIy(C1Quer* S1, C1Quer* S2, C1Bemessung& B0, C1Bemessung* B1,
                             C1Bemessung* B2, double& I0, double& I1, double& I2, bool t0, bool t1,
                             bool t2) {
    B0.CalcQuerByTyp();
    return Join(
        {Switched(AboutY(*this), t0), Switched(FurtherPart(S1, B1, B0, AboutYWithOffset), t1),
         Switched(FurtherPart(S2, B2, B0, AboutYWithOffset), t2)},
        zsVerbund, I0, I1, I2);
}

double C1Quer::CalcVerbundIz(C1Quer* S1, C1Quer* S2, C1Bemessung& B0, C1Bemessung* B1,
                             C1Bemessung* B2, double& I0, double& I1, double& I2, bool t0, bool t1,
                             bool t2) {
    B0.CalcQuerWerte(*this);
    return Join({Switched(AboutZ(*this), t0), Switched(FurtherPart(S1, B1, B0, AboutZ), t1),
                 Switched(FurtherPart(S2, B2, B0, AboutZ), t2)},
                ysVerbund, I0, I1, I2);
}

}  // namespace tolmar
