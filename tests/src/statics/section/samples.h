/*
 * Builds cross-sections from short lists of values, so that a test names only the figures that
 * matter to it. The material helpers go through Section, and Named puts a name on the result.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>

#include "design/quer.h"

/// Cross-sections for the tests, in cm.
namespace tolmar::sample {

inline C1Quer Section(int Bemetyp, int iQuer, std::initializer_list<double> values) {
    C1Quer quer;
    quer.Bemetyp = Bemetyp;
    quer.iQuer = iQuer;
    // Values are stored from index 1 on, and the list must not be longer than the space behind it.
    std::copy(values.begin(), values.end(), quer.Werte.begin() + 1);
    return quer;
}

inline C1Quer Concrete(int iQuer, std::initializer_list<double> values) {
    C1Quer quer = Section(1, iQuer, values);
    quer.d1y = 4;
    quer.d2y = 6;
    return quer;
}

inline C1Quer Timber(int iQuer, std::initializer_list<double> values) {
    return Section(3, iQuer, values);
}

struct Profile {
    int iProf = 2;
    double bo = 0, bu = 0, h = 0, to = 0, tu = 0, s = 0, r = 0;
};

inline C1Quer Steel(const Profile& p, int ProfAchse = 1) {
    // The nine zeros skip the places of the solid shapes, so bo lands at index 10 and h at 12.
    C1Quer quer = Section(2, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, p.bo, p.bu, p.h, p.to, p.tu, p.s});
    quer.Werte[27] = p.r;
    quer.iProf = p.iProf;
    quer.ProfAchse = ProfAchse;
    return quer;
}

inline C1Quer Named(const std::string& name, C1Quer quer) {
    quer.Name = name;
    return quer;
}

}  // namespace tolmar::sample
