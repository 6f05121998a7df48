// The refused field as the command line names it must be the field the
// calculator refused: the same parse, the same store and the same test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_texts.h"
#include "cli/field_reason.h"
#include "core/arithmetic/arithmetic_fault.h"
#include "core/calculators/calculator_table.h"

namespace lccalc::cli {
namespace {

bool RefusedByCalculator(const Calculator& c, const std::vector<std::u32string>& texts) {
    try {
        return !c.run(texts).isResult();
    } catch (const ArithmeticFault&) {
        return true;
    }
}

// Each field in turn set to 0, -1, 1e-40 and "1x" with the others at 1: the
// command line names a field exactly when the calculator refuses, and then
// names that field.
TEST(FieldReason, NamesTheFieldTheCalculatorRefuses) {
    for (const Calculator& c : kCalculators) {
        for (std::size_t field = 0; field < c.fields.size(); ++field) {
            for (const std::u32string bad : {U"0", U"-1", U"1e-40", U"1x"}) {
                std::vector<std::u32string> texts(c.fields.size(), U"1");
                texts[field] = bad;
                const std::string reason = RefusedFieldReason(c, texts);
                SCOPED_TRACE(std::string(c.name) + " field " + std::to_string(field + 1) + ": " + reason);
                EXPECT_EQ(!reason.empty(), RefusedByCalculator(c, texts));
                if (!reason.empty()) EXPECT_TRUE(reason.starts_with("field " + std::to_string(field + 1) + ", "));
            }
        }
    }
}

struct ReasonCase {
    const char* calculator;
    std::vector<std::u32string> texts;
    std::string reason;
};

TEST(FieldReason, FollowsTheCalculatorsOrderOfParsingAndTesting) {
    const ReasonCase cases[] = {
        // Every field is held before any test: a value too large to hold in
        // the second field faults before the first is found malformed.
        {"inductance", {U"x", U"1e39"}, "field 2, capacitance[pF]: too large to hold (above about 1.7e38)"},
        // A malformed text is held as far as it was read, its mantissa
        // without the exponent: 10^39 is too large, 1e39x reads as 1.
        {"inductance",
         {U"1" + std::u32string(39, U'0') + U"x", U"1"},
         "field 1, frequency[kHz]: too large to hold (above about 1.7e38)"},
        {"inductance", {U"1e39x", U"1"}, "field 1, frequency[kHz]: character 5, \"x\", is not accepted here"},
        // Of two refused fields, the first.
        {"frequency", {U"0", U"y"}, "field 1, capacitance[nF]: must be greater than 0"},
        {"coil-turns", {U"1", U"1", U"1", U"-5"}, ""},
        {"coil-turns",
         {U"1", U"1", U"1", U"5."},
         "field 4, pitch[mm]: ends too early (after a sign, '.', 'e' or the exponent's sign)"},
        {"coil-inductance",
         {U"1", U"1", U" "},
         "field 3, turns: ends too early (after a sign, '.', 'e' or the exponent's sign)"},
        // A fault of the arithmetic itself names no field.
        {"inductance", {U"1e-30", U"1e-30"}, ""},
    };
    for (const ReasonCase& c : cases) {
        SCOPED_TRACE(c.reason);
        EXPECT_EQ(RefusedFieldReason(*FindCalculator(c.calculator), c.texts), c.reason);
    }
}

TEST(FieldReason, OnlyThePitchMayBeZero) {
    for (const Calculator& c : kCalculators) {
        for (std::size_t field = 0; field < c.fields.size(); ++field) {
            std::vector<std::u32string> texts(c.fields.size(), U"1");
            texts[field] = U"0";
            EXPECT_EQ(MustBeGreaterThanZero(c, field), !c.run(texts).isResult()) << c.name << ' ' << field;
        }
    }
}

TEST(CliTexts, FillPutsTheValuesWhereThePatternSays) {
    EXPECT_EQ(FillText("%2 then %1", {"a", "b"}), "b then a");
    EXPECT_EQ(FillText("100% of %1, %3 and %", {"x"}), "100% of x, %3 and %");
    EXPECT_EQ(FillText("%1%1", {"%2", "y"}), "%2%2");
}

}  // namespace
}  // namespace lccalc::cli
