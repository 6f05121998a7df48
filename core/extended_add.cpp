#include "core/arithmetic_fault.h"
#include "core/extended_internal.h"

#include <utility>

namespace lccalc {

using namespace detail;

namespace {

// Adds the finite non-zero magnitudes of a and b with the given signs.
Extended AddFinite(Unpacked a, Unpacked b) {
    // Let a be the operand of larger magnitude.
    if (b.exponent > a.exponent || (b.exponent == a.exponent && b.significand > a.significand)) {
        std::swap(a, b);
    }
    // a's significand is the high word of a 128-bit value; b's, shifted
    // right by the exponent difference, falls across both words, and what
    // falls below the low word is jammed into its bit 0. Both values are
    // sig * 2^(ea - bias - 127).
    const auto shift = static_cast<std::uint32_t>(a.exponent - b.exponent);
    std::uint64_t bHigh = 0, bLow = 0;
    if (shift == 0) {
        bHigh = b.significand;
    } else if (shift < 64) {
        bHigh = b.significand >> shift;
        bLow = b.significand << (64 - shift);
    } else if (shift == 64) {
        bLow = b.significand;
    } else if (shift < 128) {
        bLow = (b.significand >> (shift - 64)) | ((b.significand << (128 - shift)) != 0 ? 1 : 0);
    } else {
        bLow = 1;
    }

    if (a.negative == b.negative) {
        const std::uint64_t high = a.significand + bHigh;
        if (high >= a.significand) return RoundPackNormalised(a.negative, a.exponent, high, bLow);
        // A carry out of the high word: one bit more, so shift right by one
        // and keep the bit that drops out as sticky.
        const std::uint64_t low = (bLow >> 1) | (bLow & 1) | (high << 63);
        return RoundPackNormalised(a.negative, a.exponent + 1, Extended::kIntegerBit | (high >> 1), low);
    }
    // |a| >= |b|, so the difference is not negative; a difference of zero
    // is +0 when rounding to nearest.
    const std::uint64_t low = std::uint64_t{0} - bLow;
    const std::uint64_t high = a.significand - bHigh - (bLow != 0 ? 1 : 0);
    if (high == 0 && low == 0) return Zero(false);
    return RoundPack(a.negative, a.exponent, Wide(high, low));
}

// A finite non-zero value in its canonical encoding.
Extended Repack(Extended x) {
    const Unpacked u = Unpack(x);
    return RoundPack(u.negative, u.exponent, u128{u.significand} << 64);
}

}  // namespace

Extended operator+(Extended a, Extended b) {
    if (IsNormal(a) && IsNormal(b)) return AddFinite(UnpackNormal(a), UnpackNormal(b));
    const OperandClass ca = Classify(a);
    const OperandClass cb = Classify(b);
    RejectNaNOperands(ca, cb);
    if (ca == OperandClass::Infinity || cb == OperandClass::Infinity) {
        if (ca == OperandClass::Infinity && cb == OperandClass::Infinity && a.signBit() != b.signBit()) {
            RaiseInvalid();  // inf - inf
        }
        return ca == OperandClass::Infinity ? a : b;
    }
    if (ca == OperandClass::Zero && cb == OperandClass::Zero) {
        return Zero(a.signBit() && b.signBit());
    }
    // x + 0 is x, repacked so that a pseudo-denormal comes back in its
    // canonical form, as the hardware returns it.
    if (ca == OperandClass::Zero) return Repack(b);
    if (cb == OperandClass::Zero) return Repack(a);
    return AddFinite(Unpack(a), Unpack(b));
}

Extended operator-(Extended a, Extended b) { return a + (-b); }

}  // namespace lccalc
