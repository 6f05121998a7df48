#include "core/arithmetic/real6.h"

#include "core/arithmetic/extended_block.h"
#include "core/arithmetic/extended_internal.h"

namespace lccalc {

namespace {

constexpr int kDroppedBits = 64 - 40;  // of the extended significand
constexpr std::uint64_t kFirstDropped = std::uint64_t{1} << (kDroppedBits - 1);
constexpr std::uint64_t kDroppedMask = (std::uint64_t{1} << kDroppedBits) - 1;
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << Real6::kFractionBits) - 1;
// A Real6 exponent b stands for the extended exponent field b + kFieldOffset.
constexpr std::int32_t kFieldOffset = Extended::kExponentBias - Real6::kExponentBias;

std::uint64_t PackedBits(const Real6::Bytes& b) {
    // Written out byte by byte, so that the compiler sees one 48-bit
    // little-endian load where the processor has one.
    return std::uint64_t{b[0]} | std::uint64_t{b[1]} << 8 | std::uint64_t{b[2]} << 16 | std::uint64_t{b[3]} << 24 |
           std::uint64_t{b[4]} << 32 | std::uint64_t{b[5]} << 40;
}

Real6::Bytes BytesOf(std::uint64_t bits) {
    Real6::Bytes bytes{};
    for (auto& byte : bytes) {
        byte = static_cast<std::uint8_t>(bits & 0xFF);
        bits >>= 8;
    }
    return bytes;
}

// The store's rounding, the one place where a value is rounded for a Real6:
// to 40 significant bits by the first dropped bit alone, flushed to +0 below
// the range, Overflow beyond it and for infinities, NaNs and the encodings
// the arithmetic refuses. Gives the stored value as the extended value that
// loading it gives.
inline Extended RoundForStore(Extended value) {
    const std::uint64_t significand = value.significand();
    std::int32_t field = value.exponentField();
    if ((significand & Extended::kIntegerBit) == 0) {
        // Zeros and subnormals lie far below the range. Unnormals and
        // pseudo-NaNs never come out of the arithmetic; they are refused
        // like the NaNs they stand beside.
        if (field == 0) return Extended{};
        detail::RaiseOverflow();
    }
    // Only the first dropped bit decides: adding it carries into the kept
    // bits exactly when the store rounds up.
    std::uint64_t kept = significand + kFirstDropped;
    if (kept < significand) {  // all 40 bits were ones: the next power of two
        kept = Extended::kIntegerBit;
        ++field;
    }
    const std::int32_t b = field - kFieldOffset;
    if (b <= 0) return Extended{};          // flushed to zero, sign not kept; pseudo-denormals too
    if (b >= 256) detail::RaiseOverflow();  // also infinities and NaNs
    return Extended::fromBits(static_cast<std::uint16_t>((value.signExponent() & 0x8000) | field),
                              kept & ~kDroppedMask);
}

}  // namespace

Extended Real6::load() const {
    const std::uint64_t bits = PackedBits(bytes_);
    const auto b = static_cast<std::int32_t>(bits & 0xFF);
    if (b == 0) return Extended{};
    const std::uint64_t significand = Extended::kIntegerBit | (((bits >> 8) & kFractionMask) << kDroppedBits);
    const auto field = static_cast<std::uint16_t>(b + kFieldOffset);
    return Extended::fromBits(static_cast<std::uint16_t>(field | ((bits >> 47) != 0 ? 0x8000 : 0)), significand);
}

Real6 Real6::store(Extended value) {
    const Extended r = RoundForStore(value);
    if (r.exponentField() == 0) return Real6{};
    const std::uint64_t bits = (r.signBit() ? std::uint64_t{1} << 47 : 0) |
                               (((r.significand() >> kDroppedBits) & kFractionMask) << 8) |
                               static_cast<std::uint64_t>(r.exponentField() - kFieldOffset);
    return fromBytes(BytesOf(bits));
}

Extended Real6::rounded(Extended value) { return RoundForStore(value); }

// Beside the store's rounding, so that the block inlines it.
void ExtendedBlock::roundToReal6() {
    // With every field inside a Real6's range even after rounding up, no
    // value is flushed or overflows, and all stay normal.
    constexpr std::int32_t kLowestField = 1 + kFieldOffset, kHighestField = 255 + kFieldOffset;
    if (fast_ && lowest_ >= kLowestField && highest_ + 1 <= kHighestField) {
        const std::size_t n = count_;
        for (std::size_t i = 0; i < n; ++i) {
            LCCALC_ASSUME(signExponents_[i] >= kLowestField && signExponents_[i] + 1 <= kHighestField &&
                          (significands_[i] & Extended::kIntegerBit) != 0);
            const Extended r = RoundForStore(Extended::fromBits(signExponents_[i], significands_[i]));
            signExponents_[i] = r.signExponent();
            significands_[i] = r.significand();
        }
        highest_ += 1;
        return;
    }
    eachValue([](Extended a, Extended) { return Real6::rounded(a); }, Extended{});
}

}  // namespace lccalc
