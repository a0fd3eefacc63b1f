#pragma once

#include "run/verify/results.h"
#include "run/verify/utilisation.h"
#include "run/verify/working_values.h"

namespace tolmar {

/// One check of a bearing. Its utilisation goes into the results and decides the report's verdict,
/// so the two cannot disagree.
struct PresCheck {
    bool Fulfilled() const { return IsFulfilled(utilisation); }

    double load = 0.0;        ///< NEdc, kN
    double resistance = 0.0;  ///< NRdc, kN
    double utilisation = 0.0;
};

/// The checks of a bearing-pressure item. Which of them appear, the item's result record says.
struct PresChecks {
    PresCheck bearing;
    /// The bearing on stronger masonry, without beta, where that needs no pad.
    PresCheck bearingOnStronger;
    PresCheck pad;
    PresCheck stronger;  ///< under the block of stronger masonry
    PresCheck halfStorey;
};

PresChecks CollectChecks(const result::SPresErg& erg, const SWorkingValues& values);

}  // namespace tolmar
