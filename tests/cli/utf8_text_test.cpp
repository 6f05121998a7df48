// UTF-8 at the edges: every byte string decodes to some text, a bad byte b
// to U+DC00 + b, and encoding gives the escaped bytes back.
#include <gtest/gtest.h>

#include <string>

#include "cli/utf8_text.h"

namespace lccalc {
namespace {

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u32string text;
};

TEST(Utf8Text, DecodesEachBadByteToOneEscapedCharacter) {
    const DecodeCase cases[] = {
        {"ASCII", "5e-3", U"5e-3"},
        {"two bytes", "\xD0\x96", U"\u0416"},
        {"three bytes", "\xE2\x82\xAC", U"\u20AC"},
        {"four bytes", "\xF0\x9F\x92\xA1", U"\U0001F4A1"},
        {"stray continuation byte", "\x80", U"\xDC80"},
        {"0xFF", "a\xFF", U"a\xDCFF"},
        {"overlong NUL: both bytes escaped", "\xC0\x80", U"\xDCC0\xDC80"},
        {"overlong three bytes", "\xE0\x80\xAF", U"\xDCE0\xDC80\xDCAF"},
        {"a surrogate's encoding", "\xED\xA0\x80", U"\xDCED\xDCA0\xDC80"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", U"\xDCF4\xDC90\xDC80\xDC80"},
        {"truncated: the lead byte escaped, the rest read again", "\xE2\x82", U"\xDCE2\xDC82"},
        {"a lead byte before ASCII", "\xC3x", U"\xDCC3x"},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeUtf8Lenient(c.bytes), c.text);
        // Escaped bytes come back as they were: the round trip is the identity.
        EXPECT_EQ(EncodeUtf8(DecodeUtf8Lenient(c.bytes)), c.bytes);
    }
}

TEST(Utf8Text, EncodesWhatHasNoBytesAsTheReplacementCharacter) {
    // U+DC00..U+DC7F would stand for bytes below 0x80, which always decode
    // as themselves: they are lone surrogates like any other.
    for (const char32_t c : {U'\xD800', U'\xDC00', U'\xDC7F', U'\xDFFF', char32_t{0x110000}}) {
        EXPECT_EQ(EncodeUtf8(std::u32string(1, c)), "\xEF\xBF\xBD") << std::hex << static_cast<unsigned>(c);
    }
    EXPECT_EQ(EncodeUtf8(U"\u007F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF"),
              "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF");
}

}  // namespace
}  // namespace lccalc
