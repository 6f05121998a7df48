// A calculator's field as every front end sees it: its name, its physical
// unit and the rule its value must keep. Stated once, in the calculator
// table (calculator_table.h); the frame checks the fields from it.
#pragma once

#include <string_view>

#include "core/calculators/calc_outcome.h"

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
    FieldRule rule;
};

}  // namespace lccalc
