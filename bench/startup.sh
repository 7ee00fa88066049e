#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
# Time from start to the first painted board on a real X server (a private
# Xvfb), and the program's peak memory. Builds nothing.
# Usage: bench/startup.sh [BUILD_DIR [RUNS]]   (default build-release/, 5 runs)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ -n "${HANOI_PRIVATE_X:-}" ] || exec "$root/scripts/with_xvfb.sh" "$0" "$@"
build=$(realpath "${1:-$root/build-release}"); runs=${2:-5}
hanoi=$build/src/app/hanoi; check=$build/tests/e2e_check
. "$root/tests/e2e/find_window.sh"
app_pid=""
trap '[ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null || true' EXIT
for i in $(seq "$runs"); do
  start=$(date +%s%N)
  (cd "$XDG_RUNTIME_DIR" && exec "$hanoi") & app_pid=$!
  find_window 0 || { echo "the window did not appear"; exit 1; }
  "$check" "$wid" 10000 >/dev/null
  end=$(date +%s%N)
  peak=$(awk '/VmHWM/ {print $2, $3}' "/proc/$app_pid/status")
  echo "run $i: first board after $(( (end - start) / 1000000 )) ms, peak memory $peak"
  kill "$app_pid"; wait "$app_pid" 2>/dev/null || true; app_pid=""
done
