/*
 * Looks up a calculator by exact name, scanning the table in order.
 */
#include "core/calculators/calculator_table.h"

namespace lccalc {

const Calculator* FindCalculator(std::string_view name) {
    for (const Calculator& c : kCalculators) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

}  // namespace lccalc
