// The language of the user's settings, when no --lang names one: the first
// of the user's languages that has a table in languages/, else the
// program's own, Russian.
//
//   LanguageOfName("pt_BR.UTF-8") -> the pt-BR table, else the pt one, else nullptr
//   LanguageOfName("en-Latn-US")  -> English ("en-US" first, then "en")
//   GettextLanguageNames(getenv)  -> {"fr", "en"} for LANGUAGE=fr:en LANG=fr_FR.UTF-8
//
// lccalc-cli reads the settings as gettext does (GettextLanguageNames);
// lccalc asks Qt for them (QLocale::system().uiLanguages(), which also has
// the display language on Windows) and gives the names to the same
// FirstLanguageWithTable, so that the two agree.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "languages/language_texts.h"

namespace lccalc {

// A locale's or a language's name as the systems write them ("de",
// "de_DE.UTF-8", "sr_RS@latin", "pt-BR", "en-Latn-US") to a table: the one
// for the language and region, else the one for the language; nullptr for
// none ("C", "POSIX", "fr").
const Language* LanguageOfName(std::string_view name);

const Language* FirstLanguageWithTable(std::span<const std::string> names);

using EnvironmentLookup = const char* (*)(const char* variable);

// The locale that messages are in, as gettext finds it: LC_ALL, else
// LC_MESSAGES, else LANG (the first that is set and not empty); "" for none.
std::string MessagesLocale(EnvironmentLookup lookup);

// True for a locale that names no language: none set, "C", "POSIX",
// "C.UTF-8". gettext then ignores LANGUAGE and speaks the program's own.
bool IsPlainLocale(std::string_view locale);

// The user's languages, most wanted first, as gettext reads them: the
// entries of LANGUAGE (a list split by ':'), else the messages locale; none
// when the messages locale is plain.
std::vector<std::string> GettextLanguageNames(EnvironmentLookup lookup);

}  // namespace lccalc
