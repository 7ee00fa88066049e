#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
# In an X server (see scripts/with_xvfb.sh): the window follows the desktop's
# scale. The board at scale 1 is kept; then the program starts under each
# setting given and its window must be SCALE times 1008 x 684, the board the
# kept one with each pixel a SCALE x SCALE square outside the peg letters, and
# the window centred on the screen, and the letters as tall on the screen as
# the desktop's factor makes them (drawn at the device's resolution).
# Usage: scale.sh HANOI SCALE_CHECK SETTING:SCALE:LETTERS...
#   a SETTING is QT_SCALE_FACTOR=F (in the program's environment) or
#   Xft.dpi=N (in the server's resources, as a desktop sets them); LETTERS is
#   how many times as tall as at scale 1 the letters are on the screen
set -euo pipefail
hanoi=$(realpath "$1"); check=$(realpath "$2"); shift 2
. "$(dirname "$0")/app_temp_dir.sh"
. "$(dirname "$0")/find_window.sh"
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI
fail() { echo "$*"; [ -f "$dir/app.log" ] && cat "$dir/app.log"; exit 1; }
resources() { xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$1"; }

# run SCALE FACTOR MODE [VAR=value]: starts the program, checks its window, ends it.
run() {
  local scale=$1 factor=$2 mode=$3; shift 3
  (cd "$dir" && exec env "$@" "$hanoi") 2>"$dir/app.log" &
  app_pid=$!
  find_window 0.05 "$((1008 * scale))x$((684 * scale))" || fail "no window of scale $scale ($*)"
  "$check" "$wid" "$scale" "$mode" "$dir/board.png" "$factor" || fail "scale $scale ($*)"
  # Centred on the screen in logical pixels: in the screen's, the same place.
  local w h x y
  read -r w h < <(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
  x=$(xwininfo -id "$wid" | awk '/Absolute upper-left X/ {print $4}')
  y=$(xwininfo -id "$wid" | awk '/Absolute upper-left Y/ {print $4}')
  [ "$x" = $(( (w - 1008 * scale) / 2 )) ] && [ "$y" = $(( (h - 684 * scale) / 2 )) ] ||
    fail "scale $scale ($*): window at ($x, $y) on ${w}x$h"
  kill "$app_pid" 2>/dev/null || true; wait "$app_pid" 2>/dev/null || true; app_pid=""
}

echo "$(xwininfo -root | awk '/geometry/ {print $2}')"
resources ""
run 1 1 keep
for setting in "$@"; do
  IFS=: read -r what scale letters <<<"$setting"
  case $what in
    Xft.dpi=*)
      resources "Xft.dpi:	${what#Xft.dpi=}
"
      run "$scale" "$letters" compare
      resources "" ;;
    *) run "$scale" "$letters" compare "$what" ;;
  esac
  echo "$what: scale $scale"
done
