// What one press of a calculator's button comes to, and the one place where
// that becomes the text a user reads. The windows, lccalc-cli and the web
// page all run a calculator through RunCalculator and show AnswerText:
//
//   Result           the calculator's own text
//                    "Значение индуктивности: 253.30296 микрогенри"
//   Invalid          "Введено неверное значение !"
//   Fault            the fault's message and a full stop, added even after
//                    one: "Floating point overflow."
//   WrongFieldCount  "coil-turns takes 4 fields, got 1"
//
// A second language would change what the texts say here, never where they
// are composed.
#pragma once

#include <cstddef>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/arithmetic/arithmetic_fault.h"
#include "core/calculators/calc_outcome.h"
#include "core/calculators/calculator_table.h"

namespace lccalc {

struct CalculatorAnswer {
    enum class Kind { Result, Invalid, Fault, WrongFieldCount };

    Kind kind = Kind::Invalid;
    std::string result;                      // Result: the calculator's text
    std::optional<FaultKind> fault;          // Fault: the kind of an ArithmeticFault, for scripts (FaultKindName)
    std::string otherFault;                  // Fault: any other exception's what()
    const Calculator* calculator = nullptr;  // WrongFieldCount: the calculator asked for
    std::size_t fieldsGiven = 0;             // WrongFieldCount: the texts it was given

    static CalculatorAnswer ofOutcome(CalcOutcome outcome);
    // An ArithmeticFault keeps its kind (its message is its kind's); any
    // other exception is shown by its what().
    static CalculatorAnswer ofFault(const std::exception& fault);
    static CalculatorAnswer ofWrongFieldCount(const Calculator& calculator, std::size_t fieldsGiven);
};

// Runs the calculator on the texts, in its field order: a count of texts
// other than its fields' gives WrongFieldCount without running it, and an
// ArithmeticFault that leaves it becomes a Fault answer.
CalculatorAnswer RunCalculator(const Calculator& calculator, std::span<const std::u32string> texts);

// The text shown for the answer, appended to out (which keeps its capacity,
// so a loop over many answers allocates nothing once it is large enough).
void AppendAnswerText(const CalculatorAnswer& answer, std::string& out);
std::string AnswerText(const CalculatorAnswer& answer);

}  // namespace lccalc
