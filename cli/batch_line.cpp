#include "cli/batch_line.h"

#include <algorithm>
#include <cassert>
#include <span>

#include "cli/utf8_text.h"
#include "core/calculators/calculator_answer.h"
#include "core/calculators/calculator_table.h"

namespace lccalc::cli {

void BatchAnswerer::Answer(std::string_view line, std::string& out) {
    const std::size_t firstTab = line.find('\t');
    const Calculator* calculator = FindCalculator(line.substr(0, firstTab));
    if (calculator == nullptr) {
        out += "error\tunknown calculator";
        return;
    }
    const auto fieldCount = static_cast<std::size_t>(std::count(line.begin(), line.end(), '\t'));
    if (fieldCount != calculator->fields.size()) {
        out += "error\t";
        AppendAnswerText(CalculatorAnswer::ofWrongFieldCount(*calculator, fieldCount), out);
        return;
    }
    // Here every field has its tab, and texts_ has room for the most fields
    // any calculator takes.
    assert(fieldCount <= texts_.size());
    std::string_view rest = line.substr(firstTab + 1);
    for (std::size_t i = 0; i < fieldCount; ++i) {
        const std::size_t tab = rest.find('\t');
        DecodeUtf8Lenient(rest.substr(0, tab), texts_[i]);
        rest.remove_prefix(tab == std::string_view::npos ? rest.size() : tab + 1);
    }
    const CalculatorAnswer answer =
        RunCalculator(*calculator, std::span<const std::u32string>(texts_.data(), fieldCount));
    switch (answer.kind) {
    case CalculatorAnswer::Kind::Result:
        out += "result\t";
        AppendAnswerText(answer, out);
        return;
    case CalculatorAnswer::Kind::Invalid: out += "invalid"; return;
    case CalculatorAnswer::Kind::Fault:
        out += "fault\t";
        out += FaultKindName(*answer.fault);
        return;
    case CalculatorAnswer::Kind::WrongFieldCount: break;  // counted above
    }
}

std::string AnswerBatchLine(std::string_view line) {
    BatchAnswerer answerer;
    std::string answer;
    answerer.Answer(line, answer);
    return answer;
}

}  // namespace lccalc::cli
