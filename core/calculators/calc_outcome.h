// What one calculator run hands back to its window: a Result with its text,
// or Invalid for input that is not accepted. Arithmetic faults are not
// outcomes; they leave the calculator as ArithmeticFault exceptions.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace lccalc {

struct CalcOutcome {
    enum class Kind { Result, Invalid };

    Kind kind = Kind::Invalid;
    std::string text;    // in the program's own language, UTF-8, at most 70 characters; empty for Invalid
    std::string number;  // the result's digits, whole, from which a text in any language is made

    static CalcOutcome result(std::string text, std::string number) {
        return {Kind::Result, std::move(text), std::move(number)};
    }
    static CalcOutcome invalid() { return {Kind::Invalid, {}, {}}; }
    bool isResult() const { return kind == Kind::Result; }

    friend bool operator==(const CalcOutcome&, const CalcOutcome&) = default;
};

}  // namespace lccalc
