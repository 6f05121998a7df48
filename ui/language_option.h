// The language the program is asked to speak on its command line:
// "--lang CODE" or "--lang=CODE", CODE one of the languages in languages/
// ("ru", "en"). Read before Qt sees the arguments, and taken out of them, so
// that Qt's own options (-platform, -display...) keep working around it.
// Without the option the program speaks the user's language (DesktopLanguage);
// with an unknown or missing code it says so on standard error and speaks
// that language all the same.
#pragma once

#include <string>

#include "languages/language_texts.h"

namespace lccalc {

struct LanguageChoice {
    const Language* language;  // never null: the user's when none or an unknown one was asked for
    std::string problem;       // why the one asked for was not taken, for standard error; empty when it was
};

// Reads every --lang option (the last one counts), removes them from argv
// and lowers argc to match; argv[argc] stays a null pointer. An argument
// that is the value of one of Qt's options (-display --lang) is left alone.
LanguageChoice TakeLanguageOption(int& argc, char* argv[], const Language& users = DefaultLanguage());

// The first of the user's languages that has a table, else the program's
// own: Qt's list of them (LANGUAGE, LC_ALL, LC_MESSAGES, LANG on Linux, the
// display language on Windows), except that where the messages locale is
// plain (C, POSIX, unset) LANGUAGE counts for nothing, as gettext and
// lccalc-cli have it and Qt does not. Needs no QApplication.
const Language& DesktopLanguage();

}  // namespace lccalc
