// Text from the input, named back in a message: quoted, with whatever
// could disturb the terminal or the line shown as an escape, and cut.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lccalc::cli {

// The bytes in double quotes, as UTF-8 that prints as it reads: a quote or
// backslash gets a backslash before it; TAB, CR and LF read \t, \r and \n;
// other control characters and bytes that are not UTF-8 read \xNN; C1
// controls, blanks other than U+0020 (a no-break space looks like one) and
// invisible format characters (a byte-order mark, U+FEFF) read \u{XXXX}. Longer than maxCharacters characters, the text
// is cut there and "…" follows the closing quote.
std::string Quoted(std::string_view bytes, std::size_t maxCharacters = 40);

// The same for text already decoded (lccalc::DecodeUtf8Lenient), where a
// byte that is not UTF-8 stands as U+DC80..U+DCFF.
std::string Quoted(std::u32string_view text, std::size_t maxCharacters = 40);

}  // namespace lccalc::cli
