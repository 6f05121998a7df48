#include "core/arithmetic/extended_block.h"

#include <algorithm>
#include <cassert>

#include "core/arithmetic/extended_internal.h"

namespace lccalc {

using namespace detail;

namespace {

constexpr std::int32_t kBias = Extended::kExponentBias;

// Results whose exponents before rounding lie in [lowest, highest] stay in
// the normal range when these do: rounding adds one at most.
bool StaysNormal(std::int32_t lowest, std::int32_t highest) {
    return lowest >= 1 && highest <= Extended::kMaxExponentField - 2;
}

// Every value (exponent field and significand, of the block's sign) becomes
// the rounded exact(value, operand), known to lie in the normal range.
template <typename Exact>
void RoundEach(std::size_t n, std::array<std::uint16_t, ExtendedBlock::kCapacity>& fields,
               std::array<std::uint64_t, ExtendedBlock::kCapacity>& significands, Extended operand, Exact exact) {
    const Unpacked b = UnpackNormal(operand);
    for (std::size_t i = 0; i < n; ++i)
        RoundInNormalRange(exact({false, fields[i], significands[i]}, b), fields[i], significands[i]);
}

}  // namespace

ExtendedBlock::ExtendedBlock(const Extended* values, std::size_t count) : count_(count) {
    assert(count <= kCapacity);
    for (std::size_t i = 0; i < count; ++i) {
        signExponents_[i] = values[i].signExponent();
        significands_[i] = values[i].significand();
    }
    settle();
}

void ExtendedBlock::settle() {
    const std::size_t n = count_;
    const std::uint16_t sign = n > 0 ? signExponents_[0] & 0x8000 : 0;
    std::int32_t lowest = n > 0 ? signExponents_[0] & 0x7FFF : kBias;
    std::int32_t highest = lowest;
    bool fast = true;
    for (std::size_t i = 0; i < n; ++i) {
        const Extended x = Extended::fromBits(signExponents_[i], significands_[i]);
        fast &= x.isNormal() && (signExponents_[i] & 0x8000) == sign;
        lowest = std::min<std::int32_t>(lowest, x.exponentField());
        highest = std::max<std::int32_t>(highest, x.exponentField());
    }
    fast_ = fast;
    if (!fast) return;
    for (std::size_t i = 0; i < n; ++i) signExponents_[i] &= 0x7FFF;
    signBit_ = sign;
    lowest_ = lowest;
    highest_ = highest;
}

void ExtendedBlock::eachValue(Extended (*operation)(Extended value, Extended operand), Extended operand) {
    if (fast_) {
        for (std::size_t i = 0; i < count_; ++i) signExponents_[i] |= signBit_;
        signBit_ = 0;
        fast_ = false;
    }
    for (std::size_t i = 0; i < count_; ++i) {
        const Extended result = operation((*this)[i], operand);
        signExponents_[i] = result.signExponent();
        significands_[i] = result.significand();
    }
    settle();
}

ExtendedBlock& ExtendedBlock::operator*=(Extended b) {
    if (fast_ && b.isNormal()) {
        // The product's exponent is ea + eb - bias, or one more.
        const std::int32_t lowest = lowest_ + b.exponentField() - kBias;
        const std::int32_t highest = highest_ + b.exponentField() - kBias + 1;
        if (StaysNormal(lowest, highest)) {
            RoundEach(count_, signExponents_, significands_, b, [](Unpacked a, Unpacked c) { return ProductOf(a, c); });
            signBit_ ^= b.signExponent() & 0x8000;
            lowest_ = lowest;
            highest_ = highest + 1;
            return *this;
        }
    }
    eachValue([](Extended a, Extended c) { return a * c; }, b);
    return *this;
}

ExtendedBlock& ExtendedBlock::operator/=(Extended b) {
    if (fast_ && b.isNormal()) {
        // The quotient's exponent is ea - eb + bias, or one less.
        const std::int32_t lowest = lowest_ - b.exponentField() + kBias - 1;
        const std::int32_t highest = highest_ - b.exponentField() + kBias;
        if (StaysNormal(lowest, highest)) {
            RoundEach(count_, signExponents_, significands_, b,
                      [](Unpacked a, Unpacked c) { return QuotientOf(a, c); });
            signBit_ ^= b.signExponent() & 0x8000;
            lowest_ = lowest;
            highest_ = highest + 1;
            return *this;
        }
    }
    eachValue([](Extended a, Extended c) { return a / c; }, b);
    return *this;
}

ExtendedBlock& ExtendedBlock::operator+=(Extended b) {
    // Values of b's sign: a sum of like signs, whose exponent is the larger
    // one's, or one more.
    if (fast_ && b.isNormal() && (b.signExponent() & 0x8000) == signBit_) {
        const std::int32_t lowest = std::max<std::int32_t>(lowest_, b.exponentField());
        const std::int32_t highest = std::max<std::int32_t>(highest_, b.exponentField()) + 1;
        if (StaysNormal(lowest, highest)) {
            RoundEach(count_, signExponents_, significands_, b, [](Unpacked value, Unpacked operand) {
                return value.exponent >= operand.exponent ? SumOfLikeSigns(value, operand)
                                                          : SumOfLikeSigns(operand, value);
            });
            lowest_ = lowest;
            highest_ = highest + 1;
            return *this;
        }
    }
    eachValue([](Extended a, Extended c) { return a + c; }, b);
    return *this;
}

ExtendedBlock& ExtendedBlock::operator-=(Extended b) { return *this += -b; }

}  // namespace lccalc
