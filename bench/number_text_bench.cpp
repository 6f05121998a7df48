// ParseReal and FormatFixed on texts and values like those of the fields.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/arithmetic/real6.h"
#include "core/number_text/format_fixed.h"
#include "core/number_text/parse_real.h"

namespace {

using namespace lccalc;

const std::vector<std::u32string>& FieldTexts() {
    static const std::vector<std::u32string> texts = {U"0",         U"1000",  U"100",   U"3.5e3", U"0.47",
                                                      U"253.30296", U"1e-12", U"12.5x", U"5,6",   U"-7"};
    return texts;
}

void BM_ParseReal_FieldTexts(benchmark::State& state) {
    const auto& texts = FieldTexts();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseReal(texts[i++ % texts.size()]));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseReal_FieldTexts);

void BM_ParseReal_Megabyte(benchmark::State& state) {
    const std::u32string text = std::u32string(1'000'000, U' ') + U"5";
    for (auto _ : state) benchmark::DoNotOptimize(ParseReal(text));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseReal_Megabyte);

void BM_FormatFixed_Results(benchmark::State& state) {
    std::vector<Extended> values;
    for (const auto& text : {U"253.30296", U"0.1", U"5032.92121", U"57.61944", U"2.5e30", U"1.7e38"}) {
        values.push_back(Real6::store(ParseReal(text).value).load());
    }
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(FormatFixed(values[i++ % values.size()], 5, 5));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatFixed_Results);

}  // namespace
