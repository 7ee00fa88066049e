#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
# In an X server (see scripts/with_xvfb.sh): starts openbox, then checks the
# program's captions as X holds them for the window manager (see titles_check.py).
# Usage: titles.sh HANOI
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/window_manager.sh"
log=$(mktemp)
wm_pid=""
# A manager that already ended must not fail the script here (set -e holds in
# the trap too): the status is the check's.
trap 'if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null || true; fi; rm -f "$log"' EXIT
start_openbox "$log" || { echo "openbox did not start"; cat "$log"; exit 1; }
/usr/bin/python3 "$here/titles_check.py" "$(realpath "$1")"
