// The note on a coil-turns result whose search stopped at its first trial
// length: the coil needs a longer winding than the search tries, so the
// turns shown are only a lower bound.
#pragma once

#include <span>
#include <string>

#include "core/calculators/calculator_table.h"

namespace lccalc::cli {

// True when the calculator is coil-turns and its search, for texts that it
// answered with a result, stopped at its first trial length. False for any
// other calculator.
bool IsLowerBoundTurns(const Calculator& calculator, std::span<const std::u32string> texts);

}  // namespace lccalc::cli
