#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
# README's table of keys follows the program's key table (keyTable() in
# src/ui/window_keys.cpp, which the F1 box shows): the same groups in the same
# order, each with as many lines.
# Usage: key_rows.sh SOURCE_DIR
set -euo pipefail
root=$(realpath "$1")
code=$(grep -oE 'KeyRow\{G::[A-Za-z]+' "$root/src/ui/window_keys.cpp" | sed 's/.*:://' | uniq -c | awk '{print $1}' | paste -sd' ')
readme=$(awk -F'|' '
  /^\| key \| what it does \|/ { on = 1; next }
  on && !/^\|/ { on = 0 }
  on && /^\|---/ { next }
  on && /^\| \*\*/ { if (n) printf "%d ", n; n = 0; next }
  on { n++ }
  END { if (n) printf "%d", n }' "$root/README.md")
[ -n "$code" ] || { echo "FAIL: no key table in src/ui/window_keys.cpp"; exit 1; }
[ "$code" = "$readme" ] || { echo "FAIL: lines per group: the program's key table $code, README's $readme"; exit 1; }
echo "README's keys: lines per group as in the program's key table: $code"
