#include "core/number_text/power_of_ten.h"

#include <cassert>

#include "core/arithmetic/constants.h"

namespace lccalc {

Extended ScaleByPowerOfTen(Extended v, std::int64_t n) {
    assert((!v.signBit() || v.isZero()) && "ScaleByPowerOfTen scales non-negative values only");
    if (n == 0 || v.isZero()) return v;
    if (n >= kScaleLimit) return Extended::infinity();
    if (n <= -kScaleLimit) return Extended{};

    const bool divide = n < 0;
    const auto m = static_cast<std::size_t>(divide ? -n : n);
    const auto apply = [&](Extended factor) { v = divide ? v / factor : v * factor; };

    apply(kPowersOfTen[m % 32]);  // 10^0 = 1 is applied too; it changes nothing
    if ((m / 32) % 16 != 0) apply(kPowersOfTenBy32[(m / 32) % 16]);
    if (m / 512 != 0) apply(kPowersOfTenBy512[m / 512]);
    return v;
}

}  // namespace lccalc
