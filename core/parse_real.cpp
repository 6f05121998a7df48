#include "core/parse_real.h"

#include "core/power_of_ten.h"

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

bool MayEnd(State s) {
    return s == State::IntegerDigits || s == State::FractionDigits || s == State::ExponentDigits;
}

}  // namespace

ParsedReal ParseReal(std::u32string_view text) {
    const Extended ten = Extended::fromInt(10);
    Extended mantissa;  // N
    bool negative = false;
    bool exponentNegative = false;
    std::int64_t fractionDigits = 0;  // F
    std::int64_t exponent = 0;        // X, held at the ceiling
    State state = State::Blanks;

    const auto addMantissaDigit = [&](char32_t c) {
        mantissa = mantissa * ten + Extended::fromInt(DigitValue(c));
    };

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
        if (!accepted) return {mantissa, i + 1};
    }
    if (!MayEnd(state)) return {mantissa, text.size() + 1};

    const std::int64_t scale = (exponentNegative ? -exponent : exponent) - fractionDigits;
    const Extended value = ScaleByPowerOfTen(mantissa, scale);
    return {negative ? -value : value, 0};
}

}  // namespace lccalc
