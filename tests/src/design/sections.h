#pragma once

#include <algorithm>
#include <initializer_list>

#include "design/quer.h"

namespace tolmar::sample {

/// A concrete section with the values from 1 on and one edge distance all round.
inline C1Quer Section(int iQuer, std::initializer_list<double> values, double edge = 4.0) {
    C1Quer quer;
    quer.Bemetyp = 1;
    quer.iQuer = iQuer;
    std::copy(values.begin(), values.end(), quer.Werte.begin() + 1);
    quer.d1y = quer.d2y = quer.d1z = quer.d2z = edge;
    return quer;
}

}  // namespace tolmar::sample
