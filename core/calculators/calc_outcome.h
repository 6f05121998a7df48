// What a calculator finds, and what the frame finds before it runs: values
// and reasons, never words. The words are put to them in one place outside
// the calculators (answer_text/), in the language asked for.
#pragma once

#include <cstddef>
#include <optional>

#include "core/arithmetic/real6.h"

namespace lccalc {

// What a field has to be for the calculator to run: every field must parse;
// most must also be held as a value above 0.
enum class FieldRule { Positive, ParseOnly };

// Why the frame refused a field.
enum class Refusal {
    Empty,                 // no text at all
    CharacterNotAccepted,  // RefusedField::position names the character
    EndsTooEarly,          // after a sign, '.', 'e' or the exponent's sign
    NotAboveZero,          // Positive, and the text's value is 0 or below
    BelowSmallestValue,    // Positive, and the text's value is above 0 but held as 0
    TooLarge,              // beyond what a Real6 holds: the store raised Overflow
};

struct RefusedField {
    std::size_t field = 0;  // from 0, in the calculator's order
    Refusal reason = Refusal::Empty;
    std::size_t position = 0;  // CharacterNotAccepted: the character's place in the text, from 1

    friend bool operator==(const RefusedField&, const RefusedField&) = default;
};

// Where the turns search settled: the trial winding length whose turns
// fill it, and whether that was its first trial (299.9 mm), so that the
// coil needs a longer winding than the search reaches and its turns are
// only a lower bound.
struct TurnsSearchEnd {
    Real6 windingLength;  // mm, as the search held it
    bool lowerBound = false;

    friend bool operator==(const TurnsSearchEnd&, const TurnsSearchEnd&) = default;
};

// A calculator's result: the stored value, in the calculator's result unit,
// and for coil-turns where its search ended.
struct CalcResult {
    Real6 value;
    std::optional<TurnsSearchEnd> search;

    friend bool operator==(const CalcResult&, const CalcResult&) = default;
};

}  // namespace lccalc
