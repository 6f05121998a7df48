/*
 * Multiplies two extended values by rounding their exact product once; unless both are normal,
 * they are classified first, so that NaNs, infinities and zeros never reach ProductOf.
 */
#include "core/arithmetic/extended_internal.h"

namespace lccalc {

using namespace detail;

Extended operator*(Extended a, Extended b) {
    if (IsNormal(a) && IsNormal(b)) return RoundPackNormalised(ProductOf(UnpackNormal(a), UnpackNormal(b)));
    const OperandClass ca = Classify(a);
    const OperandClass cb = Classify(b);
    RejectNaNOperands(ca, cb);
    const bool negative = a.signBit() != b.signBit();
    if (ca == OperandClass::Infinity || cb == OperandClass::Infinity) {
        if (ca == OperandClass::Zero || cb == OperandClass::Zero) RaiseInvalid();  // 0 * inf
        return Extended::infinity(negative);
    }
    if (ca == OperandClass::Zero || cb == OperandClass::Zero) return Zero(negative);

    // Exponents may be below 1 here; Round then denormalises the product, without a fault.
    return RoundPackNormalised(ProductOf(Unpack(a), Unpack(b)));
}

}  // namespace lccalc
