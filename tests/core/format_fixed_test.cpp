#include <gtest/gtest.h>

#include <string>

#include "core/arithmetic/real6.h"
#include "core/number_text/format_fixed.h"
#include "core/number_text/parse_real.h"
#include "core_test_support.h"

namespace lccalc {
namespace {

// The value a calculator holds for a field with this text.
Extended Stored(const char32_t* text) { return Real6::store(ParseReal(text).value).load(); }
Extended Nearest(const char32_t* text) { return ParseReal(text).value; }

struct FormatCase {
    const char* name;
    Extended value;
    const char* text;
};

TEST(FormatFixed, FiveDecimalsAsTheCalculatorsShowThem) {
    const Extended largestReal6 = Real6::fromBytes({255, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}).load();
    const FormatCase cases[] = {
        {"zero", Int(0), "0.00000"},
        {"twelve", Int(12), "12.00000"},
        {"one half", Int(1) / Int(2), "0.50000"},
        {"1/64, a half at the fifth decimal, rounds up", Int(1) / Int(64), "0.01563"},
        {"-1/64 rounds away from zero too", -(Int(1) / Int(64)), "-0.01563"},
        {"just below 10 carries into a new digit", Stored(U"9.999996"), "10.00000"},
        {"Real6 nearest 5e-6 reads as five millionths", Stored(U"5e-6"), "0.00001"},
        {"Real6 nearest 5e-6 - 1e-9", Stored(U"4.999e-6"), "0.00000"},
        {"Real6 nearest 1e5 - 5e-6 lies below it", Stored(U"99999.999995"), "99999.99999"},
        {"extended nearest 1e5 - 5e-6 rounds up", Nearest(U"99999.999995"), "100000.00000"},
        {"a negative value rounding to zero keeps its sign", -(Int(1) / Int(1000000)), "-0.00000"},
        {"2^39 and up are whole", Pow2(39) + Int(1), "549755813889.00000"},
        // The Real6 value is 123456789012358889472; y = 12.3... gives a carry
        // digit, so nineteen digits show, rounded at the last, then zeros.
        {"nineteen digits with a carry, then zeros", Stored(U"123456789012345678901"), "123456789012358889500.00000"},
        {"2^120 switches to the exponent form", Pow2(120), " 1.3E+0036"},
        {"9.96e37: the carry raises the exponent", Stored(U"9.96e37"), " 1.0E+0038"},
        {"largest Real6", largestReal6, " 1.7E+0038"},
        // 1.189e38 scales to y = 11.89 with a carry digit: the exponent form
        // takes "1" and "1" as they stand, without rounding at the dropped 8.
        {"a carry digit in the exponent form is not rounded", Stored(U"1.189e38"), " 1.1E+0038"},
        {"negative exponent form", -largestReal6, "-1.7E+0038"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatFixed(c.value, 5, 5), c.text) << BitsText(c.value);
    }
}

TEST(FormatFixed, LongestFixedTexts) {
    // The Real6 value nearest 10^36 lies below it: 36 integer digits, the
    // last 18 of them zeros.
    const std::string belowTenTo36 = FormatFixed(Stored(U"1e36"), 5, 5);
    EXPECT_EQ(belowTenTo36.size(), 36u + 6u) << belowTenTo36;
    EXPECT_EQ(belowTenTo36.substr(0, 10), "9999999999") << belowTenTo36;
    EXPECT_EQ(belowTenTo36.substr(18), std::string(18, '0') + ".00000");

    // The largest Real6 below 2^120 is 2^120 - 2^80
    // = 1329227995783706947084192431105638400: 37 digits, 43 characters.
    const std::string longest = FormatFixed(Pow2(120) - Pow2(80), 5, 5);
    EXPECT_EQ(longest.size(), 43u) << longest;
    EXPECT_EQ(longest, "1329227995783706947" + std::string(18, '0') + ".00000");
    EXPECT_EQ(FormatFixed(-(Pow2(120) - Pow2(80)), 5, 5), "-" + longest);
}

TEST(FormatFixed, OtherWidthsDecimalsAndNonFiniteValues) {
    struct WidthCase {
        const char* name;
        Extended value;
        int width;
        int decimals;
        const char* text;
    };
    const WidthCase cases[] = {
        {"padded to the width", Int(3) / Int(2), 9, 2, "     1.50"},
        {"no decimals: no point", Int(7), 9, 0, "        7"},
        {"+Inf", Extended::infinity(), 9, 0, "     +Inf"},
        {"-Inf", Extended::infinity(true), 9, 0, "     -Inf"},
        {"NaN", Extended::fromBits(0x7FFF, 0xC000000000000000), 9, 0, "      Nan"},
        {"a NaN whose top 32 significand bits read as infinity", Extended::fromBits(0x7FFF, 0x8000000000000001), 9, 0,
         "     +Inf"},
        // 2^200 = 1.60693804425899...e60; width 20 asks for 12 digits.
        {"width 20 in the exponent form", Pow2(200), 20, 2, " 1.60693804426E+0060"},
        {"a negative width and decimals count as none", Int(1), -3, -2, "1"},
        // Encodings no arithmetic makes: they read as the value their bits hold.
        {"unnormal 0.5", Extended::fromBits(0x3FFF, 0x4000000000000000), 5, 5, "0.50000"},
        {"pseudo-zero", Extended::fromBits(0xBFFF, 0), 5, 5, "-0.00000"},
        {"pseudo-denormal 2^-16382", Extended::fromBits(0x0000, Extended::kIntegerBit), 5, 5, "0.00000"},
    };
    for (const WidthCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.text) << BitsText(c.value);
    }
    EXPECT_EQ(FormatFixed(Int(1), 1000, 1).size(), 255u);
    EXPECT_EQ(FormatFixed(Int(1), 5, 100000).size(), 218u);  // decimals capped at 216
    // The extended extremes format without a fault. The largest is
    // 1.1897e4932 but scales to y = 11.897 with e = 4931: with a carry digit
    // the exponent form takes the first m digits as they stand.
    EXPECT_EQ(FormatFixed(Extended::fromBits(0x7FFE, ~std::uint64_t{0}), 5, 5), " 1.1E+4932");
    EXPECT_EQ(FormatFixed(Extended::fromBits(0, 1), 5, 5), "0.00000");
}

TEST(DigitString, RoundsTwiceAsDesigned) {
    // Position 1 holds the units: 0.125 is "0", "0", "125" and zeros.
    EXPECT_EQ(DigitString(Int(1) / Int(8), 18), "0012500000000000000");
    EXPECT_EQ(DigitString(Int(1) / Int(8), 3).substr(0, 4), "0013");     // a 5 alone rounds up
    EXPECT_EQ(DigitString(Int(999) / Int(100), 2).substr(0, 3), "100");  // carry into position 0
    EXPECT_EQ(DigitString(Int(15), 20), "150000000000000000000");        // carry digit, then zeros
}

TEST(DecimalExponent, StopsOnThePowerOfTwoAlone) {
    // 1000 = 2^9.97: k = 2 leaves y = 10, whose binary exponent 3 gives k = 0.
    const DecimalScaled scaled = DecimalExponent(Int(1000));
    EXPECT_EQ(scaled.exponent, 2);
    EXPECT_EQ(scaled.scaled, Int(10));
    EXPECT_EQ(FormatFixed(Int(1000), 5, 5), "1000.00000");
    // 10^36 <= x < 2^120 still leaves y between 10 and 16 with e = 35.
    const DecimalScaled high = DecimalExponent(Pow2(120) - Pow2(80));
    EXPECT_EQ(high.exponent, 35);
    EXPECT_TRUE(high.scaled >= Int(10) && high.scaled < Int(16));
    EXPECT_EQ(DecimalExponent(Pow2(120)).exponent, 36);
}

}  // namespace
}  // namespace lccalc
