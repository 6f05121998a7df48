#include "core/arithmetic_fault.h"
#include "core/extended_internal.h"

namespace lccalc::detail {

namespace {
constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;  // the round bit of the low word
}

Extended RoundPack(bool negative, std::int32_t exponent, u128 sig) {
    // Normalise so that bit 127 is the leading bit. Callers only hand over
    // values that are at most a few bits short of normalised when they carry
    // a jammed sticky bit, so moving it up a little stays far below the
    // round bit.
    const int shift = CountLeadingZeros128(sig);
    sig <<= shift;
    exponent -= shift;

    if (exponent <= 0) {
        // Below the normal range: denormalise first, then round once at the
        // subnormal spacing (gradual underflow, no fault).
        sig = ShiftRightJam(sig, static_cast<std::uint32_t>(1 - static_cast<std::int64_t>(exponent)));
        exponent = 1;
    }

    auto high = static_cast<std::uint64_t>(sig >> 64);
    const auto low = static_cast<std::uint64_t>(sig);
    if (low > kHalf || (low == kHalf && (high & 1) != 0)) {
        ++high;
        if (high == 0) {  // carried out of the significand
            high = kHalf;
            ++exponent;
        }
    }

    if (exponent >= Extended::kMaxExponentField) throw ArithmeticFault(FaultKind::Overflow);

    // A subnormal result keeps exponent field 0; one that rounded up into the
    // normal range has its leading bit set and takes field 1.
    const std::uint16_t field = (high & kHalf) != 0 ? static_cast<std::uint16_t>(exponent) : 0;
    return Extended::fromBits(static_cast<std::uint16_t>(field | (negative ? 0x8000 : 0)), high);
}

}  // namespace lccalc::detail
