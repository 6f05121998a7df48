/*
 * Divides two extended values with one rounding: a pair of normal operands goes straight to
 * QuotientOf, while other pairs are classified first, so that NaNs, infinities and zeros get their
 * fault or fixed result before the division.
 */
#include "core/arithmetic/arithmetic_fault.h"
#include "core/arithmetic/extended_internal.h"

namespace lccalc {

using namespace detail;

Extended operator/(Extended a, Extended b) {
    if (IsNormal(a) && IsNormal(b)) return RoundPackNormalised(QuotientOf(UnpackNormal(a), UnpackNormal(b)));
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

    // Zeros must be gone by here: Unpack shifts a subnormal's leading bit up to bit 63, which
    // QuotientOf relies on.
    return RoundPackNormalised(QuotientOf(Unpack(a), Unpack(b)));
}

}  // namespace lccalc
