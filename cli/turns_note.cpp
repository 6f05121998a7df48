#include "cli/turns_note.h"

#include "core/calculators/calc_frame.h"
#include "core/calculators/coil.h"

namespace lccalc::cli {

bool IsLowerBoundTurns(const Calculator& calculator, std::span<const std::u32string> texts) {
    if (calculator.name != "coil-turns" || texts.size() != 4) return false;
    // The texts gave a result, so each parses and is held as the calculator
    // held it.
    return CoilTurnsSearchIsLowerBound(ParseAndStore(texts[0]).value, ParseAndStore(texts[1]).value,
                                       ParseAndStore(texts[2]).value, ParseAndStore(texts[3]).value);
}

}  // namespace lccalc::cli
