// What one press of a calculator's button comes to, and the one place where
// that becomes the text a user reads. The windows, lccalc-cli and the web
// page all run a calculator through RunCalculator and show AnswerText:
//
//   Result           the calculator's result text
//                    "Значение индуктивности: 253.30296 микрогенри"
//                    "Inductance: 253.30296 µH" (English)
//   Invalid          "Введено неверное значение !"
//   Fault            the fault's message and a full stop, added even after
//                    one: "Floating point overflow." (in every language)
//   WrongFieldCount  "coil-turns takes 4 fields, got 1"
//
// The words are the language's (languages/*.json), the program's own
// language unless another is asked for; the digits are the same in all.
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
#include "languages/language_texts.h"

namespace lccalc {

struct CalculatorAnswer {
    enum class Kind { Result, Invalid, Fault, WrongFieldCount };

    Kind kind = Kind::Invalid;
    std::string result;                      // Result: the calculator's text, in the program's own language
    std::string number;                      // Result: its digits, for a text in another language
    std::optional<FaultKind> fault;          // Fault: the kind of an ArithmeticFault, for scripts (FaultKindName)
    std::string otherFault;                  // Fault: any other exception's what()
    const Calculator* calculator = nullptr;  // Result and WrongFieldCount: the calculator asked for
    std::size_t fieldsGiven = 0;             // WrongFieldCount: the texts it was given

    static CalculatorAnswer ofOutcome(const Calculator& calculator, CalcOutcome outcome);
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
void AppendAnswerText(const CalculatorAnswer& answer, std::string& out, const Language& language = DefaultLanguage());
std::string AnswerText(const CalculatorAnswer& answer, const Language& language = DefaultLanguage());

// The text an Invalid answer shows: "Введено неверное значение !".
inline std::string_view InvalidInputText(const Language& language = DefaultLanguage()) {
    return Text(language, "answer.invalid");
}

}  // namespace lccalc
