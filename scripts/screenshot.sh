#!/usr/bin/env bash
# screenshot.sh [BUILD_DIR [OUT.png]]: builds the program, starts it in a private
# Xvfb server and saves its window, as it first shows, to OUT.png
# (default docs/screenshot.png, the picture in the README).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build}")
out=$(realpath -m "${2:-$root/docs/screenshot.png}")
"$root/scripts/deps.sh"
"$root/scripts/build.sh" "$build" >/dev/null
mkdir -p "$(dirname "$out")"
# The end-to-end check finds the window, waits for the first board and keeps the picture.
E2E_SAVE="$out" "$root/tests/e2e/run_e2e.sh" "$build/src/ui/hanoi" "$build/tests/e2e_check" >/dev/null
echo "$out"
