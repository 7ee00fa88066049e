#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
# Starts the program where no windowing platform can start and checks that it
# prints one line naming the display and ends with status 1 (no abort).
# Usage: no_display.sh HANOI
set -uo pipefail
hanoi=$(realpath "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failed=0

# expect WANT_LINE ENV-ARGS...: runs the program under env with ENV-ARGS.
expect() {
  local want=$1; shift
  local status=0
  (cd "$dir" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$dir" "$@" "$hanoi") \
    >"$dir/out" 2>"$dir/err" </dev/null || status=$?
  local got; got=$(cat "$dir/err")
  if [ "$status" -ne 1 ] || [ "$got" != "$want" ] || [ -s "$dir/out" ] || [ "$(wc -l <"$dir/err")" -ne 1 ]; then
    echo "with [$*]: status $status, stderr:"; cat "$dir/err"; echo "want status 1 and the one line: $want"
    failed=1
  fi
}

# A display number with no server: neither its socket nor its lock file exists.
free=""
for n in $(seq 97 199); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then free=$n; break; fi
done
[ -n "$free" ] || { echo "no free display number"; exit 1; }

expect 'Не удаётся открыть дисплей: переменная DISPLAY не задана.'
expect 'Не удаётся открыть дисплей: переменная DISPLAY не задана.' DISPLAY=
expect "Не удаётся открыть дисплей \":$free\"." DISPLAY=":$free"
expect "Не удаётся открыть дисплей \":$free\"." DISPLAY=":$free" QT_QPA_PLATFORM=xcb
expect 'Не удаётся запустить графическую платформу "wayland".' QT_QPA_PLATFORM=wayland
exit $failed
