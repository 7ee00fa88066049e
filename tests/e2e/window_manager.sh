# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
# Sourced by the end-to-end scripts and the monkey. start_openbox LOG: starts
# the openbox window manager in the current X server, waits until it has taken
# the screen (up to 60 s: a loaded machine starts it slowly) and sets $wm_pid.
# with_openbox: the same for the rest of the script, its output in $wm_log.
start_openbox() {
  openbox --sm-disable >"$1" 2>&1 &
  wm_pid=$!
  local id
  for _ in $(seq 1200); do
    # The root names the manager's check window, and that window names itself:
    # a manager that has gone may leave the root's word behind.
    id=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
    [ -n "$id" ] && xprop -id "$id" _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id # $id\$" && return 0
    sleep 0.05
  done
  return 1
}

# Starts openbox (its output in $wm_log) and ends it, and removes the log, when
# the script exits; exits with 1 when it does not start. A manager that has
# already ended fails nothing there (set -e holds in the trap too): the status
# stays the check's.
with_openbox() {
  wm_log=$(mktemp)
  wm_pid=""
  trap 'if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null || true; fi; rm -f "$wm_log"' EXIT
  start_openbox "$wm_log" || { echo "openbox did not start"; cat "$wm_log"; exit 1; }
}
