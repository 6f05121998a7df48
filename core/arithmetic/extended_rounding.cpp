// The out-of-line parts of the rounding in extended_internal.h: the shift
// into the subnormal range, and raising the faults.
#include "core/arithmetic/arithmetic_fault.h"
#include "core/arithmetic/extended_internal.h"

namespace lccalc::detail {

void Denormalise(std::int32_t& exponent, u128& sig) {
    // Shifted first, then rounded once by Round at the subnormal spacing.
    sig = ShiftRightJam(sig, static_cast<std::uint32_t>(1 - static_cast<std::int64_t>(exponent)));
    exponent = 1;
}

void RaiseInvalid() { throw ArithmeticFault(FaultKind::InvalidOperation); }
void RaiseOverflow() { throw ArithmeticFault(FaultKind::Overflow); }

}  // namespace lccalc::detail
