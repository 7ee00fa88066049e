#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
# In an X server (see scripts/with_xvfb.sh): starts the program, destroys its window
# from another client and checks that the program ends with status 0.
# Usage: window_destroyed.sh HANOI DESTROY_WINDOW
set -euo pipefail
hanoi=$(realpath "$1"); destroy=$(realpath "$2")
dir=$(mktemp -d)
app_pid=""
cleanup() {
  if [ -n "$app_pid" ]; then kill -9 "$app_pid" 2>/dev/null; wait "$app_pid" 2>/dev/null || true; fi
  rm -rf "$dir"
}
trap cleanup EXIT
(cd "$dir" && exec "$hanoi") 2>"$dir/app.log" &
app_pid=$!
. "$(dirname "$0")/find_window.sh"
if ! find_window; then
  echo "no window of 1008x684 named Ханойская башня"; cat "$dir/app.log"; exit 1
fi
"$destroy" "$wid"
# A generous limit: the program should end at once.
for _ in $(seq 200); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$app_pid" 2>/dev/null; then
  echo "the program is still running 20 s after its window was destroyed"; cat "$dir/app.log"; exit 1
fi
status=0
wait "$app_pid" || status=$?
app_pid=""
if [ "$status" -ne 0 ]; then
  echo "the program ended with status $status"; cat "$dir/app.log"; exit 1
fi
echo "ended with status 0"
