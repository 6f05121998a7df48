// The user's language from the names the systems give (languages/user_language.h):
// gettext's reading of the settings, and a name to a table.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "languages/user_language.h"

namespace {

using lccalc::FindLanguage;
using lccalc::GettextLanguageNames;
using lccalc::LanguageOfName;

TEST(LanguageOfName, FindsTheTableOfEachWayOfWritingIt) {
    const lccalc::Language* english = FindLanguage("en");
    for (const char* name : {"en", "en_US", "en_US.UTF-8", "en_GB.ISO-8859-1@euro", "en-US", "en-Latn-US", "EN_us"})
        EXPECT_EQ(LanguageOfName(name), english) << name;
    EXPECT_EQ(LanguageOfName("ru_RU.UTF-8"), FindLanguage("ru"));
    // A region without a file of its own takes the language's.
    for (const char* name : {"de", "de_AT.UTF-8", "de-CH", "de-Latn-DE"})
        EXPECT_EQ(LanguageOfName(name), FindLanguage("de")) << name;
    for (const char* name : {"", "C", "C.UTF-8", "POSIX", "e", "english", "fr_FR.UTF-8", "xx-EN", "_en", "1en"})
        EXPECT_EQ(LanguageOfName(name), nullptr) << name;
}

// A fake environment for the lookups.
std::map<std::string, std::string> g_environment;
const char* Lookup(const char* variable) {
    const auto found = g_environment.find(variable);
    return found != g_environment.end() ? found->second.c_str() : nullptr;
}

TEST(GettextLanguageNames, ReadsTheSettingsInGettextsOrder) {
    using Names = std::vector<std::string>;
    const struct {
        std::map<std::string, std::string> settings;
        Names names;
    } cases[] = {
        {{}, {}},
        {{{"LANG", "en_US.UTF-8"}}, {"en_US.UTF-8"}},
        {{{"LC_MESSAGES", "de_DE"}, {"LANG", "en_US"}}, {"de_DE"}},
        {{{"LC_ALL", "ru_RU.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "en_US"}}, {"ru_RU.UTF-8"}},
        {{{"LC_ALL", ""}, {"LANG", "en_US"}}, {"en_US"}},  // set but empty counts as unset
        {{{"LANGUAGE", "fr:en"}, {"LANG", "fr_FR.UTF-8"}}, {"fr", "en"}},
        {{{"LANGUAGE", ":pt_BR::de:"}, {"LANG", "fr_FR"}}, {"pt_BR", "de"}},
        {{{"LANGUAGE", ""}, {"LANG", "fr_FR"}}, {"fr_FR"}},
        // A plain messages locale: LANGUAGE counts for nothing.
        {{{"LANGUAGE", "en"}}, {}},
        {{{"LANGUAGE", "en"}, {"LANG", "C.UTF-8"}}, {}},
        {{{"LANGUAGE", "en"}, {"LC_ALL", "POSIX"}, {"LANG", "en_US"}}, {}},
        {{{"LANGUAGE", "en"}, {"LC_MESSAGES", "C"}, {"LANG", "en_US"}}, {}},
    };
    for (const auto& c : cases) {
        g_environment = c.settings;
        EXPECT_EQ(GettextLanguageNames(&Lookup), c.names) << testing::PrintToString(c.settings);
    }
    g_environment.clear();
}

}  // namespace
