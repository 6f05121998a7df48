#include "cli/result_values.h"

#include <algorithm>

#include "answer_text/answer_text.h"

namespace lccalc::cli {

namespace {

// The padding blanks in front of the exponent form are the text's, not the
// number's.
void AppendNumberColumn(std::string_view number, std::string& out) {
    out += '\t';
    out += number.substr(std::min(number.find_first_not_of(' '), number.size()));
}

}  // namespace

void AppendResultValues(const CalculatorAnswer& answer, std::string_view number, std::string& out) {
    if (!answer.isResult()) return;
    AppendNumberColumn(number, out);
    out += '\t';
    out += UnitSymbol(answer.calculator->result);
    if (const auto& search = answer.result.search) {
        AppendNumberColumn(ResultNumber(search->windingLength), out);
        out += search->lowerBound ? "\tlower-bound" : "\tfound";
    }
}

}  // namespace lccalc::cli
