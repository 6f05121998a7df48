// The single-layer coil calculators, on the formula
//   L = D * N^2 * 0.001 / (l / D + 0.44)
// with L in microhenries, the winding diameter D and length l in
// millimetres, and N turns.
#pragma once

#include <string_view>

#include "core/arithmetic/real6.h"
#include "core/calculators/calc_outcome.h"

namespace lccalc {

// Turns for inductance L (µH) on a winding of length l and diameter D (mm):
// sqrt((l / D + 0.44) * L / (D * 0.001)), stored. InvalidOperation when the
// radicand is negative, Overflow when the turns do not fit a Real6.
Real6 CoilTurns(Real6 inductanceUH, Real6 lengthMM, Real6 diameterMM);

// The search of CoilTurnsCalc on stored values, all above zero: from a
// 300 mm winding down in 0.1 mm steps (at most 3000), the stored turns
// (CoilTurns) of the first length that the turns themselves fill at the
// effective pitch, stored. Raises what CoilTurns raises for a step it
// reaches, Overflow when the filled length does not fit a Real6.
Real6 CoilTurnsSearch(Real6 inductanceUH, Real6 diameterMM, Real6 effectivePitchMM);

// Whether the search of CoilTurnsCalc, on its stored inputs (the pitch
// raised to the wire diameter as there), stopped at its first trial length,
// 299.9 mm, because the turns for it already fill it: the winding would have
// to be longer than the search reaches, so its turns are only a lower bound.
// Runs the search again and raises what it raises.
bool CoilTurnsSearchIsLowerBound(Real6 inductanceUH, Real6 windingDiameterMM, Real6 wireDiameterMM, Real6 pitchMM);

// The number of turns for a wanted inductance: searches from a 300 mm
// winding down in 0.1 mm steps (at most 3000) for the first length that the
// turns themselves fill at the effective pitch (the pitch, but at least the
// wire diameter). -> "Количество витков катушки: <N>"
CalcOutcome CoilTurnsCalc(std::u32string_view inductanceUH, std::u32string_view windingDiameterMM,
                          std::u32string_view wireDiameterMM, std::u32string_view pitchMM);

// -> "Индуктивность катушки: <L> микрогенри"
CalcOutcome CoilInductanceCalc(std::u32string_view lengthMM, std::u32string_view diameterMM, std::u32string_view turns);

}  // namespace lccalc
