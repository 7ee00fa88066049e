#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
# The X server goes away under the running program: it prints one line naming
# the display (in the program's language, nothing else) and ends with status 1.
# Run inside scripts/with_xvfb.sh, whose server it ends. Cases:
#   idle    the program idle, the server killed outright;
#   run     during a solve run, the server asked to end;
#   unread  idle, standard error a pipe whose reader has gone: still status 1.
# Usage: with_xvfb.sh display_lost.sh CASE HANOI SIGNAL_CLOSE
set -uo pipefail
case=$1; hanoi=$(realpath "$2"); driver=$(realpath "$3")
[ -n "${HANOI_XVFB_PID:-}" ] || { echo "run me inside scripts/with_xvfb.sh"; exit 2; }
. "$(dirname "$0")/app_temp_dir.sh"
. "$(dirname "$0")/find_window.sh"
fail() { echo "FAILED: $*"; [ -f "$dir/err" ] && cat "$dir/err"; exit 1; }

case "$case" in
  idle)
    (cd "$dir" && exec "$hanoi") >"$dir/out" 2>"$dir/err" &
    app_pid=$!
    find_window || fail "no window of the program"
    sig=KILL ;;
  run)
    (cd "$dir" && exec "$driver" lost-run TERM) >"$dir/out" 2>"$dir/err" &
    app_pid=$!
    for _ in $(seq 600); do grep -q running "$dir/out" && break; kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
    grep -q running "$dir/out" || fail "the run did not start"
    sig=TERM ;;
  unread)
    (cd "$dir" && exec "$hanoi") >"$dir/out" 2> >(exit 0) &
    app_pid=$!
    find_window || fail "no window of the program (standard error unread)"
    sig=KILL ;;
  *) echo "unknown case $case"; exit 2 ;;
esac

kill -s "$sig" "$HANOI_XVFB_PID"
status=timeout
for _ in $(seq 600); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
if ! kill -0 "$app_pid" 2>/dev/null; then status=0; wait "$app_pid" || status=$?; app_pid=""; fi
[ "$status" = 1 ] || fail "$case: status $status, want 1"
if [ "$case" != unread ]; then
  want="Потеряно соединение с дисплеем \"$DISPLAY\"."
  [ "$(cat "$dir/err")" = "$want" ] || fail "$case: standard error is not the one line «$want»"
  echo "$case: status 1, «$want»"
else
  echo "$case: status 1"
fi
