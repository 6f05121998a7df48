#include "core/calculators/resonant_circuit.h"

#include "core/arithmetic/constants.h"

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

CalcResult InductanceCalc(Real6 frequencyKHz, Real6 capacitancePF) {
    const Extended term = ReciprocalTerm(frequencyKHz);
    const Extended farads = capacitancePF.load() * kTenToMinus12;
    const Real6 henries = Real6::store(term / farads);
    const Real6 microhenries = Real6::store(henries.load() * Extended::fromInt(1'000'000));
    return {microhenries, std::nullopt};
}

CalcResult CapacitanceCalc(Real6 frequencyKHz, Real6 inductanceUH) {
    const Extended term = ReciprocalTerm(frequencyKHz);
    const Extended henries = inductanceUH.load() * kTenToMinus6;
    const Real6 farads = Real6::store(term / henries);
    const Real6 nanofarads = Real6::store(farads.load() * Extended::fromInt(1'000'000'000));
    return {nanofarads, std::nullopt};
}

CalcResult FrequencyCalc(Real6 capacitanceNF, Real6 inductanceUH) {
    // The scale 10^-6 applies to the product, not to the inductance alone.
    const Extended farads = capacitanceNF.load() * kTenToMinus9;
    Extended x = inductanceUH.load() * farads;
    x = x * kTenToMinus6;
    x = sqrt(x);
    x = x * kTwoPi;
    const Real6 hertz = Real6::store(Extended::fromInt(1) / x);
    // Hertz to kilohertz by multiplying with 10^-3, not dividing by 1000.
    const Real6 kilohertz = Real6::store(hertz.load() * kTenToMinus3);
    return {kilohertz, std::nullopt};
}

}  // namespace lccalc
