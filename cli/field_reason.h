// Which field a calculator refused, and why, in the command line's own
// words: the windows only say "Введено неверное значение !".
#pragma once

#include <span>
#include <string>

#include "core/calculators/calculator_table.h"
#include "languages/language_texts.h"

namespace lccalc::cli {

// For texts that a calculator answered with Invalid or with an Overflow
// fault: the first field that explains it, as "field 2, capacitance[pF]:
// character 4, "p", is not accepted here". Each field is parsed and held as
// the calculators do it (all of them first, then the tests), so an Overflow
// names the first field too large to hold, and Invalid the first field that
// does not parse or is not greater than zero where that is required. Empty
// when no field explains it (a fault in the arithmetic itself). In the
// language's words; raises nothing.
std::string RefusedFieldReason(const Calculator& calculator, std::span<const std::u32string> texts,
                               const Language& language = DefaultLanguage());

// Whether the calculator requires the field to be greater than zero; every
// field does but the coil's pitch, which only has to parse.
bool MustBeGreaterThanZero(const Calculator& calculator, std::size_t field);

}  // namespace lccalc::cli
