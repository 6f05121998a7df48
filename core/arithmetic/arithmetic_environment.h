// The start-up step that puts the arithmetic environment in force.
//
// Precision (64-bit significand), rounding (nearest, ties to even) and the
// faults (overflow, division by zero, invalid operation; never underflow or
// inexact) are properties of Extended itself, computed in software: there is
// no control word or global flag for another library to change. The step
// stays an explicit call at the program's entry so that the order of
// start-up reads as designed; it costs nothing.
#pragma once

namespace lccalc {

void EstablishArithmeticEnvironment() noexcept;

}  // namespace lccalc
