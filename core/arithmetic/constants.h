// The constants of the calculations, each the extended value nearest to its
// decimal value (so the powers of ten up to 10^27 are exact). The values are
// generated from exact rational arithmetic by tools/gen_constants.py, and the
// tests derive every one of them again independently.
#pragma once

#include <array>

#include "core/arithmetic/extended.h"

namespace lccalc {

extern const Extended kPi;
extern const Extended kTwoPi;
extern const Extended kTenToMinus12;
extern const Extended kTenToMinus9;
extern const Extended kTenToMinus6;
extern const Extended kTenToMinus3;
extern const Extended kOneTenth;  // the turns search's length step
// 0.44, which the coil formula adds to the winding's length-to-diameter
// ratio l / D: the correction for the winding's ends, where the field
// spreads out, which makes a short coil's inductance smaller than the ratio
// alone would.
extern const Extended kCoilEndCorrection;

// The three tables of ScaleByPowerOfTen: 10^n for n = 0..31, 10^(32 j) for
// j = 1..15 and 10^(512 k) for k = 1..9 (entry 0 of the last two unused).
extern const std::array<Extended, 32> kPowersOfTen;
extern const std::array<Extended, 16> kPowersOfTenBy32;
extern const std::array<Extended, 10> kPowersOfTenBy512;

}  // namespace lccalc
