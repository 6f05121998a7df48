// u128: the unsigned 128-bit integer of the software arithmetic. The
// compiler's own type where it has one (see compiler_support.h), otherwise
// UInt128, two 64-bit words in plain C++ with the few operations the
// arithmetic uses. Multiplication and division go through MultiplyFull and
// Divide128By64, which take and give 64-bit words on either path.
#pragma once

#include <bit>
#include <cstdint>

#include "core/arithmetic/compiler_support.h"

namespace lccalc::detail {

class UInt128 {
public:
    constexpr UInt128() = default;
    constexpr UInt128(std::uint64_t low) : low_(low) {}  // NOLINT: converts like the native type
    static constexpr UInt128 fromWords(std::uint64_t high, std::uint64_t low) {
        UInt128 v;
        v.high_ = high;
        v.low_ = low;
        return v;
    }
    constexpr std::uint64_t high() const { return high_; }
    constexpr std::uint64_t low() const { return low_; }
    constexpr explicit operator std::uint64_t() const { return low_; }

    // Shift counts from 0 to 127, as for the native type.
    friend constexpr UInt128 operator<<(UInt128 v, int count) {
        if (count == 0) return v;
        if (count >= 64) return fromWords(v.low_ << (count - 64), 0);
        return fromWords((v.high_ << count) | (v.low_ >> (64 - count)), v.low_ << count);
    }
    friend constexpr UInt128 operator>>(UInt128 v, int count) {
        if (count == 0) return v;
        if (count >= 64) return fromWords(0, v.high_ >> (count - 64));
        return fromWords(v.high_ >> count, (v.low_ >> count) | (v.high_ << (64 - count)));
    }
    UInt128& operator<<=(int count) { return *this = *this << count; }

    friend constexpr UInt128 operator+(UInt128 a, UInt128 b) {
        const std::uint64_t low = a.low_ + b.low_;
        return fromWords(a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low);
    }
    friend constexpr UInt128 operator-(UInt128 a, UInt128 b) {
        return fromWords(a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_);
    }
    friend constexpr UInt128 operator|(UInt128 a, UInt128 b) { return fromWords(a.high_ | b.high_, a.low_ | b.low_); }
    friend constexpr UInt128 operator&(UInt128 a, UInt128 b) { return fromWords(a.high_ & b.high_, a.low_ & b.low_); }
    friend constexpr UInt128 operator~(UInt128 a) { return fromWords(~a.high_, ~a.low_); }
    friend constexpr bool operator==(UInt128 a, UInt128 b) = default;
    friend constexpr bool operator<(UInt128 a, UInt128 b) {
        return a.high_ != b.high_ ? a.high_ < b.high_ : a.low_ < b.low_;
    }
    friend constexpr bool operator>(UInt128 a, UInt128 b) { return b < a; }

private:
    std::uint64_t high_ = 0;
    std::uint64_t low_ = 0;
};

#if LCCALC_NATIVE_INT128
using u128 = NativeUInt128;
inline constexpr u128 Wide(std::uint64_t high, std::uint64_t low) { return (u128{high} << 64) | low; }
inline constexpr std::uint64_t HighWord(u128 v) { return static_cast<std::uint64_t>(v >> 64); }
inline constexpr std::uint64_t LowWord(u128 v) { return static_cast<std::uint64_t>(v); }
#else
using u128 = UInt128;
inline constexpr u128 Wide(std::uint64_t high, std::uint64_t low) { return UInt128::fromWords(high, low); }
inline constexpr std::uint64_t HighWord(u128 v) { return v.high(); }
inline constexpr std::uint64_t LowWord(u128 v) { return v.low(); }
#endif

inline u128 Wide(Product128 p) { return Wide(p.high, p.low); }

inline int CountLeadingZeros128(u128 value) {
    const std::uint64_t high = HighWord(value);
    return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(LowWord(value));
}

// Shifts right by count, or-ing every bit shifted out into bit 0.
inline u128 ShiftRightJam(u128 value, std::uint32_t count) {
    if (count == 0) return value;
    if (count >= 128) return value != 0 ? 1 : 0;
    const u128 lost = value & ((u128{1} << count) - 1);
    return (value >> count) | (lost != 0 ? 1 : 0);
}

}  // namespace lccalc::detail
