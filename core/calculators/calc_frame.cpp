#include "core/calculators/calc_frame.h"

#include "core/number_text/format_fixed.h"
#include "core/number_text/parse_real.h"

namespace lccalc {

namespace {

// The byte length of the first `limit` code points of a UTF-8 text. The
// texts composed here are valid UTF-8 (fixed prefixes and suffixes, ASCII
// digits), so counting lead bytes counts characters.
std::size_t ByteLengthOfFirstCharacters(std::string_view text, std::size_t limit) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool continuation = (byte & 0xC0) == 0x80;
        if (!continuation) {
            if (characters == limit) return i;
            ++characters;
        }
    }
    return text.size();
}

}  // namespace

StoredField ParseAndStore(std::u32string_view text) {
    const ParsedReal parsed = ParseReal(text);
    // Stored whatever the error position: a malformed text whose partial
    // value is too large still raises Overflow here.
    return {Real6::store(parsed.value), parsed.errorPosition == 0};
}

bool IsPositive(const StoredField& field) { return field.wellFormed && field.value.load() > Extended{}; }

std::string ComposeResult(std::string_view prefix, Real6 value, std::string_view suffix) {
    std::string text(prefix);
    text += FormatFixed(value.load(), 5, 5);
    text += suffix;
    text.resize(ByteLengthOfFirstCharacters(text, kResultTextLimit));
    return text;
}

}  // namespace lccalc
