#include "core/coil.h"

#include "core/calc_frame.h"
#include "core/constants.h"

namespace lccalc {

namespace {

// The search starts from a 300 mm winding and shortens it by 0.1 mm a step;
// the length after 3000 steps is just below zero, so W >= l ends it by then.
constexpr std::int64_t kStartLengthMM = 300;

}  // namespace

Real6 CoilTurns(Real6 inductanceUH, Real6 lengthMM, Real6 diameterMM) {
    const Extended diameter = diameterMM.load();
    Extended q = lengthMM.load() / diameter;
    q = q + kFormTerm;
    q = q * inductanceUH.load();
    const Extended r = diameter * kTenToMinus3;
    q = q / r;
    return Real6::store(sqrt(q));
}

CalcOutcome CoilTurnsCalc(std::u32string_view inductanceUH, std::u32string_view windingDiameterMM,
                          std::u32string_view wireDiameterMM, std::u32string_view pitchMM) {
    const StoredField inductance = ParseAndStore(inductanceUH);
    const StoredField diameter = ParseAndStore(windingDiameterMM);
    const StoredField wire = ParseAndStore(wireDiameterMM);
    const StoredField pitch = ParseAndStore(pitchMM);
    // The pitch only has to parse: zero, negative or too small becomes the
    // wire diameter below.
    if (!IsPositive(inductance) || !IsPositive(diameter) || !IsPositive(wire) || !pitch.wellFormed) {
        return CalcOutcome::Invalid();
    }

    const Real6 effectivePitch = pitch.value.load() < wire.value.load() ? wire.value : pitch.value;
    Real6 turns;  // 0 before the first step, so at least one step is made
    Real6 length = Real6::store(Extended::fromInt(kStartLengthMM));
    for (;;) {
        const Real6 filled = Real6::store(turns.load() * effectivePitch.load());
        if (filled.load() >= length.load()) break;
        length = Real6::store(length.load() - kOneTenth);
        turns = CoilTurns(inductance.value, length, diameter.value);
    }
    return CalcOutcome::Result(ComposeResult("Количество витков катушки: ", turns, ""));
}

CalcOutcome CoilInductanceCalc(std::u32string_view lengthMM, std::u32string_view diameterMM,
                               std::u32string_view turnsText) {
    const StoredField length = ParseAndStore(lengthMM);
    const StoredField diameter = ParseAndStore(diameterMM);
    const StoredField turns = ParseAndStore(turnsText);
    if (!IsPositive(length) || !IsPositive(diameter) || !IsPositive(turns)) return CalcOutcome::Invalid();

    const Extended d = diameter.value.load();
    const Extended n = turns.value.load();
    const Extended a = d * kTenToMinus3;
    const Extended b = (n * n) * a;
    const Extended t = length.value.load() / d + kFormTerm;
    const Real6 inductance = Real6::store(b / t);
    return CalcOutcome::Result(ComposeResult("Индуктивность катушки: ", inductance, " микрогенри"));
}

}  // namespace lccalc
