// One whole calculation, from the four field texts to every text shown.
#include <benchmark/benchmark.h>

#include "calc/calculate.h"

namespace {

void WholeCalculation(benchmark::State& state, calc::FieldTexts texts) {
  for (auto _ : state) {
    auto result = calc::Calculate(texts);
    benchmark::DoNotOptimize(result);
  }
}

BENCHMARK_CAPTURE(WholeCalculation, layout1, calc::FieldTexts{"0.5", "200", "400", "300"});
BENCHMARK_CAPTURE(WholeCalculation, layout2, calc::FieldTexts{"0.5", "200", "400", "50"});
BENCHMARK_CAPTURE(WholeCalculation, cubicBand, calc::FieldTexts{"1", "3.6", "10", "5"});

}  // namespace
