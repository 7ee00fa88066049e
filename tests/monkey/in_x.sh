#!/usr/bin/env bash
# In an X server (see scripts/with_xvfb.sh): starts openbox, then the monkey
# against PROGRAM with the remaining arguments (see monkey.py).
# Usage: in_x.sh PROGRAM [--seed S] [--events N] [--minutes M] [--burst K]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../e2e/window_manager.sh"
log=$(mktemp)
wm_pid=""
trap '[ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null; rm -f "$log"' EXIT
start_openbox "$log" || { echo "openbox did not start"; cat "$log"; exit 1; }
/usr/bin/python3 "$here/monkey.py" "$@"
