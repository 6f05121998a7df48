// The five calculators once more, written for the benchmark only: the same
// steps from the field texts to the result text (parsing digit by digit,
// scaling by the power-of-ten tables, the 6-byte stores, the formulas and the
// formatting), but with the processor's own long double arithmetic in place
// of the core's software extended type. Where long double is the x87 80-bit
// format this is the hardware doing the core's work, and the benchmark runs
// both side by side for the ratio.
//
// Not a second implementation to trust, but a checked one:
// hardware_calculators_test.cpp holds its answers equal to the core's on
// every line of tests/vectors/reference_vectors.tsv. Its faults are not checked
// operation by operation as the core's are: a value beyond the 6-byte range
// or an infinity at a store throws std::overflow_error, a NaN at a store
// (from an invalid operation) std::domain_error.
#pragma once

#include <string>
#include <string_view>

namespace lccalc::bench {

// The result text, or "" for input that is not accepted.
std::string HardwareInductance(std::u32string_view frequencyKHz, std::u32string_view capacitancePF);
std::string HardwareCapacitance(std::u32string_view frequencyKHz, std::u32string_view inductanceUH);
std::string HardwareFrequency(std::u32string_view capacitanceNF, std::u32string_view inductanceUH);
std::string HardwareCoilTurns(std::u32string_view inductanceUH, std::u32string_view windingDiameterMM,
                              std::u32string_view wireDiameterMM, std::u32string_view pitchMM);
// The turns search as its steps are written, every intermediate stored in
// six bytes and loaded again: no table of lengths, D * 0.001 every step.
// The core takes the shortcuts of HardwareCoilTurns; this shows what they
// are worth.
std::string HardwareCoilTurnsEveryStore(std::u32string_view inductanceUH, std::u32string_view windingDiameterMM,
                                        std::u32string_view wireDiameterMM, std::u32string_view pitchMM);
std::string HardwareCoilInductance(std::u32string_view lengthMM, std::u32string_view diameterMM,
                                   std::u32string_view turns);

}  // namespace lccalc::bench
