// The five calculators as the command line names them, with their fields in
// the windows' order.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc_outcome.h"

namespace lccalc::cli {

struct FieldInfo {
    std::string_view name;
    std::string_view unit;
};

struct CalculatorInfo {
    std::string_view name;
    std::string_view summary;
    std::vector<FieldInfo> fields;
    // Runs the calculator; fields.size() texts, in order. May throw
    // ArithmeticFault.
    CalcOutcome (*run)(std::span<const std::u32string> texts);
};

const std::vector<CalculatorInfo>& Calculators();

// nullptr for an unknown name.
const CalculatorInfo* FindCalculator(std::string_view name);

}  // namespace lccalc::cli
