// The x87 unit as the reference for the software arithmetic: each operation
// runs on the hardware with exceptions masked, and the flags it raised tell
// which fault the software must raise instead of a result.
#pragma once

#include <cfloat>
#include <cstdint>
#include <optional>

#include "core/arithmetic/arithmetic_fault.h"
#include "core/arithmetic/extended.h"

// x86-64 and 32-bit x86 both keep long double in the x87 80-bit format.
#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
#define LCCALC_HAVE_X87_REFERENCE 1
#else
#define LCCALC_HAVE_X87_REFERENCE 0
#endif

namespace lccalc::test {

enum class Op { Add, Sub, Mul, Div, Sqrt };
const char* OpName(Op op);

// What the hardware did: a result, or the fault its flags stand for.
struct HardwareOutcome {
    std::optional<FaultKind> fault;
    Extended result;
};

#if LCCALC_HAVE_X87_REFERENCE
HardwareOutcome RunOnHardware(Op op, Extended a, Extended b);

struct HardwareComparison {
    std::optional<FaultKind> fault;
    bool less = false;
    bool equal = false;
};
HardwareComparison CompareOnHardware(Extended a, Extended b);

// llrintl under round-to-nearest; nullopt where the hardware flags invalid.
std::optional<std::int64_t> NearestIntegerOnHardware(Extended x);

Extended FromIntOnHardware(std::int64_t value);
#endif

}  // namespace lccalc::test
