// One line of `lccalc-cli --batch`: the calculator's name and its field
// texts, TAB-separated, answered with one line (without its newline):
//   result<TAB>text | invalid | fault<TAB>Overflow|ZeroDivide|InvalidOperation
//   | error<TAB>reason
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/calculators/calculator_table.h"

namespace lccalc::cli {

// Answers line after line with the same buffers: once they have grown to
// the longest fields, answering a line allocates nothing here (the
// calculators make their result texts).
class BatchAnswerer {
public:
    // Appends the answer to `line` to `out`.
    void Answer(std::string_view line, std::string& out);

private:
    std::array<std::u32string, kMostFields> texts_;
};

std::string AnswerBatchLine(std::string_view line);

}  // namespace lccalc::cli
