/*
 * Ties each command-line calculator name to its summary, its fields with their units and a lambda
 * that hands the field texts by position to a core function. FindCalculator searches the same
 * list, so the pointers it returns lead into that list.
 */
#include "cli/calculator_table.h"

#include "core/coil.h"
#include "core/resonant_circuit.h"

namespace lccalc::cli {

const std::vector<CalculatorInfo>& Calculators() {
    // Built on the first call and kept until the program ends, so pointers into it stay good. The
    // lambdas index t unchecked: coil-turns reads t[0] to t[3] and needs four texts.
    static const std::vector<CalculatorInfo> table = {
        {"inductance",
         "inductance of an LC circuit, in microhenries",
         {{"frequency", "kHz"}, {"capacitance", "pF"}},
         [](std::span<const std::u32string> t) { return InductanceCalc(t[0], t[1]); }},
        {"capacitance",
         "capacitance of an LC circuit, in nanofarads",
         {{"frequency", "kHz"}, {"inductance", "µH"}},
         [](std::span<const std::u32string> t) { return CapacitanceCalc(t[0], t[1]); }},
        {"frequency",
         "resonance frequency of an LC circuit, in kilohertz",
         {{"capacitance", "nF"}, {"inductance", "µH"}},
         [](std::span<const std::u32string> t) { return FrequencyCalc(t[0], t[1]); }},
        {"coil-turns",
         "turns of a single-layer coil",
         {{"inductance", "µH"}, {"winding-diameter", "mm"}, {"wire-diameter", "mm"}, {"pitch", "mm"}},
         [](std::span<const std::u32string> t) { return CoilTurnsCalc(t[0], t[1], t[2], t[3]); }},
        {"coil-inductance",
         "inductance of a single-layer coil, in microhenries",
         {{"winding-length", "mm"}, {"diameter", "mm"}, {"turns", ""}},
         [](std::span<const std::u32string> t) { return CoilInductanceCalc(t[0], t[1], t[2]); }},
    };
    return table;
}

const CalculatorInfo* FindCalculator(std::string_view name) {
    for (const CalculatorInfo& c : Calculators()) {
        // c must stay a reference, or the address returned would be that of a copy gone after the
        // loop.
        if (c.name == name) return &c;
    }
    return nullptr;
}

}  // namespace lccalc::cli
