// The three calculators of a resonant LC circuit. Each is a function of its
// fields' stored values, each above 0 (the frame has checked them); an
// ArithmeticFault passes out unchanged.
//
//   InductanceCalc(f kHz, C pF)  -> L µH      InductanceCalc(1000, 100) -> 253.30296...
//   CapacitanceCalc(f kHz, L µH) -> C nF
//   FrequencyCalc(C nF, L µH)    -> f kHz
//
// Capacitance goes in as picofarads to the inductance calculator, but as
// nanofarads to the frequency calculator and comes out of the capacitance
// calculator as nanofarads.
#pragma once

#include "core/calculators/calc_outcome.h"

namespace lccalc {

CalcResult InductanceCalc(Real6 frequencyKHz, Real6 capacitancePF);
CalcResult CapacitanceCalc(Real6 frequencyKHz, Real6 inductanceUH);
CalcResult FrequencyCalc(Real6 capacitanceNF, Real6 inductanceUH);

}  // namespace lccalc
