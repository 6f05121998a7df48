// Compiled, not run: a calculator named when the program is built must be in
// the table, or the build stops. tests/core/CMakeLists.txt compiles this
// with LCCALC_PROBE_NAME set to a name the table has (which must compile)
// and to one it lacks (which must not).
#include "core/calculators/calculator_table.h"

#define LCCALC_TEXT(name) #name
#define LCCALC_NAME_TEXT(name) LCCALC_TEXT(name)

constexpr const lccalc::Calculator& kProbed = lccalc::CalculatorNamed(LCCALC_NAME_TEXT(LCCALC_PROBE_NAME));
static_assert(kProbed.fields.size() > 0);
