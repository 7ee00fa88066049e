#!/usr/bin/env bash
# Runs a command in a private Xvfb server and passes on its exit status.
# Usage: with_xvfb.sh COMMAND [ARGS...]
set -euo pipefail
dir=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT
# -displayfd lets the server pick a free display number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 400); do [ -s "$dir/display" ] && break; sleep 0.05; done
[ -s "$dir/display" ] || { echo "Xvfb did not start"; cat "$dir/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$dir/display")"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$dir"
status=0
"$@" || status=$?
if [ "$status" -gt 128 ]; then echo "$1 was killed by signal $((status - 128))"; fi
exit "$status"
