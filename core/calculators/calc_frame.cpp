#include "core/calculators/calc_frame.h"

#include <algorithm>
#include <utility>

#include "core/number_text/format_fixed.h"
#include "core/number_text/parse_real.h"

namespace lccalc {

namespace {

// The byte length of the first `limit` code points of a UTF-8 text. The
// texts composed here are valid UTF-8 (the language tables' texts, checked
// when they are read as JSON, and ASCII digits), so counting lead bytes
// counts characters.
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

std::string ResultText(const Language& language, std::string_view calculator, std::string_view number) {
    // The key is put together in place: a batch of a million lines composes
    // a million texts, and "result.coil-inductance" is beyond the small
    // string buffer.
    constexpr std::string_view kKeyHead = "result.";
    char key[48];
    const std::size_t length = std::min(kKeyHead.size() + calculator.size(), sizeof key);
    std::copy(kKeyHead.begin(), kKeyHead.end(), key);
    std::copy_n(calculator.begin(), length - kKeyHead.size(), key + kKeyHead.size());
    std::string text = FillText(Text(language, std::string_view(key, length)), {number});
    text.resize(ByteLengthOfFirstCharacters(text, kResultTextLimit));
    return text;
}

CalcOutcome ResultOutcome(std::string_view calculator, Real6 value) {
    std::string number = FormatFixed(value.load(), 5, 5);
    std::string text = ResultText(DefaultLanguage(), calculator, number);
    return CalcOutcome::result(std::move(text), std::move(number));
}

}  // namespace lccalc
