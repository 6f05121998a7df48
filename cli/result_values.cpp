#include "cli/result_values.h"

#include "answer_text/answer_text.h"

namespace lccalc::cli {

namespace {

void AppendNumberColumn(Real6 value, std::string& out) {
    const std::string number = ResultNumber(value);
    out += '\t';
    out += std::string_view(number).substr(number.find_first_not_of(' '));
}

}  // namespace

void AppendResultValues(const CalculatorAnswer& answer, std::string& out) {
    if (!answer.isResult()) return;
    AppendNumberColumn(answer.result.value, out);
    out += '\t';
    out += UnitSymbol(answer.calculator->result);
    if (const auto& search = answer.result.search) {
        AppendNumberColumn(search->windingLength, out);
        out += search->lowerBound ? "\tlower-bound" : "\tfound";
    }
}

}  // namespace lccalc::cli
