// The three calculators of a resonant LC circuit. Each is a function of its
// field texts alone; an ArithmeticFault passes out unchanged.
//
//   InductanceCalc(f kHz, C pF)  -> "Значение индуктивности: <L> микрогенри"
//   CapacitanceCalc(f kHz, L µH) -> "Значение емкости: <C> нанофарад"
//   FrequencyCalc(C nF, L µH)    -> "Значение частоты: <f> килогерц"
//
// Capacitance goes in as picofarads to the inductance calculator, but as
// nanofarads to the frequency calculator and comes out of the capacitance
// calculator as nanofarads.
#pragma once

#include <string_view>

#include "core/calculators/calc_outcome.h"

namespace lccalc {

CalcOutcome InductanceCalc(std::u32string_view frequencyKHz, std::u32string_view capacitancePF);
CalcOutcome CapacitanceCalc(std::u32string_view frequencyKHz, std::u32string_view inductanceUH);
CalcOutcome FrequencyCalc(std::u32string_view capacitanceNF, std::u32string_view inductanceUH);

}  // namespace lccalc
