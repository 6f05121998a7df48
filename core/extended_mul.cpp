#include "core/extended_internal.h"

namespace lccalc {

using namespace detail;

namespace {

Extended MultiplyFinite(Unpacked a, Unpacked b) {
    // The exact 128-bit product: value = p * 2^(ea + eb - 2*bias - 126)
    //                                   = p * 2^((ea + eb - bias + 1) - bias - 127).
    const u128 product = Wide(MultiplyFull(a.significand, b.significand));
    return RoundPack(a.negative != b.negative, a.exponent + b.exponent - Extended::kExponentBias + 1, product);
}

}  // namespace

Extended operator*(Extended a, Extended b) {
    if (IsNormal(a) && IsNormal(b)) return MultiplyFinite(UnpackNormal(a), UnpackNormal(b));
    const OperandClass ca = Classify(a);
    const OperandClass cb = Classify(b);
    RejectNaNOperands(ca, cb);
    const bool negative = a.signBit() != b.signBit();
    if (ca == OperandClass::Infinity || cb == OperandClass::Infinity) {
        if (ca == OperandClass::Zero || cb == OperandClass::Zero) RaiseInvalid();  // 0 * inf
        return Extended::Infinity(negative);
    }
    if (ca == OperandClass::Zero || cb == OperandClass::Zero) return Zero(negative);

    return MultiplyFinite(Unpack(a), Unpack(b));
}

}  // namespace lccalc
