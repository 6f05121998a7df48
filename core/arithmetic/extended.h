// Extended: the 80-bit double extended value (sign, 15-bit exponent, 64-bit
// significand with an explicit leading bit) in which every calculation runs
// between two stores.
//
// All arithmetic is done in software with exact integer operations, so the
// results are the same bit for bit on every processor and compiler, whatever
// the platform's `long double` is and whatever its floating-point control
// word holds. The arithmetic environment is a property of this type:
//   - every operation is correctly rounded to 64 significant bits, to
//     nearest with ties to even, over the whole range with gradual underflow;
//   - a result beyond the range raises ArithmeticFault(Overflow), a finite
//     non-zero value divided by zero raises ZeroDivide, and an invalid
//     operation (0/0, inf/inf, 0*inf, inf-inf, sqrt of a negative value, any
//     operation or comparison on a NaN or on an encoding the x87 unit rejects)
//     raises InvalidOperation;
//   - underflow, subnormal operands and inexact results raise nothing.
// Results never are NaN, and an infinity only comes in through fromBits or
// is built by a caller on purpose (see infinity()).
#pragma once

#include <bit>
#include <cstdint>

namespace lccalc {

class Extended {
public:
    static constexpr int kExponentBias = 16383;
    static constexpr std::uint16_t kMaxExponentField = 0x7FFF;  // infinities and NaNs
    static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

    constexpr Extended() = default;  // +0

    // The raw ten bytes: bit 15 of signExponent is the sign, bits 0-14 the
    // biased exponent; significand holds the explicit leading bit as bit 63.
    static constexpr Extended fromBits(std::uint16_t signExponent, std::uint64_t significand) {
        Extended x;
        x.signExponent_ = signExponent;
        x.significand_ = significand;
        return x;
    }
    constexpr std::uint16_t signExponent() const { return signExponent_; }
    constexpr std::uint64_t significand() const { return significand_; }

    // Exact conversions from integers (64 bits always fit the significand).
    // constexpr, so that the integer constants of a formula cost nothing.
    static constexpr Extended fromUnsigned(std::uint64_t value) {
        if (value == 0) return Extended{};
        const int shift = std::countl_zero(value);
        return fromBits(static_cast<std::uint16_t>(kExponentBias + 63 - shift), value << shift);
    }
    static constexpr Extended fromInt(std::int64_t value) {
        // The magnitude of INT64_MIN does not fit int64 but does fit uint64.
        const bool negative = value < 0;
        const std::uint64_t magnitude =
            negative ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
        const Extended positive = fromUnsigned(magnitude);
        return negative ? -positive : positive;
    }

    static constexpr Extended infinity(bool negative = false) {
        return fromBits(static_cast<std::uint16_t>(negative ? 0xFFFF : 0x7FFF), kIntegerBit);
    }

    friend Extended operator+(Extended a, Extended b);
    friend Extended operator-(Extended a, Extended b);
    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);
    Extended& operator+=(Extended b) { return *this = *this + b; }
    Extended& operator-=(Extended b) { return *this = *this - b; }
    Extended& operator*=(Extended b) { return *this = *this * b; }
    Extended& operator/=(Extended b) { return *this = *this / b; }

    // Sign changes are exact and never fault, as on the hardware.
    constexpr Extended operator-() const {
        return fromBits(static_cast<std::uint16_t>(signExponent_ ^ 0x8000), significand_);
    }
    constexpr Extended abs() const {
        return fromBits(static_cast<std::uint16_t>(signExponent_ & 0x7FFF), significand_);
    }

    // Exact comparisons; -0 equals +0. A NaN operand raises InvalidOperation.
    friend bool operator==(Extended a, Extended b);
    friend bool operator<(Extended a, Extended b);
    friend bool operator>(Extended a, Extended b) { return b < a; }
    friend bool operator<=(Extended a, Extended b) { return !(b < a); }
    friend bool operator>=(Extended a, Extended b) { return !(a < b); }

    // The nearest integer, ties to even; InvalidOperation when the value is
    // not finite or the integer does not fit 64 signed bits.
    std::int64_t toNearestInt64() const;

    constexpr bool signBit() const { return (signExponent_ & 0x8000) != 0; }
    constexpr std::uint16_t exponentField() const { return signExponent_ & 0x7FFF; }
    // Exponent field 1 to 0x7FFE with the leading bit set: finite, non-zero
    // and neither subnormal nor an encoding the x87 unit rejects.
    constexpr bool isNormal() const {
        return static_cast<std::uint16_t>(exponentField() - 1) < kMaxExponentField - 1 &&
               (significand_ & kIntegerBit) != 0;
    }
    bool isZero() const;       // +0 or -0
    bool isInfinite() const;   // +inf or -inf
    bool isNaN() const;        // quiet or signalling NaN
    bool isFinite() const;     // zero, subnormal or normal; also pseudo-denormals
    bool isSupported() const;  // not an unnormal, pseudo-infinity or pseudo-NaN

    // For a finite non-zero value: b with 2^b <= |x| < 2^(b+1), subnormals
    // included.
    int binaryExponent() const;

    // The same value in the encoding the arithmetic gives it: an unnormal (a
    // non-zero exponent field without the leading bit, which the arithmetic
    // refuses as an operand) normalised, or rounded to a subnormal or zero
    // below the normal range; any other encoding as it is.
    Extended canonical() const;

private:
    std::uint16_t signExponent_ = 0;
    std::uint64_t significand_ = 0;
};

Extended sqrt(Extended x);

}  // namespace lccalc
