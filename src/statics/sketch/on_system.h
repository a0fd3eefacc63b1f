#pragma once

#include <exception>

#include "plot/sketchapi/state.h"

namespace tolmar {

/// System k of the open sketch; null when there is no such system or no sketch.
inline C1System* OpenSystem(int k) {
    MORLIX_State& state = SketchState();
    return k >= 1 && state.plot != nullptr ? state.systems.System(k) : nullptr;
}

/// Runs the call on system k and gives 1, or 0 without that system. An error only ends the call.
template <class Call>
int OnSystem(int k, Call call) {
    C1System* system = OpenSystem(k);
    if (system == nullptr) return 0;
    try {
        call(*system);
    } catch (const std::exception&) {
        // What was stored or drawn until then stays.
    }
    return 1;
}

}  // namespace tolmar
