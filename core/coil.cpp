#include "core/coil.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "core/arithmetic_fault.h"
#include "core/calc_frame.h"
#include "core/constants.h"
#include "core/extended_internal.h"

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

// CoilTurns on loaded values, with the step that depends on the diameter
// alone, D * 0.001, done by the caller (it rounds the same every time).
Extended TurnsFor(Extended inductance, Extended length, Extended diameter, Extended diameterTimesMilli) {
    Extended q = length / diameter;
    q = q + kFormTerm;
    q = q * inductance;
    q = q / diameterTimesMilli;
    return sqrt(q);
}

// A positive normal value, ready for the arithmetic below.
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

// The search's arithmetic on values that are known to be positive and
// normal. Every input and every length is a stored value (within 2^+-128),
// and D * 0.001 within ten binades of that range, so the operations of a step
// stay thousands of binades inside the extended range: each result is
// rounded as ever but needs no check for overflow or underflow, nor a
// classification of its operands. Anything else (a length at or below zero,
// turns that do not fit a store) is left to the general arithmetic, which
// raises what it raises.
class SearchArithmetic {
public:
    SearchArithmetic(Extended inductance, Extended diameter, Extended diameterTimesMilli, Extended effectivePitch)
        : inductance_(Unpack(inductance)),
          diameter_(Unpack(diameter)),
          diameterTimesMilli_(Unpack(diameterTimesMilli)),
          effectivePitch_(Unpack(effectivePitch)) {}

    // The stored turns for each of the n lengths, or false. Each operation
    // is done for all of them in turn: the processor overlaps independent
    // operations, where one step's chain of six would wait on each other.
    template <std::size_t kMax>
    bool TurnsInRange(const Extended* lengths, std::size_t n, std::array<Extended, kMax>& turns) const {
        using namespace detail;
        std::array<Unpacked, kMax> q;
        for (std::size_t i = 0; i < n; ++i) {
            if (!IsPositiveNormal(lengths[i])) return false;
        }
        for (std::size_t i = 0; i < n; ++i) q[i] = RoundNormal(QuotientOf(UnpackNormal(lengths[i]), diameter_));
        for (std::size_t i = 0; i < n; ++i) {
            q[i] = RoundNormal(q[i].exponent >= formTerm_.exponent ? SumOfLikeSigns(q[i], formTerm_)
                                                                   : SumOfLikeSigns(formTerm_, q[i]));
        }
        for (std::size_t i = 0; i < n; ++i) q[i] = RoundNormal(ProductOf(q[i], inductance_));
        for (std::size_t i = 0; i < n; ++i) q[i] = RoundNormal(QuotientOf(q[i], diameterTimesMilli_));
        std::array<Unrounded, kMax> roots;
        RootsOf(q.data(), roots.data(), n);
        bool inRange = true;
        for (std::size_t i = 0; i < n; ++i) {
            turns[i] = Pack(RoundNormal(roots[i]));
            inRange &= RoundThroughReal6InRange(turns[i]);
        }
        return inRange;
    }

    // The stored length that the turns fill.
    Extended Filled(Extended turns) const {
        if (IsPositiveNormal(turns)) {
            using namespace detail;
            Extended filled = Pack(RoundNormal(ProductOf(UnpackNormal(turns), effectivePitch_)));
            if (RoundThroughReal6InRange(filled)) return filled;
        }
        return detail::RoundThroughReal6(turns * detail::Pack(effectivePitch_));
    }

    // The stored turns for length in the general arithmetic.
    Extended Turns(Extended length) const {
        using detail::Pack;
        return detail::RoundThroughReal6(
            TurnsFor(Pack(inductance_), length, Pack(diameter_), Pack(diameterTimesMilli_)));
    }

private:
    // The inputs are accepted only above zero, and the effective pitch is
    // at least the wire diameter, so all of them are positive and normal.
    static detail::Unpacked Unpack(Extended x) {
        assert(IsPositiveNormal(x));
        return detail::UnpackNormal(x);
    }

    detail::Unpacked inductance_, diameter_, diameterTimesMilli_, effectivePitch_;
    detail::Unpacked formTerm_ = Unpack(kFormTerm);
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
    Extended For(const std::array<Extended, kMaxSteps + 1>& lengths, std::size_t step) {
        if (step >= first_ + count_) Fill(lengths, step);
        if (count_ == 0) return arithmetic_.Turns(lengths[step]);
        return turns_[step - first_];
    }

private:
    static constexpr std::size_t kBlock = 8;

    void Fill(const std::array<Extended, kMaxSteps + 1>& lengths, std::size_t step) {
        first_ = step;
        count_ = 0;
        if (oneByOne_) return;
        const std::size_t n = std::min(kBlock, lengths.size() - step);
        if (arithmetic_.TurnsInRange(&lengths[step], n, turns_)) {
            count_ = n;
            return;
        }
        try {
            for (std::size_t i = 0; i < n; ++i) turns_[i] = arithmetic_.Turns(lengths[step + i]);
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
    return Real6::store(TurnsFor(inductanceUH.load(), lengthMM.load(), diameter, diameter * kTenToMinus3));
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

    const Extended effectivePitch = (pitch.value.load() < wire.value.load() ? wire.value : pitch.value).load();
    const Extended l = inductance.value.load();
    const Extended d = diameter.value.load();
    const Extended dTimesMilli = d * kTenToMinus3;
    const auto& lengths = SearchLengths();
    // Each stored value that is only loaded again goes through
    // RoundThroughReal6; the turns are stored for the result at the end.
    const SearchArithmetic arithmetic(l, d, dTimesMilli, effectivePitch);
    TurnsAhead ahead(arithmetic);
    Extended turns;  // 0 before the first step, so at least one step is made
    for (std::size_t step = 0;; ++step) {
        if (AtLeast(arithmetic.Filled(turns), lengths[step])) break;
        assert(step < kMaxSteps && "the last length is below zero, so the search has ended by then");
        turns = ahead.For(lengths, step + 1);
    }
    return CalcOutcome::result(ComposeResult("Количество витков катушки: ", Real6::store(turns), ""));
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
