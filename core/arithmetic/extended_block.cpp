#include "core/arithmetic/extended_block.h"

#include <algorithm>
#include <cassert>

#include "core/arithmetic/arithmetic_fault.h"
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

ExtendedBlock::ExtendedBlock(const Extended* values, std::size_t count) { load(values, count); }

void ExtendedBlock::load(const Extended* values, std::size_t count) {
    assert(count <= kCapacity);
    count_ = count;
    const std::uint16_t sign = count > 0 ? values[0].signExponent() & 0x8000 : 0;
    std::int32_t lowest = count > 0 ? values[0].exponentField() : kBias;
    std::int32_t highest = lowest;
    bool fast = true;
    // One pass that takes the values in the fast form, undone below in the
    // rare case that they do not all fit it.
    for (std::size_t i = 0; i < count; ++i) {
        const Extended x = values[i];
        fast &= x.isNormal() && (x.signExponent() & 0x8000) == sign;
        lowest = std::min<std::int32_t>(lowest, x.exponentField());
        highest = std::max<std::int32_t>(highest, x.exponentField());
        signExponents_[i] = x.exponentField();
        significands_[i] = x.significand();
    }
    fast_ = fast;
    lowest_ = lowest;
    highest_ = highest;
    signBit_ = fast ? sign : 0;
    if (!fast) {
        for (std::size_t i = 0; i < count; ++i) signExponents_[i] = values[i].signExponent();
    }
}

void ExtendedBlock::eachValue(Extended (*operation)(Extended value, Extended operand), Extended operand) {
    std::array<Extended, kCapacity> values;
    for (std::size_t i = 0; i < count_; ++i) values[i] = (*this)[i];
    try {
        for (std::size_t i = 0; i < count_; ++i) values[i] = operation(values[i], operand);
    } catch (const ArithmeticFault&) {
        load(values.data(), count_);  // the values before the fault replaced
        throw;
    }
    load(values.data(), count_);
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
