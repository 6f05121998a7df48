// UTF-8 at the edges of the program, code points inside.
#pragma once

#include <string>
#include <string_view>

namespace lccalc {

// Decodes UTF-8. A byte that does not begin a well-formed sequence (stray
// continuation bytes, overlong forms, surrogates, values past U+10FFFF,
// truncated sequences) becomes one character of its own, U+DC00 + byte
// (so U+DC80..U+DCFF, since such a byte is 0x80 or more), as in the
// "surrogate escape" convention: every input is some text and each bad byte
// counts as one character.
std::u32string DecodeUtf8Lenient(std::string_view bytes);
// The same into text, replacing what it held and keeping its capacity, so
// that a loop over many texts allocates nothing once the buffer is large
// enough.
void DecodeUtf8Lenient(std::string_view bytes, std::u32string& text);

// Encodes code points as UTF-8; escaped bytes (U+DC80..U+DCFF) come back as
// the bytes they stood for, other surrogates and values past U+10FFFF as
// U+FFFD.
std::string EncodeUtf8(std::u32string_view text);

}  // namespace lccalc
