#include "cli/batch_line.h"

#include <vector>

#include "cli/calculator_table.h"
#include "core/arithmetic_fault.h"
#include "core/utf8_text.h"

namespace lccalc::cli {

namespace {

std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t tab = line.find('\t');
        parts.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) return parts;
        line.remove_prefix(tab + 1);
    }
}

}  // namespace

std::string AnswerBatchLine(std::string_view line) {
    const std::vector<std::string_view> parts = SplitTabs(line);
    const CalculatorInfo* calculator = FindCalculator(parts[0]);
    if (calculator == nullptr) return "error\tunknown calculator";
    if (parts.size() - 1 != calculator->fields.size()) {
        return "error\t" + std::string(calculator->name) + " takes " + std::to_string(calculator->fields.size()) +
               " fields, got " + std::to_string(parts.size() - 1);
    }
    std::vector<std::u32string> texts;
    texts.reserve(parts.size() - 1);
    for (std::size_t i = 1; i < parts.size(); ++i) texts.push_back(DecodeUtf8Lenient(parts[i]));
    try {
        const CalcOutcome outcome = calculator->run(texts);
        return outcome.isResult() ? "result\t" + outcome.text : "invalid";
    } catch (const ArithmeticFault& fault) {
        return "fault\t" + std::string(FaultKindName(fault.kind()));
    }
}

}  // namespace lccalc::cli
