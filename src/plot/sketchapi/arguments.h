#pragma once

#include "platform/numbers.h"
#include "plot/plot/plot.h"
#include "plot/plot/units.h"

/// How the flat functions read their arguments.
namespace tolmar {

/// To logical units in single precision, and without regard to the origin.
inline int Direct(float value) {
    return platform::ToInt(value * static_cast<float>(C1Plot::LogicalPerUnit));
}

inline POINT Direct(float x, float y) {
    return {Direct(x), Direct(y)};
}

inline RECT Direct(float left, float top, float right, float bottom) {
    return BoxBetween(Direct(left, top), Direct(right, bottom));
}

}  // namespace tolmar
