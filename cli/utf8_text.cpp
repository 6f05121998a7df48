/*
 * Converts between UTF-8 bytes and code points so that malformed input survives the round trip
 * byte for byte. Decoding walks the bytes once, taking ASCII directly and handing other bytes to
 * DecodeOne; when that returns 0, the one byte is stored as an escape and the walk resumes at the
 * byte after it. Encoding turns those escapes back into bytes and replaces what UTF-8 cannot
 * carry, so Append only sees code points it can encode.
 */
#include "cli/utf8_text.h"

namespace lccalc {

namespace {

constexpr char32_t kEscapeBase = 0xDC00;  // U+DC00 + byte: a byte (0x80..0xFF) that is not UTF-8
constexpr char32_t kReplacement = 0xFFFD;

// The length of the well-formed sequence starting at `at`, and its code
// point, or 0 when the byte there does not start one.
std::size_t DecodeOne(std::string_view bytes, std::size_t at, char32_t& out) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        out = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    // Must come before the loop, which reads up to at + length - 1 without a bounds check of its
    // own.
    if (at + length > bytes.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        if ((next & 0xC0) != 0x80) return 0;
        value = (value << 6) | (next & 0x3F);
    }
    // The minimum refuses overlong forms: C0 80 gathers the value 0, below 0x80. Refusing encoded
    // surrogates as well means that U+DC80..U+DCFF in decoded text can only stand for an escaped
    // byte.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    out = value;
    return length;
}

void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::u32string DecodeUtf8Lenient(std::string_view bytes) {
    std::u32string text;
    DecodeUtf8Lenient(bytes, text);
    return text;
}

void DecodeUtf8Lenient(std::string_view bytes, std::u32string& text) {
    // At most one character a byte: written in place, then cut to length.
    text.resize(bytes.size());
    std::size_t count = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        char32_t c = byte;
        std::size_t length = 1;
        if (byte >= 0x80) {  // ASCII is taken as it is
            length = DecodeOne(bytes, i, c);
            if (length == 0) {
                // Only this byte is consumed, so a truncated E2 82 at the end gives two
                // characters, U+DCE2 and U+DC82.
                c = kEscapeBase + byte;
                length = 1;
            }
        }
        text[count++] = c;
        i += length;
    }
    text.resize(count);
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : text) {
        // Tested before the general surrogate range, which contains these values and would turn
        // them into U+FFFD.
        if (c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF) {
            out += static_cast<char>(c - kEscapeBase);
        } else if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
            Append(out, kReplacement);
        } else {
            Append(out, c);
        }
    }
    return out;
}

}  // namespace lccalc
