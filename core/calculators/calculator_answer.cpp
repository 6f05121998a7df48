#include "core/calculators/calculator_answer.h"

#include <utility>

namespace lccalc {

CalculatorAnswer CalculatorAnswer::ofOutcome(CalcOutcome outcome) {
    CalculatorAnswer answer;
    if (outcome.isResult()) {
        answer.kind = Kind::Result;
        answer.result = std::move(outcome.text);
    }
    return answer;
}

CalculatorAnswer CalculatorAnswer::ofFault(const std::exception& fault) {
    CalculatorAnswer answer;
    answer.kind = Kind::Fault;
    if (const auto* arithmetic = dynamic_cast<const ArithmeticFault*>(&fault)) {
        answer.fault = arithmetic->kind();
    } else {
        answer.otherFault = fault.what();
    }
    return answer;
}

CalculatorAnswer CalculatorAnswer::ofWrongFieldCount(const Calculator& calculator, std::size_t fieldsGiven) {
    CalculatorAnswer answer;
    answer.kind = Kind::WrongFieldCount;
    answer.calculator = &calculator;
    answer.fieldsGiven = fieldsGiven;
    return answer;
}

CalculatorAnswer RunCalculator(const Calculator& calculator, std::span<const std::u32string> texts) {
    if (texts.size() != calculator.fields.size()) return CalculatorAnswer::ofWrongFieldCount(calculator, texts.size());
    try {
        return CalculatorAnswer::ofOutcome(calculator.run(texts));
    } catch (const ArithmeticFault& fault) {
        return CalculatorAnswer::ofFault(fault);
    }
}

void AppendAnswerText(const CalculatorAnswer& answer, std::string& out) {
    switch (answer.kind) {
    case CalculatorAnswer::Kind::Result: out += answer.result; return;
    case CalculatorAnswer::Kind::Invalid: out += kInvalidInputMessage; return;
    case CalculatorAnswer::Kind::Fault:
        out += answer.fault ? FaultMessage(*answer.fault) : std::string_view(answer.otherFault);
        out += '.';
        return;
    case CalculatorAnswer::Kind::WrongFieldCount:
        out += answer.calculator->name;
        out += " takes ";
        out += std::to_string(answer.calculator->fields.size());
        out += " fields, got ";
        out += std::to_string(answer.fieldsGiven);
        return;
    }
}

std::string AnswerText(const CalculatorAnswer& answer) {
    std::string text;
    AppendAnswerText(answer, text);
    return text;
}

}  // namespace lccalc
