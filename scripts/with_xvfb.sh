#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
# with_xvfb.sh COMMAND [ARGS...]: runs COMMAND in a private Xvfb server of its
# own (1280 x 1024, 24 bits, or HANOI_XVFB_SCREEN such as 1920x1080x24) and
# passes on its exit status. The one place where
# the scripts, the tests and the benchmarks start an X server.
#
# COMMAND gets DISPLAY, QT_QPA_PLATFORM=xcb, a private XDG_RUNTIME_DIR,
# HANOI_PRIVATE_X=1 (a script may call itself through this one unless that is
# set) and HANOI_XVFB_PID, the server's process (a test may end it).
set -euo pipefail
dir=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT
# -displayfd lets the server pick a free display number and tell it when it is
# ready. A loaded machine gets up to 20 s. -noreset: by default the server
# resets itself each time its last client leaves, and a client that connects
# meanwhile (a test's next step) is refused.
Xvfb -displayfd 3 -screen 0 "${HANOI_XVFB_SCREEN:-1280x1024x24}" -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 400); do
  [ -s "$dir/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.05
done
[ -s "$dir/display" ] || { echo "Xvfb did not start"; cat "$dir/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$dir/display")"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$dir" HANOI_PRIVATE_X=1 HANOI_XVFB_PID="$xvfb_pid"
status=0
"$@" || status=$?
if [ "$status" -gt 128 ]; then echo "$1 was killed by signal $((status - 128))"; fi
exit "$status"
