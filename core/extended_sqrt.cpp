#include <cmath>

#include "core/extended_internal.h"

namespace lccalc {

using namespace detail;

namespace {

// floor(sqrt(radicand)) for 2^126 <= radicand < 2^128. The double estimate
// only speeds things up: one integer Newton step and the exact corrections
// below make the root right whatever the estimate was.
std::uint64_t IntegerSquareRoot(u128 radicand) {
    u128 root = static_cast<u128>(std::sqrt(static_cast<double>(radicand)));
    if (root == 0) root = 1;
    root = (root + radicand / root) / 2;
    // The root is below 2^64; keeping it there keeps every square in 128 bits.
    const u128 largest = ~std::uint64_t{0};
    if (root > largest) root = largest;
    while (root * root > radicand) --root;
    while (root < largest && (root + 1) * (root + 1) <= radicand) ++root;
    return static_cast<std::uint64_t>(root);
}

}  // namespace

Extended sqrt(Extended x) {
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

    const Unpacked u = Unpack(x);
    // x = (sig / 2^63) * 2^e. With e even the radicand is sig * 2^63, with e
    // odd sig * 2^64 and e - 1; either way it lies in [2^126, 2^128) and its
    // root r in [2^63, 2^64) gives sqrt(x) = (r / 2^63) * 2^floor(e / 2).
    const std::int32_t e = u.exponent - Extended::kExponentBias;
    const bool odd = (e & 1) != 0;
    const u128 radicand = u128{u.significand} << (odd ? 64 : 63);
    const std::uint64_t root = IntegerSquareRoot(radicand);
    const u128 remainder = radicand - u128{root} * root;
    // The root's fraction exceeds one half exactly when remainder > root, and
    // can never be exactly one half.
    const std::uint64_t roundAndSticky = remainder > root ? 0xC000000000000000u : (remainder != 0 ? 1u : 0u);
    const std::int32_t half = (e - (odd ? 1 : 0)) / 2;
    return RoundPack(false, half + Extended::kExponentBias, (u128{root} << 64) | roundAndSticky);
}

}  // namespace lccalc
