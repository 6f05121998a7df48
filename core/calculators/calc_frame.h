// The steps every calculator shares before it computes: parse and store each
// field in order, then check them, only after the last store, by the rule
// the calculator table states for each.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/arithmetic/real6.h"
#include "core/calculators/calc_outcome.h"
#include "core/calculators/calculator_field.h"

namespace lccalc {

// Parses and stores texts[i] into values[i], for each field in order, and
// returns the field that stops the calculation: the first whose store
// raises Overflow (TooLarge; a malformed text whose partial value is too
// large counts), else the first, in order, that does not parse or breaks
// its rule. Nothing when every field is fit. texts and values have
// fields.size() elements. Raises only what parsing and storing raise
// besides Overflow, which is nothing.
std::optional<RefusedField> ReadFields(std::span<const CalculatorField> fields, std::span<const std::u32string> texts,
                                       std::span<Real6> values);

}  // namespace lccalc
