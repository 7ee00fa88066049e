#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
# In an X server (see scripts/with_xvfb.sh): starts the program and checks its
# window on the real screen: the client size, its place from the moment it is
# mapped, the first board; with a manager that never answers the frame
# request; then again with Qt's command-line options (which may not act) and
# scaling variables the screen cannot hold (scale 1 then); then under a window
# manager, whose frame is centred from the first frame on and stays there.
# Usage: run_e2e.sh HANOI E2E_CHECK FRAME_WATCH
set -euo pipefail
hanoi=$(realpath "$1"); check=$(realpath "$2"); watch=$(realpath "$3")
dir=$(mktemp -d)
app_pid=""; wm_pid=""; watch_pid=""
cleanup() {
  for p in "$app_pid" "$watch_pid" "$wm_pid"; do [ -n "$p" ] && kill "$p" 2>/dev/null || true; done
  rm -rf "$dir"
}
trap cleanup EXIT
. "$(dirname "$0")/find_window.sh"
. "$(dirname "$0")/window_manager.sh"
fail() { echo "$*"; [ -f "$dir/app.log" ] && cat "$dir/app.log"; exit 1; }
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
screen_w=$(xwininfo -root | awk '/Width:/ {print $2}')
screen_h=$(xwininfo -root | awk '/Height:/ {print $2}')

# start_app [VAR=value ...] -- [args ...]: starts the program, sets $wid.
start_app() {
  local envs=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do envs+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  (cd "$dir" && exec env "${envs[@]}" "$hanoi" "$@") 2>"$dir/app.log" &
  app_pid=$!
  find_window || fail "no window of 1008x684 named Ханойская башня ($*)"
}
stop_app() { kill "$app_pid" 2>/dev/null || true; wait "$app_pid" 2>/dev/null || true; app_pid=""; }
abs() { xwininfo -id "$wid" | awk -v k="Absolute upper-left $1" '$0 ~ k {print $4}'; }

# watched_start [--framed]: starts the program with the frame watcher listening
# from before its window exists; the watcher then says where the frame was when
# mapped and whether it moved in the 2 s after.
watched_start() {
  "$watch" "$@" 2000 60000 >"$dir/watch.log" 2>&1 &
  watch_pid=$!
  for _ in $(seq 400); do grep -q '^ready' "$dir/watch.log" && break; sleep 0.05; done
  grep -q '^ready' "$dir/watch.log" || fail "the frame watcher did not start: $(cat "$dir/watch.log")"
  start_app --
  local status=0
  wait "$watch_pid" || status=$?
  watch_pid=""
  [ "$status" -eq 0 ] || fail "$(cat "$dir/watch.log")"
  grep '^mapped' "$dir/watch.log"
}

# 1. No window manager: the client is centred on the desktop from the first frame on.
watched_start
x=$(abs X); y=$(abs Y)
want_x=$(( (screen_w - 1008) / 2 )); want_y=$(( (screen_h - 684) / 2 ))
[ "$x" = "$want_x" ] && [ "$y" = "$want_y" ] || fail "window at ($x, $y), want ($want_x, $want_y)"
"$check" "$wid" 30000
stop_app

# 2. A manager that says it takes the frame request but never answers (nor
#    frames): the window still shows, after a short bounded wait, in the same place.
watched_start --silent-manager
x=$(abs X); y=$(abs Y)
[ "$x" = "$want_x" ] && [ "$y" = "$want_y" ] || fail "silent manager: window at ($x, $y), want ($want_x, $want_y)"
stop_app

# 3. A scale of 4 that the 1280 x 1024 screen cannot hold, a style override and
#    Qt's own options change nothing: scale 1, the program's own title, the same
#    place, the same first board.
start_app QT_SCALE_FACTOR=2 QT_SCREEN_SCALE_FACTORS=2 QT_STYLE_OVERRIDE=windows -- -reverse -qwindowtitle Wrong -style windows -geometry 10x10+0+0
x=$(abs X); y=$(abs Y)
[ "$x" = "$want_x" ] && [ "$y" = "$want_y" ] || fail "scaled start: window at ($x, $y), want ($want_x, $want_y)"
"$check" "$wid" 30000
stop_app

# 4. Under a window manager the outer frame, title bar included, is centred
#    from the first frame on: the program asks the manager for the frame's
#    size before it shows the window.
start_openbox "$dir/wm.log" || fail "openbox did not take the screen within 60 s: $(cat "$dir/wm.log")"
watched_start --framed
ext=$(xprop -id "$wid" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
[ -n "$ext" ] || fail "the manager did not announce its frame"
IFS=, read -r l r t b <<<"$ext"
fx=$(( $(abs X) - l )); fy=$(( $(abs Y) - t ))
want_x=$(( (screen_w - 1008 - l - r) / 2 )); want_y=$(( (screen_h - 684 - t - b) / 2 ))
[ "$fx" = "$want_x" ] && [ "$fy" = "$want_y" ] || fail "framed window: frame at ($fx, $fy) extents $ext, want ($want_x, $want_y)"
"$check" "$wid" 30000
