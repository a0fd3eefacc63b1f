#pragma once

#include <gmock/gmock.h>

#include <string>

#include "run/verify/berechnung.h"
#include "run/verify/utilisation.h"
#include "src/run/input/job.h"

namespace tolmar::test {

/// The context after every item of the input has been verified, in the order of a job. Its working
/// values are those of the last item.
struct Verified : ReadJob, C1Berechnung {
    explicit Verified(const std::string& input, const char* module = "M3")
        : ReadJob(support::Job(module, input)), C1Berechnung(ReadJob::eingabe) {
        for (int i = 0; i <= In().iLastWoel; ++i) CalcWoel(i, -1, -1);
        for (int i = 0; i <= In().iLastStur; ++i) CalcStur(i);
        for (int i = 0; i <= In().iLastFlas; ++i) CalcFlas(i);
        for (int i = 0; i <= In().iLastRiba; ++i) CalcRiba(i);
        for (int i = 0; i <= In().iLastBema; ++i) CalcBema(i);
        for (int i = 0; i <= In().iLastPres; ++i) CalcPres(i);
        for (int i = 0; i <= In().iLastTfpr; ++i) CalcTfpr(i);
    }

    C1Eingabe& In() { return ReadJob::eingabe; }
};

/// Matches a value to the digits of a hand calculation.
inline auto About(double value, double tolerance = 0.005) {
    return testing::DoubleNear(value, tolerance);
}

}  // namespace tolmar::test
