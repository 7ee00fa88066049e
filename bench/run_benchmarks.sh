#!/usr/bin/env bash
# Builds the benchmarks and runs them; the window benchmarks run on a private
# X server (Xvfb), as a user's program would. Usage: bench/run_benchmarks.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=Release
for b in "$root"/build/bench/bench_painter "$root"/build/bench/bench_solver "$root"/build/bench/bench_format; do
  [ -x "$b" ] && QT_QPA_PLATFORM=offscreen "$b"
done
dir=$(mktemp -d); xvfb_pid=""
trap '[ -n "$xvfb_pid" ] && kill $xvfb_pid 2>/dev/null; rm -rf "$dir"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.05; done
DISPLAY=":$(head -n1 "$dir/display")" QT_QPA_PLATFORM=xcb "$root/build/bench/bench_window"
"$root/bench/startup.sh" "$root/build" 5
