#include "core/number_text/format_fixed.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdio>

#include "core/arithmetic/constants.h"
#include "core/number_text/power_of_ten.h"

namespace lccalc {

namespace {

constexpr int kMaxWidth = 255;
// The longest fixed text has a sign, 37 integer digits and a point before
// the decimals: 255 - 39 = 216 decimals still fit 255 characters.
constexpr int kMaxDecimals = 216;
constexpr int kSignificantDigits = 18;
constexpr int kLargestFixedExponent = 35;
constexpr std::int64_t kTenTo18 = 1'000'000'000'000'000'000;

// In place, so that a text already as wide (every result of the windows
// and the batch) is neither copied nor moved.
void PadLeft(std::string& text, int width) {
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
}

std::string NonFiniteText(Extended x) {
    const bool infinite = (x.significand() >> 32) == 0x80000000u;
    if (!infinite) return "Nan";
    return x.signBit() ? "-Inf" : "+Inf";
}

std::string ExponentForm(bool negative, DecimalScaled scaled, int width) {
    const int m = std::clamp(width - 8, 2, kSignificantDigits);
    const std::string d = DigitString(scaled.scaled, m);
    std::int32_t e = scaled.exponent;
    std::string digits;
    if (d[0] == '1') {
        ++e;
        digits = d.substr(0, static_cast<std::size_t>(m));
    } else {
        digits = d.substr(1, static_cast<std::size_t>(m));
    }
    // Only values past the fixed range come here, so the exponent is
    // positive: 36 and more.
    char exponentText[16];
    std::snprintf(exponentText, sizeof exponentText, "E+%04d", e);
    std::string text(1, negative ? '-' : ' ');
    text += digits[0];
    text += '.';
    text.append(digits, 1);
    text += exponentText;
    PadLeft(text, width);
    return text;
}

}  // namespace

DecimalScaled DecimalExponent(Extended x) {
    DecimalScaled r{0, x};
    for (;;) {
        const std::int64_t b = r.scaled.binaryExponent();
        // An arithmetic shift floors towards minus infinity for negative b.
        const std::int64_t k = (b * 19728) >> 16;
        if (k == 0) return r;
        r.exponent += static_cast<std::int32_t>(k);
        r.scaled = ScaleByPowerOfTen(r.scaled, -k);
    }
}

namespace {

// "00", "01", ... "99" one after the other.
constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();
static_assert(kSignificantDigits % 2 == 0, "the digits are written two at a time");

// DigitString's digits, written to d[0] to d[max(n, 18)] (room for
// kMaxDigitPosition + 1): FormatFixed formats a million results in a batch,
// and a string of nineteen digits or more would be allocated each time.
// Returns how many were written.
std::size_t WriteDigits(Extended y, int n, char* d) {
    assert(n >= 0 && n <= kMaxDigitPosition && "DigitString rounds at positions 0 to 255 only");
    const std::int64_t t0 = (y * kPowersOfTen[17]).toNearestInt64();
    const bool carry = t0 >= kTenTo18;
    const std::int64_t t = carry ? t0 - kTenTo18 : t0;

    const auto size = static_cast<std::size_t>(std::max(n, kSignificantDigits)) + 1;
    d[0] = carry ? '1' : '0';
    // Two digits a step: half the divisions of one a step.
    auto rest = static_cast<std::uint64_t>(t);  // below 10^18: eighteen digits
    for (int i = kSignificantDigits; i >= 2; i -= 2, rest /= 100) {
        const auto pair = static_cast<std::size_t>(rest % 100) * 2;
        d[static_cast<std::size_t>(i) - 1] = kDigitPairs[pair];
        d[static_cast<std::size_t>(i)] = kDigitPairs[pair + 1];
    }
    std::fill(d + kSignificantDigits + 1, d + size, '0');  // the positions past the eighteen digits

    if (n < kSignificantDigits && d[static_cast<std::size_t>(n) + 1] >= '5') {
        for (int i = n; i >= 0; --i) {
            auto& digit = d[static_cast<std::size_t>(i)];
            if (digit != '9') {
                ++digit;
                break;
            }
            digit = '0';
        }
    }
    return size;
}

}  // namespace

std::string DigitString(Extended y, int n) {
    char digits[kMaxDigitPosition + 1];
    return std::string(digits, WriteDigits(y, n, digits));
}

std::string FormatFixed(Extended x, int width, int decimals) {
    const int w = std::min(width, kMaxWidth);
    const int q = std::clamp(decimals, 0, kMaxDecimals);
    // An unnormal still has a well-defined value, the same significand at
    // the same scale: the arithmetic below needs it as an ordinary operand.
    x = x.canonical();
    if (!x.isFinite()) {
        std::string text = NonFiniteText(x);
        PadLeft(text, w);
        return text;
    }

    const bool negative = x.signBit();
    const Extended a = x.abs();
    DecimalScaled scaled{0, a};
    if (!(a < kPowersOfTen[1])) {
        scaled = DecimalExponent(a);
        if (scaled.exponent > kLargestFixedExponent) return ExponentForm(negative, scaled, w);
    }
    const int e = scaled.exponent;
    const int n = e + 1 + q;
    char d[kMaxDigitPosition + 1];
    WriteDigits(scaled.scaled, n, d);

    std::string text;
    text.reserve(static_cast<std::size_t>(std::max(w, e + q + 4)));
    if (negative) text += '-';
    if (d[0] == '1') {
        text.append(d, static_cast<std::size_t>(e) + 2);
    } else {
        text.append(d + 1, static_cast<std::size_t>(e) + 1);
    }
    if (q > 0) {
        text += '.';
        text.append(d + e + 2, static_cast<std::size_t>(q));
    }
    PadLeft(text, w);
    return text;
}

}  // namespace lccalc
