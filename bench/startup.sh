#!/usr/bin/env bash
# Time from start to the first painted board on a real X server, and the
# program's peak memory. Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build}"); runs=${2:-5}
hanoi=$build/src/ui/hanoi; check=$build/tests/e2e_check
dir=$(mktemp -d); xvfb_pid=""
trap '[ -n "$xvfb_pid" ] && kill $xvfb_pid 2>/dev/null; rm -rf "$dir"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$dir/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$dir"
for i in $(seq "$runs"); do
  start=$(date +%s%N)
  (cd "$dir" && exec "$hanoi") & pid=$!
  wid=""
  for _ in $(seq 400); do
    wid=$(xwininfo -root -tree 2>/dev/null | grep -F '1008x684' | awk '{print $1}' | head -n1 || true)
    [ -n "$wid" ] && break
  done
  [ -n "$wid" ] || { echo "the window did not appear"; exit 1; }
  "$check" "$wid" 10000 >/dev/null
  end=$(date +%s%N)
  peak=$(awk '/VmHWM/ {print $2, $3}' /proc/$pid/status)
  echo "run $i: first board after $(( (end - start) / 1000000 )) ms, peak memory $peak"
  kill $pid; wait $pid 2>/dev/null || true
done
