#include "cli/field_reason.h"

#include "cli/cli_texts.h"
#include "cli/quoted_text.h"

namespace lccalc::cli {

std::string FieldLabel(const CalculatorField& field) {
    std::string label(field.name);
    if (const std::string_view symbol = UnitSymbol(field.unit); !symbol.empty()) {
        label += '[';
        label += symbol;
        label += ']';
    }
    return label;
}

namespace {

std::string Reason(const CliTexts& t, const RefusedField& refused, std::u32string_view text) {
    switch (refused.reason) {
    case Refusal::Empty: return std::string(t.emptyField);
    case Refusal::CharacterNotAccepted:
        return FillText(t.characterNotAccepted,
                        {std::to_string(refused.position), Quoted(text.substr(refused.position - 1, 1))});
    case Refusal::EndsTooEarly: return std::string(t.endsTooEarly);
    case Refusal::NotAboveZero: return std::string(t.notGreaterThanZero);
    case Refusal::BelowSmallestValue: return std::string(t.belowSmallestValue);
    case Refusal::TooLarge: return std::string(t.tooLargeToStore);
    }
    return {};
}

}  // namespace

std::string RefusedFieldReason(const Calculator& calculator, const RefusedField& refused,
                               std::span<const std::u32string> texts, const Language& language) {
    const CliTexts& t = CliTextsOf(language);
    return FillText(t.refusedField, {std::to_string(refused.field + 1), FieldLabel(calculator.fields[refused.field]),
                                     Reason(t, refused, texts[refused.field])});
}

}  // namespace lccalc::cli
