// ScaleByPowerOfTen: v * 10^n computed in one fixed way from three tables,
// so that parsing and formatting round exactly the same on every run.
#pragma once

#include <cstdint>

#include "core/arithmetic/extended.h"

namespace lccalc {

// Scale limit: from 10^5120 on the tables stop, and the result is +inf (for
// n >= 5120, without a fault; the store that follows faults) or 0 (for
// n <= -5120).
inline constexpr std::int64_t kScaleLimit = 5120;

// Requires v >= 0 (+0, -0 or positive; the callers scale magnitudes),
// checked by an assertion in debug builds. For 0 < |n| < 5120 the value is multiplied
// (n > 0) or divided (n < 0) by 10^(|n| mod 32), then by 10^(32 j) with
// j = (|n| div 32) mod 16 when j != 0, then by 10^(512 k) with
// k = |n| div 512 when k != 0; each step rounds to extended precision.
// A product beyond the extended range raises ArithmeticFault(Overflow);
// quotients below it underflow quietly.
//   ScaleByPowerOfTen(125, -1) == 12.5;  ScaleByPowerOfTen(1, 5120) == +inf
Extended ScaleByPowerOfTen(Extended v, std::int64_t n);

}  // namespace lccalc
