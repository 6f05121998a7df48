#include "core/calculators/resonant_circuit.h"

#include "core/arithmetic/constants.h"
#include "core/calculators/calc_frame.h"

namespace lccalc {

namespace {

// 1 / (2 pi f)^2 with f in hertz, from the stored frequency in kilohertz.
// The operations run in this order, each rounded: kHz to Hz, times 2, times
// pi, the reciprocal, squared. The square is not stored.
Extended ReciprocalTerm(Real6 frequencyKHz) {
    Extended x = frequencyKHz.load() * Extended::fromInt(1000);
    x = x * Extended::fromInt(2);
    x = x * kPi;
    const Extended reciprocal = Extended::fromInt(1) / x;
    return reciprocal * reciprocal;
}

}  // namespace

CalcOutcome InductanceCalc(std::u32string_view frequencyKHz, std::u32string_view capacitancePF) {
    const StoredField frequency = ParseAndStore(frequencyKHz);
    const StoredField capacitance = ParseAndStore(capacitancePF);
    if (!IsPositive(frequency) || !IsPositive(capacitance)) return CalcOutcome::invalid();

    const Extended term = ReciprocalTerm(frequency.value);
    const Extended farads = capacitance.value.load() * kTenToMinus12;
    const Real6 henries = Real6::store(term / farads);
    const Real6 microhenries = Real6::store(henries.load() * Extended::fromInt(1'000'000));
    return ResultOutcome("inductance", microhenries);
}

CalcOutcome CapacitanceCalc(std::u32string_view frequencyKHz, std::u32string_view inductanceUH) {
    const StoredField frequency = ParseAndStore(frequencyKHz);
    const StoredField inductance = ParseAndStore(inductanceUH);
    if (!IsPositive(frequency) || !IsPositive(inductance)) return CalcOutcome::invalid();

    const Extended term = ReciprocalTerm(frequency.value);
    const Extended henries = inductance.value.load() * kTenToMinus6;
    const Real6 farads = Real6::store(term / henries);
    const Real6 nanofarads = Real6::store(farads.load() * Extended::fromInt(1'000'000'000));
    return ResultOutcome("capacitance", nanofarads);
}

CalcOutcome FrequencyCalc(std::u32string_view capacitanceNF, std::u32string_view inductanceUH) {
    const StoredField capacitance = ParseAndStore(capacitanceNF);
    const StoredField inductance = ParseAndStore(inductanceUH);
    if (!IsPositive(capacitance) || !IsPositive(inductance)) return CalcOutcome::invalid();

    // The scale 10^-6 applies to the product, not to the inductance alone.
    const Extended farads = capacitance.value.load() * kTenToMinus9;
    Extended x = inductance.value.load() * farads;
    x = x * kTenToMinus6;
    x = sqrt(x);
    x = x * kTwoPi;
    const Real6 hertz = Real6::store(Extended::fromInt(1) / x);
    // Hertz to kilohertz by multiplying with 10^-3, not dividing by 1000.
    const Real6 kilohertz = Real6::store(hertz.load() * kTenToMinus3);
    return ResultOutcome("frequency", kilohertz);
}

}  // namespace lccalc
