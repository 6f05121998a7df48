// A name or a character from the input, named back in a message: nothing
// in it may reach the terminal as a control, and it must read as it was.
#include <gtest/gtest.h>

#include <string>

#include "cli/batch_line.h"
#include "cli/quoted_text.h"

namespace lccalc::cli {
namespace {

struct QuoteCase {
    const char* name;
    std::string bytes;
    std::string quoted;
};

TEST(QuotedText, EscapesWhatCouldDisturbTheLine) {
    const QuoteCase cases[] = {
        {"plain", "inductance", "\"inductance\""},
        {"empty", "", "\"\""},
        {"Cyrillic as it is", "индуктивность", "\"индуктивность\""},
        {"quote and backslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
        {"TAB, CR, LF", "\t\r\n", "\"\\t\\r\\n\""},
        {"escape sequence, NUL, DEL", std::string("\x1b[2J\0\x7f", 6), "\"\\x1B[2J\\x00\\x7F\""},
        {"bytes that are not UTF-8", "\xff\xc3", "\"\\xFF\\xC3\""},
        {"C1 control", "\xc2\x9b", "\"\\u{009B}\""},
        {"no-break space: not a blank", "5\xC2\xA0", "\"5\\u{00A0}\""},
        {"ideographic space", "\xE3\x80\x80", "\"\\u{3000}\""},
        {"byte-order mark", "\xEF\xBB\xBFx", "\"\\u{FEFF}x\""},
        {"right-to-left override", "\xE2\x80\xAEx", "\"\\u{202E}x\""},
        {"40 characters stay whole", std::string(40, 'a'), "\"" + std::string(40, 'a') + "\""},
        {"41 are cut", std::string(41, 'a'), "\"" + std::string(40, 'a') + "\"…"},
    };
    for (const QuoteCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Quoted(c.bytes), c.quoted);
    }
    // Cut by characters, not bytes.
    std::string longCyrillic;
    for (int i = 0; i < 41; ++i) longCyrillic += "Ж";
    EXPECT_EQ(Quoted(longCyrillic), "\"" + longCyrillic.substr(0, 80) + "\"…");
}

TEST(BatchLine, SkipsOnlyAWholeByteOrderMark) {
    EXPECT_EQ(SkipByteOrderMark("\xEF\xBB\xBFinductance"), "inductance");
    EXPECT_EQ(SkipByteOrderMark("\xEF\xBB\xBF"), "");
    EXPECT_EQ(SkipByteOrderMark("\xEF\xBBinductance"), "\xEF\xBBinductance");
    EXPECT_EQ(SkipByteOrderMark("inductance\xEF\xBB\xBF"), "inductance\xEF\xBB\xBF");
}

}  // namespace
}  // namespace lccalc::cli
