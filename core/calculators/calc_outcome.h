// What one calculator run hands back to its window: a Result with its text,
// or Invalid for input that is not accepted. Arithmetic faults are not
// outcomes; they leave the calculator as ArithmeticFault exceptions.
#pragma once

#include <string>
#include <string_view>

namespace lccalc {

// Shown by every window for an Invalid outcome (27 characters, with a blank
// before the exclamation mark).
inline constexpr std::string_view kInvalidInputMessage = "Введено неверное значение !";

struct CalcOutcome {
    enum class Kind { Result, Invalid };

    Kind kind = Kind::Invalid;
    std::string text;  // UTF-8, at most 70 characters; empty for Invalid

    static CalcOutcome result(std::string text) { return {Kind::Result, std::move(text)}; }
    static CalcOutcome invalid() { return {Kind::Invalid, {}}; }
    bool isResult() const { return kind == Kind::Result; }

    friend bool operator==(const CalcOutcome&, const CalcOutcome&) = default;
};

}  // namespace lccalc
