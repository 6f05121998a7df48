// The five calculators for the web page, bound with embind.
//
// The page hands over the field texts exactly as they stand and shows the
// text that comes back; it parses, computes and formats nothing itself.
// Field texts arrive as std::wstring, which Emscripten fills from a
// JavaScript string as UTF-32 (wchar_t is 32 bits here): each code point is
// one character, as the core counts them, and a lone surrogate stays the one
// character it was.
//
//   lccalc.inductance("1000", "100")
//     -> {kind: "result", text: "Значение индуктивности: 253.30296 микрогенри"}
//   lccalc.inductance("x", "100")
//     -> {kind: "invalid", text: "Введено неверное значение !"}
//   lccalc.coilTurns("1e-7", "1e-7", "1e-6", "0")
//     -> {kind: "fault", text: "Invalid floating point operation."}
#include <emscripten/bind.h>

#include <string>

#include "core/arithmetic_environment.h"
#include "core/arithmetic_fault.h"
#include "core/calc_outcome.h"
#include "core/coil.h"
#include "core/resonant_circuit.h"

namespace lccalc {
namespace {

static_assert(sizeof(wchar_t) == sizeof(char32_t), "std::wstring must carry UTF-32");

// What the page shows for one press of a form's button.
struct PageOutcome {
    std::string kind;  // "result", "invalid" or "fault"
    std::string text;  // the result, the invalid-input message, or the fault's message with a full stop
};

std::u32string CodePoints(const std::wstring& text) { return {text.begin(), text.end()}; }

// Runs a calculator of N fields (each a std::u32string_view) on N field texts.
template <auto calculator, typename... Fields>
PageOutcome Run(const Fields&... fields) {
    try {
        const CalcOutcome outcome = calculator(CodePoints(fields)...);
        if (outcome.isResult()) return {"result", outcome.text};
        return {"invalid", std::string(kInvalidInputMessage)};
    } catch (const ArithmeticFault& fault) {
        // The desktop program's fault box adds the full stop the same way.
        return {"fault", std::string(fault.message()) + "."};
    }
}

using Text = std::wstring;

}  // namespace
}  // namespace lccalc

EMSCRIPTEN_BINDINGS(lccalc) {
    using namespace lccalc;
    EstablishArithmeticEnvironment();
    emscripten::value_object<PageOutcome>("PageOutcome")
        .field("kind", &PageOutcome::kind)
        .field("text", &PageOutcome::text);
    emscripten::function("inductance", &Run<InductanceCalc, Text, Text>);
    emscripten::function("capacitance", &Run<CapacitanceCalc, Text, Text>);
    emscripten::function("frequency", &Run<FrequencyCalc, Text, Text>);
    emscripten::function("coilTurns", &Run<CoilTurnsCalc, Text, Text, Text, Text>);
    emscripten::function("coilInductance", &Run<CoilInductanceCalc, Text, Text, Text>);
}
