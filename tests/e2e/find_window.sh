# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
# Sourced by the end-to-end and bench scripts. find_window [PAUSE [SIZE]]: waits
# up to 30 s for the program's window (titled «Ханойская башня», SIZE in the
# screen's pixels, default 1008x684 as at scale 1), looking every PAUSE seconds
# (default 0.05; 0 for a timing), and sets $wid to its id.
find_window() {
  local pause=${1:-0.05} size=${2:-1008x684} deadline=$((SECONDS + 30))
  wid=""
  while [ "$SECONDS" -lt "$deadline" ]; do
    wid=$(xwininfo -root -tree 2>/dev/null | grep -F '"Ханойская башня"' | grep -F "$size" | awk '{print $1}' | head -n1 || true)
    [ -n "$wid" ] && return 0
    sleep "$pause"
  done
  return 1
}
