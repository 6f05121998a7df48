#include "core/arithmetic/real6.h"

#include "core/arithmetic/arithmetic_fault.h"
#include "core/arithmetic/extended_internal.h"

namespace lccalc {

namespace {

constexpr int kDroppedBits = 64 - 40;  // of the extended significand
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << Real6::kFractionBits) - 1;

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

// What a store keeps of a value: b = 0 for zero (flushed or not), else
// the biased exponent, the sign and the 40-bit significand K.
struct Rounded {
    std::int32_t b = 0;
    bool negative = false;
    std::uint64_t kept = 0;
};

Rounded RoundForStore(Extended value) {
    if (!detail::IsNormal(value)) {
        switch (detail::Classify(value)) {
        // Unnormals and pseudo-NaNs never come out of the arithmetic; they
        // are refused like the NaNs they stand beside.
        case detail::OperandClass::Infinity:
        case detail::OperandClass::NaN:
        case detail::OperandClass::Unsupported: throw ArithmeticFault(FaultKind::Overflow);
        case detail::OperandClass::Zero: return {};
        case detail::OperandClass::Finite: break;
        }
        if (value.exponentField() == 0) return {};  // subnormal, far below the range
    }
    const detail::Unpacked u = detail::Unpack(value);
    std::int32_t exponent = u.exponent - Extended::kExponentBias;  // 2^exponent <= |value|
    std::uint64_t kept = u.significand >> kDroppedBits;               // the top 40 bits
    if ((u.significand >> (kDroppedBits - 1)) & 1) {                  // only the first dropped bit decides
        ++kept;
        if (kept == (std::uint64_t{1} << 40)) {
            kept >>= 1;
            ++exponent;
        }
    }
    const std::int32_t b = exponent + Real6::kExponentBias;
    if (b <= 0) return {};  // flushed to zero, sign not kept
    if (b >= 256) throw ArithmeticFault(FaultKind::Overflow);
    return {b, u.negative, kept};
}

Extended ExtendedOf(std::int32_t b, bool negative, std::uint64_t fraction) {
    if (b == 0) return Extended{};
    const std::uint64_t significand = Extended::kIntegerBit | (fraction << kDroppedBits);
    const auto field = static_cast<std::uint16_t>(b - Real6::kExponentBias + Extended::kExponentBias);
    return Extended::fromBits(static_cast<std::uint16_t>(field | (negative ? 0x8000 : 0)), significand);
}

}  // namespace

Extended Real6::load() const {
    const std::uint64_t bits = PackedBits(bytes_);
    return ExtendedOf(static_cast<std::int32_t>(bits & 0xFF), (bits >> 47) != 0, (bits >> 8) & kFractionMask);
}

Real6 Real6::store(Extended value) {
    const Rounded r = RoundForStore(value);
    if (r.b == 0) return Real6{};
    const std::uint64_t bits = (r.negative ? std::uint64_t{1} << 47 : 0) | ((r.kept & kFractionMask) << 8) |
                               static_cast<std::uint64_t>(r.b);
    return fromBytes(BytesOf(bits));
}

namespace detail {

Extended RoundThroughReal6(Extended value) {
    if (RoundThroughReal6InRange(value)) return value;
    const Rounded r = RoundForStore(value);
    return ExtendedOf(r.b, r.negative, r.kept & kFractionMask);
}

}  // namespace detail

}  // namespace lccalc
