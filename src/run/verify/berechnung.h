#pragma once

#include <array>
#include <string>

#include "run/input/eingabe.h"
#include "run/verify/results.h"
#include "run/verify/working_values.h"

namespace tolmar {

/// The calculation context of one job. A verification takes the index of an item, fills the result
/// record of the same index and leaves its working values for the writer, which runs next.
/// The int results of the resets and verifications carry no information.
class C1Berechnung : public SWorkingValues {
public:
    using SWoelErg = result::SWoelErg;
    using SSturErg = result::SSturErg;
    using SFlasErg = result::SFlasErg;
    using SRibaErg = result::SRibaErg;
    using SBemaErg = result::SBemaErg;
    using SPresErg = result::SPresErg;
    using STfprErg = result::STfprErg;

    explicit C1Berechnung(C1Eingabe& store) : eingabe(store) {}

    int ResetWoel();
    int ResetStur();
    int ResetFlas();
    int ResetRiba();
    int ResetBema();
    int ResetPres();
    int ResetTfpr();

    /// Arch-action item i, on its own (j and k -1) or over lintel j or flat lintel k, whose record
    /// then gets the forces too.
    int CalcWoel(int i, int j, int k);
    int CalcStur(int i);
    int CalcFlas(int i);
    int CalcRiba(int i);
    int CalcBema(int i);
    int CalcPres(int i);
    int CalcTfpr(int i);

    C1Eingabe& eingabe;
    std::array<SWoelErg, MaxItems> aWoelErg{};
    std::array<SRibaErg, MaxItems> aRibaErg{};
    std::array<SSturErg, MaxItems> aSturErg{};
    std::array<SFlasErg, MaxItems> aFlasErg{};
    std::array<SBemaErg, MaxItems> aBemaErg{};
    std::array<SPresErg, MaxItems> aPresErg{};
    std::array<STfprErg, MaxItems> aTfprErg{};
};

}  // namespace tolmar
