// The stated preconditions of the core's inner routines are checked by
// assertions in debug builds: a caller that breaks one stops there, instead
// of reading before an array or shifting a 128-bit value by 128.
#include <gtest/gtest.h>

#include "core/arithmetic/extended_internal.h"
#include "core/number_text/format_fixed.h"
#include "core/number_text/power_of_ten.h"

namespace lccalc {
namespace {

#ifndef NDEBUG
TEST(PreconditionsDeathTest, AreAssertedInDebugBuilds) {
    const Extended one = Extended::fromInt(1);
    EXPECT_DEATH((void)DigitString(one, -2), "positions 0 to 255");
    EXPECT_DEATH((void)DigitString(one, kMaxDigitPosition + 1), "positions 0 to 255");
    EXPECT_DEATH((void)ScaleByPowerOfTen(-one, 3), "non-negative");
    EXPECT_DEATH((void)detail::RoundPack(false, Extended::kExponentBias, 0), "non-zero significand");
    EXPECT_DEATH((void)detail::RoundPackNormalised({false, Extended::kExponentBias, 1, 0}), "leading bit");
    EXPECT_DEATH((void)detail::Divide128By64(5, 0, 5), "high < divisor");
    EXPECT_DEATH((void)detail::Divide128By64(1, 0, 0), "high < divisor");
}
#endif

// The edges of the stated ranges are allowed.
TEST(Preconditions, EdgesOfTheRangesAreAllowed) {
    const Extended one = Extended::fromInt(1);
    EXPECT_EQ(DigitString(one, 0).size(), 19u);
    EXPECT_EQ(DigitString(one, kMaxDigitPosition).size(), static_cast<std::size_t>(kMaxDigitPosition) + 1);
    EXPECT_TRUE(ScaleByPowerOfTen(-Extended{}, 3).isZero());  // -0 is not negative
    // high one below the divisor: ((2^64 - 1)^2 + 2^64 - 2) / (2^64 - 1), the
    // largest quotient there is.
    const std::uint64_t most = ~std::uint64_t{0};
    const detail::Quotient64 q = detail::Divide128By64(most - 1, most, most);
    EXPECT_EQ(q.quotient, most);
    EXPECT_EQ(q.remainder, most - 1);
}

}  // namespace
}  // namespace lccalc
