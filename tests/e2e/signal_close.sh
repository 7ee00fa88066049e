#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
# In an X server (see with_xvfb.sh): SIGTERM, SIGINT and SIGHUP close the
# program as its close box does, with status 0. First the installed program
# itself, idle; then, for each signal, the situations of signal_close (before
# the window, before the loop, during a run, under an error box, under a drag,
# during an 18-disk save, twice).
# Usage: signal_close.sh HANOI SIGNAL_CLOSE
set -uo pipefail
hanoi=$(realpath "$1"); driver=$(realpath "$2")
root=$(mktemp -d)
app_pid=""
cleanup() {
  if [ -n "$app_pid" ]; then kill -9 "$app_pid" 2>/dev/null; wait "$app_pid" 2>/dev/null; fi
  rm -rf "$root"
}
trap cleanup EXIT
. "$(dirname "$0")/find_window.sh"
failed=0
fail() { echo "FAILED: $*"; failed=1; }
# Job control: a background job then keeps the default SIGINT (without it the
# shell would start it with SIGINT ignored).
set -m

# ended PID: waits up to 60 s for the program to end; sets $status.
ended() {
  for _ in $(seq 600); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$1" 2>/dev/null; then status=timeout; return 1; fi
  status=0; wait "$1" || status=$?
  app_pid=""
}

# start_hanoi DIR [trap-to-ignore]: the program in DIR, its window found.
start_hanoi() {
  local dir=$1 ignore=${2:-}
  if [ -n "$ignore" ]; then
    (cd "$dir" && trap '' "$ignore" && exec "$hanoi") 2>"$dir/app.log" &
  else
    (cd "$dir" && exec "$hanoi") 2>"$dir/app.log" &
  fi
  app_pid=$!
  find_window || { fail "no window of the program"; cat "$dir/app.log"; return 1; }
}

# 1. The program itself, idle: each signal closes it with status 0.
for sig in TERM INT HUP; do
  dir="$root/idle-$sig"; mkdir "$dir"
  start_hanoi "$dir" || continue
  kill -s "$sig" "$app_pid"
  ended "$app_pid"
  if [ "$status" = 0 ]; then echo "the program, SIG$sig when idle: status 0"; else
    fail "SIG$sig, idle: status $status, want 0"; cat "$dir/app.log"; fi
done

# 2. Started with SIGINT or SIGHUP ignored (a background job, nohup): the
#    signal stays ignored, and SIGTERM still closes the program.
for sig in INT HUP; do
  dir="$root/ignored-$sig"; mkdir "$dir"
  start_hanoi "$dir" "$sig" || continue
  kill -s "$sig" "$app_pid"
  sleep 1
  kill -0 "$app_pid" 2>/dev/null || fail "SIG$sig ignored at the start ended the program"
  kill -s TERM "$app_pid"
  ended "$app_pid"
  if [ "$status" = 0 ]; then echo "the program, SIG$sig ignored at the start: lived on; SIGTERM: status 0"; else
    fail "SIGTERM after an ignored SIG$sig: status $status, want 0"; cat "$dir/app.log"; fi
done

# 3. The situations of the driver. The save's file is checked in a UTF-8 locale.
for sig in TERM INT HUP; do
  for scenario in early unlooped idle run box-idle box-run drag-run drag-after mixed twice save; do
    for attempt in 1 2 3 4 5; do
      dir="$root/$scenario-$sig-$attempt"; mkdir "$dir"
      status=0
      (cd "$dir" && exec env LC_ALL=C.UTF-8 "$driver" "$scenario" "$sig") >"$dir/out" 2>"$dir/err" || status=$?
      # The save ended before the signal could come: nothing shown, try again.
      [ "$scenario" = save ] && [ "$status" = 3 ] && continue
      break
    done
    if [ "$status" != 0 ]; then
      fail "$scenario SIG$sig: status $status"; cat "$dir/out" "$dir/err"
    else
      echo "$scenario SIG$sig: status $status $(head -n1 "$dir/out")"
    fi
  done
done
exit $failed
