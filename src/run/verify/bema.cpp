#include <cmath>

#include "run/verify/berechnung.h"
#include "run/verify/member.h"
#include "run/verify/utilisation.h"

namespace tolmar {
namespace {

/// Below this shear force, kN, the results show no allowable shear stress.
constexpr double MinShownShearForce = 0.01;

}  // namespace

int C1Berechnung::CalcBema(int i) {
    ClearWorkingValues();
    input::SBema& item = eingabe.aBema.at(i);
    eingabe.iNormCode = normcode::Mauerwerk;
    SBemaErg& erg = aBemaErg.at(i) = {.sText = " "};

    moment = item.DesignValue(item.mg, item.mq);
    normalkraft = item.DesignValue(item.ng, item.nq);
    quer = item.DesignValue(item.qg, item.qq);
    // The material is shown whether or not the item is designed.
    TakeMaterialNames(item, false);
    item.zul_btr = item.mateEC.fk;
    item.zul_bts = item.mateEC.fkStahl;
    if (item.kb != 1) {
        erg.fehler.querschnitt = item.ks > 0;  // the shear check is part of the design
        return 1;
    }

    SBemessungsfall fall = SectionOf(item);
    fall.iSchubOption = item.ksp;
    fall.gammaM = item.gamma_m;
    fall.gammaS = item.gamma_s;
    fall.sigma = NormalStress(-normalkraft, item.b, item.d);
    fall.M = moment;
    fall.N = normalkraft;
    fall.V = quer;
    erg.fehler.querschnitt = !CalcBemessung(fall, item.mateEC);
    iteration.d1 = fall.d1;
    erg.e_mauer = eps_m;
    erg.e_stahl = eps_s;
    erg.erf_as = erf_as;
    erg.erf_as2 = erf_as2;

    erg.vorh_tau = tau_vorh;
    erg.zul_tau_fuge = tau_fuge;
    erg.zul_tau_stein = tau_stein;
    erg.zul_tau = std::abs(quer) < MinShownShearForce ? 0.0 : zul_tau_m;
    erg.ausnutz = ShearUtilisation(*this, zul_tau_m);
    erg.ok = IsFulfilled(erg.ausnutz);
    return 1;
}

}  // namespace tolmar
