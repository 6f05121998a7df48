// The turns search against the search at its plainest: every step computes
// CoilTurns for its stored length and stores the filled length, one after the
// other, with nothing computed ahead and no arithmetic of its own.
//
// Input: three times six bytes, the inductance, the winding diameter and the
// effective pitch as Real6 values, made positive. A first byte below 0x80
// narrows each exponent to 2^+-32 around 1, where most searches end well
// inside their 3000 steps; otherwise the exponents are taken as they come.
//
// Checks: both searches end in the same stored turns, bit for bit, at the
// same winding length, both saying it was the first trial length or both
// not, or both raise the same fault.
#include <cstdint>
#include <optional>
#include <string>

#include "core/arithmetic/arithmetic_fault.h"
#include "core/arithmetic/constants.h"
#include "core/arithmetic/real6.h"
#include "core/calculators/coil.h"
#include "fuzz_support.h"

namespace lccalc::fuzz {
namespace {

constexpr int kMaxSteps = 3000;

Real6 PositiveValue(ByteReader& in, bool narrow) {
    Real6::Bytes bytes;
    for (std::uint8_t& b : bytes) b = in.Byte();
    if (narrow) bytes[0] = static_cast<std::uint8_t>(Real6::kExponentBias - 32 + bytes[0] % 64);
    if (bytes[0] == 0) bytes[0] = 1;  // exponent 0 would be zero
    bytes[5] &= 0x7F;                 // the sign bit
    return Real6::fromBytes(bytes);
}

CalcResult PlainSearch(Real6 inductance, Real6 diameter, Real6 pitch) {
    Real6 length = Real6::store(Extended::fromInt(300));
    Real6 turns;
    for (int step = 0; step <= kMaxSteps; ++step) {
        const Real6 filled = Real6::store(turns.load() * pitch.load());
        if (filled.load() >= length.load()) return {turns, TurnsSearchEnd{length, step == 1}};
        length = Real6::store(length.load() - kOneTenth);
        turns = CoilTurns(inductance, length, diameter);
    }
    Broken("the plain search ends within its steps", "it did not");
}

struct Ending {
    std::optional<FaultKind> fault;
    CalcResult found;
    bool operator==(const Ending&) const = default;
};

template <typename Search>
Ending EndOf(Search search) {
    try {
        return {std::nullopt, search()};
    } catch (const ArithmeticFault& f) {
        return {f.kind(), {}};
    }
}

std::string Describe(const Ending& e) {
    if (e.fault) return "fault " + std::string(FaultKindName(*e.fault));
    return "turns " + BitsText(e.found.value.load()) + " at " + BitsText(e.found.search->windingLength.load()) +
           (e.found.search->lowerBound ? " mm, the first trial length" : " mm");
}

void Check(const std::uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    const bool narrow = in.Byte() < 0x80;
    const Real6 inductance = PositiveValue(in, narrow);
    const Real6 diameter = PositiveValue(in, narrow);
    const Real6 pitch = PositiveValue(in, narrow);
    const Ending fast = EndOf([&] { return CoilTurnsSearch(inductance, diameter, pitch); });
    const Ending plain = EndOf([&] { return PlainSearch(inductance, diameter, pitch); });
    FUZZ_CHECK(fast == plain, "L " + BitsText(inductance.load()) + ", D " + BitsText(diameter.load()) + ", pitch " +
                                  BitsText(pitch.load()) + ": the search gives " + Describe(fast) +
                                  ", the plain search " + Describe(plain));
}

}  // namespace
}  // namespace lccalc::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lccalc::fuzz::Check(data, size);
    return 0;
}
