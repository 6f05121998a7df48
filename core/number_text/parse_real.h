// ParseReal: the text of an input field to an extended value.
//
// Accepted texts, and nothing else (not even a trailing blank):
//   blanks (code 32 only), an optional sign, a mantissa of digits with an
//   optional "." and more digits, and an optional exponent part: "E" or "e",
//   an optional sign and at least one digit.
// Something must follow the blanks and the sign, and a "." is never the last
// character. A mantissa without digits is 0 when an exponent part follows:
//   "E5", "-e3", ".e5" -> 0;  "5.e2" -> 500;  "5." -> error at 3.
//
// errorPosition is 0 for an accepted text; otherwise the 1-based position of
// the first character that cannot continue an accepted text, or the length
// plus 1 when the text ends too early (the empty text gives 1).
//
// The value of an accepted text is ScaleByPowerOfTen(N, X - F) with its sign:
// N the mantissa digits read as a whole number, F the count of digits after
// the point, X the exponent. N is built in extended arithmetic, N * 10 and
// then + digit for each digit: exact while N has at most 19 significant
// digits (below 10^19 < 2^64), and rounded to nearest at each step from the
// 20th on, so a long mantissa is not the nearest value to its digits. For a
// text that is not accepted the value is N as far as it was read, without
// sign or scaling: "12.5x" -> 125 at position 5.
//
// Characters are Unicode code points; every one but the thirteen above is an
// error wherever it stands. ParseReal raises ArithmeticFault(Overflow) only
// when N or the scaling leaves the extended range.
#pragma once

#include <cstddef>
#include <string_view>

#include "core/arithmetic/extended.h"

namespace lccalc {

struct ParsedReal {
    Extended value;
    std::size_t errorPosition = 0;
};

ParsedReal ParseReal(std::u32string_view text);

}  // namespace lccalc
