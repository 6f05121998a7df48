// One click's work for each calculator, the longest turns search included,
// next to the same work done with the processor's long double
// (hardware_calculators.h). Each pair has the same inputs; bench/ratios.py
// runs the pairs side by side and reports software / hardware.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "answer_text/answer_text.h"
#include "core/calculators/calculator_answer.h"
#include "core/calculators/calculator_table.h"
#include "hardware_calculators.h"

namespace {

using namespace lccalc;
using namespace lccalc::bench;

// A click's work as the windows do it: the frame, the calculator and the
// result text, in the program's own language.
struct Software {
    const Calculator* calculator;
    std::vector<std::u32string> texts;
    std::string operator()() const { return AnswerText(RunCalculator(*calculator, texts)); }
};

Software Click(std::string_view calculator, std::vector<std::u32string> texts) {
    return {FindCalculator(calculator), std::move(texts)};
}

template <typename Hardware>
void RegisterPair(const char* name, Software software, Hardware hardware) {
    benchmark::RegisterBenchmark((std::string("BM_Software_") + name).c_str(), [software](benchmark::State& s) {
        for (auto _ : s) benchmark::DoNotOptimize(software());
    });
    benchmark::RegisterBenchmark((std::string("BM_Hardware_") + name).c_str(),
                                 [software, hardware](benchmark::State& s) {
                                     // Only a like-for-like pair is worth a ratio: the same text out.
                                     if (hardware() != software()) {
                                         s.SkipWithError("the long double version gives other digits for these inputs");
                                         return;
                                     }
                                     for (auto _ : s) benchmark::DoNotOptimize(hardware());
                                 });
}

const bool kRegistered = [] {
    RegisterPair("InductanceCalc", Click("inductance", {U"1000", U"100"}),
                 [] { return HardwareInductance(U"1000", U"100"); });
    RegisterPair("CapacitanceCalc", Click("capacitance", {U"1000", U"253.30296"}),
                 [] { return HardwareCapacitance(U"1000", U"253.30296"); });
    RegisterPair("FrequencyCalc", Click("frequency", {U"0.47", U"22"}),
                 [] { return HardwareFrequency(U"0.47", U"22"); });
    RegisterPair("CoilInductanceCalc", Click("coil-inductance", {U"28.8", U"10", U"57.6"}),
                 [] { return HardwareCoilInductance(U"28.8", U"10", U"57.6"); });
    // Stops near 56 mm: about 2440 steps of the search.
    RegisterPair("CoilTurnsCalc_Typical", Click("coil-turns", {U"10", U"100", U"5.6", U"5.6"}),
                 [] { return HardwareCoilTurns(U"10", U"100", U"5.6", U"5.6"); });
    // All 3000 steps.
    RegisterPair("CoilTurnsCalc_WorstCase", Click("coil-turns", {U"1e-8", U"1", U"0.001", U"0"}),
                 [] { return HardwareCoilTurns(U"1e-8", U"1", U"0.001", U"0"); });
    // The same against the search as written, every value through six bytes.
    RegisterPair("CoilTurnsCalc_WorstCase_EveryStore", Click("coil-turns", {U"1e-8", U"1", U"0.001", U"0"}),
                 [] { return HardwareCoilTurnsEveryStore(U"1e-8", U"1", U"0.001", U"0"); });
    return true;
}();

}  // namespace
