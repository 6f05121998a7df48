// Every text a user reads, in each language the program has: one file a
// language in languages/ (ru.json, en.json), built into the program. Russian
// is the program's own language and the default everywhere; another is
// used only when asked for by its code.
//
//   Text(DefaultLanguage(), "result.inductance") -> "Значение индуктивности: %1 микрогенри"
//   FindLanguage("en")                          -> English; nullptr for "xx"
//   FillText("%1 takes %2 fields", {"a", "2"})   -> "a takes 2 fields"
//
// Every table has every key: a text a file leaves out is English's (the
// build fills it in, languages.cmake); a key English lacks stops the build
// (and tests/checks/check_languages.py says which).
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "languages/language_texts_data.h"

namespace lccalc {

using Language = LanguageTable;

inline constexpr std::string_view kDefaultLanguageCode = "ru";

constexpr std::span<const Language> Languages() { return language_data::kTables; }

// The language's place in Languages(); Languages().size() for a code the
// program has no texts for. The compile-time checks search by index: GCC's
// -fsanitize=undefined instruments a pointer's comparison with nullptr, which
// then is no constant expression.
constexpr std::size_t LanguageIndex(std::string_view code) {
    std::size_t i = 0;
    while (i < Languages().size() && Languages()[i].code != code) ++i;
    return i;
}

// nullptr for a code the program has no texts for.
constexpr const Language* FindLanguage(std::string_view code) {
    const std::size_t i = LanguageIndex(code);
    return i < Languages().size() ? &Languages()[i] : nullptr;
}

constexpr const Language& DefaultLanguage() { return Languages()[LanguageIndex(kDefaultLanguageCode)]; }

// The language's text under the key; "" for a key no language has (the
// build gives every language the same keys).
constexpr std::string_view Text(const Language& language, std::string_view key) {
    const auto texts = language.texts;
    const auto found = std::lower_bound(texts.begin(), texts.end(), key,
                                        [](const NamedText& t, std::string_view k) { return t.key < k; });
    return found != texts.end() && found->key == key ? found->text : std::string_view();
}

// The languages there are, by code and name, for a message that names
// them: "en (English), ru (Русский)".
std::string LanguageList();

// The pattern with each %N (1 to 9) replaced by values[N - 1]; a % followed
// by anything else stays as it stands, so a language may order the values
// as it needs.
std::string FillText(std::string_view pattern, std::initializer_list<std::string_view> values);

namespace language_data {

consteval bool SortedByKey(const Language& language) {
    for (std::size_t i = 1; i < language.texts.size(); ++i) {
        if (!(language.texts[i - 1].key < language.texts[i].key)) return false;
    }
    return true;
}

// The same keys as the default language, in the same (sorted) order.
consteval bool SameKeysAsDefault(const Language& language) {
    const auto reference = DefaultLanguage().texts;
    if (language.texts.size() != reference.size()) return false;
    for (std::size_t i = 0; i < reference.size(); ++i) {
        if (language.texts[i].key != reference[i].key) return false;
    }
    return true;
}

consteval bool AllLanguagesWellFormed() {
    if (LanguageIndex(kDefaultLanguageCode) == Languages().size()) return false;
    for (const Language& language : Languages()) {
        if (!SortedByKey(language) || !SameKeysAsDefault(language)) return false;
    }
    return true;
}
static_assert(AllLanguagesWellFormed(),
              "every table must have exactly the keys of en.json (tests/checks/check_languages.py names them)");

}  // namespace language_data

}  // namespace lccalc
