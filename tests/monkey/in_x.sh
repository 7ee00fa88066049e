#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
# In an X server (see scripts/with_xvfb.sh): starts openbox, then the monkey
# against PROGRAM with the remaining arguments (see monkey.py), or, with
# --held-click, the check of its wait for a click the manager holds (held_click.py).
# Usage: in_x.sh PROGRAM [--seed S] [--events N] [--minutes M] [--burst K]
#        in_x.sh PROGRAM --held-click
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../e2e/window_manager.sh"
log=$(mktemp)
wm_pid=""
# A manager that already ended must not fail the script here (set -e holds in
# the trap too): the status is the check's.
trap 'if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null || true; fi; rm -f "$log"' EXIT
start_openbox "$log" || { echo "openbox did not start"; cat "$log"; exit 1; }
script=monkey.py
if [ "${2:-}" = --held-click ]; then
  script=held_click.py
  set -- "$1"
fi
status=0
HANOI_MONKEY_WM_PID=$wm_pid /usr/bin/python3 "$here/$script" "$@" || status=$?
# The program is found through the manager's list of windows: a manager that
# ended leaves the monkey blind, which is no fault of the program.
if ! kill -0 "$wm_pid" 2>/dev/null; then
  echo "openbox ended during the run; its output:"
  cat "$log"
fi
exit "$status"
