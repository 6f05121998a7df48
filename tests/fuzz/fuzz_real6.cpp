// Real6 load and store.
//
// Input: six bytes of a Real6, then two ten-byte extended patterns.
//
// Checks: a load is exact and never faults, and storing it again gives the
// same six bytes (every six bytes with exponent 0 give zero); a store only
// ever raises Overflow, and does so exactly from (2 - 2^-40) * 2^126 up;
// below (1 - 2^-41) * 2^-128 it gives six zero bytes; in between it gives the
// nearest Real6 value with the sign kept, an exact half away from zero; a
// stored value loaded and stored again is unchanged bit for bit; and the
// store keeps the order of any two values.
#include <cstdint>
#include <optional>
#include <string>

#include "core/arithmetic/arithmetic_fault.h"
#include "core/arithmetic/real6.h"
#include "fuzz_support.h"

namespace lccalc::fuzz {
namespace {

// (1 - 2^-41) * 2^-128 and (2 - 2^-40) * 2^126: 41 leading ones.
constexpr std::uint64_t kFortyOneOnes = ((std::uint64_t{1} << 41) - 1) << 23;
const Extended kSmallestKept = Extended::fromBits(Extended::kExponentBias - 129, kFortyOneOnes);
const Extended kFirstOverflowing = Extended::fromBits(Extended::kExponentBias + 126, kFortyOneOnes);

std::string Describe(const Real6& r) {
    char text[32];
    const auto& b = r.bytes();
    std::snprintf(text, sizeof text, "%02x %02x %02x %02x %02x %02x", b[0], b[1], b[2], b[3], b[4], b[5]);
    return text;
}

std::optional<Real6> Store(Extended x, const std::string& what) {
    try {
        return Real6::store(x);
    } catch (const ArithmeticFault& f) {
        FUZZ_CHECK(f.kind() == FaultKind::Overflow, what + " raised " + std::string(FaultKindName(f.kind())));
        return std::nullopt;
    }
}

bool IsOrdinary(Extended x) { return x.isSupported() && x.isFinite(); }

void CheckLoad(const Real6& r) {
    const std::string what = "Real6 " + Describe(r);
    const Extended x = r.load();
    const std::string loaded = what + " loads as " + BitsText(x);
    if (r.bytes()[0] == 0) {
        FUZZ_CHECK(x.signExponent() == 0 && x.significand() == 0, loaded);
        return;
    }
    FUZZ_CHECK(IsOrdinary(x) && !x.isZero(), loaded);
    FUZZ_CHECK(x.signBit() == ((r.bytes()[5] & 0x80) != 0), loaded);
    const std::optional<Real6> again = Store(x, loaded);
    FUZZ_CHECK(again && *again == r, loaded + ", stored again " + (again ? Describe(*again) : "faulted"));
}

// The store of one pattern; its result when it has one.
std::optional<Real6> CheckStore(Extended x) {
    const std::string what = "store of " + BitsText(x);
    const std::optional<Real6> stored = Store(x, what);
    if (!IsOrdinary(x)) {
        // Infinities and NaNs fault; the encodings the arithmetic never
        // makes (unnormals, pseudo-NaNs) are refused the same way.
        if (x.exponentField() == Extended::kMaxExponentField) FUZZ_CHECK(!stored, what);
        return stored;
    }
    const Extended a = x.abs();
    if (!(a < kFirstOverflowing)) {
        FUZZ_CHECK(!stored, what);
        return stored;
    }
    FUZZ_CHECK(stored.has_value(), what + " faulted below the overflow threshold");
    const std::string result = what + " gives " + Describe(*stored);
    const Extended y = stored->load();
    if (a < kSmallestKept) {
        FUZZ_CHECK(*stored == Real6{}, result);
        return stored;
    }
    FUZZ_CHECK(stored->bytes()[0] != 0 && y.signBit() == x.signBit(), result);
    // Within half a step of 40 significant bits; an exact half rounds up in
    // magnitude. Both magnitudes lie within a factor two of each other, so
    // the difference is exact.
    const Extended excess = y.abs() - a;
    const Extended halfStep = Pow2(x.binaryExponent() - 40);
    FUZZ_CHECK(excess.abs() <= halfStep, result);
    if (excess.abs() == halfStep) FUZZ_CHECK(excess > Extended{}, result + ", a half rounded down");

    const std::optional<Real6> again = Store(y, result);
    FUZZ_CHECK(again && *again == *stored, result + ", stored again " + (again ? Describe(*again) : "faulted"));
    return stored;
}

}  // namespace
}  // namespace lccalc::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lccalc;
    using namespace lccalc::fuzz;
    ByteReader in(data, size);
    Real6::Bytes bytes{};
    for (auto& b : bytes) b = in.Byte();
    CheckLoad(Real6::fromBytes(bytes));

    const Extended x1 = in.TenBytePattern();
    const Extended x2 = in.TenBytePattern();
    const std::optional<Real6> s1 = CheckStore(x1);
    const std::optional<Real6> s2 = CheckStore(x2);
    if (s1 && s2 && IsOrdinary(x1) && IsOrdinary(x2) && x1 <= x2) {
        FUZZ_CHECK(s1->load() <= s2->load(), "stores of " + BitsText(x1) + " <= " + BitsText(x2) + " out of order");
    }
    return 0;
}
