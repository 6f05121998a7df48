/*
 * Runs software operands through the x87 unit and reports its answer beside the fault its
 * exception flags stand for. Operands are copied in bit for bit, the flags are cleared, the
 * operation runs, and the flags are read before anything else can raise one. The flags are state
 * shared by the whole thread, so that order must hold in each function that reads them.
 */
#include "x87_reference.h"

#include <cfenv>
#include <cmath>
#include <cstring>

namespace lccalc::test {

const char* OpName(Op op) {
    switch (op) {
    case Op::Add: return "add";
    case Op::Sub: return "sub";
    case Op::Mul: return "mul";
    case Op::Div: return "div";
    case Op::Sqrt: return "sqrt";
    }
    return "?";
}

#if LCCALC_HAVE_X87_REFERENCE

namespace {

// The significand fills the low eight bytes and the sign and exponent the next two; what remains
// of a long double is padding. Copying bytes rather than converting keeps NaN payloads and unusual
// encodings intact.
long double ToHardware(Extended x) {
    long double value = 0;
    const std::uint64_t sig = x.significand();
    const std::uint16_t se = x.signExponent();
    std::memcpy(reinterpret_cast<unsigned char*>(&value), &sig, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &se, 2);
    return value;
}

Extended FromHardware(long double value) {
    std::uint64_t sig = 0;
    std::uint16_t se = 0;
    std::memcpy(&sig, reinterpret_cast<const unsigned char*>(&value), 8);
    std::memcpy(&se, reinterpret_cast<const unsigned char*>(&value) + 8, 2);
    return Extended::fromBits(se, sig);
}

// The faults the software raises, in the order it checks them: an invalid
// operation has no other outcome, a division by zero gives no result, and
// overflow is judged on the rounded result.
std::optional<FaultKind> FaultFromFlags() {
    if (std::fetestexcept(FE_INVALID)) return FaultKind::InvalidOperation;
    if (std::fetestexcept(FE_DIVBYZERO)) return FaultKind::ZeroDivide;
    if (std::fetestexcept(FE_OVERFLOW)) return FaultKind::Overflow;
    return std::nullopt;
}

}  // namespace

// volatile keeps each operation between clearing and reading the flags.
HardwareOutcome RunOnHardware(Op op, Extended a, Extended b) {
    volatile long double x = ToHardware(a);
    volatile long double y = ToHardware(b);
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile long double r = 0;
    switch (op) {
    case Op::Add: r = x + y; break;
    case Op::Sub: r = x - y; break;
    case Op::Mul: r = x * y; break;
    case Op::Div: r = x / y; break;
    // The square root takes only the first operand; b is ignored.
    case Op::Sqrt: r = sqrtl(x); break;
    }
    const long double result = r;
    return {FaultFromFlags(), FromHardware(result)};
}

HardwareComparison CompareOnHardware(Extended a, Extended b) {
    volatile long double x = ToHardware(a);
    volatile long double y = ToHardware(b);
    std::feclearexcept(FE_ALL_EXCEPT);
    // An ordered comparison raises invalid for a quiet NaN too, whereas == does so only for a
    // signaling one, so this line is what makes each NaN operand a fault.
    volatile bool less = x < y;
    volatile bool equal = x == y;
    HardwareComparison c;
    c.less = less;
    c.equal = equal;
    if (std::fetestexcept(FE_INVALID)) c.fault = FaultKind::InvalidOperation;
    return c;
}

std::optional<std::int64_t> NearestIntegerOnHardware(Extended x) {
    volatile long double v = ToHardware(x);
    std::feclearexcept(FE_ALL_EXCEPT);
    // Ties go to even, so 2.5 gives 2; NaN, infinities and values outside 64 bits raise invalid.
    volatile long long r = llrintl(v);
    if (std::fetestexcept(FE_INVALID)) return std::nullopt;
    return static_cast<std::int64_t>(r);
}

// Exact for each input, since the 64-bit significand holds any int64 magnitude, even 2^63.
Extended FromIntOnHardware(std::int64_t value) {
    volatile std::int64_t v = value;
    volatile long double r = static_cast<long double>(v);
    const long double result = r;
    return FromHardware(result);
}

#endif

}  // namespace lccalc::test
