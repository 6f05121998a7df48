#include "cli/batch_line.h"

#include <algorithm>
#include <cassert>
#include <span>

#include "cli/utf8_text.h"
#include "core/arithmetic/arithmetic_fault.h"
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
        out += calculator->name;
        out += " takes " + std::to_string(calculator->fields.size()) + " fields, got " + std::to_string(fieldCount);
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
    try {
        const CalcOutcome outcome = calculator->run(std::span<const std::u32string>(texts_.data(), fieldCount));
        if (outcome.isResult()) {
            out += "result\t";
            out += outcome.text;
        } else {
            out += "invalid";
        }
    } catch (const ArithmeticFault& fault) {
        out += "fault\t";
        out += FaultKindName(fault.kind());
    }
}

std::string AnswerBatchLine(std::string_view line) {
    BatchAnswerer answerer;
    std::string answer;
    answerer.Answer(line, answer);
    return answer;
}

}  // namespace lccalc::cli
