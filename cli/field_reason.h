// Which field a calculator refused, and why, in the command line's own
// words: the windows only say "Введено неверное значение !".
#pragma once

#include <span>
#include <string>

#include "core/calculators/calc_outcome.h"
#include "core/calculators/calculator_table.h"
#include "languages/language_texts.h"

namespace lccalc::cli {

// "capacitance[pF]", or "turns" for a field without a unit: the field as
// the help lists it and a refused field is named.
std::string FieldLabel(const CalculatorField& field);

// The field the frame refused (RunCalculator's answer), as "field 2,
// capacitance[pF]: character 4, "p", is not accepted here", in the
// language's words. texts are those the calculator was given: a character
// not accepted is quoted from them. Raises nothing.
std::string RefusedFieldReason(const Calculator& calculator, const RefusedField& refused,
                               std::span<const std::u32string> texts, const Language& language = DefaultLanguage());

}  // namespace lccalc::cli
