#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
# screenshot.sh [OUT.png]: builds the program (in build/, as ./run does), starts
# it in a private Xvfb server and saves its window, as it first shows, to
# OUT.png (default docs/screenshot.png, the picture in the README).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/docs/screenshot.png}")
if [ -z "${HANOI_PRIVATE_X:-}" ]; then
  "$root/scripts/deps.sh"
  "$root/scripts/build.sh" build hanoi e2e_check >/dev/null
  mkdir -p "$(dirname "$out")"
  exec "$root/scripts/with_xvfb.sh" "$0" "$out"
fi
# In the private server: start the program, find its window, wait for the
# first board and keep the picture.
. "$root/tests/e2e/find_window.sh"
(cd "$XDG_RUNTIME_DIR" && exec "$root/build/src/app/hanoi") 2>"$XDG_RUNTIME_DIR/app.log" &
app_pid=$!
stop_app() { kill "$app_pid" 2>/dev/null || true; wait "$app_pid" 2>/dev/null || true; }
trap stop_app EXIT
find_window || { echo "the window did not appear"; cat "$XDG_RUNTIME_DIR/app.log"; exit 1; }
E2E_SAVE="$out" "$root/build/tests/e2e_check" "$wid" 30000 >/dev/null
echo "$out"
