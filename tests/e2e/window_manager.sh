# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
# Sourced by the end-to-end scripts and the monkey. start_openbox LOG: starts
# the openbox window manager in the current X server, waits until it has taken
# the screen (up to 60 s: a loaded machine starts it slowly) and sets $wm_pid.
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
