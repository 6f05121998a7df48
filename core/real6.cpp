#include "core/real6.h"

#include "core/arithmetic_fault.h"
#include "core/extended_internal.h"

namespace lccalc {

namespace {

constexpr int kDroppedBits = 64 - 40;  // of the extended significand
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << Real6::kFractionBits) - 1;

std::uint64_t PackedBits(const Real6::Bytes& bytes) {
    std::uint64_t bits = 0;
    for (int i = 5; i >= 0; --i) bits = (bits << 8) | bytes[static_cast<std::size_t>(i)];
    return bits;
}

Real6::Bytes BytesOf(std::uint64_t bits) {
    Real6::Bytes bytes{};
    for (auto& byte : bytes) {
        byte = static_cast<std::uint8_t>(bits & 0xFF);
        bits >>= 8;
    }
    return bytes;
}

}  // namespace

Extended Real6::load() const {
    const std::uint64_t bits = PackedBits(bytes_);
    const auto b = static_cast<int>(bits & 0xFF);
    if (b == 0) return Extended{};
    const bool negative = (bits >> 47) != 0;
    const std::uint64_t fraction = (bits >> 8) & kFractionMask;
    const std::uint64_t significand = Extended::kIntegerBit | (fraction << kDroppedBits);
    const auto field = static_cast<std::uint16_t>(b - kExponentBias + Extended::kExponentBias);
    return Extended::fromBits(static_cast<std::uint16_t>(field | (negative ? 0x8000 : 0)), significand);
}

Real6 Real6::store(Extended value) {
    switch (detail::Classify(value)) {
    // Unnormals and pseudo-NaNs never come out of the arithmetic; they are
    // refused like the NaNs they stand beside.
    case detail::OperandClass::Infinity:
    case detail::OperandClass::NaN:
    case detail::OperandClass::Unsupported: throw ArithmeticFault(FaultKind::Overflow);
    case detail::OperandClass::Zero: return Real6{};
    case detail::OperandClass::Finite: break;
    }
    if (value.exponentField() == 0) return Real6{};  // subnormal, far below the range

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
    const std::int32_t b = exponent + kExponentBias;
    if (b <= 0) return Real6{};  // flushed to zero, sign not kept
    if (b >= 256) throw ArithmeticFault(FaultKind::Overflow);

    const std::uint64_t bits = (u.negative ? std::uint64_t{1} << 47 : 0) | ((kept & kFractionMask) << 8) |
                               static_cast<std::uint64_t>(b);
    return fromBytes(BytesOf(bits));
}

}  // namespace lccalc
