// The steps every calculator shares: parse and store each field in order,
// validate only after the last store, and compose the result text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/arithmetic/real6.h"
#include "core/calculators/calc_outcome.h"
#include "languages/language_texts.h"

namespace lccalc {

// The longest result text, in characters.
inline constexpr std::size_t kResultTextLimit = 70;

// One field after parsing: its value, stored at once (so a value beyond the
// Real6 range raises Overflow here, even for a malformed text), and whether
// its text was well formed.
struct StoredField {
    Real6 value;
    bool wellFormed = false;
};

StoredField ParseAndStore(std::u32string_view text);

// True when the field parsed and its stored value is greater than zero.
bool IsPositive(const StoredField& field);

// The calculator's result text in the language: its pattern
// ("result.<calculator>", "Значение индуктивности: %1 микрогенри") with the
// number put in, cut to its first 70 characters (code points, not bytes).
std::string ResultText(const Language& language, std::string_view calculator, std::string_view number);

// The outcome of a calculator that computed value: its digits,
// FormatFixed(value, 5, 5), and its text in the program's own language.
CalcOutcome ResultOutcome(std::string_view calculator, Real6 value);

}  // namespace lccalc
