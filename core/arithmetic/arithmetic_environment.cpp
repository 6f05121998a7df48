#include "core/arithmetic/arithmetic_environment.h"

namespace lccalc {

// Nothing to set: see the header. Kept out of line so the entry's call names
// a real step in a debugger and a profile.
void EstablishArithmeticEnvironment() noexcept {}

}  // namespace lccalc
