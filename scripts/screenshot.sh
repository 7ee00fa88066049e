#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
# screenshot.sh [--solving | --calls | --questions] [OUT.png]: builds the program (in build/, as ./run
# does), starts it in a private Xvfb server and saves its window to OUT.png:
#   without --solving, as it first shows (default docs/screenshot.png);
#   with --solving, a solve in progress, paused after 11 moves of six disks,
#   with the move list (default docs/solving.png; scripts/solve_picture.py
#   makes the moves);
#   with --calls, the same solve with the calls window «Ход решения» opened
#   beside it, both windows in one picture (default docs/calls.png;
#   scripts/calls_picture.py presses R and takes it);
#   with --calls-on WIDTHxHEIGHT, the calls window opened over a paused solve
#   of five disks on a screen of that size, where it has no room beside the
#   main window (default docs/calls-WIDTH.png);
#   with --questions, the paused solve in question mode («Проверь себя», Q)
#   after the learner's right answer for move 12 (default docs/questions.png).
#   All are pictures of the README.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
solving=
calls=
questions=
screen=1920x1080
disks=6
mode=()
if [ "${1:-}" = --solving ]; then solving=1; mode=(--solving); shift; fi
if [ "${1:-}" = --calls ]; then solving=1; calls=1; mode=(--calls); shift; fi
if [ "${1:-}" = --questions ]; then solving=1; calls=1; questions=1; mode=(--questions); shift; fi
if [ "${1:-}" = --calls-on ]; then
  solving=1; calls=1; screen=$2; disks=5; mode=(--calls-on "$2"); shift 2
fi
default=$root/docs/screenshot.png
[ -n "$solving" ] && default=$root/docs/solving.png
[ -n "$calls" ] && default=$root/docs/calls.png
[ -n "$calls" ] && [ "$screen" != 1920x1080 ] && default=$root/docs/calls-${screen%%x*}.png
[ -n "$questions" ] && default=$root/docs/questions.png
out=$(realpath -m "${1:-$default}")
if [ -z "${HANOI_PRIVATE_X:-}" ]; then
  "$root/scripts/deps.sh"
  "$root/scripts/build.sh" build hanoi e2e_check >/dev/null
  mkdir -p "$(dirname "$out")"
  if [ -n "$calls" ]; then
    # By default a wider screen, so that the calls window has room beside the main one.
    HANOI_XVFB_SCREEN=${screen}x24 exec "$root/scripts/with_xvfb.sh" "$0" "${mode[@]}" "$out"
  fi
  exec "$root/scripts/with_xvfb.sh" "$0" "${mode[@]}" "$out"
fi
# In the private server: start the program, find its window, wait for the
# first board, make the moves if asked and keep the picture.
. "$root/tests/e2e/find_window.sh"
(cd "$XDG_RUNTIME_DIR" && exec "$root/build/src/app/hanoi") 2>"$XDG_RUNTIME_DIR/app.log" &
app_pid=$!
stop_app() { kill "$app_pid" 2>/dev/null || true; wait "$app_pid" 2>/dev/null || true; }
trap stop_app EXIT
find_window || { echo "the window did not appear"; cat "$XDG_RUNTIME_DIR/app.log"; exit 1; }
if [ -z "$solving" ]; then
  E2E_SAVE="$out" "$root/build/tests/e2e_check" "$wid" 30000 >/dev/null
else
  "$root/build/tests/e2e_check" "$wid" 30000 >/dev/null
  "$root/scripts/solve_picture.py" "$wid" "$disks"
  if [ -n "$calls" ]; then
    "$root/scripts/calls_picture.py" "$wid" "$out" ${questions:+questions}
  else
    E2E_AS_IS=1 E2E_SAVE="$out" "$root/build/tests/e2e_check" "$wid" 30000 >/dev/null
  fi
fi
echo "$out"
