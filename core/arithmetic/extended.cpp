/*
 * Classifies, compares and rounds 80-bit values using integer operations on their sign, exponent
 * and significand. The predicates all rest on Classify, while Compare settles the common normal
 * operands from the raw fields and classifies only the rest. Both comparison operators here read
 * the three-way result of Compare, so they agree on signed zeros and on which operands raise a
 * fault.
 */
#include "core/arithmetic/extended.h"

#include "core/arithmetic/arithmetic_fault.h"
#include "core/arithmetic/extended_internal.h"

namespace lccalc {

using detail::Classify;
using detail::OperandClass;

bool Extended::isZero() const { return Classify(*this) == OperandClass::Zero; }
bool Extended::isInfinite() const { return Classify(*this) == OperandClass::Infinity; }
bool Extended::isNaN() const { return Classify(*this) == OperandClass::NaN; }
bool Extended::isSupported() const { return Classify(*this) != OperandClass::Unsupported; }

bool Extended::isFinite() const {
    const OperandClass c = Classify(*this);
    return c == OperandClass::Zero || c == OperandClass::Finite;
}

int Extended::binaryExponent() const { return detail::Unpack(*this).exponent - kExponentBias; }

Extended Extended::canonical() const {
    // Pseudo-infinities and pseudo-NaNs have the maximum exponent field and leave here unchanged,
    // so only unnormals go on. One with a zero significand has no bit to normalise on and becomes
    // a zero of the same sign.
    if (isSupported() || exponentField() == kMaxExponentField) return *this;
    if (significand_ == 0) return detail::Zero(signBit());
    return detail::RoundPack(signBit(), exponentField(), detail::u128{significand_} << 64);
}

namespace {

// Orders the magnitude of a zero, finite or infinite operand.
struct Magnitude {
    int rank;  // 0 zero, 1 finite, 2 infinite
    std::int32_t exponent;
    std::uint64_t significand;
};

Magnitude MagnitudeOf(Extended x, OperandClass c) {
    if (c == OperandClass::Zero) return {0, 0, 0};
    if (c == OperandClass::Infinity) return {2, 0, 0};
    const detail::Unpacked u = detail::Unpack(x);
    return {1, u.exponent, u.significand};
}

// Deciding by exponent before significand relies on Unpack normalising subnormals too. Two zeros
// or two infinities compare equal because MagnitudeOf clears their other fields.
int CompareMagnitudes(const Magnitude& a, const Magnitude& b) {
    if (a.rank != b.rank) return a.rank < b.rank ? -1 : 1;
    if (a.exponent != b.exponent) return a.exponent < b.exponent ? -1 : 1;
    if (a.significand != b.significand) return a.significand < b.significand ? -1 : 1;
    return 0;
}

// -1, 0 or 1; raises InvalidOperation for NaNs and rejected encodings.
int Compare(Extended a, Extended b) {
    if (detail::IsNormal(a) && detail::IsNormal(b)) {
        if (a.signBit() != b.signBit()) return a.signBit() ? -1 : 1;
        // Field and significand together order normal magnitudes.
        const int byMagnitude =
            a.exponentField() != b.exponentField()
                ? (a.exponentField() < b.exponentField() ? -1 : 1)
                : (a.significand() == b.significand() ? 0 : (a.significand() < b.significand() ? -1 : 1));
        // A larger magnitude is the smaller value among negatives: for -3 and -2 the magnitudes
        // give 1, the result is -1.
        return a.signBit() ? -byMagnitude : byMagnitude;
    }
    // A normal value against zero, as in every test for a positive input.
    const auto isZero = [](Extended x) { return x.exponentField() == 0 && x.significand() == 0; };
    if (detail::IsNormal(a) && isZero(b)) return a.signBit() ? -1 : 1;
    if (isZero(a) && detail::IsNormal(b)) return b.signBit() ? 1 : -1;
    const OperandClass ca = Classify(a);
    const OperandClass cb = Classify(b);
    // Has to precede the ranking below, which has no place for a NaN or a rejected encoding.
    detail::RejectNaNOperands(ca, cb);
    if (ca == OperandClass::Zero && cb == OperandClass::Zero) return 0;
    // A zero counts as non-negative whatever its sign bit, so -0 still ranks above a negative
    // subnormal.
    const bool negA = ca != OperandClass::Zero && a.signBit();
    const bool negB = cb != OperandClass::Zero && b.signBit();
    if (negA != negB) return negA ? -1 : 1;
    const int byMagnitude = CompareMagnitudes(MagnitudeOf(a, ca), MagnitudeOf(b, cb));
    return negA ? -byMagnitude : byMagnitude;
}

}  // namespace

bool operator==(Extended a, Extended b) { return Compare(a, b) == 0; }
bool operator<(Extended a, Extended b) { return Compare(a, b) < 0; }

std::int64_t Extended::toNearestInt64() const {
    const OperandClass c = Classify(*this);
    if (c == OperandClass::Zero) return 0;
    if (c != OperandClass::Finite) detail::RaiseInvalid();
    const detail::Unpacked u = detail::Unpack(*this);
    const std::int32_t unbiased = u.exponent - kExponentBias;  // 2^unbiased <= |x|
    // Keeps the shift count below from going negative. Values from 2^63 up to 2^64 pass here and
    // are judged by the limit after rounding.
    if (unbiased > 63) detail::RaiseInvalid();
    // An exponent of -1 must go on, since it covers 0.5, which ties to 0, and 0.75, which rounds
    // to 1.
    if (unbiased < -1) return 0;  // below one half

    // Integer part and the bits below it, kept with 64 fraction bits.
    const detail::u128 scaled = (detail::u128{u.significand} << 64) >> (63 - unbiased);  // value * 2^64
    auto integer = static_cast<std::uint64_t>(scaled >> 64);
    const auto fraction = static_cast<std::uint64_t>(scaled);
    const std::uint64_t half = std::uint64_t{1} << 63;
    // 2.5 stays 2 and 3.5 becomes 4. The increment cannot wrap, because a fraction is present only
    // when the integer part is below 2^63.
    if (fraction > half || (fraction == half && (integer & 1) != 0)) ++integer;

    // Checked after rounding, which can carry past the range: 2^63 - 0.5 rounds to 2^63 and is
    // refused, while its negative gives INT64_MIN.
    const std::uint64_t limit = u.negative ? (std::uint64_t{1} << 63) : (std::uint64_t{1} << 63) - 1;
    if (integer > limit) detail::RaiseInvalid();
    // Negated as unsigned, since the magnitude 2^63 has no positive int64 counterpart.
    return u.negative ? static_cast<std::int64_t>(~integer + 1) : static_cast<std::int64_t>(integer);
}

}  // namespace lccalc
