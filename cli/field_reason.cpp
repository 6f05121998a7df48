#include "cli/field_reason.h"

#include <array>

#include "cli/cli_texts.h"
#include "cli/quoted_text.h"
#include "core/arithmetic/arithmetic_fault.h"
#include "core/calculators/calc_frame.h"
#include "core/number_text/parse_real.h"

namespace lccalc::cli {

namespace {

// "capacitance[pF]", or "turns" for a field without a unit, as the help
// lists the fields.
std::string FieldLabel(const CalculatorField& field) {
    std::string label(field.name);
    if (const std::string_view symbol = UnitSymbol(field.unit); !symbol.empty()) {
        label += '[';
        label += symbol;
        label += ']';
    }
    return label;
}

std::string Refused(const CliTexts& t, const Calculator& calculator, std::size_t field, std::string_view reason) {
    return FillText(t.refusedField, {std::to_string(field + 1), FieldLabel(calculator.fields[field]), reason});
}

// Why ParseReal did not accept the text, from its error position.
std::string ParseReason(const CliTexts& t, std::u32string_view text, std::size_t errorPosition) {
    if (text.empty()) return std::string(t.emptyField);
    if (errorPosition > text.size()) return std::string(t.endsTooEarly);
    return FillText(t.characterNotAccepted, {std::to_string(errorPosition), Quoted(text.substr(errorPosition - 1, 1))});
}

}  // namespace

bool MustBeGreaterThanZero(const Calculator& calculator, std::size_t field) {
    return !(calculator.name == "coil-turns" && calculator.fields[field].name == "pitch");
}

std::string RefusedFieldReason(const Calculator& calculator, std::span<const std::u32string> texts,
                               const Language& language) {
    const CliTexts& t = CliTextsOf(language);
    struct Field {
        ParsedReal parsed;
        StoredField stored;
    };
    std::array<Field, kMostFields> fields;
    const std::size_t count = std::min(texts.size(), calculator.fields.size());
    for (std::size_t i = 0; i < count; ++i) {
        try {
            // As ParseAndStore does it, with the error position kept.
            fields[i].parsed = ParseReal(texts[i]);
            fields[i].stored = {Real6::store(fields[i].parsed.value), fields[i].parsed.errorPosition == 0};
        } catch (const ArithmeticFault&) {
            // Parsing and holding raise nothing but Overflow.
            return Refused(t, calculator, i, t.tooLargeToStore);
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        const Field& f = fields[i];
        if (f.parsed.errorPosition != 0)
            return Refused(t, calculator, i, ParseReason(t, texts[i], f.parsed.errorPosition));
        if (MustBeGreaterThanZero(calculator, i) && !IsPositive(f.stored)) {
            // A positive text whose value is held as 0 reads differently from "0" or "-5".
            const bool flushed = f.parsed.value > Extended{};
            return Refused(t, calculator, i, flushed ? t.belowSmallestValue : t.notGreaterThanZero);
        }
    }
    return {};
}

}  // namespace lccalc::cli
