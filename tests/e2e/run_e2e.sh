#!/usr/bin/env bash
# Starts the program in a private Xvfb server, finds its window and checks the
# first board on the real screen. Usage: run_e2e.sh HANOI E2E_CHECK
set -euo pipefail
hanoi=$(realpath "$1"); check=$(realpath "$2")
dir=$(mktemp -d)
xvfb_pid=""; app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT
# -displayfd lets the server pick a free display number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$dir/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$dir"
(cd "$dir" && exec "$hanoi") 2>"$dir/app.log" &
app_pid=$!
wid=""
for _ in $(seq 200); do
  wid=$(xwininfo -root -tree 2>/dev/null | grep -F '"Ханойская башня"' | grep -F '1008x684' | awk '{print $1}' | head -n1 || true)
  [ -n "$wid" ] && break
  sleep 0.05
done
if [ -z "$wid" ]; then
  echo "no window of 1008x684 named Ханойская башня"; cat "$dir/app.log"; exit 1
fi
# The window is centred on the 1280 x 1024 desktop (no window manager: no frame).
info=$(xwininfo -id "$wid")
x=$(echo "$info" | awk '/Absolute upper-left X/ {print $4}')
y=$(echo "$info" | awk '/Absolute upper-left Y/ {print $4}')
if [ "$x" != 136 ] || [ "$y" != 170 ]; then
  echo "window at ($x, $y), want (136, 170)"; exit 1
fi
"$check" "$wid" 10000
