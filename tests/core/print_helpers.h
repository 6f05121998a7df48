// Readable failure messages: values print as their bits.
#pragma once

#include <cstdio>
#include <ostream>
#include <string>

#include "core/extended.h"
#include "core/real6.h"

namespace lccalc {

// Sign and exponent in four hex digits, then the significand in sixteen, so 1 prints as
// 3FFF:8000000000000000. That is 21 characters, well within the buffer.
inline std::string BitsText(Extended x) {
    char text[32];
    std::snprintf(text, sizeof text, "%04X:%016llX", x.signExponent(),
                  static_cast<unsigned long long>(x.significand()));
    return text;
}

inline void PrintTo(Extended x, std::ostream* os) { *os << "Extended(" << BitsText(x) << ")"; }

// Prints byte 5 first and byte 0, the exponent, last: bytes 129, 0, 0, 0, 0, 0 come out as
// 000000000081.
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

}  // namespace lccalc
