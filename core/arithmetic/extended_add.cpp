#include "core/arithmetic/arithmetic_fault.h"
#include "core/arithmetic/extended_internal.h"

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
    if (a.negative == b.negative) return RoundPackNormalised(SumOfLikeSigns(a, b));
    const Aligned bAligned = AlignTo(a, b);
    // |a| >= |b|, so the difference is not negative; a difference of zero
    // is +0 when rounding to nearest.
    const std::uint64_t low = std::uint64_t{0} - bAligned.low;
    const std::uint64_t high = a.significand - bAligned.high - (bAligned.low != 0 ? 1 : 0);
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
