#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
# After ./test: ./run (with no display) builds nothing and ends with the
# program's no-display line and status 1; scripts/screenshot.sh builds nothing
# and saves a picture. Either would recompile or relink if a script had
# configured build/ with options of its own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
touch "$tmp/mark"
sleep 1  # file times of the same second must not count as newer
built() { find "$root/build" -newer "$tmp/mark" -type f \( -name '*.o' -o -name '*.a' -o -path '*/src/app/hanoi' \) | head; }

status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/run" >"$tmp/out" 2>"$tmp/err" || status=$?
line='Не удаётся открыть дисплей: переменная DISPLAY не задана.'
[ "$status" -eq 1 ] || { cat "$tmp/out" "$tmp/err"; fail "./run ended with status $status, want 1"; }
[ "$(tail -n1 "$tmp/err")" = "$line" ] || { cat "$tmp/err"; fail "./run did not end with the no-display line"; }
[ -z "$(built)" ] || fail "./run after ./test built: $(built)"
echo "./run after ./test: built nothing, ended with the no-display line and status 1"

"$root/scripts/screenshot.sh" "$tmp/shot.png" >/dev/null || fail "scripts/screenshot.sh failed"
[ -s "$tmp/shot.png" ] || fail "scripts/screenshot.sh saved no picture"
[ -z "$(built)" ] || fail "scripts/screenshot.sh after ./test built: $(built)"
echo "scripts/screenshot.sh after ./test: built nothing, saved the window"
