#include "core/arithmetic_fault.h"
#include "core/extended_internal.h"

namespace lccalc {

using namespace detail;

Extended operator/(Extended a, Extended b) {
    const OperandClass ca = Classify(a);
    const OperandClass cb = Classify(b);
    RejectNaNOperands(ca, cb);
    const bool negative = a.signBit() != b.signBit();
    if (ca == OperandClass::Infinity) {
        if (cb == OperandClass::Infinity) RaiseInvalid();  // inf / inf
        return Extended::Infinity(negative);               // inf / 0 too: no division fault
    }
    if (cb == OperandClass::Infinity) return Zero(negative);
    if (cb == OperandClass::Zero) {
        if (ca == OperandClass::Zero) RaiseInvalid();  // 0 / 0
        throw ArithmeticFault(FaultKind::ZeroDivide);
    }
    if (ca == OperandClass::Zero) return Zero(negative);

    const Unpacked ua = Unpack(a);
    const Unpacked ub = Unpack(b);
    // Long division in two rounds: 64 + 1 quotient bits from sigA * 2^64,
    // then 63 more from the remainder, and the final remainder as the sticky
    // bit. The quotient q = sigA / sigB * 2^127 (less than 2^128).
    const u128 numerator = u128{ua.significand} << 64;
    const u128 firstQuotient = numerator / ub.significand;  // below 2^65
    const u128 firstRemainder = numerator % ub.significand;  // below 2^64
    const u128 nextNumerator = firstRemainder << 63;
    const u128 secondQuotient = nextNumerator / ub.significand;  // below 2^63
    const bool inexact = nextNumerator % ub.significand != 0;
    const u128 quotient = (firstQuotient << 63) | secondQuotient | (inexact ? 1 : 0);
    // value = q * 2^(ea - eb - 127) = q * 2^((ea - eb + bias) - bias - 127)
    return RoundPack(negative, ua.exponent - ub.exponent + Extended::kExponentBias, quotient);
}

}  // namespace lccalc
