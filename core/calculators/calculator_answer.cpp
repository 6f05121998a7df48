#include "core/calculators/calculator_answer.h"

#include <array>

#include "core/calculators/calc_frame.h"

namespace lccalc {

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
    CalculatorAnswer answer;
    answer.calculator = &calculator;
    std::array<Real6, kMostFields> values;
    const std::span<Real6> held(values.data(), texts.size());
    try {
        answer.refused = ReadFields(calculator.fields, texts, held);
        if (answer.refused) {
            const bool tooLarge = answer.refused->reason == Refusal::TooLarge;
            answer.kind = tooLarge ? CalculatorAnswer::Kind::Fault : CalculatorAnswer::Kind::Invalid;
            if (tooLarge) answer.fault = FaultKind::Overflow;
            return answer;
        }
        answer.result = calculator.compute(held);
        answer.kind = CalculatorAnswer::Kind::Result;
    } catch (const ArithmeticFault& fault) {
        answer.kind = CalculatorAnswer::Kind::Fault;
        answer.fault = fault.kind();
    }
    return answer;
}

}  // namespace lccalc
