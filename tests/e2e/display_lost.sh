#!/usr/bin/env bash
# The X server goes away under the running program: it prints one line naming
# the display (in the program's language, nothing else) and ends with status 1.
# Once idle with the server killed outright, once during a solve run with the
# server asked to end. Starts its own Xvfb for each (it kills them).
# Last, with standard error a pipe whose reader has gone: still status 1.
# Usage: display_lost.sh HANOI SIGNAL_CLOSE
set -uo pipefail
hanoi=$(realpath "$1"); driver=$(realpath "$2")
root=$(mktemp -d)
xvfb_pid=""; app_pid=""
cleanup() {
  for p in "$app_pid" "$xvfb_pid"; do [ -n "$p" ] && kill -9 "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$root"
}
trap cleanup EXIT
. "$(dirname "$0")/find_window.sh"
failed=0
fail() { echo "FAILED: $*"; failed=1; }

# start_xvfb DIR: a private server; sets DISPLAY and $xvfb_pid.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$1/display" 2>"$1/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 400); do [ -s "$1/display" ] && break; sleep 0.05; done
  [ -s "$1/display" ] || { echo "Xvfb did not start"; cat "$1/xvfb.log"; return 1; }
  export DISPLAY=":$(head -n1 "$1/display")"
}

# lost CASE SIGNAL DIR: the server gets SIGNAL, the program must end as said.
lost() {
  local case=$1 sig=$2 dir=$3
  kill -s "$sig" "$xvfb_pid"
  local status=timeout
  for _ in $(seq 600); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  if ! kill -0 "$app_pid" 2>/dev/null; then status=0; wait "$app_pid" || status=$?; app_pid=""; fi
  { wait "$xvfb_pid"; } 2>/dev/null; xvfb_pid=""
  if [ -z "$dir" ]; then  # nobody reads what it says
    if [ "$status" = 1 ]; then echo "$case: status 1"; else fail "$case: status $status, want 1"; fi
    return
  fi
  local want="Потеряно соединение с дисплеем \"$DISPLAY\"."
  if [ "$status" != 1 ] || [ "$(cat "$dir/err")" != "$want" ]; then
    fail "$case: status $status, want 1; stderr:"; cat "$dir/err"; echo "want the one line: $want"
  else
    echo "$case: status 1, «$want»"
  fi
}

unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$root"

# 1. The program itself, idle; the server killed.
dir="$root/idle"; mkdir "$dir"
if start_xvfb "$dir"; then
  (cd "$dir" && exec "$hanoi") >"$dir/out" 2>"$dir/err" &
  app_pid=$!
  if find_window; then lost "idle, server killed" KILL "$dir"; else fail "no window of the program"; cat "$dir/err"; fi
fi

# 2. During a solve run; the server ends.
dir="$root/run"; mkdir "$dir"
if start_xvfb "$dir"; then
  (cd "$dir" && exec "$driver" lost-run TERM) >"$dir/out" 2>"$dir/err" &
  app_pid=$!
  for _ in $(seq 600); do grep -q running "$dir/out" && break; kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  if grep -q running "$dir/out"; then lost "during a run, server ended" TERM "$dir"; else
    fail "the run did not start"; cat "$dir/out" "$dir/err"; fi
fi
# 3. Nobody reads the line: the write fails, the status is still 1.
dir="$root/unread"; mkdir "$dir"
if start_xvfb "$dir"; then
  (cd "$dir" && exec "$hanoi") >"$dir/out" 2> >(exit 0) &
  app_pid=$!
  if find_window; then lost "idle, standard error unread, server killed" KILL ""; else
    fail "no window of the program (standard error unread)"; fi
fi
exit $failed
