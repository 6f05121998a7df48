// ExtendedBlock: up to eight extended values that go through the same
// operations together, so that the processor overlaps the independent work
// of each value where one value's chain of operations would wait on itself.
//
// Contract. Each operation is the scalar operation of Extended (or Real6)
// applied to every value in turn, first to last, with the same operand:
//   - every value becomes exactly, bit for bit, what the scalar operation
//     gives for it (rounding to nearest with ties to even, gradual
//     underflow; for roundToReal6 the store's rounding and flush to zero);
//   - a fault is the ArithmeticFault that the first value to fault raises
//     in the scalar operation (Overflow, ZeroDivide or InvalidOperation, as
//     extended.h and real6.h describe them). The values before it have then
//     been replaced, it and those after it are unchanged.
// Only the speed differs: when every value is normal, the values share a
// sign and their exponents keep the results inside the normal range (as for
// any few operations on stored values), an operation skips the
// classification and range checks of each value; anything else goes through
// the scalar operations one value at a time.
//
// Example: for the values {1, 2, 4} (ExtendedBlock v(values, 3)),
//   v /= Extended::fromInt(3);  // v[i] == values[i] / 3, each the extended
//                               // value nearest to it: v[0] has the bits
//                               // 3FFD:AAAAAAAAAAAAAAAB (1/3 = 0.0101...b,
//                               // rounded up)
//   v.takeSquareRoot();         // v[i] == sqrt(values[i] / 3)
//   v.roundToReal6();           // v[i] == Real6::store(that).load()
//   v /= Extended{};            // raises ZeroDivide for v[0] and leaves all
//                               // three as they were
// For the values {0, 2, 4}, `v /= Extended{}` raises InvalidOperation
// (0 / 0, the first value) instead.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/arithmetic/extended.h"

namespace lccalc {

class ExtendedBlock {
public:
    static constexpr std::size_t kCapacity = 8;

    // The first count values of values; count at most kCapacity.
    ExtendedBlock(const Extended* values, std::size_t count);

    std::size_t size() const { return count_; }
    Extended operator[](std::size_t i) const {
        return Extended::fromBits(static_cast<std::uint16_t>(signBit_ | signExponents_[i]), significands_[i]);
    }

    // values[i] = values[i] op b for every value.
    ExtendedBlock& operator+=(Extended b);
    ExtendedBlock& operator-=(Extended b);
    ExtendedBlock& operator*=(Extended b);
    ExtendedBlock& operator/=(Extended b);
    // values[i] = sqrt(values[i]) (defined beside sqrt, in extended_sqrt.cpp).
    void takeSquareRoot();
    // values[i] = Real6::rounded(values[i]), what a store and a load give
    // (defined beside the store's rounding, in real6.cpp).
    void roundToReal6();

private:
    // Takes the values in the fast form where they fit it, else in the
    // general form.
    void load(const Extended* values, std::size_t count);
    // Every value through the scalar operation.
    void eachValue(Extended (*operation)(Extended value, Extended operand), Extended operand);

    // In the fast form (fast_) every value is normal, signBit_ (0 or 0x8000)
    // is the sign of them all, signExponents_ holds only their exponent
    // fields, and every field lies in [lowest_, highest_]. In the general
    // form signBit_ is 0 and signExponents_ holds each value's sign and
    // exponent as they stand.
    std::array<std::uint16_t, kCapacity> signExponents_{};
    std::array<std::uint64_t, kCapacity> significands_{};
    std::size_t count_ = 0;
    std::uint16_t signBit_ = 0;
    bool fast_ = false;
    std::int32_t lowest_ = 0, highest_ = 0;
};

}  // namespace lccalc
