// What one press of a calculator's button comes to, as values and reasons:
// the windows, lccalc-cli and the web page all run a calculator through
// RunCalculator, and put it into words in one place (answer_text/):
//
//   Result           the stored result, and for coil-turns where the
//                    search ended
//   Invalid          the field refused and why
//   Fault            the fault's kind, and the field too large to hold when
//                    that was it
//   WrongFieldCount  the texts given, for a calculator that takes others
#pragma once

#include <cstddef>
#include <exception>
#include <optional>
#include <span>
#include <string>

#include "core/arithmetic/arithmetic_fault.h"
#include "core/calculators/calc_outcome.h"
#include "core/calculators/calculator_table.h"

namespace lccalc {

struct CalculatorAnswer {
    enum class Kind { Result, Invalid, Fault, WrongFieldCount };

    Kind kind = Kind::Invalid;
    const Calculator* calculator = nullptr;  // the calculator asked for; nullptr for a fault from elsewhere
    CalcResult result;                       // Result
    std::optional<RefusedField> refused;     // Invalid; Fault, when a field was too large to hold
    std::optional<FaultKind> fault;          // Fault: the kind of an ArithmeticFault
    std::string otherFault;                  // Fault: any other exception's what()
    std::size_t fieldsGiven = 0;             // WrongFieldCount: the texts it was given

    bool isResult() const { return kind == Kind::Result; }

    // An ArithmeticFault keeps its kind (its message is its kind's); any
    // other exception is shown by its what().
    static CalculatorAnswer ofFault(const std::exception& fault);
    static CalculatorAnswer ofWrongFieldCount(const Calculator& calculator, std::size_t fieldsGiven);
};

// Runs the calculator on the texts, in its field order: a count of texts
// other than its fields' gives WrongFieldCount without running it; a field
// that does not keep its rule gives Invalid, and one too large to hold a
// Fault (Overflow), both naming the field; an ArithmeticFault that leaves
// the calculation becomes a Fault answer.
CalculatorAnswer RunCalculator(const Calculator& calculator, std::span<const std::u32string> texts);

}  // namespace lccalc
