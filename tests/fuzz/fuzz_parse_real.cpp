// ParseReal on any text (the bytes decoded as lenient UTF-8).
//
// Checks: only Overflow is ever raised; the same text gives the same answer;
// the error position is the one an independent scan of the grammar finds
// (and so lies in [0, length + 1]); the value of a rejected text is the
// mantissa digits read before the error, unsigned and unscaled; short
// accepted values are the correctly rounded N * 10^s; and the answer moves
// as it must when a blank is put in front, when the sign is taken away, and
// when the text is cut right after its first bad character.
#include <cstdint>
#include <optional>
#include <string>

#include "core/arithmetic/arithmetic_fault.h"
#include "core/number_text/parse_real.h"
#include "fuzz_support.h"

namespace lccalc::fuzz {
namespace {

struct Answer {
    std::optional<FaultKind> fault;
    ParsedReal parsed;
};

Answer Parse(std::u32string_view text) {
    try {
        return {std::nullopt, ParseReal(text)};
    } catch (const ArithmeticFault& f) {
        return {f.kind(), {}};
    }
}

bool SameAnswer(const Answer& a, const Answer& b) {
    if (a.fault || b.fault) return a.fault == b.fault;
    return a.parsed.errorPosition == b.parsed.errorPosition && SameBits(a.parsed.value, b.parsed.value);
}

std::string Describe(std::u32string_view text, const Answer& a) {
    std::string s = "text \"" + Printable(text) + "\" -> ";
    if (a.fault) return s + std::string(FaultKindName(*a.fault));
    return s + "position " + std::to_string(a.parsed.errorPosition) + ", value " + BitsText(a.parsed.value);
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// The grammar scanned from the front, written apart from the parser.
struct Scan {
    std::size_t position = 0;  // the expected error position, 0 when accepted
    std::size_t signAt = std::u32string_view::npos;
    bool negative = false;
    std::u32string mantissaDigits;  // every mantissa digit read before the scan stopped
    std::int64_t fractionDigits = 0;
    bool exponentNegative = false;
    std::u32string exponentDigits;
};

Scan ScanText(std::u32string_view t) {
    Scan s;
    const std::size_t n = t.size();
    const auto endsEarly = [&] {
        s.position = n + 1;
        return s;
    };
    const auto badAt = [&](std::size_t i) {
        s.position = i + 1;
        return s;
    };
    std::size_t i = 0;
    while (i < n && t[i] == U' ') ++i;
    if (i == n) return endsEarly();
    if (t[i] == U'+' || t[i] == U'-') {
        s.signAt = i;
        s.negative = t[i] == U'-';
        if (++i == n) return endsEarly();
    }
    while (i < n && IsDigit(t[i])) s.mantissaDigits += t[i++];
    if (i < n && t[i] == U'.') {
        if (++i == n) return endsEarly();
        while (i < n && IsDigit(t[i])) {
            s.mantissaDigits += t[i++];
            ++s.fractionDigits;
        }
    }
    if (i == n) return s;
    if (t[i] != U'E' && t[i] != U'e') return badAt(i);
    if (++i == n) return endsEarly();
    if (t[i] == U'+' || t[i] == U'-') {
        s.exponentNegative = t[i] == U'-';
        if (++i == n) return endsEarly();
    }
    if (!IsDigit(t[i])) return badAt(i);
    while (i < n && IsDigit(t[i])) s.exponentDigits += t[i++];
    if (i == n) return s;
    return badAt(i);
}

// The digits as a whole number when it has at most 19 significant digits
// (so it fits 64 bits), nothing otherwise.
std::optional<std::uint64_t> SmallInteger(std::u32string_view digits) {
    while (!digits.empty() && digits.front() == U'0') digits.remove_prefix(1);
    if (digits.size() > 19) return std::nullopt;
    std::uint64_t value = 0;
    for (const char32_t c : digits) value = value * 10 + static_cast<std::uint64_t>(c - U'0');
    return value;
}

// value rounded to 64 significant bits, to nearest with ties to even.
Extended RoundToExtended(unsigned __int128 value) {
    if (value == 0) return Extended{};
    int bits = 0;
    for (unsigned __int128 v = value; v != 0; v >>= 1) ++bits;
    int shift = bits > 64 ? bits - 64 : 0;
    unsigned __int128 kept = value >> shift;
    if (shift > 0) {
        const unsigned __int128 rest = value & ((static_cast<unsigned __int128>(1) << shift) - 1);
        const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
        if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;
        if (kept >> 64) {
            kept >>= 1;
            ++shift;
        }
    }
    const auto significand = static_cast<std::uint64_t>(kept);
    int top = 63;
    while ((significand >> top) == 0) --top;
    const int exponent = shift + top;  // of the leading bit
    return Extended::fromBits(static_cast<std::uint16_t>(Extended::kExponentBias + exponent),
                              significand << (63 - top));
}

void CheckText(std::u32string_view text) {
    const Answer answer = Parse(text);
    const std::string what = Describe(text, answer);
    FUZZ_CHECK(SameAnswer(answer, Parse(text)), what);
    if (answer.fault) {
        FUZZ_CHECK(*answer.fault == FaultKind::Overflow, what);
        return;
    }
    const ParsedReal& r = answer.parsed;
    const Scan scan = ScanText(text);
    FUZZ_CHECK(r.errorPosition <= text.size() + 1, what);
    FUZZ_CHECK(r.errorPosition == scan.position, what + ", the grammar says " + std::to_string(scan.position));
    FUZZ_CHECK(!r.value.isNaN(), what);

    const std::optional<std::uint64_t> mantissa = SmallInteger(scan.mantissaDigits);
    if (r.errorPosition != 0) {
        // The digits read so far, run together, without sign or scale.
        FUZZ_CHECK(!r.value.signBit() && r.value.isFinite(), what);
        if (mantissa) FUZZ_CHECK(SameBits(r.value, Extended::fromUnsigned(*mantissa)), what);
    } else if (mantissa && *mantissa == 0) {
        FUZZ_CHECK(r.value.isZero(), what);
    } else if (mantissa && scan.exponentDigits.size() <= 4) {
        std::int64_t exponent = 0;
        for (const char32_t c : scan.exponentDigits) exponent = exponent * 10 + (c - U'0');
        const std::int64_t scale = (scan.exponentNegative ? -exponent : exponent) - scan.fractionDigits;
        FUZZ_CHECK(r.value.signBit() == scan.negative, what);
        if (scale >= 5120) FUZZ_CHECK(r.value.isInfinite(), what);
        if (scale <= -5120) FUZZ_CHECK(r.value.isZero(), what);
        if (scale >= 0 && scale <= 19) {
            unsigned __int128 exact = *mantissa;
            for (std::int64_t i = 0; i < scale; ++i) exact *= 10;
            FUZZ_CHECK(SameBits(r.value.abs(), RoundToExtended(exact)), what);
        }
    }

    // A blank in front changes nothing but the position.
    const std::u32string blankFirst = U" " + std::u32string(text);
    const Answer shifted = Parse(blankFirst);
    const Answer expectedShifted{std::nullopt, {r.value, r.errorPosition == 0 ? 0 : r.errorPosition + 1}};
    FUZZ_CHECK(SameAnswer(shifted, expectedShifted),
               what + "; with a blank in front: " + Describe(blankFirst, shifted));

    // Everything after the first bad character is never looked at.
    if (r.errorPosition >= 1 && r.errorPosition <= text.size()) {
        const std::u32string_view cut = text.substr(0, r.errorPosition);
        const Answer cutAnswer = Parse(cut);
        FUZZ_CHECK(SameAnswer(cutAnswer, answer), what + "; cut: " + Describe(cut, cutAnswer));
    }

    // Without its sign an accepted text gives the same magnitude.
    if (r.errorPosition == 0 && scan.signAt != std::u32string_view::npos) {
        std::u32string unsigned_(text);
        unsigned_.erase(scan.signAt, 1);
        const Answer plain = Parse(unsigned_);
        const std::string both = what + "; unsigned: " + Describe(unsigned_, plain);
        FUZZ_CHECK(!plain.fault && plain.parsed.errorPosition == 0, both);
        FUZZ_CHECK(SameBits(plain.parsed.value.abs(), r.value.abs()), both);
    }
}

}  // namespace
}  // namespace lccalc::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lccalc::fuzz::CheckText(lccalc::DecodeUtf8Lenient(lccalc::fuzz::AsText(data, size)));
    return 0;
}
