// The shape of the built-in language tables (language_texts_data.h, made
// from languages/*.json): a language is its code and its texts, each under
// a key, sorted by key.
#pragma once

#include <span>
#include <string_view>

namespace lccalc {

struct NamedText {
    std::string_view key;
    std::string_view text;
};

struct LanguageTable {
    std::string_view code;  // "ru", the file's name
    std::span<const NamedText> texts;
};

}  // namespace lccalc
