// The calculation windows' own texts: caption, the main window's hint for
// the button that opens the window, a prompt and a unit per field, and the
// button's caption. They stand once, in ui/window_texts.json, from which
// this program's build makes window_texts_data.h and the web page's build
// its forms. UTF-8, and free of Qt, so that anything can read them.
#pragma once

#include <span>
#include <string_view>

#include "core/calculators/calculator_table.h"

namespace lccalc {

struct FieldTexts {
    std::string_view prompt;
    std::string_view unit;
};

struct WindowTexts {
    std::string_view form;        // the window's name, "Form2"
    std::string_view calculator;  // the name of its calculator in kCalculators
    std::string_view caption;
    std::string_view hint;
    std::span<const FieldTexts> fields;  // in the calculator's field order
    std::string_view button;
};

}  // namespace lccalc

#include "ui/window_texts_data.h"

namespace lccalc {

// Each window's texts have one prompt and unit for each of its calculator's
// fields, and each calculator has its window.
consteval bool WindowsMatchTheCalculators() {
    if (std::size(kWindowTexts) != kCalculators.size()) return false;
    for (const WindowTexts* window : kWindowTexts) {
        bool found = false;
        for (const Calculator& calculator : kCalculators) {
            if (calculator.name != window->calculator) continue;
            if (calculator.fields.size() != window->fields.size()) return false;
            found = true;
        }
        if (!found) return false;
    }
    return true;
}
static_assert(WindowsMatchTheCalculators(), "ui/window_texts.json does not match core/calculators/calculator_table.h");

}  // namespace lccalc
