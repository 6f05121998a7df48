// One line of `lccalc-cli --batch`: the calculator's name and its field
// texts, TAB-separated, answered with one line (without its newline):
//   result<TAB>text | invalid | fault<TAB>Overflow|ZeroDivide|InvalidOperation
//   | error<TAB>reason
#pragma once

#include <string>
#include <string_view>

namespace lccalc::cli {

std::string AnswerBatchLine(std::string_view line);

}  // namespace lccalc::cli
