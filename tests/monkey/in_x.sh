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
with_openbox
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
  cat "$wm_log"
fi
exit "$status"
