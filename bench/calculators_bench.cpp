// One click's work for each calculator, the longest turns search included,
// next to the same work done with the processor's long double
// (hardware_calculators.h). Each pair has the same inputs; bench/ratios.py
// runs the pairs side by side and reports software / hardware.
#include <benchmark/benchmark.h>

#include <string>

#include "core/calculators/coil.h"
#include "core/calculators/resonant_circuit.h"
#include "hardware_calculators.h"

namespace {

using namespace lccalc;
using namespace lccalc::bench;

template <typename Software, typename Hardware>
void RegisterPair(const char* name, Software software, Hardware hardware) {
    benchmark::RegisterBenchmark((std::string("BM_Software_") + name).c_str(), [software](benchmark::State& s) {
        for (auto _ : s) benchmark::DoNotOptimize(software());
    });
    benchmark::RegisterBenchmark((std::string("BM_Hardware_") + name).c_str(), [software, hardware](benchmark::State& s) {
        // Only a like-for-like pair is worth a ratio: the same text out.
        if (hardware() != software().text) {
            s.SkipWithError("the long double version gives other digits for these inputs");
            return;
        }
        for (auto _ : s) benchmark::DoNotOptimize(hardware());
    });
}

const bool kRegistered = [] {
    RegisterPair("InductanceCalc", [] { return InductanceCalc(U"1000", U"100"); },
                 [] { return HardwareInductance(U"1000", U"100"); });
    RegisterPair("CapacitanceCalc", [] { return CapacitanceCalc(U"1000", U"253.30296"); },
                 [] { return HardwareCapacitance(U"1000", U"253.30296"); });
    RegisterPair("FrequencyCalc", [] { return FrequencyCalc(U"0.47", U"22"); },
                 [] { return HardwareFrequency(U"0.47", U"22"); });
    RegisterPair("CoilInductanceCalc", [] { return CoilInductanceCalc(U"28.8", U"10", U"57.6"); },
                 [] { return HardwareCoilInductance(U"28.8", U"10", U"57.6"); });
    // Stops near 56 mm: about 2440 steps of the search.
    RegisterPair("CoilTurnsCalc_Typical", [] { return CoilTurnsCalc(U"10", U"100", U"5.6", U"5.6"); },
                 [] { return HardwareCoilTurns(U"10", U"100", U"5.6", U"5.6"); });
    // All 3000 steps.
    RegisterPair("CoilTurnsCalc_WorstCase", [] { return CoilTurnsCalc(U"1e-8", U"1", U"0.001", U"0"); },
                 [] { return HardwareCoilTurns(U"1e-8", U"1", U"0.001", U"0"); });
    // The same against the search as written, every value through six bytes.
    RegisterPair("CoilTurnsCalc_WorstCase_EveryStore", [] { return CoilTurnsCalc(U"1e-8", U"1", U"0.001", U"0"); },
                 [] { return HardwareCoilTurnsEveryStore(U"1e-8", U"1", U"0.001", U"0"); });
    return true;
}();

}  // namespace
