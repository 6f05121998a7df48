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
    // Leading bit at 126, so the sum of two such values cannot carry out of
    // 128 bits; the 63 bits below the significand hold guard bits and the
    // sticky bit of the smaller operand.
    const u128 sigA = u128{a.significand} << 63;
    const u128 sigB = ShiftRightJam(u128{b.significand} << 63,
                                    static_cast<std::uint32_t>(a.exponent - b.exponent));
    // value = sig * 2^(e - bias - 126) = sig * 2^((e + 1) - bias - 127)
    const std::int32_t exponent = a.exponent + 1;
    if (a.negative == b.negative) return RoundPack(a.negative, exponent, sigA + sigB);
    const u128 difference = sigA - sigB;
    if (difference == 0) return Zero(false);  // x - x is +0 when rounding to nearest
    return RoundPack(a.negative, exponent, difference);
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
