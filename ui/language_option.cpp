#include "ui/language_option.h"

#include <array>
#include <string_view>

namespace lccalc {

namespace {

constexpr std::string_view kOption = "--lang";

// Qt's options that take the next argument as their value (QGuiApplication
// and QApplication, with one dash or two): that argument is not ours.
bool TakesQtValue(std::string_view argument) {
    static constexpr std::array<std::string_view, 14> kWithValue = {
        "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle",
        "display",  "geometry",           "title",         "name",   "session",         "style",       "stylesheet"};
    if (argument.starts_with("--"))
        argument.remove_prefix(2);
    else if (argument.starts_with("-"))
        argument.remove_prefix(1);
    else
        return false;
    for (std::string_view option : kWithValue)
        if (argument == option) return true;
    return false;
}

std::string Problem(std::string_view what) {
    std::string problem(what);
    problem += "; the languages are ";
    problem += LanguageList();
    problem += "; going on in the program's own, ";
    problem += kDefaultLanguageCode;
    problem += " (";
    problem += Text(DefaultLanguage(), "language.name");
    problem += ')';
    return problem;
}

}  // namespace

LanguageChoice TakeLanguageOption(int& argc, char* argv[]) {
    LanguageChoice choice{&DefaultLanguage(), {}};
    if (argc < 1) return choice;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (TakesQtValue(argument) && i + 1 < argc) {
            argv[kept++] = argv[i++];
            argv[kept++] = argv[i];
            continue;
        }
        std::string_view code;
        if (argument == kOption) {
            // A following option is not a language's code: "--lang -platform xcb".
            if (i + 1 < argc && argv[i + 1][0] != '-') code = argv[++i];
        } else if (argument.starts_with(kOption) && argument[kOption.size()] == '=') {
            code = argument.substr(kOption.size() + 1);
        } else {
            argv[kept++] = argv[i];
            continue;
        }
        if (code.empty()) {
            choice = {&DefaultLanguage(), Problem("--lang needs a language's code")};
        } else if (const Language* language = FindLanguage(code)) {
            choice = {language, {}};
        } else {
            choice = {&DefaultLanguage(), Problem("no language \"" + std::string(code) + "\" for --lang")};
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    return choice;
}

}  // namespace lccalc
