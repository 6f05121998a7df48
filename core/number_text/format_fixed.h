// FormatFixed: an extended value as fixed-point text, with an exponent form
// for values from 2^120 up.
//
// The digits come from DigitString, which rounds twice: first to eighteen
// significant digits (nearest, ties to even), then, when fewer are asked
// for, at the last digit asked for by the next digit alone (halves away from
// zero). Worked examples, width 5 and 5 decimals:
//   0        -> "0.00000"          1/64   -> "0.01563"
//   -1/64    -> "-0.01563"         -1e-9  -> "-0.00000"
//   2^120    -> " 1.3E+0036"       largest Real6 -> " 1.7E+0038"
#pragma once

#include <cstdint>
#include <string>

#include "core/arithmetic/extended.h"

namespace lccalc {

// width is capped at 255; decimals below 0 count as 0, and above 216 as 216,
// so that the text never exceeds 255 characters. Blanks in front bring a
// shorter text up to the width. Infinities give "+Inf" or "-Inf", NaNs "Nan"
// (a NaN whose significand's top 32 bits read 0x80000000 counts as an
// infinity). Never raises for a finite value.
std::string FormatFixed(Extended x, int width, int decimals);

struct DecimalScaled {
    std::int32_t exponent;  // e
    Extended scaled;        // y, with 1 <= y < 16 and x about y * 10^e
};

// For x > 0: repeatedly takes k = floor(b * 19728 / 2^16), b the binary
// exponent of y (19728 / 2^16 is log10(2) cut to 16 fraction bits), and
// divides y by 10^k, until k is 0.
DecimalScaled DecimalExponent(Extended x);

// For 0 <= y < 16: position 0 the carry digit, then the 18 digits of
// round(y * 10^17), and zeros up to position n; when n < 18 the digits are
// rounded at position n by position n + 1 alone. Returns positions 0 to
// max(n, 18) (those past n are meaningless when n < 18).
// Requires 0 <= n <= kMaxDigitPosition (FormatFixed asks for 1 to 252),
// checked by an assertion in debug builds: rounding at a negative position
// would read before the digits.
inline constexpr int kMaxDigitPosition = 255;
std::string DigitString(Extended y, int n);

}  // namespace lccalc
