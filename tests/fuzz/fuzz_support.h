// Shared helpers of the libFuzzer targets: reporting a broken property,
// reading fixed-size values out of the fuzzer's bytes, and small exact
// helpers that the checks use instead of the code under test.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/utf8_text.h"
#include "core/arithmetic/arithmetic_fault.h"
#include "core/arithmetic/extended.h"
// Values from their bits and as their bits (Pow2, BitsText, SameBits): the
// same helpers as the core tests'.
#include "tests/core/core_test_support.h"

namespace lccalc::fuzz {

// A broken property is a crash for libFuzzer: it saves the input that broke
// it as an artifact and the run fails.
[[noreturn]] inline void Broken(const char* property, const std::string& detail) {
    std::fprintf(stderr, "\n*** broken property: %s\n*** %s\n", property, detail.c_str());
    std::fflush(stderr);
    std::abort();
}

#define FUZZ_CHECK(condition, detail)                                   \
    do {                                                                \
        if (!(condition)) ::lccalc::fuzz::Broken(#condition, (detail)); \
    } while (false)

// The longest result text a calculator may give, in characters.
inline constexpr std::size_t kLongestResult = 70;

// Consumes the fuzzer's bytes from the front; past the end every byte is 0,
// so short inputs still run.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::uint64_t LittleEndian(int bytes) {
        std::uint64_t value = 0;
        for (int i = 0; i < bytes; ++i) value |= std::uint64_t{Byte()} << (8 * i);
        return value;
    }
    // Ten bytes: the sign and exponent (two bytes), then the significand.
    Extended TenBytePattern() {
        const auto signExponent = static_cast<std::uint16_t>(LittleEndian(2));
        return Extended::fromBits(signExponent, LittleEndian(8));
    }
    std::int16_t Int16() { return static_cast<std::int16_t>(static_cast<std::uint16_t>(LittleEndian(2))); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Splits bytes into `count` fields at '\n'; the last field takes the rest,
// newlines and all, and missing fields are empty.
inline std::vector<std::u32string> SplitFields(std::string_view bytes, std::size_t count) {
    std::vector<std::u32string> fields;
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const std::size_t newline = bytes.find('\n');
        fields.push_back(DecodeUtf8Lenient(bytes.substr(0, newline)));
        bytes = newline == std::string_view::npos ? std::string_view{} : bytes.substr(newline + 1);
    }
    fields.push_back(DecodeUtf8Lenient(bytes));
    return fields;
}

// A finite extended value as a double (rounded; the checks that use it
// allow far more than that rounding).
inline double ToDouble(Extended x) {
    if (x.significand() == 0) return 0.0;
    const int exponentField = x.exponentField() == 0 ? 1 : x.exponentField();
    const double magnitude =
        std::ldexp(static_cast<double>(x.significand()), exponentField - Extended::kExponentBias - 63);
    return x.signBit() ? -magnitude : magnitude;
}

// The number of code points of well-formed UTF-8, or -1 when it is not.
inline long Utf8Length(std::string_view bytes) {
    const std::u32string decoded = DecodeUtf8Lenient(bytes);
    for (const char32_t c : decoded) {
        if (c >= 0xDC80 && c <= 0xDCFF) return -1;  // an escaped stray byte
    }
    return static_cast<long>(decoded.size());
}

// The first `count` code points of well-formed UTF-8.
inline std::string FirstCharacters(std::string_view bytes, std::size_t count) {
    return EncodeUtf8(std::u32string_view(DecodeUtf8Lenient(bytes)).substr(0, count));
}

}  // namespace lccalc::fuzz
