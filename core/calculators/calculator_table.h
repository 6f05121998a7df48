// The five calculators as every front end sees them: a name, what it
// computes, its fields in the windows' order with the physical unit of each,
// the unit of the result, and the function itself. The windows, the command
// line, the web page and the tests all run the calculators from this table.
// The units are physical facts, stated here once; what a unit is called in a
// language (and every other text the windows show) stands in that language's
// table, ui/window_texts.json, keyed by UnitKey.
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

enum class Unit { Kilohertz, Picofarad, Nanofarad, Microhenry, Millimetre, Turns };

// The unit's international symbol, as lccalc-cli names it: "kHz", "µH"; ""
// for turns, a plain count.
constexpr std::string_view UnitSymbol(Unit unit) {
    switch (unit) {
    case Unit::Kilohertz: return "kHz";
    case Unit::Picofarad: return "pF";
    case Unit::Nanofarad: return "nF";
    case Unit::Microhenry: return "µH";
    case Unit::Millimetre: return "mm";
    case Unit::Turns: return "";
    }
    return "";
}

// The name a language's table gives the unit under: its symbol, and "turns"
// for the count.
constexpr std::string_view UnitKey(Unit unit) { return unit == Unit::Turns ? "turns" : UnitSymbol(unit); }

struct CalculatorField {
    std::string_view name;
    Unit unit;
};

struct Calculator {
    std::string_view name;  // its one-line summary is the text "cli.summary.<name>" of languages/*.json
    std::span<const CalculatorField> fields;
    Unit result;  // the unit of the number in the result text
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
    return [&]<std::size_t... i>(std::index_sequence<i...>) { return calculator(texts[i]...); }
    (std::make_index_sequence<ArityOf(calculator)>());
}

// A table entry; a field list that does not match the function's parameters
// stops the compilation here.
template <auto calculator>
consteval Calculator Describe(std::string_view name, std::span<const CalculatorField> fields, Unit result) {
    if (fields.size() != ArityOf(calculator)) throw "a calculator's fields must match its parameters";
    return {name, fields, result, &RunOnTexts<calculator>};
}

inline constexpr CalculatorField kInductanceFields[] = {{"frequency", Unit::Kilohertz},
                                                        {"capacitance", Unit::Picofarad}};
inline constexpr CalculatorField kCapacitanceFields[] = {{"frequency", Unit::Kilohertz},
                                                         {"inductance", Unit::Microhenry}};
inline constexpr CalculatorField kFrequencyFields[] = {{"capacitance", Unit::Nanofarad},
                                                       {"inductance", Unit::Microhenry}};
inline constexpr CalculatorField kCoilTurnsFields[] = {{"inductance", Unit::Microhenry},
                                                       {"winding-diameter", Unit::Millimetre},
                                                       {"wire-diameter", Unit::Millimetre},
                                                       {"pitch", Unit::Millimetre}};
inline constexpr CalculatorField kCoilInductanceFields[] = {
    {"winding-length", Unit::Millimetre}, {"diameter", Unit::Millimetre}, {"turns", Unit::Turns}};

}  // namespace calculator_table_detail

// In the order of the main window's buttons.
inline constexpr std::array kCalculators = {
    calculator_table_detail::Describe<InductanceCalc>("inductance", calculator_table_detail::kInductanceFields,
                                                      Unit::Microhenry),
    calculator_table_detail::Describe<CapacitanceCalc>("capacitance", calculator_table_detail::kCapacitanceFields,
                                                       Unit::Nanofarad),
    calculator_table_detail::Describe<FrequencyCalc>("frequency", calculator_table_detail::kFrequencyFields,
                                                     Unit::Kilohertz),
    calculator_table_detail::Describe<CoilTurnsCalc>("coil-turns", calculator_table_detail::kCoilTurnsFields,
                                                     Unit::Turns),
    calculator_table_detail::Describe<CoilInductanceCalc>(
        "coil-inductance", calculator_table_detail::kCoilInductanceFields, Unit::Microhenry),
};

// The most fields any calculator takes: room enough for any of them.
inline constexpr std::size_t kMostFields = [] {
    std::size_t most = 0;
    for (const Calculator& c : kCalculators) most = std::max(most, c.fields.size());
    return most;
}();

// nullptr for an unknown name.
constexpr const Calculator* FindCalculator(std::string_view name) {
    for (const Calculator& c : kCalculators) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

// The calculator of that name, for a name fixed when the program is built:
// a name the table lacks stops the compilation here.
// It searches by index, not through FindCalculator: comparing a pointer into
// the table with nullptr is not a constant expression under GCC's
// -fsanitize=undefined, which instruments the comparison.
consteval const Calculator& CalculatorNamed(std::string_view name) {
    for (std::size_t i = 0; i < kCalculators.size(); ++i) {
        if (kCalculators[i].name == name) return kCalculators[i];
    }
    throw "no calculator of that name in kCalculators";
}

}  // namespace lccalc
