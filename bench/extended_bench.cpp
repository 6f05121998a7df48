// Each software extended operation next to the hardware long double doing
// the same work on the same operands.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

#include "core/arithmetic/extended.h"

namespace {

using lccalc::Extended;

// Ordinary operands: values a calculation meets, none special.
std::array<Extended, 64> Operands() {
    std::array<Extended, 64> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = Extended::fromInt(static_cast<std::int64_t>(i * 7919 + 13)) / Extended::fromInt(977);
    }
    return values;
}

template <typename Op>
void RunSoftware(benchmark::State& state, Op op) {
    const auto values = Operands();
    std::size_t i = 0;
    for (auto _ : state) {
        Extended r = op(values[i % 64], values[(i + 17) % 64]);
        benchmark::DoNotOptimize(r);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

template <typename Op>
void RunHardware(benchmark::State& state, Op op) {
    std::array<long double, 64> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<long double>(i * 7919 + 13) / 977.0L;
    std::size_t i = 0;
    for (auto _ : state) {
        long double r = op(values[i % 64], values[(i + 17) % 64]);
        benchmark::DoNotOptimize(r);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_Software_Add(benchmark::State& s) {
    RunSoftware(s, [](Extended a, Extended b) { return a + b; });
}
void BM_Software_Mul(benchmark::State& s) {
    RunSoftware(s, [](Extended a, Extended b) { return a * b; });
}
void BM_Software_Div(benchmark::State& s) {
    RunSoftware(s, [](Extended a, Extended b) { return a / b; });
}
void BM_Software_Sqrt(benchmark::State& s) {
    RunSoftware(s, [](Extended a, Extended) { return sqrt(a); });
}
void BM_Software_Less(benchmark::State& s) {
    RunSoftware(s, [](Extended a, Extended b) { return a < b ? a : b; });
}
void BM_Hardware_Add(benchmark::State& s) {
    RunHardware(s, [](long double a, long double b) { return a + b; });
}
void BM_Hardware_Mul(benchmark::State& s) {
    RunHardware(s, [](long double a, long double b) { return a * b; });
}
void BM_Hardware_Div(benchmark::State& s) {
    RunHardware(s, [](long double a, long double b) { return a / b; });
}
void BM_Hardware_Sqrt(benchmark::State& s) {
    RunHardware(s, [](long double a, long double) { return sqrtl(a); });
}
void BM_Hardware_Less(benchmark::State& s) {
    RunHardware(s, [](long double a, long double b) { return a < b ? a : b; });
}

BENCHMARK(BM_Software_Add);
BENCHMARK(BM_Hardware_Add);
BENCHMARK(BM_Software_Mul);
BENCHMARK(BM_Hardware_Mul);
BENCHMARK(BM_Software_Div);
BENCHMARK(BM_Hardware_Div);
BENCHMARK(BM_Software_Sqrt);
BENCHMARK(BM_Hardware_Sqrt);
BENCHMARK(BM_Software_Less);
BENCHMARK(BM_Hardware_Less);

}  // namespace
