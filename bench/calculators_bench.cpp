// One click's work for each calculator, the longest turns search included.
#include <benchmark/benchmark.h>

#include "core/coil.h"
#include "core/resonant_circuit.h"

namespace {

using namespace lccalc;

void BM_InductanceCalc(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(InductanceCalc(U"1000", U"100"));
}
void BM_CapacitanceCalc(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(CapacitanceCalc(U"1000", U"253.30296"));
}
void BM_FrequencyCalc(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(FrequencyCalc(U"0.47", U"22"));
}
void BM_CoilInductanceCalc(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(CoilInductanceCalc(U"28.8", U"10", U"57.6"));
}
// Stops near 56 mm: about 2440 steps of the search.
void BM_CoilTurnsCalc_Typical(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(CoilTurnsCalc(U"10", U"100", U"5.6", U"5.6"));
}
// All 3000 steps.
void BM_CoilTurnsCalc_WorstCase(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(CoilTurnsCalc(U"1e-8", U"1", U"0.001", U"0"));
}

BENCHMARK(BM_InductanceCalc);
BENCHMARK(BM_CapacitanceCalc);
BENCHMARK(BM_FrequencyCalc);
BENCHMARK(BM_CoilInductanceCalc);
BENCHMARK(BM_CoilTurnsCalc_Typical);
BENCHMARK(BM_CoilTurnsCalc_WorstCase);

}  // namespace
