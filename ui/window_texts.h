// The calculation windows' texts in the program's language: what each unit
// is called, and for each window its caption, the main window's hint for
// the button that opens it, a prompt and a unit per field, and the button's
// caption, with the calculator it runs. They stand once, in
// ui/window_texts.json, from which this program's build makes
// window_texts_data.h and the web page's build its forms. UTF-8, and free
// of Qt, so that anything can read them. Another language would be another
// such table of the same shape.
#pragma once

#include <span>
#include <string_view>

#include "core/calculators/calculator_table.h"

namespace lccalc {

// What a unit is called: "микрогенри" for the key "µH" (UnitKey).
struct UnitName {
    std::string_view key;
    std::string_view name;
};

struct FieldTexts {
    std::string_view prompt;
    std::string_view unitKey;  // the key of the unit the field is in
    std::string_view unit;     // what that unit is called, from the table's units
};

struct WindowTexts {
    std::string_view form;  // the window's name, "Form2"
    // The calculator the window runs, found by its name in kCalculators
    // when the program is built.
    const Calculator& calculator;
    std::string_view caption;
    std::string_view hint;
    std::span<const FieldTexts> fields;  // in the calculator's field order
    std::string_view button;
};

}  // namespace lccalc

#include "ui/window_texts_data.h"

namespace lccalc {

// Every unit a calculator's field is in is named once.
consteval bool EachUnitNamedOnce() {
    for (const Calculator& calculator : kCalculators) {
        for (const CalculatorField& field : calculator.fields) {
            int names = 0;
            for (const UnitName& unit : kUnitNames) names += unit.key == UnitKey(field.unit);
            if (names != 1) return false;
        }
    }
    return true;
}
static_assert(EachUnitNamedOnce(), "ui/window_texts.json must name each calculator's units once");

// Each window's texts have one prompt for each of its calculator's fields,
// each in the field's own unit, and each calculator has its window.
consteval bool WindowsMatchTheCalculators() {
    if (std::size(kWindowTexts) != kCalculators.size()) return false;
    for (const Calculator& calculator : kCalculators) {
        int windows = 0;
        for (const WindowTexts* window : kWindowTexts) windows += &window->calculator == &calculator;
        if (windows != 1) return false;
    }
    for (const WindowTexts* window : kWindowTexts) {
        const auto& fields = window->calculator.fields;
        if (fields.size() != window->fields.size()) return false;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (window->fields[i].unitKey != UnitKey(fields[i].unit)) return false;
        }
    }
    return true;
}
static_assert(WindowsMatchTheCalculators(), "ui/window_texts.json does not match core/calculators/calculator_table.h");

}  // namespace lccalc
