#include "core/extended_internal.h"

namespace lccalc {

using namespace detail;

Extended operator*(Extended a, Extended b) {
    const OperandClass ca = Classify(a);
    const OperandClass cb = Classify(b);
    RejectNaNOperands(ca, cb);
    const bool negative = a.signBit() != b.signBit();
    if (ca == OperandClass::Infinity || cb == OperandClass::Infinity) {
        if (ca == OperandClass::Zero || cb == OperandClass::Zero) RaiseInvalid();  // 0 * inf
        return Extended::Infinity(negative);
    }
    if (ca == OperandClass::Zero || cb == OperandClass::Zero) return Zero(negative);

    const Unpacked ua = Unpack(a);
    const Unpacked ub = Unpack(b);
    // The exact 128-bit product: value = p * 2^(ea + eb - 2*bias - 126)
    //                                   = p * 2^((ea + eb - bias + 1) - bias - 127).
    const u128 product = u128{ua.significand} * ub.significand;
    return RoundPack(negative, ua.exponent + ub.exponent - Extended::kExponentBias + 1, product);
}

}  // namespace lccalc
