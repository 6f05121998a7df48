// The windows' UTF-8 texts (window_texts.h) as Qt holds text.
#pragma once

#include <QString>
#include <string_view>

namespace lccalc {

inline QString QtText(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace lccalc
