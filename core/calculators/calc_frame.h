// The steps every calculator shares: parse and store each field in order,
// validate only after the last store, and compose the result text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/arithmetic/real6.h"

namespace lccalc {

// The longest result text, in characters.
inline constexpr std::size_t kResultTextLimit = 70;

// One field after parsing: its value, stored at once (so a value beyond the
// Real6 range raises Overflow here, even for a malformed text), and whether
// its text was well formed.
struct StoredField {
    Real6 value;
    bool wellFormed = false;
};

StoredField ParseAndStore(std::u32string_view text);

// True when the field parsed and its stored value is greater than zero.
bool IsPositive(const StoredField& field);

// prefix + FormatFixed(value, 5, 5) + suffix, cut to its first 70
// characters (code points, not bytes). Prefix and suffix are UTF-8.
std::string ComposeResult(std::string_view prefix, Real6 value, std::string_view suffix);

}  // namespace lccalc
