// The benchmark's long double calculators answer every reference vector as
// the core does: a ratio against them is only worth having while both do the
// same work to the same digits.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch_line.h"
#include "cli/utf8_text.h"
#include "core/calculators/calculator_table.h"
#include "hardware_calculators.h"

namespace {

using namespace lccalc;
using namespace lccalc::bench;

using HardwareRun = std::string (*)(std::span<const std::u32string>);

// Each calculator's long double versions: the turns search twice, with the
// core's shortcuts and with every value stored.
const std::map<std::string_view, std::vector<HardwareRun>>& HardwareCalculators() {
    static const std::map<std::string_view, std::vector<HardwareRun>> table = {
        {"inductance", {[](std::span<const std::u32string> t) { return HardwareInductance(t[0], t[1]); }}},
        {"capacitance", {[](std::span<const std::u32string> t) { return HardwareCapacitance(t[0], t[1]); }}},
        {"frequency", {[](std::span<const std::u32string> t) { return HardwareFrequency(t[0], t[1]); }}},
        {"coil-turns",
         {[](std::span<const std::u32string> t) { return HardwareCoilTurns(t[0], t[1], t[2], t[3]); },
          [](std::span<const std::u32string> t) { return HardwareCoilTurnsEveryStore(t[0], t[1], t[2], t[3]); }}},
        {"coil-inductance",
         {[](std::span<const std::u32string> t) { return HardwareCoilInductance(t[0], t[1], t[2]); }}},
    };
    return table;
}

std::vector<std::u32string> FieldTexts(std::string_view line) {
    std::vector<std::u32string> texts;
    std::size_t start = line.find('\t');
    while (start != std::string_view::npos) {
        const std::size_t end = line.find('\t', start + 1);
        texts.push_back(DecodeUtf8Lenient(line.substr(start + 1, end - start - 1)));
        start = end;
    }
    return texts;
}

// The line answered as `lccalc-cli --batch` answers it, by a long double
// calculator. Only for lines that name a calculator with its fields.
std::string HardwareAnswer(HardwareRun run, std::string_view line) {
    const std::vector<std::u32string> texts = FieldTexts(line);
    try {
        const std::string text = run(texts);
        return text.empty() ? "invalid" : "result\t" + text;
    } catch (const std::overflow_error&) {
        return "fault\tOverflow";
    } catch (const std::domain_error&) {
        return "fault\tInvalidOperation";
    }
}

// Every long double version of the line's calculator answers as the core.
// The baseline only tells that an input was refused; which field and why is
// lccalc-cli's own wording after the "invalid" word, so that is left out.
void ExpectCoreAnswer(const Calculator& calculator, std::string_view line, const std::string& core) {
    const std::string expected = core.starts_with("invalid\t") ? "invalid" : core;
    for (const HardwareRun run : HardwareCalculators().at(calculator.name)) {
        EXPECT_EQ(HardwareAnswer(run, line), expected) << line;
    }
}

TEST(HardwareCalculators, TableCoversEveryCalculator) {
    for (const Calculator& c : kCalculators) EXPECT_TRUE(HardwareCalculators().contains(c.name)) << c.name;
    EXPECT_EQ(HardwareCalculators().size(), kCalculators.size());
}

TEST(HardwareCalculators, AnswerEveryReferenceVectorAsTheCoreDoes) {
    std::ifstream file(LCCALC_REFERENCE_VECTORS, std::ios::binary);
    ASSERT_TRUE(file) << LCCALC_REFERENCE_VECTORS;
    int compared = 0, results = 0, faults = 0;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        const std::string core = cli::AnswerBatchLine(line);
        if (core.starts_with("error\t")) continue;  // not a calculation: nothing for the baseline to do
        const Calculator* calculator = FindCalculator(line.substr(0, line.find('\t')));
        ASSERT_NE(calculator, nullptr) << "line " << number;
        SCOPED_TRACE("line " + std::to_string(number));
        ExpectCoreAnswer(*calculator, line, core);
        ++compared;
        results += core.starts_with("result\t");
        faults += core.starts_with("fault\t");
    }
    // The file is read and holds every kind of answer, so the loop above
    // compared results, refusals and faults alike.
    EXPECT_GT(results, 500);
    EXPECT_GT(compared - results - faults, 0);
    EXPECT_GT(faults, 0);
}

// splitmix64: the same sequence on every machine.
class PseudoRandom {
public:
    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }
    int below(std::size_t n) { return static_cast<int>(next() % n); }

private:
    std::uint64_t state_ = 0x1CCA1C;
};

// A field text: up to 25 digits (past 19 the parse rounds), sometimes a
// point or a minus, and an exponent near zero, anywhere in the 6-byte range
// or far past it, so that every power-of-ten table entry gets used.
std::string RandomField(PseudoRandom& random) {
    std::string text = random.below(25) == 0 ? "-" : "";
    const int digits = 1 + random.below(random.below(4) == 0 ? 25 : 8);
    const int point = random.below(2) == 0 ? random.below(digits + 1) : -1;
    for (int i = 0; i < digits; ++i) {
        if (i == point) text += '.';
        text += static_cast<char>('0' + random.below(10));
    }
    const int ranges[] = {21, 21, 91, 91, 10001};
    const int range = ranges[random.below(std::size(ranges))];
    const int exponent = random.below(range) - range / 2;
    if (exponent != 0) {
        text += 'e';
        text += std::to_string(exponent);
    }
    return text;
}

// The vectors hold a few hundred ordinary lines; a 1-ulp slip in one power
// of ten shows in about one answer in ten thousand, so many more lines.
TEST(HardwareCalculators, AnswerPseudoRandomLinesAsTheCoreDoes) {
    PseudoRandom random;
    int compared = 0, results = 0;
    for (int i = 0; i < 200'000; ++i) {
        const Calculator& calculator = kCalculators[static_cast<std::size_t>(random.below(kCalculators.size()))];
        // The turns search takes thousands of steps: fewer of those lines.
        if (calculator.name == "coil-turns" && random.below(8) != 0) continue;
        std::string line(calculator.name);
        for (std::size_t f = 0; f < calculator.fields.size(); ++f) {
            line += '\t';
            line += RandomField(random);
        }
        const std::string core = cli::AnswerBatchLine(line);
        ExpectCoreAnswer(calculator, line, core);
        if (HasFailure()) return;
        ++compared;
        results += core.starts_with("result\t");
    }
    EXPECT_GT(results, compared / 4);
}

}  // namespace
