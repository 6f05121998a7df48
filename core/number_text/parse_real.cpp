#include "core/number_text/parse_real.h"

#include "core/number_text/power_of_ten.h"

namespace lccalc {

namespace {

// Exponent digits are summed until the sum reaches this bound, and then no
// more (so it stays below 10^18 and never overflows). Past it no text can
// bring X - F back inside the scale limit, since F is at most the length of
// a text held in memory.
constexpr std::int64_t kExponentCeiling = 100'000'000'000'000'000;

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
int DigitValue(char32_t c) { return static_cast<int>(c - U'0'); }

// The states follow the accepted grammar. Each names what has just been
// read, and so which characters may come next and whether the text may end.
enum class State {
    Blanks,          // leading blanks (or nothing yet): must not end
    Sign,            // after "+" or "-": must not end
    IntegerDigits,   // digits before any point: may end
    Point,           // right after ".": must not end
    FractionDigits,  // digits after the point: may end
    ExponentMark,    // after "E" or "e": must not end
    ExponentSign,    // after the exponent's sign: must not end
    ExponentDigits,  // may end
};

bool MayEnd(State s) { return s == State::IntegerDigits || s == State::FractionDigits || s == State::ExponentDigits; }

}  // namespace

ParsedReal ParseReal(std::u32string_view text) {
    constexpr Extended ten = Extended::fromInt(10);
    // N: exact in 64-bit integer arithmetic as long as it fits, since every
    // integer below 2^64 is an extended value and so every N * 10 + digit
    // below it is exact; then in extended arithmetic, rounding each step.
    std::uint64_t integerMantissa = 0;
    bool mantissaIsInteger = true;
    Extended mantissa;
    bool negative = false;
    bool exponentNegative = false;
    std::int64_t fractionDigits = 0;  // F
    std::int64_t exponent = 0;        // X, held at the ceiling
    State state = State::Blanks;

    constexpr std::uint64_t kIntegerLimit = (~std::uint64_t{0} - 9) / 10;
    const auto addMantissaDigit = [&](char32_t c) {
        if (mantissaIsInteger && integerMantissa <= kIntegerLimit) {
            integerMantissa = integerMantissa * 10 + static_cast<std::uint64_t>(DigitValue(c));
            return;
        }
        if (mantissaIsInteger) {
            mantissa = Extended::fromUnsigned(integerMantissa);
            mantissaIsInteger = false;
        }
        mantissa = mantissa * ten + Extended::fromInt(DigitValue(c));
    };
    const auto currentMantissa = [&] { return mantissaIsInteger ? Extended::fromUnsigned(integerMantissa) : mantissa; };

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        const bool isExponentMark = c == U'E' || c == U'e';
        const bool isSign = c == U'+' || c == U'-';
        bool accepted = true;
        switch (state) {
        case State::Blanks:
            if (c == U' ') break;
            if (isSign) {
                negative = c == U'-';
                state = State::Sign;
                break;
            }
            [[fallthrough]];
        case State::Sign:
            if (IsDigit(c)) {
                addMantissaDigit(c);
                state = State::IntegerDigits;
            } else if (c == U'.') {
                state = State::Point;
            } else if (isExponentMark) {
                state = State::ExponentMark;
            } else {
                accepted = false;
            }
            break;
        case State::IntegerDigits:
            if (IsDigit(c)) {
                addMantissaDigit(c);
            } else if (c == U'.') {
                state = State::Point;
            } else if (isExponentMark) {
                state = State::ExponentMark;
            } else {
                accepted = false;
            }
            break;
        case State::Point:
        case State::FractionDigits:
            if (IsDigit(c)) {
                addMantissaDigit(c);
                ++fractionDigits;
                state = State::FractionDigits;
            } else if (isExponentMark) {
                state = State::ExponentMark;
            } else {
                accepted = false;
            }
            break;
        case State::ExponentMark:
            if (isSign) {
                exponentNegative = c == U'-';
                state = State::ExponentSign;
                break;
            }
            [[fallthrough]];
        case State::ExponentSign:
        case State::ExponentDigits:
            if (IsDigit(c)) {
                if (exponent < kExponentCeiling) exponent = exponent * 10 + DigitValue(c);
                state = State::ExponentDigits;
            } else {
                accepted = false;
            }
            break;
        }
        if (!accepted) return {currentMantissa(), i + 1};
    }
    if (!MayEnd(state)) return {currentMantissa(), text.size() + 1};

    const std::int64_t scale = (exponentNegative ? -exponent : exponent) - fractionDigits;
    const Extended value = ScaleByPowerOfTen(currentMantissa(), scale);
    return {negative ? -value : value, 0};
}

}  // namespace lccalc
