#include "core/calculators/calculator_answer.h"

#include <utility>

#include "core/calculators/calc_frame.h"

namespace lccalc {

namespace {

// Every language has a result text for each calculator ("result.<name>"),
// with the number's place in it.
consteval bool EachCalculatorHasItsResultText() {
    constexpr std::string_view kHead = "result.";
    for (const Calculator& calculator : kCalculators) {
        for (const Language& language : Languages()) {
            bool found = false;
            for (const NamedText& text : language.texts) {
                found =
                    found || (text.key.size() == kHead.size() + calculator.name.size() && text.key.starts_with(kHead) &&
                              text.key.ends_with(calculator.name) && text.text.find("%1") != std::string_view::npos);
            }
            if (!found) return false;
        }
    }
    return true;
}
static_assert(EachCalculatorHasItsResultText(),
              "languages/*.json need \"result.<calculator>\" with %1 for each calculator");

}  // namespace

CalculatorAnswer CalculatorAnswer::ofOutcome(const Calculator& calculator, CalcOutcome outcome) {
    CalculatorAnswer answer;
    if (outcome.isResult()) {
        answer.kind = Kind::Result;
        answer.result = std::move(outcome.text);
        answer.number = std::move(outcome.number);
        answer.calculator = &calculator;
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
        return CalculatorAnswer::ofOutcome(calculator, calculator.run(texts));
    } catch (const ArithmeticFault& fault) {
        return CalculatorAnswer::ofFault(fault);
    }
}

void AppendAnswerText(const CalculatorAnswer& answer, std::string& out, const Language& language) {
    switch (answer.kind) {
    case CalculatorAnswer::Kind::Result:
        // The calculator composed its text in the program's own language.
        if (&language == &DefaultLanguage() || answer.calculator == nullptr) {
            out += answer.result;
        } else {
            out += ResultText(language, answer.calculator->name, answer.number);
        }
        return;
    case CalculatorAnswer::Kind::Invalid: out += InvalidInputText(language); return;
    case CalculatorAnswer::Kind::Fault:
        out += answer.fault ? FaultMessage(*answer.fault) : std::string_view(answer.otherFault);
        out += '.';
        return;
    case CalculatorAnswer::Kind::WrongFieldCount:
        out += FillText(Text(language, "answer.wrongFieldCount"),
                        {answer.calculator->name, std::to_string(answer.calculator->fields.size()),
                         std::to_string(answer.fieldsGiven)});
        return;
    }
}

std::string AnswerText(const CalculatorAnswer& answer, const Language& language) {
    std::string text;
    AppendAnswerText(answer, text, language);
    return text;
}

}  // namespace lccalc
