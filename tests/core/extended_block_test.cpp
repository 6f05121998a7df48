// ExtendedBlock against its model, the scalar operations applied to each
// value in turn: bit for bit, and fault for fault (the first value to fault
// raises, the values before it replaced, the rest unchanged).
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "core/arithmetic/arithmetic_fault.h"
#include "core/arithmetic/extended_block.h"
#include "core/arithmetic/real6.h"
#include "core_test_support.h"

namespace lccalc {
namespace {

struct Operation {
    const char* name;
    std::function<void(ExtendedBlock&, Extended)> onBlock;
    std::function<Extended(Extended, Extended)> onValue;
};

const Operation kOperations[] = {
    {"+", [](ExtendedBlock& v, Extended b) { v += b; }, [](Extended a, Extended b) { return a + b; }},
    {"-", [](ExtendedBlock& v, Extended b) { v -= b; }, [](Extended a, Extended b) { return a - b; }},
    {"*", [](ExtendedBlock& v, Extended b) { v *= b; }, [](Extended a, Extended b) { return a * b; }},
    {"/", [](ExtendedBlock& v, Extended b) { v /= b; }, [](Extended a, Extended b) { return a / b; }},
    {"sqrt", [](ExtendedBlock& v, Extended) { v.takeSquareRoot(); }, [](Extended a, Extended) { return sqrt(a); }},
    {"roundToReal6", [](ExtendedBlock& v, Extended) { v.roundToReal6(); },
     [](Extended a, Extended) { return Real6::rounded(a); }},
};

// The model: the scalar operation on each value in turn, stopping at the
// first fault.
std::optional<FaultKind> ApplyOneByOne(const Operation& op, std::vector<Extended>& values, Extended operand) {
    for (Extended& value : values) {
        try {
            value = op.onValue(value, operand);
        } catch (const ArithmeticFault& fault) {
            return fault.kind();
        }
    }
    return std::nullopt;
}

std::optional<FaultKind> ApplyToBlock(const Operation& op, ExtendedBlock& block, Extended operand) {
    try {
        op.onBlock(block, operand);
    } catch (const ArithmeticFault& fault) {
        return fault.kind();
    }
    return std::nullopt;
}

// Applies op to both and compares; false once a fault has ended the run.
bool AppliesAlike(const Operation& op, std::vector<Extended>& model, ExtendedBlock& block, Extended operand) {
    SCOPED_TRACE(testing::Message() << "operation " << op.name << " " << BitsText(operand));
    const std::optional<FaultKind> expected = ApplyOneByOne(op, model, operand);
    const std::optional<FaultKind> got = ApplyToBlock(op, block, operand);
    EXPECT_EQ(got.has_value(), expected.has_value());
    if (got && expected) {
        EXPECT_EQ(*got, *expected);
    }
    EXPECT_EQ(block.size(), model.size());
    for (std::size_t i = 0; i < model.size(); ++i) {
        EXPECT_PRED2(SameBits, block[i], model[i]) << "value " << i;
    }
    return !expected && !testing::Test::HasFailure();
}

// Exponent fields where the results leave the normal range, or a Real6's
// range, or come close: both ends of each, and the middle.
constexpr std::uint16_t kFields[] = {1,      2,      3,     40,    8191,  16200, 16254, 16255, 16256,
                                     16383,  16384,  16400, 16508, 16509, 16510, 24575, 32700, 0x7FFC,
                                     0x7FFD, 0x7FFE, 16383, 16383, 16390, 16380, 16300, 16450};

class Values {
public:
    explicit Values(std::uint64_t seed) : rng_(seed) {}

    std::uint64_t significand() {
        switch (rng_() % 4) {
        case 0: return Extended::kIntegerBit;               // a power of two
        case 1: return ~std::uint64_t{0} << (rng_() % 40);  // ones, to carry
        default: return Extended::kIntegerBit | rng_();
        }
    }
    std::uint16_t field() {
        if (rng_() % 2 == 0) return kFields[rng_() % std::size(kFields)];
        return static_cast<std::uint16_t>(16254 + rng_() % 256);  // a stored value's
    }
    Extended normal(bool negative) {
        return Extended::fromBits(static_cast<std::uint16_t>(field() | (negative ? 0x8000 : 0)), significand());
    }
    // Zeros, subnormals, infinities, NaNs and the encodings the arithmetic
    // refuses.
    Extended special() {
        const Extended kinds[] = {Extended{},
                                  -Extended{},
                                  Extended::fromBits(0, 12345),
                                  Extended::fromBits(0x8000, Extended::kIntegerBit | 7),  // pseudo-denormal
                                  Extended::infinity(),
                                  Extended::infinity(true),
                                  Extended::fromBits(0x7FFF, 0xC000000000000000),   // NaN
                                  Extended::fromBits(0x3FFF, 0x4000000000000000)};  // unnormal
        return kinds[rng_() % std::size(kinds)];
    }
    // A block's values: mostly normal values of one sign (the fast form),
    // sometimes of both signs or with a special one among them.
    std::vector<Extended> block() {
        std::vector<Extended> values(1 + rng_() % ExtendedBlock::kCapacity);
        const bool negative = rng_() % 4 == 0;
        const bool mixedSigns = rng_() % 8 == 0;
        for (Extended& v : values) v = normal(mixedSigns ? rng_() % 2 == 0 : negative);
        if (rng_() % 8 == 0) values[rng_() % values.size()] = special();
        return values;
    }
    // For * and / often an operand that takes one of the values to the
    // edge of the normal range, just inside or just beyond it.
    Extended operand(const Operation& op, const std::vector<Extended>& values) {
        if (rng_() % 16 == 0) return special();
        const bool scales = op.name[0] == '*' || op.name[0] == '/';
        const Extended v = values[rng_() % values.size()];
        if (!scales || rng_() % 2 == 0 || !v.isNormal()) return normal(rng_() % 6 == 0);
        constexpr std::int32_t kTargets[] = {-1, 0, 1, 2, 0x7FFC, 0x7FFD, 0x7FFE, 0x7FFF};
        const std::int32_t target = kTargets[rng_() % std::size(kTargets)];
        const std::int32_t field = op.name[0] == '*' ? target - v.exponentField() + Extended::kExponentBias
                                                     : v.exponentField() - target + Extended::kExponentBias;
        if (field < 1 || field > 0x7FFE) return normal(false);
        return Extended::fromBits(static_cast<std::uint16_t>(field), significand());
    }
    const Operation& operation() { return kOperations[rng_() % std::size(kOperations)]; }

private:
    std::mt19937_64 rng_;
};

TEST(ExtendedBlock, RunsEachOperationAsTheScalarOperationsDo) {
    for (const Operation& op : kOperations) {
        SCOPED_TRACE(op.name);
        // Eight stored lengths 299.9 down to 299.2 and an operand of 3: the
        // search's own kind of block.
        std::vector<Extended> values;
        for (int i = 0; i < 8; ++i)
            values.push_back(Real6::rounded(Extended::fromInt(2999 - i) / Extended::fromInt(10)));
        ExtendedBlock block(values.data(), values.size());
        EXPECT_TRUE(AppliesAlike(op, values, block, Extended::fromInt(3)));
    }
}

TEST(ExtendedBlock, ChainsOfOperationsOnGeneratedAndBoundaryValues) {
    constexpr std::uint64_t kSeed = 2026;
    SCOPED_TRACE(testing::Message() << "seed " << kSeed);
    Values gen(kSeed);
    for (int run = 0; run < 20000; ++run) {
        std::vector<Extended> model = gen.block();
        ExtendedBlock block(model.data(), model.size());
        SCOPED_TRACE(testing::Message() << "run " << run << ", first value " << BitsText(model[0]));
        // The bounds the block keeps of its exponents grow with each
        // operation: a chain, not only one operation, must stay exact.
        for (int step = 0; step < 6; ++step) {
            const Operation& op = gen.operation();
            if (!AppliesAlike(op, model, block, gen.operand(op, model))) break;
        }
        if (testing::Test::HasFailure()) return;
    }
}

TEST(ExtendedBlock, AFaultStopsAtTheFirstValueThatFaults) {
    // The example of extended_block.h: {1, 2, 4} / 3, then / 0, which faults
    // with ZeroDivide in the first value and leaves all three as they were.
    const std::array<Extended, 3> values{Int(1), Int(2), Int(4)};
    ExtendedBlock block(values.data(), values.size());
    block /= Int(3);
    const Extended third = Extended::fromBits(0x3FFD, 0xAAAAAAAAAAAAAAAB);  // 1/3 = 0.0101...b, rounded up
    EXPECT_PRED2(SameBits, block[0], third);
    EXPECT_PRED2(SameBits, block[2], Extended::fromBits(0x3FFF, 0xAAAAAAAAAAAAAAAB));  // 4/3, the same bits
    EXPECT_EQ(ApplyToBlock(kOperations[3], block, Extended{}), FaultKind::ZeroDivide);
    EXPECT_PRED2(SameBits, block[0], third);
    // 0 / 0 in the first value: InvalidOperation.
    const std::array<Extended, 3> zeroFirst{Int(0), Int(2), Int(4)};
    ExtendedBlock other(zeroFirst.data(), zeroFirst.size());
    EXPECT_EQ(ApplyToBlock(kOperations[3], other, Extended{}), FaultKind::InvalidOperation);
    // The largest finite value doubled overflows in the third value, after
    // the first two are doubled.
    const Extended largest = Extended::fromBits(0x7FFE, ~std::uint64_t{0});
    const std::array<Extended, 4> growing{Int(1), Int(2), largest, Int(3)};
    ExtendedBlock growingBlock(growing.data(), growing.size());
    EXPECT_EQ(ApplyToBlock(kOperations[2], growingBlock, Int(2)), FaultKind::Overflow);
    EXPECT_PRED2(SameBits, growingBlock[0], Int(2));
    EXPECT_PRED2(SameBits, growingBlock[1], Int(4));
    EXPECT_PRED2(SameBits, growingBlock[2], largest);
    EXPECT_PRED2(SameBits, growingBlock[3], Int(3));
}

}  // namespace
}  // namespace lccalc
