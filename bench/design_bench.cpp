// One member design alone: bending and shear of a section 24/24 with edge distances of 4 cm.

#include <benchmark/benchmark.h>

#include "host/host/qor.h"
#include "kxdom/host.h"
#include "run/verify/berechnung.h"

namespace bench {
namespace {

void Design(benchmark::State& state, int normCode, double moment, double normalForce) {
    // Everything up to the loop is built once and stays outside the timing. The job can be empty
    // because section and material go straight to CalcBemessung.
    const kxdom::Document document("<job/>", "job.xml");
    tolmar::C1QOR qor("", "", document.Handle(), nullptr, false, false);
    tolmar::C1Eingabe eingabe(qor);
    tolmar::C1Berechnung berechnung(eingabe);
    // The empty job names no norm, so each case sets its own.
    eingabe.iNormCode = normCode;

    // Holds masonry and concrete values together, so that one material serves both norm codes.
    const tolmar::input::SMateEC material{
        .fk = 6.0, .fvk0 = 0.18, .fbtcal = 0.48, .fkBeton = 20.0, .fkStahl = 500.0};
    const tolmar::SBemessungsfall fall{
        .b = 24.0, .h = 24.0, .d1 = 4.0, .d2 = 4.0, .M = moment, .N = normalForce, .V = 30.0};
    // DoNotOptimize keeps the compiler from dropping a call whose result nobody reads.
    for ([[maybe_unused]] auto turn : state) {
        benchmark::DoNotOptimize(berechnung.CalcBemessung(fall, material));
    }
}
BENCHMARK_CAPTURE(Design, Concrete, tolmar::normcode::Stahlbeton, 15.0, 0.0);
BENCHMARK_CAPTURE(Design, ConcreteWithCompressionSteel, tolmar::normcode::Stahlbeton, 45.0, 0.0);
BENCHMARK_CAPTURE(Design, ConcreteMostlyCompressed, tolmar::normcode::Stahlbeton, 5.0, -900.0);
BENCHMARK_CAPTURE(Design, Masonry, tolmar::normcode::Mauerwerk, 5.0, -20.0);

}  // namespace
}  // namespace bench
