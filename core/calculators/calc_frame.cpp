#include "core/calculators/calc_frame.h"

#include "core/arithmetic/arithmetic_fault.h"
#include "core/number_text/parse_real.h"

namespace lccalc {

namespace {

// Why a text that parsed with its error at errorPosition is refused.
RefusedField NotParsed(std::size_t field, std::u32string_view text, std::size_t errorPosition) {
    if (text.empty()) return {field, Refusal::Empty};
    if (errorPosition > text.size()) return {field, Refusal::EndsTooEarly};
    return {field, Refusal::CharacterNotAccepted, errorPosition};
}

}  // namespace

std::optional<RefusedField> ReadFields(std::span<const CalculatorField> fields, std::span<const std::u32string> texts,
                                       std::span<Real6> values) {
    std::optional<RefusedField> refused;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Stored whatever the error position: a malformed text whose partial
        // value is too large is refused as too large, before any earlier
        // field's fault of form.
        ParsedReal parsed;
        try {
            parsed = ParseReal(texts[i]);
            values[i] = Real6::store(parsed.value);
        } catch (const ArithmeticFault& fault) {
            // Parsing (an exponent beyond any scale) and storing raise
            // nothing but Overflow; anything else would go on as it is.
            if (fault.kind() != FaultKind::Overflow) throw;
            return RefusedField{i, Refusal::TooLarge};
        }
        if (refused) continue;
        if (parsed.errorPosition != 0) {
            refused = NotParsed(i, texts[i], parsed.errorPosition);
        } else if (fields[i].rule == FieldRule::Positive && !values[i].isAboveZero()) {
            // A positive text whose value is held as 0 reads differently from "0" or "-5".
            refused = RefusedField{i, parsed.value > Extended{} ? Refusal::BelowSmallestValue : Refusal::NotAboveZero};
        }
    }
    return refused;
}

}  // namespace lccalc
