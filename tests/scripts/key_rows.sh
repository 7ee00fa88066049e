#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
# README's table of keys follows the program's key table (keyTable() in
# src/ui/window_keys.cpp, which the F1 box shows): the same groups in the same
# order, each with as many lines; and, given the English manual page the build
# makes from that table, the same headings, keys and texts as its KEYS section.
# Usage: key_rows.sh SOURCE_DIR [MANUAL_PAGE]
set -euo pipefail
root=$(realpath "$1")
page=${2:-}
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
[ -n "$page" ] || exit 0

# One line per heading ("## heading") and per key ("keys | text"), README's
# markup (bold, code) and roff's (fonts, escapes) taken off.
readme_rows=$(awk '
  /^\| key \| what it does \|/ { on = 1; next }
  on && !/^\|/ { on = 0 }
  on && /^\|---/ { next }
  on && /^\| \*\*/ { sub(/^\| \*\*/, ""); sub(/\*\* \| \|$/, ""); print "## " $0; next }
  on { sub(/^\| /, ""); sub(/ \|$/, ""); gsub(/`/, ""); print }' "$root/README.md")
[ -f "$page" ] || { echo "FAIL: no manual page $page (the build makes it)"; exit 1; }
page_rows=$(awk '
  /^\.SH / { on = ($0 == ".SH KEYS"); next }
  !on { next }
  /^\.PP/ { on = 0; next }
  /^\.SS / { print "## " substr($0, 5); next }
  /^\.TP/ { tag = 1; next }
  tag { keys = $0; gsub(/\\fB|\\fR/, "", keys); gsub(/\\ /, " ", keys); tag = 0; text = 1; next }
  text { gsub(/\\&/, ""); gsub(/\\e/, "\\"); print keys " | " $0; text = 0 }' "$page")
[ -n "$page_rows" ] || { echo "FAIL: no KEYS section in $page"; exit 1; }
if [ "$readme_rows" != "$page_rows" ]; then
  echo "FAIL: README's keys differ from the manual page's (made from the key table):"
  diff <(echo "$readme_rows") <(echo "$page_rows") | sed 's/^/  /'
  exit 1
fi
echo "README's keys: every heading, key and text as in the manual page's KEYS section"
