// Internal helpers of the software extended arithmetic: unpacking an operand
// into a normalised form, the exact results of the operations (Unrounded),
// and their rounding. Every result, of the scalar operations and of
// ExtendedBlock alike, is rounded by Round, the one place that rounds, makes
// subnormals and detects overflow. Nothing outside core/arithmetic/ includes
// this header (tests/checks/check_core_portability.py checks it).
#pragma once

#include <bit>
#include <cassert>
#include <cstdint>

#include "core/arithmetic/extended.h"
#include "core/arithmetic/uint128.h"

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

// An exact result before its rounding, normalised:
// value = (high * 2^64 + low) * 2^(exponent - bias - 127), bit 63 of high
// set, anything below low already folded ("jammed") into its bit 0. The
// product, quotient, root and sums of like signs know where their leading
// bit is, so they come out in this form.
struct Unrounded {
    bool negative = false;
    std::int32_t exponent = 0;
    std::uint64_t high = 0;
    std::uint64_t low = 0;
};

// The one rounding of the extended arithmetic: an exact result to 64
// significant bits, to nearest with ties to even, over the whole range.
// Below the normal range the value is first shifted to the subnormal
// spacing and rounded there (gradual underflow, no fault); beyond the
// largest finite value it raises Overflow. The result is the rounded
// exponent and significand; a subnormal one, or a zero, has exponent 1 and
// its leading bit clear (Pack encodes it). Where the caller knows the result
// lies in the normal range (ExtendedBlock), the optimiser drops the range
// checks and nothing else changes.
inline Unpacked Round(Unrounded r) {
    assert((r.high >> 63) != 0 && "Round needs the leading bit set");
    if (r.exponent <= 0) {
        u128 sig = Wide(r.high, r.low);
        Denormalise(r.exponent, sig);
        r.high = HighWord(sig);
        r.low = LowWord(sig);
    }
    // Whether to round up is as likely as not, so it is computed, not
    // branched on: low + (2^63 - 1) + (high & 1) carries out of the low word
    // exactly when low is above one half, or one half with high odd. Only
    // the rare carry out of the significand (all ones rounded up) branches.
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;  // the round bit of the low word
    const std::uint64_t bias = (kHalf - 1) + (r.high & 1);
    const std::uint64_t up = r.low + bias < r.low ? 1 : 0;
    r.high += up;
    if (r.high < up) {
        r.high = kHalf;
        ++r.exponent;
    }
    if (r.exponent >= Extended::kMaxExponentField) RaiseOverflow();
    return {r.negative, r.exponent, r.high};
}

// Encodes a result of Round. A subnormal result keeps exponent field 0; one
// that rounded up into the normal range has its leading bit set and takes
// field 1.
inline Extended Pack(Unpacked u) {
    const std::uint16_t field =
        (u.significand & Extended::kIntegerBit) != 0 ? static_cast<std::uint16_t>(u.exponent) : 0;
    return Extended::fromBits(static_cast<std::uint16_t>(field | (u.negative ? 0x8000 : 0)), u.significand);
}

// Rounds and packs a normalised exact result.
inline Extended RoundPackNormalised(Unrounded r) { return Pack(Round(r)); }

// Round for a result known to lie in the normal range (its exponent before
// rounding from 1 to kMaxExponentField - 2), as ExtendedBlock's fast form
// knows from its values' exponents: the same rounding, told the range it
// may build on. Gives the exponent field and the significand.
inline void RoundInNormalRange(Unrounded r, std::uint16_t& field, std::uint64_t& significand) {
    LCCALC_ASSUME(r.exponent >= 1 && r.exponent <= Extended::kMaxExponentField - 2);
    const Unpacked u = Round(r);
    field = static_cast<std::uint16_t>(u.exponent);
    significand = u.significand;
}

// The exact product of two finite non-zero values.
inline Unrounded ProductOf(Unpacked a, Unpacked b) {
    // The exact 128-bit product: value = p * 2^(ea + eb - 2*bias - 126)
    //                                   = p * 2^((ea + eb - bias + 1) - bias - 127).
    const Product128 p = MultiplyFull(a.significand, b.significand);
    // Both factors are at least 2^63, so the leading bit is bit 127 or 126:
    // one shift at most, chosen without a branch.
    const std::uint64_t shift = 1 - (p.high >> 63);
    const std::uint64_t high = (p.high << shift) | ((p.low >> 63) & shift);
    const std::uint64_t low = p.low << shift;
    return {a.negative != b.negative,
            a.exponent + b.exponent - Extended::kExponentBias + 1 - static_cast<std::int32_t>(shift), high, low};
}

// The low word that stands for the part of a quotient below its last kept
// bit, remainder / divisor (both below 2^64): zero, exactly one half, or a
// sticky 1 just above or below one half. Rounding sees the same (and,
// shifted further for a subnormal, the same sticky bit) as from the exact
// quotient's remaining bits.
inline std::uint64_t RemainderWord(std::uint64_t remainder, std::uint64_t divisor) {
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    if (remainder == 0) return 0;
    const std::uint64_t rest = divisor - remainder;  // remainder > divisor / 2 exactly when rest < remainder
    if (remainder == rest) return kHalf;
    return remainder > rest ? kHalf | 1 : 1;
}

// The quotient of two finite non-zero values, its bits below the kept 64
// reduced to what rounding needs.
inline Unrounded QuotientOf(Unpacked a, Unpacked b) {
    // Both significands have bit 63 set, so the quotient of a by b lies in
    // (1/2, 2). With a >= b its leading bit is worth 1: take it off, and the
    // rest, (a - b) * 2^64 / b, is below 2^64. Otherwise a * 2^64 / b is a
    // 64-bit quotient with its leading bit set. One division either way.
    // With the quotient's leading bit at bit 127 of sig, value =
    // sig * 2^(ea - eb - 127) = sig * 2^((ea - eb + bias) - bias - 127).
    const bool atLeastOne = a.significand >= b.significand;
    const std::uint64_t dividend = atLeastOne ? a.significand - b.significand : a.significand;
    const Quotient64 q = Divide128By64(dividend, 0, b.significand);
    const bool negative = a.negative != b.negative;
    const std::int32_t exponent = a.exponent - b.exponent + Extended::kExponentBias;
    if (atLeastOne) {
        // Bits: the leading 1, the 64 quotient bits, then the sticky bit.
        return {negative, exponent, Extended::kIntegerBit | (q.quotient >> 1),
                (q.quotient << 63) | (q.remainder != 0 ? 1 : 0)};
    }
    // Here the leading bit is worth 1/2: one binade lower.
    return {negative, exponent - 1, q.quotient, RemainderWord(q.remainder, b.significand)};
}

// The significand of b aligned to a's exponent (a's is at least b's) as two
// words below a's leading bit: what falls below the low word is jammed into
// its bit 0. Both values are then sig * 2^(ea - bias - 127).
struct Aligned {
    std::uint64_t high;
    std::uint64_t low;
};
inline Aligned AlignTo(Unpacked a, Unpacked b) {
    const auto shift = static_cast<std::uint32_t>(a.exponent - b.exponent);
    if (shift == 0) return {b.significand, 0};
    if (shift < 64) return {b.significand >> shift, b.significand << (64 - shift)};
    if (shift == 64) return {0, b.significand};
    if (shift < 128) return {0, (b.significand >> (shift - 64)) | ((b.significand << (128 - shift)) != 0 ? 1 : 0)};
    return {0, 1};
}

// The exact sum of two finite non-zero values of the same sign, a's
// exponent at least b's.
inline Unrounded SumOfLikeSigns(Unpacked a, Unpacked b) {
    const Aligned bAligned = AlignTo(a, b);
    const std::uint64_t high = a.significand + bAligned.high;
    if (high >= a.significand) return {a.negative, a.exponent, high, bAligned.low};
    // A carry out of the high word: one bit more, so shift right by one and
    // keep the bit that drops out as sticky.
    const std::uint64_t low = (bAligned.low >> 1) | (bAligned.low & 1) | (high << 63);
    return {a.negative, a.exponent + 1, Extended::kIntegerBit | (high >> 1), low};
}

// The square root of a finite value above zero, its bits below the kept 64
// reduced to what rounding needs (defined with sqrt).
Unrounded RootOf(Unpacked x);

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
    return RoundPackNormalised(Unrounded{negative, exponent - shift, HighWord(sig), LowWord(sig)});
}

// Any operation on a NaN, or on an encoding the x87 unit rejects, is invalid.
inline void RejectNaNOperands(OperandClass a, OperandClass b) {
    const auto bad = [](OperandClass c) { return c == OperandClass::NaN || c == OperandClass::Unsupported; };
    if (bad(a) || bad(b)) RaiseInvalid();
}

inline Extended Zero(bool negative) { return Extended::fromBits(negative ? 0x8000 : 0, 0); }

}  // namespace lccalc::detail
