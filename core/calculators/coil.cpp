#include "core/calculators/coil.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "core/arithmetic/arithmetic_fault.h"
#include "core/arithmetic/constants.h"
#include "core/arithmetic/extended_internal.h"
#include "core/calculators/calc_frame.h"

namespace lccalc {

namespace {

// The search starts from a 300 mm winding and shortens it by 0.1 mm a step;
// the length after 3000 steps is just below zero, so W >= l ends it by then.
constexpr std::int64_t kStartLengthMM = 300;
constexpr std::size_t kMaxSteps = 3000;

// The stored lengths of the search, step by step: they depend on no input,
// so they are made once, by the same stores and subtractions as ever, and
// kept as the extended values that their loads give.
const std::array<Extended, kMaxSteps + 1>& SearchLengths() {
    static const auto lengths = [] {
        std::array<Extended, kMaxSteps + 1> table{};
        Real6 length = Real6::store(Extended::fromInt(kStartLengthMM));
        for (Extended& entry : table) {
            entry = length.load();
            length = Real6::store(entry - kOneTenth);
        }
        return table;
    }();
    return lengths;
}

// value becomes its square root: for the block below in place, since
// copying a block whose values were just written piece by piece stalls the
// processor on every value.
void TakeSquareRoot(Extended& value) { value = sqrt(value); }

// The turns for a winding of length l, before they are stored:
//   sqrt((l / D + 0.44) * L / (D * 0.001))
// written once for any arithmetic with /= += *= and TakeSquareRoot: the
// extended values of one step (Extended), or the same operations over a
// block of steps at once (StepBlock below). value holds the length and
// becomes the turns, in place, so that a block is never copied. D * 0.001
// depends on the diameter alone and rounds the same every time, so the
// caller does it once.
template <typename Value, typename Operand>
void ApplyTurnsFormula(Value& value, Operand inductance, Operand diameter, Operand diameterTimesMilli,
                       Operand formTerm) {
    value /= diameter;
    value += formTerm;
    value *= inductance;
    value /= diameterTimesMilli;
    TakeSquareRoot(value);
}

// A positive normal value, ready for the block arithmetic below.
bool IsPositiveNormal(Extended x) { return detail::IsNormal(x) && !x.signBit(); }

// a >= b, quicker for two positive normal values, whose exponent field and
// significand order them as they stand.
bool AtLeast(Extended a, Extended b) {
    if (IsPositiveNormal(a) && IsPositiveNormal(b)) {
        return a.signExponent() != b.signExponent() ? a.signExponent() > b.signExponent()
                                                    : a.significand() >= b.significand();
    }
    return a >= b;
}

// One of the search's inputs, positive and normal, unpacked once for the
// block arithmetic.
struct BlockOperand {
    detail::Unpacked value;
};

// The turns formula's values for a block of consecutive steps, each positive
// and normal, with each operation done for the whole block in turn: the
// processor overlaps independent operations, where one step's chain of five
// would wait on each other. Every input and every length is a stored value
// (within 2^+-128), and D * 0.001 within ten binades of that range, so the
// operations of a step stay thousands of binades inside the extended range:
// each result is rounded as the general arithmetic rounds it, but needs no
// check for overflow or underflow, nor a classification of its operands.
template <std::size_t kMax>
struct StepBlock {
    std::array<detail::Unpacked, kMax> values;
    std::size_t count = 0;

    // Each operation loops over a local count: a store into a value's
    // significand (a 64-bit word like count) would otherwise make the
    // compiler load count again after every step.
    StepBlock& operator/=(BlockOperand b) {
        const std::size_t n = count;
        for (std::size_t i = 0; i < n; ++i) values[i] = detail::RoundNormal(detail::QuotientOf(values[i], b.value));
        return *this;
    }
    StepBlock& operator*=(BlockOperand b) {
        const std::size_t n = count;
        for (std::size_t i = 0; i < n; ++i) values[i] = detail::RoundNormal(detail::ProductOf(values[i], b.value));
        return *this;
    }
    // Both are positive: a sum of like signs, the larger exponent first.
    StepBlock& operator+=(BlockOperand b) {
        const std::size_t n = count;
        for (std::size_t i = 0; i < n; ++i) {
            values[i] = detail::RoundNormal(values[i].exponent >= b.value.exponent
                                                ? detail::SumOfLikeSigns(values[i], b.value)
                                                : detail::SumOfLikeSigns(b.value, values[i]));
        }
        return *this;
    }
    friend void TakeSquareRoot(StepBlock& a) {
        const std::size_t n = a.count;
        std::array<detail::Unrounded, kMax> roots;
        detail::RootsOf(a.values.data(), roots.data(), n);
        for (std::size_t i = 0; i < n; ++i) a.values[i] = detail::RoundNormal(roots[i]);
    }
};

// The search's arithmetic: the turns formula on a whole block of steps where
// the block arithmetic holds, the general arithmetic otherwise. Anything
// outside the block arithmetic (a length at or below zero, turns that do not
// fit a store) is left to the general arithmetic, which raises what it
// raises.
class SearchArithmetic {
public:
    SearchArithmetic(Extended inductance, Extended diameter, Extended diameterTimesMilli, Extended effectivePitch)
        : inductance_(operand(inductance)),
          diameter_(operand(diameter)),
          diameterTimesMilli_(operand(diameterTimesMilli)),
          effectivePitch_(operand(effectivePitch)),
          formTerm_(operand(kFormTerm)) {}

    // The stored turns for each of the n lengths, or false when the block
    // arithmetic does not hold for them all.
    template <std::size_t kMax>
    bool blockTurns(const Extended* lengths, std::size_t n, std::array<Extended, kMax>& turns) const {
        StepBlock<kMax> block;
        block.count = n;
        for (std::size_t i = 0; i < n; ++i) {
            if (!IsPositiveNormal(lengths[i])) return false;
            block.values[i] = detail::UnpackNormal(lengths[i]);
        }
        ApplyTurnsFormula(block, inductance_, diameter_, diameterTimesMilli_, formTerm_);
        bool inRange = true;
        for (std::size_t i = 0; i < n; ++i) {
            turns[i] = detail::Pack(block.values[i]);
            inRange &= detail::RoundThroughReal6InRange(turns[i]);
        }
        return inRange;
    }

    // The stored turns for one length, in the general arithmetic.
    Extended storedTurns(Extended length) const {
        using detail::Pack;
        Extended turns = length;
        ApplyTurnsFormula(turns, Pack(inductance_.value), Pack(diameter_.value),
                          Pack(diameterTimesMilli_.value), kFormTerm);
        return detail::RoundThroughReal6(turns);
    }

    // The stored length that the turns fill.
    Extended filledLength(Extended turns) const {
        if (IsPositiveNormal(turns)) {
            using namespace detail;
            Extended filled = Pack(RoundNormal(ProductOf(UnpackNormal(turns), effectivePitch_.value)));
            if (RoundThroughReal6InRange(filled)) return filled;
        }
        return detail::RoundThroughReal6(turns * detail::Pack(effectivePitch_.value));
    }

private:
    // The inputs are accepted only above zero, and the effective pitch is
    // at least the wire diameter, so all of them are positive and normal.
    static BlockOperand operand(Extended x) {
        assert(IsPositiveNormal(x));
        return {detail::UnpackNormal(x)};
    }

    // Held unpacked only; the general path packs them again, which is exact.
    // (Extended copies beside them made the search measurably slower.)
    BlockOperand inductance_, diameter_, diameterTimesMilli_, effectivePitch_, formTerm_;
};

// The turns of the search's next steps. A step's turns depend on its length
// alone, not on the steps before, so they are computed some steps ahead. A
// fault in a step that the search would never reach must not be raised, so a
// block that faults is thrown away and the search goes on one step at a time,
// raising what the next step raises.
class TurnsAhead {
public:
    explicit TurnsAhead(const SearchArithmetic& arithmetic) : arithmetic_(arithmetic) {}

    // The stored turns for lengths[step].
    Extended turnsAt(const std::array<Extended, kMaxSteps + 1>& lengths, std::size_t step) {
        if (step >= first_ + count_) fill(lengths, step);
        if (count_ == 0) return arithmetic_.storedTurns(lengths[step]);
        return turns_[step - first_];
    }

private:
    static constexpr std::size_t kBlock = 8;

    void fill(const std::array<Extended, kMaxSteps + 1>& lengths, std::size_t step) {
        first_ = step;
        count_ = 0;
        if (oneByOne_) return;
        const std::size_t n = std::min(kBlock, lengths.size() - step);
        if (arithmetic_.blockTurns(&lengths[step], n, turns_)) {
            count_ = n;
            return;
        }
        try {
            for (std::size_t i = 0; i < n; ++i) turns_[i] = arithmetic_.storedTurns(lengths[step + i]);
            count_ = n;
        } catch (const ArithmeticFault&) {
            oneByOne_ = true;
        }
    }

    const SearchArithmetic& arithmetic_;
    std::array<Extended, kBlock> turns_;
    std::size_t first_ = 0, count_ = 0;
    bool oneByOne_ = false;
};

}  // namespace

Real6 CoilTurns(Real6 inductanceUH, Real6 lengthMM, Real6 diameterMM) {
    const Extended diameter = diameterMM.load();
    Extended turns = lengthMM.load();
    ApplyTurnsFormula(turns, inductanceUH.load(), diameter, diameter * kTenToMinus3, kFormTerm);
    return Real6::store(turns);
}

Real6 CoilTurnsSearch(Real6 inductanceUH, Real6 diameterMM, Real6 effectivePitchMM) {
    const Extended l = inductanceUH.load();
    const Extended d = diameterMM.load();
    const Extended dTimesMilli = d * kTenToMinus3;
    const auto& lengths = SearchLengths();
    // Each stored value that is only loaded again goes through
    // RoundThroughReal6; the turns are stored for the result at the end.
    const SearchArithmetic arithmetic(l, d, dTimesMilli, effectivePitchMM.load());
    TurnsAhead ahead(arithmetic);
    Extended turns;  // 0 before the first step, so at least one step is made
    for (std::size_t step = 0;; ++step) {
        if (AtLeast(arithmetic.filledLength(turns), lengths[step])) break;
        assert(step < kMaxSteps && "the last length is below zero, so the search has ended by then");
        turns = ahead.turnsAt(lengths, step + 1);
    }
    return Real6::store(turns);
}

bool CoilTurnsSearchIsLowerBound(Real6 inductanceUH, Real6 windingDiameterMM, Real6 wireDiameterMM, Real6 pitchMM) {
    // The effective pitch, as CoilTurnsCalc takes it.
    const Real6 effectivePitch = pitchMM.load() < wireDiameterMM.load() ? wireDiameterMM : pitchMM;
    const Real6 turns = CoilTurnsSearch(inductanceUH, windingDiameterMM, effectivePitch);
    // The turns, and the length they fill, do not decrease as the trial
    // length grows: the turns found fill the first trial length exactly when
    // the search stopped there.
    return Real6::store(turns.load() * effectivePitch.load()).load() >= SearchLengths()[1];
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
        return CalcOutcome::invalid();
    }

    const Real6 effectivePitch = pitch.value.load() < wire.value.load() ? wire.value : pitch.value;
    return CalcOutcome::result(ComposeResult("Количество витков катушки: ",
                                             CoilTurnsSearch(inductance.value, diameter.value, effectivePitch), ""));
}

CalcOutcome CoilInductanceCalc(std::u32string_view lengthMM, std::u32string_view diameterMM,
                               std::u32string_view turnsText) {
    const StoredField length = ParseAndStore(lengthMM);
    const StoredField diameter = ParseAndStore(diameterMM);
    const StoredField turns = ParseAndStore(turnsText);
    if (!IsPositive(length) || !IsPositive(diameter) || !IsPositive(turns)) return CalcOutcome::invalid();

    const Extended d = diameter.value.load();
    const Extended n = turns.value.load();
    const Extended a = d * kTenToMinus3;
    const Extended b = (n * n) * a;
    const Extended t = length.value.load() / d + kFormTerm;
    const Real6 inductance = Real6::store(b / t);
    return CalcOutcome::result(ComposeResult("Индуктивность катушки: ", inductance, " микрогенри"));
}

}  // namespace lccalc
