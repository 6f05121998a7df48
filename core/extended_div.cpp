#include "core/arithmetic_fault.h"
#include "core/extended_internal.h"

namespace lccalc {

using namespace detail;

namespace {

// The low word that stands for the part of the quotient below its last
// kept bit, remainder / divisor (both below 2^64): zero, exactly one half,
// or a sticky 1 just above or below one half. RoundPack sees the same
// rounding (and, shifted further for a subnormal, the same sticky bit) as
// from the exact quotient's remaining bits.
std::uint64_t RemainderWord(std::uint64_t remainder, std::uint64_t divisor) {
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    if (remainder == 0) return 0;
    const std::uint64_t rest = divisor - remainder;  // remainder > divisor / 2 exactly when rest < remainder
    if (remainder == rest) return kHalf;
    return remainder > rest ? kHalf | 1 : 1;
}

Extended DivideFinite(Unpacked a, Unpacked b) {
    // Both significands have bit 63 set, so the quotient of a by b lies in
    // (1/2, 2). With a >= b its leading bit is worth 1: take it off, and the
    // rest, (a - b) * 2^64 / b, is below 2^64. Otherwise a * 2^64 / b is a
    // 64-bit quotient with its leading bit set. One division either way.
    // With the quotient's leading bit at bit 127 of sig, value =
    // sig * 2^(ea - eb - 127) = sig * 2^((ea - eb + bias) - bias - 127).
    const bool atLeastOne = a.significand >= b.significand;
    const std::uint64_t dividend = atLeastOne ? a.significand - b.significand : a.significand;
    const Quotient64 q = Divide128By64(dividend, 0, b.significand);
    const std::int32_t exponent = a.exponent - b.exponent + Extended::kExponentBias;
    if (atLeastOne) {
        // Bits: the leading 1, the 64 quotient bits, then the sticky bit.
        return RoundPackNormalised(a.negative != b.negative, exponent, Extended::kIntegerBit | (q.quotient >> 1),
                                   (q.quotient << 63) | (q.remainder != 0 ? 1 : 0));
    }
    // Here the leading bit is worth 1/2: one binade lower.
    return RoundPackNormalised(a.negative != b.negative, exponent - 1, q.quotient,
                               RemainderWord(q.remainder, b.significand));
}

}  // namespace

Extended operator/(Extended a, Extended b) {
    if (IsNormal(a) && IsNormal(b)) return DivideFinite(UnpackNormal(a), UnpackNormal(b));
    const OperandClass ca = Classify(a);
    const OperandClass cb = Classify(b);
    RejectNaNOperands(ca, cb);
    const bool negative = a.signBit() != b.signBit();
    if (ca == OperandClass::Infinity) {
        if (cb == OperandClass::Infinity) RaiseInvalid();  // inf / inf
        return Extended::infinity(negative);               // inf / 0 too: no division fault
    }
    if (cb == OperandClass::Infinity) return Zero(negative);
    if (cb == OperandClass::Zero) {
        if (ca == OperandClass::Zero) RaiseInvalid();  // 0 / 0
        throw ArithmeticFault(FaultKind::ZeroDivide);
    }
    if (ca == OperandClass::Zero) return Zero(negative);

    return DivideFinite(Unpack(a), Unpack(b));
}

}  // namespace lccalc
