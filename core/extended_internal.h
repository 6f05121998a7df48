// Internal helpers of the software extended arithmetic: unpacking an operand
// into a normalised form, and the one routine that rounds and packs every
// result (and so the one place that detects overflow).
#pragma once

#include <bit>
#include <cassert>
#include <cstdint>

#include "core/extended.h"
#include "core/uint128.h"

namespace lccalc::detail {

enum class OperandClass { Zero, Finite, Infinity, NaN, Unsupported };

// A finite non-zero operand as value = significand * 2^(exponent - bias - 63)
// with bit 63 of the significand set. Subnormals and pseudo-denormals are
// normalised here, so the exponent can be 0 or below.
struct Unpacked {
    bool negative = false;
    std::int32_t exponent = 0;
    std::uint64_t significand = 0;
};

inline OperandClass Classify(Extended x) {
    const std::uint16_t field = x.exponentField();
    const std::uint64_t sig = x.significand();
    const bool leadingBit = (sig & Extended::kIntegerBit) != 0;
    if (field == Extended::kMaxExponentField) {
        // Without the leading bit these are pseudo-infinities and pseudo-NaNs,
        // which the x87 unit rejects as invalid operands.
        if (!leadingBit) return OperandClass::Unsupported;
        return (sig << 1) == 0 ? OperandClass::Infinity : OperandClass::NaN;
    }
    if (field == 0) return sig == 0 ? OperandClass::Zero : OperandClass::Finite;
    // A non-zero exponent without the leading bit is an unnormal.
    return leadingBit ? OperandClass::Finite : OperandClass::Unsupported;
}

// Only for operands that Classify called Finite.
inline Unpacked Unpack(Extended x) {
    // Exponent field 0 means the same power of two as field 1, with no
    // implied leading bit (subnormals, and pseudo-denormals that carry one).
    const int shift = std::countl_zero(x.significand());
    const std::int32_t field = x.exponentField() == 0 ? 1 : x.exponentField();
    return {x.signBit(), field - shift, x.significand() << shift};
}

// The common case, taken before any classification: a normal operand
// (exponent field 1 to 0x7FFE, leading bit set) is finite, non-zero and
// already normalised.
inline bool IsNormal(Extended x) {
    const auto fieldLessOne = static_cast<std::uint16_t>(x.exponentField() - 1);
    return fieldLessOne < Extended::kMaxExponentField - 1 && (x.significand() & Extended::kIntegerBit) != 0;
}
inline Unpacked UnpackNormal(Extended x) { return {x.signBit(), x.exponentField(), x.significand()}; }

[[noreturn]] void RaiseInvalid();
[[noreturn]] void RaiseOverflow();

// Below the normal range: denormalises sig (leading bit at 127) for the
// subnormal spacing and sets exponent to 1 (gradual underflow, no fault).
void Denormalise(std::int32_t& exponent, u128& sig);

// RoundPack for a significand already normalised, bit 63 of high set (the
// product, quotient, root and most sums know where their leading bit is):
// value = (high * 2^64 + low) * 2^(exponent - bias - 127).
inline Extended RoundPackNormalised(bool negative, std::int32_t exponent, std::uint64_t high, std::uint64_t low) {
    assert((high >> 63) != 0 && "RoundPackNormalised needs the leading bit set");
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;  // the round bit of the low word
    if (exponent <= 0) {
        u128 sig = Wide(high, low);
        Denormalise(exponent, sig);
        high = HighWord(sig);
        low = LowWord(sig);
    }
    // Whether to round up is as likely as not, so it is computed, not
    // branched on; only the rare carry out of the significand branches.
    const std::uint64_t up = static_cast<std::uint64_t>((low > kHalf) | ((low == kHalf) & ((high & 1) != 0)));
    high += up;
    if ((high == 0) & (up != 0)) {  // carried out of the significand
        high = kHalf;
        ++exponent;
    }
    if (exponent >= Extended::kMaxExponentField) RaiseOverflow();

    // A subnormal result keeps exponent field 0; one that rounded up into the
    // normal range has its leading bit set and takes field 1.
    const std::uint16_t field = (high & kHalf) != 0 ? static_cast<std::uint16_t>(exponent) : 0;
    return Extended::fromBits(static_cast<std::uint16_t>(field | (negative ? 0x8000 : 0)), high);
}

// Rounds value = sig * 2^(exponent - bias - 127) to 64 bits, nearest even,
// and packs it. Requires sig != 0 (a zero has no leading bit to normalise
// by; callers return their zero results themselves); checked by an
// assertion in debug builds. sig need not be normalised, but any
// information below bit 0 must already be folded ("jammed") into bit 0.
// Results below the normal range become subnormal or zero; results beyond the
// range raise ArithmeticFault(Overflow).
inline Extended RoundPack(bool negative, std::int32_t exponent, u128 sig) {
    assert(sig != 0 && "RoundPack needs a non-zero significand");
    // Normalise so that bit 127 is the leading bit. Callers only hand over
    // values that are at most a few bits short of normalised when they carry
    // a jammed sticky bit, so moving it up a little stays far below the
    // round bit.
    const int shift = CountLeadingZeros128(sig);
    sig <<= shift;
    return RoundPackNormalised(negative, exponent - shift, HighWord(sig), LowWord(sig));
}

// Any operation on a NaN, or on an encoding the x87 unit rejects, is invalid.
inline void RejectNaNOperands(OperandClass a, OperandClass b) {
    const auto bad = [](OperandClass c) { return c == OperandClass::NaN || c == OperandClass::Unsupported; };
    if (bad(a) || bad(b)) RaiseInvalid();
}

inline Extended Zero(bool negative) {
    return Extended::fromBits(negative ? 0x8000 : 0, 0);
}

}  // namespace lccalc::detail
