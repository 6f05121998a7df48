#include "cli/quoted_text.h"

#include <cstdio>

#include "cli/utf8_text.h"

namespace lccalc::cli {

namespace {

constexpr char32_t kFirstEscapedByte = 0xDC80;  // U+DC00 + byte, as DecodeUtf8Lenient leaves it
constexpr char32_t kLastEscapedByte = 0xDCFF;

// Characters that show nothing, look like a plain blank, or move the text
// about on a terminal: C1 controls, the soft hyphen, the Unicode blanks
// other than U+0020 (no-break, en, em, thin...), zero-width and direction
// marks, the byte-order mark.
bool IsUnseen(char32_t c) {
    return (c >= 0x80 && c <= 0xA0) || c == 0xAD || c == 0x1680 || (c >= 0x2000 && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x2064) || (c >= 0x2066 && c <= 0x206F) ||
           c == 0x3000 || c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB);
}

std::string Hex(const char* format, unsigned value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

}  // namespace

std::string Quoted(std::string_view bytes, std::size_t maxCharacters) {
    return Quoted(DecodeUtf8Lenient(bytes), maxCharacters);
}

std::string Quoted(std::u32string_view text, std::size_t maxCharacters) {
    const bool cut = text.size() > maxCharacters;
    if (cut) text = text.substr(0, maxCharacters);
    std::string out = "\"";
    for (const char32_t c : text) {
        if (c == U'"' || c == U'\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == U'\t') {
            out += "\\t";
        } else if (c == U'\r') {
            out += "\\r";
        } else if (c == U'\n') {
            out += "\\n";
        } else if (c < 0x20 || c == 0x7F) {
            out += Hex("\\x%02X", static_cast<unsigned>(c));
        } else if (c >= kFirstEscapedByte && c <= kLastEscapedByte) {
            out += Hex("\\x%02X", static_cast<unsigned>(c - 0xDC00));
        } else if (IsUnseen(c)) {
            out += Hex("\\u{%04X}", static_cast<unsigned>(c));
        } else {
            out += EncodeUtf8(std::u32string_view(&c, 1));
        }
    }
    out += '"';
    if (cut) out += "…";
    return out;
}

}  // namespace lccalc::cli
