#include <cmath>

#include "core/arithmetic/extended_block.h"
#include "core/arithmetic/extended_internal.h"

namespace lccalc {

using namespace detail;

namespace {

// floor(sqrt(radicand)) for 2^126 <= radicand < 2^128, and the remainder
// radicand - root^2.
//
// A double square root of the top bits gives the root to about 50 bits,
// within 2^13 of it. Taken 2^14 lower it is below the root, and one Newton
// step from below, root + (radicand - root^2) / (2 root), lands on
// floor(sqrt) or one above (the step's own error is (2^15)^2 / 2^64, far
// below one). The step is at most 2^15, so a double quotient gives it
// exactly but for a rare unit either way. One exact comparison then takes
// back a unit too many; the remainder check catches anything else, and the
// exact walk below corrects it. How the platform rounds doubles changes
// nothing but the work. The conversions go through signed integers, which
// every processor converts in one instruction.
struct RootAndRemainder {
    std::uint64_t root;
    u128 remainder;
};

RootAndRemainder IntegerSquareRoot(u128 radicand) {
    constexpr std::uint64_t kMargin = std::uint64_t{1} << 14;
    constexpr std::uint64_t kLowest = std::uint64_t{1} << 63;  // the root is at least 2^63
    constexpr double kTwoTo6 = 64.0, kTwoTo17 = 131072.0, kTwoTo31 = 2147483648.0, kTwoTo32 = 4294967296.0;
    // top = radicand / 2^76 < 2^52; sqrt(radicand) = sqrt(top) * 2^38.
    const auto top = static_cast<std::int64_t>(HighWord(radicand) >> 12);
    const double estimate = std::sqrt(static_cast<double>(top)) * kTwoTo6;  // sqrt(radicand) / 2^32
    const double halfReciprocal = 0.5 / estimate;                           // 2^32 / (2 sqrt(radicand))
    // estimate * 2^31 < 2^63 converts as a signed integer; doubled it is the root.
    std::uint64_t root = static_cast<std::uint64_t>(static_cast<std::int64_t>(estimate * kTwoTo31)) << 1;
    root = root - kLowest > kMargin ? root - kMargin : kLowest;

    u128 square = Wide(MultiplyFull(root, root));
    if (!(square > radicand)) {
        const u128 gap = radicand - square;  // below 2^80 for a close estimate
        if (HighWord(gap) < (std::uint64_t{1} << 16)) {
            // gap / 2^17 < 2^63 converts as a signed integer.
            const auto gapHigh = static_cast<std::int64_t>((HighWord(gap) << 47) | (LowWord(gap) >> 17));
            const double step = static_cast<double>(gapHigh) * kTwoTo17 * halfReciprocal / kTwoTo32;
            root += static_cast<std::uint64_t>(static_cast<std::int64_t>(step));
            square = Wide(MultiplyFull(root, root));
            // One too many as often as not: step back without a branch, with
            // (root - 1)^2 = root^2 - 2 root + 1 (modulo 2^128 the remainder
            // comes out right).
            const bool over = square > radicand;
            root -= over ? 1 : 0;
            const u128 remainder = radicand - square + (over ? u128{root} + u128{root} + 1 : u128{0});
            // remainder <= 2 root means radicand < (root + 1)^2: exact.
            if (!(remainder > u128{root} + u128{root})) return {root, remainder};
            square = Wide(MultiplyFull(root, root));
        }
    }

    // Only for an estimate far off: walk to the root exactly.
    while (square > radicand) {
        --root;
        square = Wide(MultiplyFull(root, root));
    }
    // (root + 1)^2 = root^2 + 2 root + 1 stays below 2^128 while root < 2^64 - 1.
    while (root != ~std::uint64_t{0}) {
        const u128 next = square + u128{root} + u128{root} + 1;
        if (next > radicand) break;
        ++root;
        square = next;
    }
    return {root, radicand - square};
}

}  // namespace

Extended sqrt(Extended x) {
    if (!IsNormal(x) || x.signBit()) {
        switch (Classify(x)) {
        case OperandClass::NaN:
        case OperandClass::Unsupported: RaiseInvalid();
        case OperandClass::Zero: return x;  // sqrt(-0) is -0
        case OperandClass::Infinity:
            if (x.signBit()) RaiseInvalid();
            return x;
        case OperandClass::Finite: break;
        }
        if (x.signBit()) RaiseInvalid();
    }
    return RoundPackNormalised(RootOf(Unpack(x)));
}

namespace detail {

Unrounded RootOf(Unpacked u) {
    // x = (sig / 2^63) * 2^e. With e even the radicand is sig * 2^63, with e
    // odd sig * 2^64 and e - 1; either way it lies in [2^126, 2^128) and its
    // root r in [2^63, 2^64) gives sqrt(x) = (r / 2^63) * 2^floor(e / 2).
    const std::int32_t e = u.exponent - Extended::kExponentBias;
    const bool odd = (e & 1) != 0;
    const u128 radicand = u128{u.significand} << (odd ? 64 : 63);
    const auto [root, remainder] = IntegerSquareRoot(radicand);
    // The root's fraction exceeds one half exactly when remainder > root, and
    // can never be exactly one half.
    const std::uint64_t roundAndSticky = remainder > root ? 0xC000000000000000u : (remainder != 0 ? 1u : 0u);
    const std::int32_t half = (e - (odd ? 1 : 0)) / 2;
    return {false, half + Extended::kExponentBias, root, roundAndSticky};
}

}  // namespace detail

// Beside RootOf, so that the block's roots inline it.
void ExtendedBlock::takeSquareRoot() {
    // Positive normal values: every root lies in the normal range, near the
    // middle of the exponents, half as far from it as the value.
    if (fast_ && signBit_ == 0) {
        const std::size_t n = count_;
        for (std::size_t i = 0; i < n; ++i) {
            RoundInNormalRange(RootOf({false, signExponents_[i], significands_[i]}), signExponents_[i],
                               significands_[i]);
        }
        lowest_ = Extended::kExponentBias + ((lowest_ - Extended::kExponentBias) >> 1);
        highest_ = Extended::kExponentBias + ((highest_ - Extended::kExponentBias) >> 1) + 1;
        return;
    }
    eachValue([](Extended a, Extended) { return sqrt(a); }, Extended{});
}

}  // namespace lccalc
