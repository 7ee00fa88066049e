#!/usr/bin/env bash
# In an X server (see scripts/with_xvfb.sh): starts the program and checks its
# window on the real screen: the client size, its place, the first board; then again with Qt's
# scaling variables and command-line options set (neither may act); then under
# a window manager, whose frame is centred. Usage: run_e2e.sh HANOI E2E_CHECK
set -euo pipefail
hanoi=$(realpath "$1"); check=$(realpath "$2")
dir=$(mktemp -d)
app_pid=""; wm_pid=""
cleanup() {
  for p in "$app_pid" "$wm_pid"; do [ -n "$p" ] && kill "$p" 2>/dev/null || true; done
  rm -rf "$dir"
}
trap cleanup EXIT
. "$(dirname "$0")/find_window.sh"
fail() { echo "$*"; [ -f "$dir/app.log" ] && cat "$dir/app.log"; exit 1; }

unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS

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

# 1. No window manager: the client is centred on the 1280 x 1024 desktop.
start_app --
x=$(abs X); y=$(abs Y)
[ "$x" = 136 ] && [ "$y" = 170 ] || fail "window at ($x, $y), want (136, 170)"
"$check" "$wid" 30000
stop_app

# 2. Scaling variables, a style override and Qt's own options change nothing: physical pixels,
#    the program's own title, the same first board.
start_app QT_SCALE_FACTOR=2 QT_SCREEN_SCALE_FACTORS=2 QT_STYLE_OVERRIDE=windows -- -reverse -qwindowtitle Wrong -style windows -geometry 10x10+0+0
x=$(abs X); y=$(abs Y)
[ "$x" = 136 ] && [ "$y" = 170 ] || fail "scaled start: window at ($x, $y), want (136, 170)"
"$check" "$wid" 30000
stop_app

# 3. Under a window manager the outer frame, title bar included, is centred.
openbox --sm-disable >"$dir/wm.log" 2>&1 &
wm_pid=$!
for _ in $(seq 400); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.05; done
start_app --
ok=""
for _ in $(seq 300); do
  ext=$(xprop -id "$wid" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
  if [ -n "$ext" ]; then
    IFS=, read -r l r t b <<<"$ext"
    fw=$((1008 + l + r)); fh=$((684 + t + b))
    want_x=$(( (1280 - fw) / 2 )); want_y=$(( (1024 - fh) / 2 ))
    fx=$(( $(abs X) - l )); fy=$(( $(abs Y) - t ))
    if [ "$t" -gt 0 ] && [ "$fx" = "$want_x" ] && [ "$fy" = "$want_y" ]; then ok=1; break; fi
  fi
  sleep 0.1
done
[ -n "$ok" ] || fail "framed window: frame at (${fx:-?}, ${fy:-?}) extents ${ext:-none}, want (${want_x:-?}, ${want_y:-?})"
echo "frame ${fw}x${fh} at ($fx, $fy)"
