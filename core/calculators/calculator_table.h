// The five calculators as every front end sees them: a name, what it
// computes, its fields in the windows' order, and the function itself. The
// command line, the web page and the tests read this table; the windows' own
// texts (captions, prompts in Russian) belong to the windows and stand in
// ui/window_texts.json.
//
//   FindCalculator("coil-turns")->fields.size()           -> 4
//   FindCalculator("inductance")->run({U"1000", U"100"})
//     -> "Значение индуктивности: 253.30296 микрогенри"
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/calculators/calc_outcome.h"
#include "core/calculators/coil.h"
#include "core/calculators/resonant_circuit.h"

namespace lccalc {

struct CalculatorField {
    std::string_view name;
    std::string_view unit;  // "" for a plain count
};

struct Calculator {
    std::string_view name;
    std::string_view summary;
    std::span<const CalculatorField> fields;
    // Runs the calculator on fields.size() texts, in order. May throw
    // ArithmeticFault.
    CalcOutcome (*run)(std::span<const std::u32string> texts);
};

namespace calculator_table_detail {

template <typename... Texts>
constexpr std::size_t ArityOf(CalcOutcome (*)(Texts...)) {
    return sizeof...(Texts);
}

// The calculator on the first texts, one a parameter.
template <auto calculator>
CalcOutcome RunOnTexts(std::span<const std::u32string> texts) {
    return [&]<std::size_t... i>(std::index_sequence<i...>) {
        return calculator(texts[i]...);
    }(std::make_index_sequence<ArityOf(calculator)>());
}

// A table entry; a field list that does not match the function's parameters
// stops the compilation here.
template <auto calculator>
consteval Calculator Describe(std::string_view name, std::string_view summary,
                              std::span<const CalculatorField> fields) {
    if (fields.size() != ArityOf(calculator)) throw "a calculator's fields must match its parameters";
    return {name, summary, fields, &RunOnTexts<calculator>};
}

inline constexpr CalculatorField kInductanceFields[] = {{"frequency", "kHz"}, {"capacitance", "pF"}};
inline constexpr CalculatorField kCapacitanceFields[] = {{"frequency", "kHz"}, {"inductance", "µH"}};
inline constexpr CalculatorField kFrequencyFields[] = {{"capacitance", "nF"}, {"inductance", "µH"}};
inline constexpr CalculatorField kCoilTurnsFields[] = {
    {"inductance", "µH"}, {"winding-diameter", "mm"}, {"wire-diameter", "mm"}, {"pitch", "mm"}};
inline constexpr CalculatorField kCoilInductanceFields[] = {
    {"winding-length", "mm"}, {"diameter", "mm"}, {"turns", ""}};

}  // namespace calculator_table_detail

// In the order of the main window's buttons.
inline constexpr std::array kCalculators = {
    calculator_table_detail::Describe<InductanceCalc>("inductance", "inductance of an LC circuit, in microhenries",
                                                      calculator_table_detail::kInductanceFields),
    calculator_table_detail::Describe<CapacitanceCalc>("capacitance", "capacitance of an LC circuit, in nanofarads",
                                                       calculator_table_detail::kCapacitanceFields),
    calculator_table_detail::Describe<FrequencyCalc>("frequency",
                                                     "resonance frequency of an LC circuit, in kilohertz",
                                                     calculator_table_detail::kFrequencyFields),
    calculator_table_detail::Describe<CoilTurnsCalc>("coil-turns", "turns of a single-layer coil",
                                                     calculator_table_detail::kCoilTurnsFields),
    calculator_table_detail::Describe<CoilInductanceCalc>("coil-inductance",
                                                          "inductance of a single-layer coil, in microhenries",
                                                          calculator_table_detail::kCoilInductanceFields),
};

// The most fields any calculator takes: room enough for any of them.
inline constexpr std::size_t kMostFields = [] {
    std::size_t most = 0;
    for (const Calculator& c : kCalculators) most = std::max(most, c.fields.size());
    return most;
}();

// nullptr for an unknown name.
const Calculator* FindCalculator(std::string_view name);

}  // namespace lccalc
