// The two-word integer and the 128-bit products and quotients, on both
// paths: the portable code runs on every machine, and where the compiler has
// a 128-bit type the fast code and the portable code must agree with it.
#include <gtest/gtest.h>

#include <random>

#include "core/arithmetic/compiler_support.h"
#include "core/arithmetic/uint128.h"

namespace lccalc::detail {
namespace {

// Edge values for the words: zero, one, the halves, all ones and their
// neighbours, and bits near the 32-bit digit boundary of the portable code.
constexpr std::uint64_t kEdges[] = {
    0,
    1,
    2,
    0xFFFFFFFFu,
    0x100000000u,
    0x100000001u,
    0x7FFFFFFFFFFFFFFFu,
    0x8000000000000000u,
    0x8000000000000001u,
    0xFFFFFFFF00000000u,
    0xFFFFFFFFFFFFFFFEu,
    0xFFFFFFFFFFFFFFFFu,
};

std::uint64_t Word(std::mt19937_64& rng) {
    // Random words, often with long runs of zeros or ones at either end.
    const std::uint64_t w = rng();
    switch (rng() % 4) {
    case 0: return w >> (rng() % 64);
    case 1: return w << (rng() % 64);
    case 2: return ~(w >> (rng() % 64));
    default: return w;
    }
}

// high:low == q * d + r, computed back with the two-word type.
void ExpectQuotient(std::uint64_t high, std::uint64_t low, std::uint64_t d, Quotient64 q, const char* path) {
    const Product128 product = MultiplyFullPortable(q.quotient, d);
    const UInt128 back = UInt128::fromWords(product.high, product.low) + UInt128(q.remainder);
    EXPECT_LT(q.remainder, d) << path;
    EXPECT_EQ(back.high(), high) << path << " " << high << ":" << low << " / " << d;
    EXPECT_EQ(back.low(), low) << path << " " << high << ":" << low << " / " << d;
}

TEST(WideInteger, ProductsAgreeAndAreExact) {
    std::mt19937_64 rng(1);
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t a = i < 144 ? kEdges[i % 12] : Word(rng);
        const std::uint64_t b = i < 144 ? kEdges[i / 12] : Word(rng);
        const Product128 portable = MultiplyFullPortable(a, b);
        const Product128 fast = MultiplyFull(a, b);
        ASSERT_EQ(portable.high, fast.high) << a << " * " << b;
        ASSERT_EQ(portable.low, fast.low) << a << " * " << b;
        // The low word is the product modulo 2^64; the high word is checked
        // by the quotient: (a * b) / b == a with remainder 0.
        ASSERT_EQ(portable.low, a * b);
        if (b != 0) {
            const Quotient64 back = Divide128By64Portable(portable.high, portable.low, b);
            ASSERT_EQ(back.quotient, a) << a << " * " << b;
            ASSERT_EQ(back.remainder, 0u) << a << " * " << b;
        }
    }
}

TEST(WideInteger, QuotientsAgreeAndMultiplyBack) {
    std::mt19937_64 rng(2);
    for (int i = 0; i < 200000; ++i) {
        std::uint64_t d = i < 144 ? kEdges[i % 12] : Word(rng);
        if (d == 0) d = 1;
        // high < d keeps the quotient within 64 bits; high = d - 1 is the
        // largest such.
        const std::uint64_t high = (i % 3 == 0) ? d - 1 : Word(rng) % d;
        const std::uint64_t low = i < 144 ? kEdges[i / 12] : Word(rng);
        const Quotient64 portable = Divide128By64Portable(high, low, d);
        const Quotient64 fast = Divide128By64(high, low, d);
        ExpectQuotient(high, low, d, portable, "portable");
        ASSERT_EQ(portable.quotient, fast.quotient) << high << ":" << low << " / " << d;
        ASSERT_EQ(portable.remainder, fast.remainder) << high << ":" << low << " / " << d;
        if (HasFailure()) return;
    }
}

#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 Native;

Native ToNative(UInt128 v) { return (static_cast<Native>(v.high()) << 64) | v.low(); }

TEST(WideInteger, TwoWordOperationsMatchTheNativeType) {
    std::mt19937_64 rng(3);
    for (int i = 0; i < 100000; ++i) {
        const UInt128 a = UInt128::fromWords(Word(rng), Word(rng));
        const UInt128 b = UInt128::fromWords(Word(rng), Word(rng));
        const int count = static_cast<int>(rng() % 128);
        const Native na = ToNative(a), nb = ToNative(b);
        ASSERT_EQ(ToNative(a + b), na + nb);
        ASSERT_EQ(ToNative(a - b), na - nb);
        ASSERT_EQ(ToNative(a | b), na | nb);
        ASSERT_EQ(ToNative(a & b), na & nb);
        ASSERT_EQ(ToNative(~a), ~na);
        ASSERT_EQ(ToNative(a << count), na << count) << count;
        ASSERT_EQ(ToNative(a >> count), na >> count) << count;
        ASSERT_EQ(a < b, na < nb);
        ASSERT_EQ(a == b, na == nb);
    }
}
#endif

TEST(WideInteger, ShiftRightJamKeepsEveryLostBit) {
    const u128 value = Wide(0x8000000000000000u, 0x0000000000000001u);
    EXPECT_EQ(HighWord(ShiftRightJam(value, 64)), 0u);
    EXPECT_EQ(LowWord(ShiftRightJam(value, 64)), 0x8000000000000001u);  // the low 1 jammed in
    EXPECT_EQ(LowWord(ShiftRightJam(value, 127)), 1u);
    EXPECT_EQ(LowWord(ShiftRightJam(value, 128)), 1u);
    EXPECT_EQ(LowWord(ShiftRightJam(Wide(0, 4), 2)), 1u);  // nothing lost, nothing jammed
    EXPECT_EQ(LowWord(ShiftRightJam(Wide(0, 6), 2)), 1u);  // 1 remains and the lost 2 is jammed into it
    EXPECT_EQ(LowWord(ShiftRightJam(Wide(0, 8), 2)), 2u);
    EXPECT_EQ(CountLeadingZeros128(Wide(0, 1)), 127);
    EXPECT_EQ(CountLeadingZeros128(Wide(1, 0)), 63);
}

}  // namespace
}  // namespace lccalc::detail
