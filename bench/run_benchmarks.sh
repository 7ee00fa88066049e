#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
# Builds the benchmarks in build-release/ (Release) and runs them: the painter,
# the solver and the number format off screen, then the real window and the
# start-up on a private X server (Xvfb), as a user's program would run.
# Usage: bench/run_benchmarks.sh [--quick]
#   --quick  a short pass that shows everything runs: each benchmark measured
#            once for at least 10 ms (those with fixed iterations keep them),
#            one start-up instead of five.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
flags=(); startups=5
case ${1:-} in
  "") ;;
  --quick) flags=(--benchmark_min_time=0.01 --benchmark_repetitions=1); startups=1 ;;
  *) echo "usage: bench/run_benchmarks.sh [--quick]" >&2; exit 2 ;;
esac
"$root/scripts/deps.sh"
"$root/scripts/build.sh" build-release benchmarks
bin=$root/build-release/bench
for b in bench_painter bench_solver bench_call_stack bench_format bench_hint; do
  QT_QPA_PLATFORM=offscreen "$bin/$b" "${flags[@]}"
done
"$root/scripts/with_xvfb.sh" "$bin/bench_window" "${flags[@]}"
"$root/bench/startup.sh" "$root/build-release" "$startups"
