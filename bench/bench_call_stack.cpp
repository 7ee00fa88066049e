// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// Working out the calls under way at a move of a 36-disk solution, as the
// view of the solution's calls does whenever it is shown.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "solver/call_stack.h"

namespace {

using namespace hanoi;

// args: pegs; the moves asked about spread over the whole solution.
void BM_CallsAt36Disks(benchmark::State& state) {
  const int pegs = static_cast<int>(state.range(0));
  const std::uint64_t total = solutionLength(pegs, 36);
  // A stride prime to the length, so every frame depth comes up.
  const std::uint64_t stride = pegs == 3 ? 0x9E3779B97ULL % total : 997;
  std::uint64_t m = 1;
  std::int64_t depths = 0;
  for (auto _ : state) {
    CallStack st = callsAt(pegs, 36, m);  // not const: DoNotOptimize takes it by reference
    depths += st.depth;
    benchmark::DoNotOptimize(st);
    m = (m - 1 + stride) % total + 1;
  }
  state.counters["mean_depth"] = static_cast<double>(depths) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CallsAt36Disks)->ArgName("pegs")->Arg(3)->Arg(4)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
