// Everything in the core that depends on the compiler or the processor, in
// one place, each with a portable fallback beside it:
//   - a native unsigned 128-bit integer where the compiler has one (GCC and
//     Clang on 64-bit targets); LCCALC_PORTABLE_WIDE forces the fallback so
//     that the portable path can be tested on such a machine too. Not with
//     Microsoft's runtime (clang-cl), which has the type but not its
//     division: MSVC and clang-cl take the portable path;
//   - the full 128-bit product of two 64-bit integers;
//   - a 128-by-64-bit division whose quotient fits 64 bits, with the
//     processor's own instruction on x86-64;
//   - LCCALC_ASSUME(condition): a fact the optimiser may build on (a range
//     that lets it drop checks which cannot fire), asserted in debug builds.
//     Where the compiler offers no such hint the checks simply stay.
// Counting leading zeros needs nothing here: std::countl_zero (C++20) is
// standard and compiles to the processor's instruction where there is one.
//
// Every function here gives the same result on every path; only the speed
// differs.
#pragma once

#include <bit>
#include <cassert>
#include <cstdint>

#if !defined(LCCALC_PORTABLE_WIDE) && defined(__SIZEOF_INT128__) && !defined(_MSC_VER)
#define LCCALC_NATIVE_INT128 1
#else
#define LCCALC_NATIVE_INT128 0
#endif

#if !defined(NDEBUG)
#define LCCALC_ASSUME(condition) assert(condition)
#elif defined(__GNUC__)
#define LCCALC_ASSUME(condition)                   \
    do {                                           \
        if (!(condition)) __builtin_unreachable(); \
    } while (false)
#elif defined(_MSC_VER)
#define LCCALC_ASSUME(condition) __assume(condition)
#else
#define LCCALC_ASSUME(condition) ((void)0)
#endif

namespace lccalc::detail {

#if LCCALC_NATIVE_INT128
// __extension__ tells -Wpedantic that the type is known to be an extension.
__extension__ typedef unsigned __int128 NativeUInt128;
#endif

struct Product128 {
    std::uint64_t high;
    std::uint64_t low;
};

// The portable products and quotients, used where the compiler offers
// nothing faster, and by the tests on every machine to check the fast ones.
inline Product128 MultiplyFullPortable(std::uint64_t a, std::uint64_t b) {
    // Four 32 x 32 -> 64 products; none of the sums below can overflow.
    const std::uint64_t aLow = a & 0xFFFFFFFFu, aHigh = a >> 32;
    const std::uint64_t bLow = b & 0xFFFFFFFFu, bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t highHigh = aHigh * bHigh;
    const std::uint64_t middle = (lowLow >> 32) + (highLow & 0xFFFFFFFFu) + lowHigh;
    return {highHigh + (highLow >> 32) + (middle >> 32), (middle << 32) | (lowLow & 0xFFFFFFFFu)};
}

struct Quotient64 {
    std::uint64_t quotient;
    std::uint64_t remainder;
};

// Schoolbook division in base 2^32 with a normalised divisor (Knuth's
// algorithm D for a two-digit divisor): each quotient digit is estimated
// from the top digits and corrected at most twice.
inline Quotient64 Divide128By64Portable(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
    constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
    const int shift = std::countl_zero(divisor);
    const std::uint64_t v = divisor << shift;
    const std::uint64_t vHigh = v >> 32, vLow = v & 0xFFFFFFFFu;
    const std::uint64_t top = shift == 0 ? high : (high << shift) | (low >> (64 - shift));
    const std::uint64_t bottom = low << shift;
    const std::uint64_t bottomDigits[2] = {bottom >> 32, bottom & 0xFFFFFFFFu};

    std::uint64_t partial = top;  // below v: the running remainder, two digits
    std::uint64_t quotient = 0;
    for (const std::uint64_t digit : bottomDigits) {
        std::uint64_t q = partial / vHigh;
        std::uint64_t rest = partial - q * vHigh;
        while (q >= kBase || q * vLow > ((rest << 32) | digit)) {
            --q;
            rest += vHigh;
            if (rest >= kBase) break;
        }
        partial = ((partial << 32) | digit) - q * v;
        quotient = (quotient << 32) | q;
    }
    return {quotient, partial >> shift};
}

// a * b, all 128 bits.
inline Product128 MultiplyFull(std::uint64_t a, std::uint64_t b) {
#if LCCALC_NATIVE_INT128
    const NativeUInt128 p = static_cast<NativeUInt128>(a) * b;
    return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
#else
    return MultiplyFullPortable(a, b);
#endif
}

// (high * 2^64 + low) / divisor. Requires high < divisor (so the quotient
// fits 64 bits, and the divisor is not zero).
inline Quotient64 Divide128By64(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
    // Beyond it the quotient does not fit: the x86-64 instruction traps, the
    // other paths would return a quotient cut to 64 bits.
    assert(high < divisor && "Divide128By64 needs high < divisor");
#if LCCALC_NATIVE_INT128 && defined(__x86_64__)
    // One DIV instruction; the library's 128-bit division would test for
    // the general case first.
    std::uint64_t quotient = 0, remainder = 0;
    __asm__("divq %[d]" : "=a"(quotient), "=d"(remainder) : [d] "r"(divisor), "a"(low), "d"(high) : "cc");
    return {quotient, remainder};
#elif LCCALC_NATIVE_INT128
    const NativeUInt128 n = (static_cast<NativeUInt128>(high) << 64) | low;
    return {static_cast<std::uint64_t>(n / divisor), static_cast<std::uint64_t>(n % divisor)};
#else
    return Divide128By64Portable(high, low, divisor);
#endif
}

}  // namespace lccalc::detail
