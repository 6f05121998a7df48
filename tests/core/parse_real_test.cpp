#include <gtest/gtest.h>

#include <string>

#include "core/arithmetic/arithmetic_fault.h"
#include "core/arithmetic/real6.h"
#include "core/number_text/parse_real.h"
#include "core/number_text/power_of_ten.h"
#include "core_test_support.h"

namespace lccalc {
namespace {

struct ParseCase {
    std::u32string text;
    std::size_t errorPosition;
    Extended value;
};

TEST(ParseReal, AcceptsTheGrammarAndReportsTheFirstBadCharacter) {
    const Extended half = Int(1) / Int(2);
    const ParseCase cases[] = {
        {U"", 1, Int(0)},
        {U"   ", 4, Int(0)},
        {U"+", 2, Int(0)},
        {U"-", 2, Int(0)},
        {U" 5", 0, Int(5)},
        {U"5 ", 2, Int(5)},
        {U"1,5", 2, Int(1)},  // the comma is no decimal point
        {U"1.", 3, Int(1)},
        {U"5.e2", 0, Int(500)},
        {U".5", 0, half},
        {U"-.5", 0, -half},
        {U"E5", 0, Int(0)},
        {U"e5", 0, Int(0)},
        {U".e5", 0, Int(0)},
        {U"-E5", 0, -Int(0)},
        {U".", 2, Int(0)},
        {U".e", 3, Int(0)},
        {U"5e", 3, Int(5)},
        {U"5e+", 4, Int(5)},
        {U"5ex", 3, Int(5)},
        {U"5e-2", 0, Int(5) / Int(100)},
        {U"1e2e3", 4, Int(1)},
        {U"++5", 2, Int(0)},
        {U"- 5", 2, Int(0)},
        {U"\t5", 1, Int(0)},
        {U"12.5x", 5, Int(125)},  // the partial value is unscaled
        {U"-7a", 3, Int(7)},      // and has no sign
        {U"5e1x", 4, Int(5)},
        {U"0e5120", 0, Int(0)},
        {U"0e99999999999", 0, Int(0)},
        {U"1e5120", 0, Extended::infinity()},
        {U"1e99999999999", 0, Extended::infinity()},
        {U"-1e99999999999", 0, Extended::infinity(true)},
        {U"1e-5120", 0, Int(0)},
        {U"007", 0, Int(7)},
        {U"  -12.25e+1", 0, -(Int(1225) / Int(10))},
        {U"5\u00A0", 2, Int(5)},      // no-break space is not a blank
        {U"\U0001F4A15", 1, Int(0)},  // one character, however many bytes
        {U"5\u0665", 2, Int(5)},      // Arabic-Indic digit
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        const ParsedReal parsed = ParseReal(c.text);
        EXPECT_EQ(parsed.errorPosition, c.errorPosition);
        EXPECT_TRUE(SameBits(parsed.value, c.value)) << BitsText(parsed.value) << " expected " << BitsText(c.value);
    }
}

TEST(ParseReal, ScalesByEveryFractionDigit) {
    // 1 followed by 199 zeros after the point, then e200: exactly 1.
    std::u32string text = U"0." + std::u32string(199, U'0') + U"1e200";
    const ParsedReal parsed = ParseReal(text);
    EXPECT_EQ(parsed.errorPosition, 0u);
    EXPECT_TRUE(SameBits(parsed.value, ScaleByPowerOfTen(Int(1), 0))) << BitsText(parsed.value);
}

TEST(ParseReal, ValuesAroundTheStorageRange) {
    EXPECT_NO_THROW(Real6::store(ParseReal(U"1e38").value));
    EXPECT_THROW(Real6::store(ParseReal(U"1e39").value), ArithmeticFault);
    EXPECT_THROW(Real6::store(ParseReal(U"-1e39").value), ArithmeticFault);
    EXPECT_EQ(Real6::store(ParseReal(U"1e-40").value), Real6{});

    // Forty digits and a letter: malformed, but its partial value is beyond
    // the storage range.
    const ParsedReal malformed = ParseReal(std::u32string(40, U'9') + U"x");
    EXPECT_EQ(malformed.errorPosition, 41u);
    EXPECT_THROW(Real6::store(malformed.value), ArithmeticFault);
}

TEST(ParseReal, FaultsOnlyWhenItsOwnArithmeticOverflows) {
    // Some 4933 significant digits leave the extended range while the
    // mantissa is built.
    try {
        ParseReal(std::u32string(5000, U'9'));
        ADD_FAILURE() << "no fault";
    } catch (const ArithmeticFault& fault) {
        EXPECT_EQ(fault.kind(), FaultKind::Overflow);
    }
    EXPECT_THROW(ParseReal(U"1e4933"), ArithmeticFault);
    // Leading zeros cost nothing, and a huge negative scale underflows quietly.
    EXPECT_EQ(ParseReal(std::u32string(100000, U'0') + U"1").value, Int(1));
    const ParsedReal tiny = ParseReal(U"1e-4999");
    EXPECT_EQ(tiny.errorPosition, 0u);
    EXPECT_TRUE(tiny.value.isZero());
}

TEST(ParseReal, HandlesMegabyteTextsInOnePass) {
    const std::u32string blanks(4'000'000, U' ');
    EXPECT_EQ(ParseReal(blanks).errorPosition, blanks.size() + 1);
    EXPECT_EQ(ParseReal(blanks + U"5").errorPosition, 0u);
    const std::u32string exponentDigits = U"1e" + std::u32string(4'000'000, U'9');
    EXPECT_TRUE(ParseReal(exponentDigits).value.isInfinite());
    // Four million fraction digits and an exponent that undoes them.
    const std::u32string fraction = U"0." + std::u32string(4'000'000, U'0') + U"1e4000001";
    EXPECT_EQ(ParseReal(fraction).value, Int(1));
}

TEST(ScaleByPowerOfTen, UsesTheThreeTablesAndItsLimits) {
    EXPECT_EQ(ScaleByPowerOfTen(Int(125), -1), Int(25) / Int(2));
    EXPECT_EQ(ScaleByPowerOfTen(Int(3), 20), Int(300'000'000'000'000'000) * Int(1000));
    EXPECT_THROW(ScaleByPowerOfTen(Int(1), 5119), ArithmeticFault);
    EXPECT_TRUE(ScaleByPowerOfTen(Int(1), 5120).isInfinite());
    EXPECT_TRUE(ScaleByPowerOfTen(Int(1), -5120).isZero());
    EXPECT_TRUE(ScaleByPowerOfTen(Extended{}, 99999).isZero());
    EXPECT_THROW(ScaleByPowerOfTen(Int(1), 4933), ArithmeticFault);
    // Far below the range the quotients underflow to zero without a fault.
    EXPECT_TRUE(ScaleByPowerOfTen(Int(1), -5000).isZero());
}

}  // namespace
}  // namespace lccalc
