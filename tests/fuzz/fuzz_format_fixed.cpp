// FormatFixed on any ten-byte extended pattern, with any width and decimals.
//
// Input: ten bytes of the pattern (sign and exponent, then the significand,
// little-endian), then width and decimals as 16-bit signed integers.
//
// Checks: no fault, at most 255 characters, the same text twice, the
// padding, the shape of the text, non-finite and non-canonical patterns
// written as what they stand for, and the round trip: the text read back
// by ParseReal lies within one unit of its last significant digit.
//
// The last significant digit. DigitString yields eighteen significant
// digits (nineteen with a carry digit) and only zeros after them, so the
// last significant printed digit is the last decimal when fewer digits are
// shown, and otherwise the eighteenth digit after the carry position, of
// place value 10^(e - 17) for the decimal exponent e (e = 0 below 10). The
// check first requires every printed digit after it to be "0", then reads
// back the significant digits alone, as digits with an exponent, so that the
// comparison measures the printed digits and not how ParseReal rounds a long
// run of zeros. Besides one unit (at most half a unit from each rounding of
// DigitString) it allows the few extended roundings on both sides: at most
// five while scaling and multiplying in FormatFixed and one while scaling
// back in ParseReal, each half an ulp, 2^-64 of the value at most; the check
// allows 8 such, 2^-61 of the value. That slack is smaller than half a unit
// of the last significant digit for every value with its first digit below
// 8, so a digit that is wrong by more than one unit is always caught. The
// exponent form, from 2^120 up, scales by the larger table entries (up to
// six roundings on each side); there the check allows 2^-60 of the value.
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/arithmetic/arithmetic_fault.h"
#include "core/number_text/format_fixed.h"
#include "core/number_text/parse_real.h"
#include "core/number_text/power_of_ten.h"
#include "fuzz_support.h"

namespace lccalc::fuzz {
namespace {

constexpr int kMaxText = 255;

std::string Format(Extended x, int width, int decimals, const std::string& what) {
    try {
        return FormatFixed(x, width, decimals);
    } catch (const ArithmeticFault& f) {
        Broken("FormatFixed raises nothing", what + " raised " + std::string(FaultKindName(f.kind())));
    }
}

bool AllDigits(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The value of an unnormal or pseudo-denormal pattern as an ordinary
// extended value: the same significand at the same scale.
Extended Canonical(Extended x) {
    const std::uint16_t sign = x.signExponent() & 0x8000;
    std::uint64_t significand = x.significand();
    int exponentField = x.exponentField() == 0 ? 1 : x.exponentField();
    if (significand == 0) return Extended::fromBits(sign, 0);
    while ((significand & Extended::kIntegerBit) == 0 && exponentField > 1) {
        significand <<= 1;
        --exponentField;
    }
    if ((significand & Extended::kIntegerBit) == 0) exponentField = 0;  // subnormal
    return Extended::fromBits(static_cast<std::uint16_t>(sign | exponentField), significand);
}

// |read - x| <= unit + slack, each difference taken in extended precision.
bool WithinUnit(Extended read, Extended x, Extended unit, Extended slack) { return (read - x).abs() <= unit + slack; }

void CheckFixedForm(Extended x, const std::string& body, int q, const std::string& what) {
    const bool negative = x.signBit();
    std::string_view rest = body;
    FUZZ_CHECK(negative == (!rest.empty() && rest.front() == '-'), what);
    if (negative) rest.remove_prefix(1);
    const std::size_t point = rest.find('.');
    const std::string_view integer = rest.substr(0, point);
    const std::string_view decimals = point == std::string_view::npos ? std::string_view{} : rest.substr(point + 1);
    FUZZ_CHECK(!integer.empty() && AllDigits(integer) && AllDigits(decimals), what);
    FUZZ_CHECK(q == 0 ? point == std::string_view::npos : decimals.size() == static_cast<std::size_t>(q), what);
    FUZZ_CHECK(integer == "0" || integer.front() != '0', what);

    const Extended a = x.abs();
    int e = 0;
    if (!(a < Extended::fromInt(10))) {
        const DecimalScaled scaled = DecimalExponent(a);
        FUZZ_CHECK(!(scaled.scaled < Extended::fromInt(1)) && scaled.scaled < Extended::fromInt(16), what);
        e = scaled.exponent;
    }
    FUZZ_CHECK(e <= 35, what + ", decimal exponent " + std::to_string(e));
    // Position i of the digit string has place value 10^(e + 1 - i); with a
    // carry digit the text starts at position 0, otherwise at position 1.
    const bool carry = integer.size() == static_cast<std::size_t>(e) + 2;
    FUZZ_CHECK(carry || integer.size() == static_cast<std::size_t>(e) + 1,
               what + ", decimal exponent " + std::to_string(e));
    const std::string digits = std::string(integer) + std::string(decimals);
    const int n = e + 1 + q;
    const int last = std::min(n, 18);  // the last significant position
    const std::size_t significant = static_cast<std::size_t>(last) + (carry ? 1 : 0);
    FUZZ_CHECK(significant <= digits.size(), what);
    FUZZ_CHECK(digits.find_first_not_of('0', significant) == std::string::npos,
               what + ": a digit after the eighteenth is not 0");

    const int unitExponent = e + 1 - last;
    std::u32string readBack = negative ? U"-" : U"";
    for (std::size_t i = 0; i < significant; ++i) readBack += static_cast<char32_t>(digits[i]);
    for (const char c : "E" + std::to_string(unitExponent)) readBack += static_cast<char32_t>(c);
    ParsedReal parsed;
    try {
        parsed = ParseReal(readBack);
    } catch (const ArithmeticFault&) {
        Broken("the significant digits read back", what);
    }
    const std::string about = what + ", read back as \"" + Printable(readBack) + "\" = " + BitsText(parsed.value);
    FUZZ_CHECK(parsed.errorPosition == 0, about);
    const Extended unit = ScaleByPowerOfTen(Extended::fromInt(1), unitExponent);
    FUZZ_CHECK(WithinUnit(parsed.value, x, unit, a * Pow2(-61)), about);
}

void CheckExponentForm(Extended x, const std::string& text, int w, const std::string& what) {
    // A blank or "-", a digit, ".", m - 1 digits, "E", a sign, four digits.
    const int m = std::clamp(w - 8, 2, 18);
    const std::size_t length = static_cast<std::size_t>(m) + 8;
    FUZZ_CHECK(text.size() >= length, what);
    const std::string form = text.substr(text.size() - length);
    FUZZ_CHECK(form[0] == (x.signBit() ? '-' : ' '), what);
    // Blanks in front only to make up the width.
    FUZZ_CHECK(text.size() == length ||
                   (text.size() == static_cast<std::size_t>(w) && text.find_first_not_of(' ') >= text.size() - length),
               what);
    const std::string_view f = form;
    FUZZ_CHECK(AllDigits(f.substr(1, 1)) && f[2] == '.' && AllDigits(f.substr(3, static_cast<std::size_t>(m) - 1)),
               what);
    const std::string_view exponentPart = f.substr(static_cast<std::size_t>(m) + 2);
    FUZZ_CHECK(exponentPart.size() == 6 && exponentPart[0] == 'E' && exponentPart[1] == '+' &&
                   AllDigits(exponentPart.substr(2)),
               what);
    FUZZ_CHECK(f[1] != '0', what);
    const int exponent = std::stoi(std::string(exponentPart.substr(2)));
    FUZZ_CHECK(exponent >= 36 && exponent <= 4932, what);

    std::u32string readBack;
    for (const char c : form) readBack += static_cast<char32_t>(c);
    ParsedReal parsed;
    try {
        parsed = ParseReal(readBack);
    } catch (const ArithmeticFault& fault) {
        // Only a value rounded up past the largest extended value.
        FUZZ_CHECK(fault.kind() == FaultKind::Overflow && exponent == 4932, what);
        return;
    }
    const std::string about = what + ", read back as " + BitsText(parsed.value);
    FUZZ_CHECK(parsed.errorPosition == 0, about);
    const Extended unit = ScaleByPowerOfTen(Extended::fromInt(1), exponent - (m - 1));
    FUZZ_CHECK(WithinUnit(parsed.value, x, unit, x.abs() * Pow2(-60)), about);
}

void Check(Extended x, int width, int decimals) {
    const std::string what =
        "FormatFixed(" + BitsText(x) + ", " + std::to_string(width) + ", " + std::to_string(decimals) + ")";
    const std::string text = Format(x, width, decimals, what);
    const std::string shown = what + " = \"" + text + "\"";
    FUZZ_CHECK(text == Format(x, width, decimals, what), shown);
    FUZZ_CHECK(text.size() <= static_cast<std::size_t>(kMaxText), shown);
    const int w = std::min(width, kMaxText);
    if (w > 0) FUZZ_CHECK(text.size() >= static_cast<std::size_t>(w), shown);
    const std::size_t start = text.find_first_not_of(' ');
    FUZZ_CHECK(start != std::string::npos, shown);
    const std::string body = text.substr(start);
    // Blanks in front only to make up the width (the exponent form has one
    // of its own, checked below).
    const bool padded = start > 0 && text.size() == static_cast<std::size_t>(w);

    if (x.exponentField() == Extended::kMaxExponentField) {
        const bool infinite = (x.significand() >> 32) == 0x80000000u;
        FUZZ_CHECK(body == (infinite ? (x.signBit() ? "-Inf" : "+Inf") : "Nan"), shown);
        FUZZ_CHECK(start == 0 || padded, shown);
        return;
    }
    if (!x.isSupported() || (x.exponentField() == 0 && (x.significand() & Extended::kIntegerBit) != 0)) {
        // Unnormals and pseudo-denormals: written as the value they stand for.
        const Extended same = Canonical(x);
        FUZZ_CHECK(text == Format(same, width, decimals, what), shown + ", canonical " + BitsText(same));
        return;
    }
    const int q = std::clamp(decimals, 0, 216);
    if (x.abs() < Pow2(120)) {
        FUZZ_CHECK(start == 0 || padded, shown);
        FUZZ_CHECK(body.find(' ') == std::string::npos, shown);
        CheckFixedForm(x, body, q, shown);
    } else {
        CheckExponentForm(x, text, w, shown);
    }
}

// DigitString over its whole stated range of positions, 0 to
// kMaxDigitPosition (FormatFixed itself asks for 1 to 252), on y in [1, 16)
// made from the pattern's significand: the assertion on n is reached from
// both ends, and the digits keep their shape.
void CheckDigitString(Extended x, int position) {
    const int n = position % (kMaxDigitPosition + 1);
    const Extended y = Extended::fromBits(static_cast<std::uint16_t>(0x3FFF + (x.signExponent() & 3)),
                                          x.significand() | Extended::kIntegerBit);
    const std::string what = "DigitString(" + BitsText(y) + ", " + std::to_string(n) + ")";
    const std::string d = DigitString(y, n);
    FUZZ_CHECK(d.size() == static_cast<std::size_t>(std::max(n, 18)) + 1, what);
    FUZZ_CHECK(AllDigits(d), what + " = " + d);
    if (n > 18) FUZZ_CHECK(d.find_first_not_of('0', 19) == std::string::npos, what + " = " + d);
}

}  // namespace
}  // namespace lccalc::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lccalc::fuzz::ByteReader in(data, size);
    const lccalc::Extended x = in.TenBytePattern();
    const int width = in.Int16();
    const int decimals = in.Int16();
    lccalc::fuzz::Check(x, width, decimals);
    lccalc::fuzz::CheckDigitString(x, decimals < 0 ? -decimals : decimals);
    return 0;
}
