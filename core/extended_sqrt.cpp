#include <cmath>

#include "core/extended_internal.h"

namespace lccalc {

using namespace detail;

namespace {

// floor(sqrt(radicand)) for 2^126 <= radicand < 2^128, and the remainder
// radicand - root^2. A double square root of the top word gives the root to
// about 52 bits; one Newton step, done exactly in integers, brings it within
// one of the true root, and a last exact comparison settles that unit. How
// the platform rounds the double changes nothing but the work: the
// correction loops below make the root exact whatever the estimate was.
struct RootAndRemainder {
    std::uint64_t root;
    u128 remainder;
};

RootAndRemainder IntegerSquareRoot(u128 radicand) {
    constexpr double kTwoTo32 = 4294967296.0;
    constexpr double kTwoTo64 = kTwoTo32 * kTwoTo32;
    const double estimate = std::sqrt(static_cast<double>(HighWord(radicand))) * kTwoTo32;
    // The top word is at least 2^62, so the estimate is at least 2^63.
    std::uint64_t root = estimate >= kTwoTo64 ? ~std::uint64_t{0} : static_cast<std::uint64_t>(estimate);

    // Newton: root += (radicand - root^2) / (2 root), with the sign apart.
    const u128 square = Wide(MultiplyFull(root, root));
    const bool below = square < radicand;  // the estimate is too small
    const u128 gap = below ? radicand - square : square - radicand;
    // gap < 2^80 for any estimate near the root, so gap / root fits; a wild
    // estimate would only make more work for the loops below.
    if (HighWord(gap) < root) {
        const std::uint64_t step = Divide128By64(HighWord(gap), LowWord(gap), root).quotient / 2;
        root = below ? (step > ~root ? ~std::uint64_t{0} : root + step) : root - step;
    }

    // Now root is within a unit or two of the true root.
    u128 rootSquared = Wide(MultiplyFull(root, root));
    while (rootSquared > radicand) {
        --root;
        rootSquared = Wide(MultiplyFull(root, root));
    }
    for (;;) {
        // (root + 1)^2 = root^2 + 2 root + 1, which stays below 2^128 while
        // root < 2^64 - 1.
        if (root == ~std::uint64_t{0}) break;
        const u128 next = rootSquared + u128{root} + u128{root} + 1;
        if (next > radicand) break;
        ++root;
        rootSquared = next;
    }
    return {root, radicand - rootSquared};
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
