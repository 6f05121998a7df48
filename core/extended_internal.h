// Internal helpers of the software extended arithmetic: unpacking an operand
// into a normalised form, and the one routine that rounds and packs every
// result (and so the one place that detects overflow).
#pragma once

#include <cstdint>

#include "core/extended.h"

namespace lccalc::detail {

using u128 = unsigned __int128;

enum class OperandClass { Zero, Finite, Infinity, NaN, Unsupported };

// A finite non-zero operand as value = significand * 2^(exponent - bias - 63)
// with bit 63 of the significand set. Subnormals and pseudo-denormals are
// normalised here, so the exponent can be 0 or below.
struct Unpacked {
    bool negative = false;
    std::int32_t exponent = 0;
    std::uint64_t significand = 0;
};

OperandClass Classify(Extended x);

// Only for operands that Classify called Finite.
Unpacked Unpack(Extended x);

// Rounds value = sig * 2^(exponent - bias - 127) to 64 bits, nearest even,
// and packs it. sig must not be zero; it need not be normalised, but any
// information below bit 0 must already be folded ("jammed") into bit 0.
// Results below the normal range become subnormal or zero; results beyond the
// range raise ArithmeticFault(Overflow).
Extended RoundPack(bool negative, std::int32_t exponent, u128 sig);

// Shifts right by count, or-ing every bit shifted out into bit 0.
inline u128 ShiftRightJam(u128 value, std::uint32_t count) {
    if (count == 0) return value;
    if (count >= 128) return value != 0 ? 1 : 0;
    const u128 lost = value & ((u128{1} << count) - 1);
    return (value >> count) | (lost != 0 ? 1 : 0);
}

inline int CountLeadingZeros128(u128 value) {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    if (high != 0) return __builtin_clzll(high);
    const auto low = static_cast<std::uint64_t>(value);
    return low != 0 ? 64 + __builtin_clzll(low) : 128;
}

[[noreturn]] void RaiseInvalid();

// Any operation on a NaN, or on an encoding the x87 unit rejects, is invalid.
inline void RejectNaNOperands(OperandClass a, OperandClass b) {
    const auto bad = [](OperandClass c) { return c == OperandClass::NaN || c == OperandClass::Unsupported; };
    if (bad(a) || bad(b)) RaiseInvalid();
}

inline Extended Zero(bool negative) {
    return Extended::fromBits(negative ? 0x8000 : 0, 0);
}

}  // namespace lccalc::detail
