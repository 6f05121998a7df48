#include <cmath>

#include "core/extended_internal.h"

namespace lccalc {

using namespace detail;

namespace {

// floor(sqrt(radicand)) for 2^126 <= radicand < 2^128, and the remainder
// radicand - root^2.
//
// A double square root of the top word gives the root to about 52 bits,
// within 2^13 of it. Taken 2^14 lower it is below the root, and one Newton
// step from below, done exactly in integers, lands on floor(sqrt) or one
// above (the step's error is (2^15)^2 / 2^64, far below one); a last exact
// comparison settles that unit. How the platform rounds the double changes
// nothing but the work: should the estimate ever be off by more, the exact
// search at the end corrects it.
struct RootAndRemainder {
    std::uint64_t root;
    u128 remainder;
};

RootAndRemainder IntegerSquareRoot(u128 radicand) {
    constexpr double kTwoTo32 = 4294967296.0;
    constexpr double kTwoTo64 = kTwoTo32 * kTwoTo32;
    constexpr std::uint64_t kMargin = std::uint64_t{1} << 14;
    constexpr std::uint64_t kLowest = std::uint64_t{1} << 63;  // the root is at least 2^63
    const double estimate = std::sqrt(static_cast<double>(HighWord(radicand))) * kTwoTo32;
    std::uint64_t root = estimate >= kTwoTo64 ? ~std::uint64_t{0} : static_cast<std::uint64_t>(estimate);
    root = root - kLowest > kMargin ? root - kMargin : kLowest;

    u128 square = Wide(MultiplyFull(root, root));
    if (!(square > radicand) && HighWord(radicand - square) < root) {
        // Newton from below: root + (radicand - root^2) / (2 root), floored.
        const u128 gap = radicand - square;
        root += Divide128By64(HighWord(gap), LowWord(gap), root).quotient / 2;
        square = Wide(MultiplyFull(root, root));
        if (square > radicand) {
            --root;
            square = Wide(MultiplyFull(root, root));
        }
        const u128 remainder = radicand - square;
        // remainder <= 2 root means radicand < (root + 1)^2: exact.
        if (!(remainder > u128{root} + u128{root})) return {root, remainder};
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
    const Unpacked u = Unpack(x);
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
    return RoundPack(false, half + Extended::kExponentBias, (u128{root} << 64) | roundAndSticky);
}

}  // namespace lccalc
