#pragma once

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "design/quer.h"
#include "host/exception/exception.h"
#include "platform/files.h"
#include "support/files.h"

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

/// "module: message" of the error that the call raises; empty when it raises none.
template <class Call>
std::string Refusal(Call&& call) {
    try {
        call();
    } catch (const C1Exception& error) {
        return error.m_Modul + ": " + error.m_Text;
    }
    return {};
}

/// What the call writes into its stream.
template <class Call>
std::string Written(Call&& call) {
    const support::TempFolder folder;
    call(platform::CreateFile(folder / "dump").get());
    return support::Read(folder / "dump");
}

}  // namespace tolmar::sample
