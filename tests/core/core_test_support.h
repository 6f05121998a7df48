// What the core tests share: values built from their bits, failure messages
// that print values as their bits, and the little UTF-8 they need (the
// core itself holds code points and UTF-8 result texts).
#pragma once

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

#include "core/arithmetic/extended.h"
#include "core/arithmetic/real6.h"

namespace lccalc {

// --- Building values -------------------------------------------------------

inline Extended Int(std::int64_t v) { return Extended::fromInt(v); }

// sig * 2^(e - 63), with e the unbiased exponent, inside the extended range
// (e + 16383 in 0..32767).
inline Extended Make(bool negative, int e, std::uint64_t sig) {
    return Extended::fromBits(static_cast<std::uint16_t>((e + Extended::kExponentBias) | (negative ? 0x8000 : 0)), sig);
}

// 2^e.
inline Extended Pow2(int e) { return Make(false, e, Extended::kIntegerBit); }

// --- Reading values --------------------------------------------------------

// "SEXP:SIGNIFICAND" in hexadecimal, e.g. 3FFF:8000000000000000 for 1.
inline std::string BitsText(Extended x) {
    char text[32];
    std::snprintf(text, sizeof text, "%04X:%016llX", x.signExponent(),
                  static_cast<unsigned long long>(x.significand()));
    return text;
}

inline void PrintTo(Extended x, std::ostream* os) { *os << "Extended(" << BitsText(x) << ")"; }

inline void PrintTo(const Real6& r, std::ostream* os) {
    *os << "Real6(";
    for (int i = 5; i >= 0; --i) {
        char byte[4];
        std::snprintf(byte, sizeof byte, "%02X", r.bytes()[static_cast<std::size_t>(i)]);
        *os << byte;
    }
    *os << ")";
}

// Bit-for-bit identity, unlike operator== (where -0 == +0).
inline bool SameBits(Extended a, Extended b) {
    return a.signExponent() == b.signExponent() && a.significand() == b.significand();
}

// --- Texts ---------------------------------------------------------------

// A text for a test's name or message: printable ASCII as it is, any other
// character as \u{hex}.
inline std::string Printable(std::u32string_view text) {
    std::string out;
    for (const char32_t c : text) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char escape[16];
            std::snprintf(escape, sizeof escape, "\\u{%x}", static_cast<unsigned>(c));
            out += escape;
        }
    }
    return out;
}

// The characters of well-formed UTF-8: each begins with a byte that is not
// a continuation byte (10xxxxxx).
inline std::size_t CharacterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (const char byte : utf8) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

}  // namespace lccalc
