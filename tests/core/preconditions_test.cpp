// The stated preconditions of the core's inner routines are checked by
// assertions in debug builds: a caller that breaks one stops there, instead
// of reading before an array or shifting a 128-bit value by 128.
#include <gtest/gtest.h>

#include "core/extended_internal.h"
#include "core/format_fixed.h"
#include "core/power_of_ten.h"

namespace lccalc {
namespace {

#ifndef NDEBUG
TEST(PreconditionsDeathTest, AreAssertedInDebugBuilds) {
    const Extended one = Extended::fromInt(1);
    EXPECT_DEATH((void)DigitString(one, -2), "positions 0 to 255");
    EXPECT_DEATH((void)DigitString(one, kMaxDigitPosition + 1), "positions 0 to 255");
    EXPECT_DEATH((void)ScaleByPowerOfTen(-one, 3), "non-negative");
    EXPECT_DEATH((void)detail::RoundPack(false, Extended::kExponentBias, 0), "non-zero significand");
    EXPECT_DEATH((void)detail::RoundPackNormalised(false, Extended::kExponentBias, 1, 0), "leading bit");
}
#endif

// The edges of the stated ranges are allowed.
TEST(Preconditions, EdgesOfTheRangesAreAllowed) {
    const Extended one = Extended::fromInt(1);
    EXPECT_EQ(DigitString(one, 0).size(), 19u);
    EXPECT_EQ(DigitString(one, kMaxDigitPosition).size(), static_cast<std::size_t>(kMaxDigitPosition) + 1);
    EXPECT_TRUE(ScaleByPowerOfTen(-Extended{}, 3).isZero());  // -0 is not negative
}

}  // namespace
}  // namespace lccalc
