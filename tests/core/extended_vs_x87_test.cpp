// Every software operation against the x87 unit, bit for bit, over random
// and boundary-weighted operands. Every stream has a seed of its own, written
// in the table that uses it and printed with any failure, so a run repeats
// exactly and no two streams are the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <vector>

#include "core/arithmetic/arithmetic_fault.h"
#include "core/arithmetic/extended.h"
#include "core_test_support.h"
#include "x87_reference.h"

namespace lccalc::test {
namespace {

#if LCCALC_HAVE_X87_REFERENCE

constexpr std::uint64_t kLead = Extended::kIntegerBit;

class OperandSource {
public:
    explicit OperandSource(std::uint64_t seed) : rng_(seed) {}

    std::uint64_t Bits() { return rng_(); }
    int Below(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
    bool Coin() { return (rng_() & 1) != 0; }

    // A significand with only a few bits set, or a run of ones: such values
    // make exact results, exact ties and carries out of the significand.
    std::uint64_t Significand() {
        switch (Below(4)) {
        case 0: return kLead | Bits();
        case 1: {
            std::uint64_t s = kLead;
            for (int i = Below(4); i > 0; --i) s |= std::uint64_t{1} << Below(63);
            return s;
        }
        case 2: return ~std::uint64_t{0} << Below(40);  // ones from the top
        default: return kLead | (Bits() >> Below(64)) | (Coin() ? 1 : 0);
        }
    }

    Extended Normal(int minExponent, int maxExponent) {
        const int field = minExponent + Below(maxExponent - minExponent + 1);
        return Field(Coin(), field, Significand());
    }
    Extended Subnormal() { return Field(Coin(), 0, (Significand() & ~kLead) >> Below(64)); }
    Extended AnyBits() { return Extended::fromBits(static_cast<std::uint16_t>(Bits()), Bits()); }

    Extended Special() {
        static const std::array<Extended, 16> specials = {
            Extended{},
            -Extended{},
            Extended::infinity(),
            Extended::infinity(true),
            Extended::fromBits(0x7FFF, 0xC000000000000000),  // quiet NaN
            Extended::fromBits(0x7FFF, 0xA000000000000000),  // signalling NaN
            Extended::fromBits(0x7FFE, ~std::uint64_t{0}),   // largest
            Extended::fromBits(0x0001, kLead),               // smallest normal
            Extended::fromBits(0x0000, 1),                   // smallest subnormal
            Extended::fromBits(0x0000, kLead | 5),           // pseudo-denormal
            Extended::fromBits(0x3FFF, 0x4000000000000000),  // unnormal
            Extended::fromBits(0x7FFF, 0x4000000000000000),  // pseudo-NaN
            Extended::fromBits(0x3FFF, kLead),               // 1
            Extended::fromBits(0xBFFF, kLead),               // -1
            Extended::fromBits(0x3FFF, ~std::uint64_t{0}),   // just below 2
            Extended::fromBits(0x0000, 0x7FFFFFFFFFFFFFFF),  // largest subnormal
        };
        return specials[static_cast<std::size_t>(Below(static_cast<int>(specials.size())))];
    }

    // b near a: the same exponent or up to 70 binades below, so that the
    // sum's rounding and cancellation are exercised.
    Extended Near(Extended a) {
        const int field = std::max(0, static_cast<int>(a.exponentField()) - Below(71));
        return Field(Coin(), field, field == 0 ? Significand() >> 1 : Significand());
    }

private:
    // From the biased exponent field (0 for subnormals).
    static Extended Field(bool negative, int field, std::uint64_t sig) {
        return Make(negative, field - Extended::kExponentBias, sig);
    }
    std::mt19937_64 rng_;
};

struct OperandKind {
    const char* name;
    std::uint64_t seed;  // of its stream; each operation adds its own number
    std::function<std::pair<Extended, Extended>(OperandSource&)> make;
};

std::vector<OperandKind> OperandKinds() {
    return {
        {"random bits", 0x5EED0100,
         [](OperandSource& s) {
             return std::pair{s.AnyBits(), s.AnyBits()};
         }},
        {"ordinary", 0x5EED0200,
         [](OperandSource& s) {
             return std::pair{s.Normal(0x3F80, 0x4080), s.Normal(0x3F80, 0x4080)};
         }},
        {"close pairs", 0x5EED0300,
         [](OperandSource& s) {
             const Extended a = s.Normal(0x0040, 0x7FC0);
             return std::pair{a, s.Near(a)};
         }},
        {"tiny", 0x5EED0400,
         [](OperandSource& s) {
             return std::pair{s.Normal(0, 0x60), s.Coin() ? s.Subnormal() : s.Normal(0x3F00, 0x4100)};
         }},
        {"subnormal", 0x5EED0500,
         [](OperandSource& s) {
             return std::pair{s.Subnormal(), s.Coin() ? s.Subnormal() : s.Normal(0, 0x7FFE)};
         }},
        {"huge", 0x5EED0600,
         [](OperandSource& s) {
             return std::pair{s.Normal(0x7F00, 0x7FFE), s.Normal(0x3F00, 0x7FFE)};
         }},
        {"specials", 0x5EED0700,
         [](OperandSource& s) {
             return std::pair{s.Special(), s.Coin() ? s.Special() : s.Normal(0, 0x7FFE)};
         }},
    };
}

// The seed of one operation's stream over one kind of operands.
std::uint64_t SeedOf(const OperandKind& kind, Op op) { return kind.seed + static_cast<std::uint64_t>(op); }

// Read from the bits here rather than asked of Extended::isNaN: what the
// software must do is judged without the software's own classification.
bool IsNaNOperand(Extended x) {
    return x.exponentField() == 0x7FFF && (x.significand() << 1) != 0 && (x.significand() & kLead);
}

// What the software must do given what the hardware did. The software
// treats any NaN operand as invalid, where the hardware lets quiet NaNs
// through.
HardwareOutcome Expected(Op op, Extended a, Extended b) {
    HardwareOutcome hw = RunOnHardware(op, a, b);
    const bool nanOperand = IsNaNOperand(a) || (op != Op::Sqrt && IsNaNOperand(b));
    if (nanOperand) hw.fault = FaultKind::InvalidOperation;
    return hw;
}

HardwareOutcome RunInSoftware(Op op, Extended a, Extended b) {
    try {
        switch (op) {
        case Op::Add: return {std::nullopt, a + b};
        case Op::Sub: return {std::nullopt, a - b};
        case Op::Mul: return {std::nullopt, a * b};
        case Op::Div: return {std::nullopt, a / b};
        case Op::Sqrt: return {std::nullopt, sqrt(a)};
        }
    } catch (const ArithmeticFault& fault) {
        return {fault.kind(), Extended{}};
    }
    return {};
}

std::string Describe(const HardwareOutcome& o) {
    return o.fault ? std::string(FaultKindName(*o.fault)) : BitsText(o.result);
}

// Operand pairs per operation and kind: 100,000 unless LCCALC_X87_PAIRS
// asks for more (or fewer). Every test prints how many operations it
// compared, so that a run can be added up.
int PairsPerKind() {
    static const int pairs = [] {
        const char* text = std::getenv("LCCALC_X87_PAIRS");
        const long value = text != nullptr ? std::strtol(text, nullptr, 10) : 0;
        return value > 0 ? static_cast<int>(std::min(value, 100'000'000L)) : 100'000;
    }();
    return pairs;
}

void ReportCount(const char* what, long long operations, long long differed) {
    std::printf("[x87] %s: %lld operations compared, %lld differed\n", what, operations, differed);
}

TEST(ExtendedAgainstX87, EveryOperationMatchesBitForBit) {
    const int pairs = PairsPerKind();
    long long total = 0, totalMismatches = 0;
    for (const Op op : {Op::Add, Op::Sub, Op::Mul, Op::Div, Op::Sqrt}) {
        for (const OperandKind& kind : OperandKinds()) {
            const std::uint64_t seed = SeedOf(kind, op);
            SCOPED_TRACE(testing::Message() << OpName(op) << " " << kind.name << ", seed 0x" << std::hex << seed);
            OperandSource source(seed);
            int mismatches = 0;
            int i = 0;
            for (; i < pairs && mismatches < 5; ++i) {
                const auto [a, b] = kind.make(source);
                const HardwareOutcome expected = Expected(op, a, b);
                const HardwareOutcome actual = RunInSoftware(op, a, b);
                const bool same =
                    expected.fault == actual.fault && (expected.fault || SameBits(expected.result, actual.result));
                if (!same) {
                    ++mismatches;
                    ADD_FAILURE() << OpName(op) << " " << kind.name << ": " << BitsText(a) << ", " << BitsText(b)
                                  << " -> hardware " << Describe(expected) << ", software " << Describe(actual);
                }
            }
            std::printf("[x87] %-4s %-12s %d operand pairs compared, %d differed\n", OpName(op), kind.name, i,
                        mismatches);
            total += i;
            totalMismatches += mismatches;
        }
    }
    ReportCount("arithmetic", total, totalMismatches);
}

TEST(ExtendedAgainstX87, SquareRootsOfExactSquaresAreExact) {
    constexpr std::uint64_t kSeed = 42;
    SCOPED_TRACE(testing::Message() << "seed " << kSeed);
    OperandSource source(kSeed);
    const int pairs = PairsPerKind();
    for (int i = 0; i < pairs; ++i) {
        const std::uint64_t root = source.Bits() >> (32 + source.Below(32));
        const Extended square = Extended::fromUnsigned(root * root);
        const HardwareOutcome expected = Expected(Op::Sqrt, square, Extended{});
        ASSERT_TRUE(SameBits(sqrt(square), expected.result)) << root;
        ASSERT_TRUE(SameBits(sqrt(square), Extended::fromUnsigned(root))) << root;
    }
    ReportCount("square roots of squares", pairs, 0);
}

TEST(ExtendedAgainstX87, ComparisonsMatch) {
    const int pairs = PairsPerKind() / 4;
    for (const OperandKind& kind : OperandKinds()) {
        // The comparisons' streams: the kind's seed with a number no operation has.
        const std::uint64_t seed = kind.seed + 0x80;
        SCOPED_TRACE(testing::Message() << kind.name << ", seed 0x" << std::hex << seed);
        OperandSource source(seed);
        for (int i = 0; i < pairs; ++i) {
            auto [a, b] = kind.make(source);
            if (source.Below(8) == 0) b = a;  // equal operands, often as other encodings
            const HardwareComparison hw = CompareOnHardware(a, b);
            const bool expectInvalid = hw.fault.has_value() || IsNaNOperand(a) || IsNaNOperand(b);
            if (expectInvalid) {
                EXPECT_THROW((void)(a < b), ArithmeticFault) << BitsText(a) << " " << BitsText(b);
                EXPECT_THROW((void)(a == b), ArithmeticFault) << BitsText(a) << " " << BitsText(b);
            } else {
                ASSERT_EQ(a < b, hw.less) << BitsText(a) << " " << BitsText(b);
                ASSERT_EQ(a == b, hw.equal) << BitsText(a) << " " << BitsText(b);
            }
        }
    }
    ReportCount("comparisons", 2LL * pairs * static_cast<long long>(OperandKinds().size()), 0);
}

TEST(ExtendedAgainstX87, IntegerConversionsMatch) {
    constexpr std::uint64_t kSeed = 99;
    SCOPED_TRACE(testing::Message() << "seed " << kSeed);
    OperandSource source(kSeed);
    const int pairs = PairsPerKind();
    for (int i = 0; i < pairs; ++i) {
        const auto value = static_cast<std::int64_t>(source.Bits() >> source.Below(64));
        const std::int64_t signedValue = source.Coin() ? value : -value;
        ASSERT_TRUE(SameBits(Extended::fromInt(signedValue), FromIntOnHardware(signedValue))) << signedValue;

        const Extended x = source.Coin() ? source.Normal(0x3FF0, 0x403F) : source.AnyBits();
        const std::optional<std::int64_t> hw = NearestIntegerOnHardware(x);
        if (hw && !IsNaNOperand(x)) {
            ASSERT_EQ(x.toNearestInt64(), *hw) << BitsText(x);
        } else {
            ASSERT_THROW((void)x.toNearestInt64(), ArithmeticFault) << BitsText(x);
        }
    }
    EXPECT_TRUE(SameBits(Extended::fromInt(INT64_MIN), FromIntOnHardware(INT64_MIN)));
    ReportCount("integer conversions", 2LL * pairs + 1, 0);
}

#else

TEST(ExtendedAgainstX87, EveryOperationMatchesBitForBit) {
    GTEST_SKIP() << "no x87 long double on this platform; the reference vectors cover it";
}

#endif

}  // namespace
}  // namespace lccalc::test
