#include "ui/window_texts.h"

#include <array>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

namespace lccalc {

namespace {

// Each calculator has its window, in the table's order.
consteval bool WindowsMatchTheCalculators() {
    if (std::size(kWindowForms) != kCalculators.size()) return false;
    for (std::size_t i = 0; i < kCalculators.size(); ++i) {
        if (&kWindowForms[i].calculator != &kCalculators[i]) return false;
    }
    return true;
}
static_assert(WindowsMatchTheCalculators(),
              "ui/window_layout.json: one window for each calculator, in the table's order");

const Language* g_language = nullptr;

struct LanguageWindows {
    const Language* language;
    std::array<std::array<FieldTexts, kMostFields>, std::size(kWindowForms)> fields;
    std::vector<WindowTexts> windows;
};

std::string_view TextOf(const Language& language, std::string_view a, std::string_view b, std::string_view c = {},
                        std::string_view d = {}) {
    std::string key(a);
    key += b;
    key += c;
    key += d;
    return Text(language, key);
}

LanguageWindows& MakeWindows(const Language& language, LanguageWindows& made) {
    made.language = &language;
    for (std::size_t w = 0; w < std::size(kWindowForms); ++w) {
        const WindowForm& form = kWindowForms[w];
        const std::string_view name = form.calculator.name;
        const auto& calculatorFields = form.calculator.fields;
        for (std::size_t f = 0; f < calculatorFields.size(); ++f) {
            const std::string_view unitKey = UnitKey(calculatorFields[f].unit);
            made.fields[w][f] = {TextOf(language, "window.", name, ".prompt.", calculatorFields[f].name), unitKey,
                                 TextOf(language, "unit.", unitKey)};
        }
        made.windows.push_back({form.form, form.calculator, TextOf(language, "window.", name, ".caption"),
                                TextOf(language, "window.", name, ".hint"),
                                std::span<const FieldTexts>(made.fields[w].data(), calculatorFields.size()),
                                TextOf(language, "window.", name, ".button")});
    }
    return made;
}

}  // namespace

const Language& WindowLanguage() { return g_language != nullptr ? *g_language : DefaultLanguage(); }

void SetWindowLanguage(const Language& language) { g_language = &language; }

const WindowTexts& WindowTextsOf(std::string_view form) {
    // Made once a language, on first use; the windows keep references.
    static std::deque<LanguageWindows> made;
    const Language& language = WindowLanguage();
    LanguageWindows* windows = nullptr;
    for (LanguageWindows& m : made) {
        if (m.language == &language) windows = &m;
    }
    if (windows == nullptr) windows = &MakeWindows(language, made.emplace_back());
    for (const WindowTexts& texts : windows->windows) {
        if (texts.form == form) return texts;
    }
    std::abort();  // a window this program does not have: a fault in the program itself
}

}  // namespace lccalc
