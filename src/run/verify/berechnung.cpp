/*
 * Puts the result records of a calculation context back to their empty state, one array per kind
 * of item, clears its working values and pairs a lintel's arch-action item with its results.
 */
#include "run/verify/berechnung.h"

namespace tolmar {

int C1Berechnung::ResetWoel() {
    aWoelErg.fill({});
    return 1;
}

int C1Berechnung::ResetStur() {
    aSturErg.fill({});
    return 1;
}

int C1Berechnung::ResetFlas() {
    aFlasErg.fill({});
    return 1;
}

int C1Berechnung::ResetRiba() {
    aRibaErg.fill({});
    return 1;
}

int C1Berechnung::ResetBema() {
    aBemaErg.fill({.sText = " "});
    return 1;
}

int C1Berechnung::ResetPres() {
    aPresErg.fill({.sText1 = " ", .sText2 = " ", .pos_woel = -1, .pos_flas = -1, .pos_stur = -1});
    return 0;
}

int C1Berechnung::ResetTfpr() {
    aTfprErg.fill({.sText = " "});
    return 1;
}

// The references point into the store and this context, so a later CalcWoel of that item shows
// through.
std::optional<ArchAction> C1Berechnung::FindArchAction(const input::SLintel& lintel) const {
    const std::optional<int> index = eingabe.FindWoel(lintel);
    if (!index) return std::nullopt;
    return ArchAction{eingabe.aWoel.at(*index), aWoelErg.at(*index)};
}

// Assigning through the base leaves the result records and the input store untouched.
void C1Berechnung::ClearWorkingValues() {
    static_cast<SWorkingValues&>(*this) = {};
}

}  // namespace tolmar
