#include "core/extended_internal.h"

namespace lccalc {

using namespace detail;

namespace {

Extended MultiplyFinite(Unpacked a, Unpacked b) {
    // The exact 128-bit product: value = p * 2^(ea + eb - 2*bias - 126)
    //                                   = p * 2^((ea + eb - bias + 1) - bias - 127).
    const Product128 p = MultiplyFull(a.significand, b.significand);
    // Both factors are at least 2^63, so the leading bit is bit 127 or 126:
    // one shift at most, chosen without a branch.
    const std::uint64_t shift = 1 - (p.high >> 63);
    const std::uint64_t high = (p.high << shift) | ((p.low >> 63) & shift);
    const std::uint64_t low = p.low << shift;
    return RoundPackNormalised(a.negative != b.negative,
                               a.exponent + b.exponent - Extended::kExponentBias + 1 - static_cast<std::int32_t>(shift),
                               high, low);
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
        return Extended::infinity(negative);
    }
    if (ca == OperandClass::Zero || cb == OperandClass::Zero) return Zero(negative);

    return MultiplyFinite(Unpack(a), Unpack(b));
}

}  // namespace lccalc
