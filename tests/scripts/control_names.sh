#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
# The controls' object names are written once in the code: SettingsColumn's
# name table, and setObjectName where the window, its root panel, the board
# and the column itself are built. The table of the window's controls in
# docs/DEVELOPING.md (called "the doc" below) follows the code: every pair of
# object name and member in the table of the code stands in the doc's table,
# every SettingsColumn member the doc pairs with a name has that name in the
# code, and every name the code gives elsewhere stands in the doc's first column.
# Usage: control_names.sh SOURCE_DIR
set -euo pipefail
root=$(realpath "$1")
table=$root/src/ui/settings_column.cpp
readme=$root/docs/DEVELOPING.md
fail=0

# "{member_, "Name"}" in the code's table, as "Name member_".
code_pairs=$(grep -oE '\{[a-zA-Z]+_, "[A-Za-z0-9]+"\}' "$table" |
  sed -E 's/\{([a-zA-Z]+_), "([A-Za-z0-9]+)"\}/\2 \1/' | sort)
[ -n "$code_pairs" ] || { echo "FAIL: no name table found in $table"; exit 1; }

# The doc's controls table: a row pairs the names of its first column with the
# members of its second, in order, where both list as many.
readme_pairs=$(awk -F'|' '
  /^\| object name \| in the code \| role \|/ { on = 1; next }
  on && !/^\|/ { on = 0 }
  on && !/^\|---/ {
    na = 0; nb = 0
    n = split($2, a, "`"); for (i = 2; i <= n; i += 2) names[++na] = a[i]
    m = split($3, b, "`"); for (i = 2; i <= m; i += 2) members[++nb] = b[i]
    if (na == nb) for (i = 1; i <= na; i++) print names[i], members[i]
  }' "$readme" | sort)
[ -n "$readme_pairs" ] || { echo "FAIL: no table of controls found in $readme"; exit 1; }

while read -r pair; do
  echo "FAIL: the code names ${pair% *} as ${pair#* }, docs/DEVELOPING.md does not"
  fail=1
done < <(comm -23 <(echo "$code_pairs") <(echo "$readme_pairs"))
# The doc's pairs of SettingsColumn members (no class named before them).
while read -r pair; do
  case ${pair#* } in *::*) continue ;; *_) ;; *) continue ;; esac
  echo "FAIL: docs/DEVELOPING.md names ${pair% *} as ${pair#* }, the code's table does not"
  fail=1
done < <(comm -13 <(echo "$code_pairs") <(echo "$readme_pairs"))

# Names given one by one where a control is built.
readme_names=$(awk -F'|' '/^\| object name \| in the code \| role \|/ { on = 1; next }
  on && !/^\|/ { on = 0 } on { print $2 }' "$readme")
for name in $(grep -ohE 'setObjectName\(QStringLiteral\("[A-Za-z0-9]+"\)\)' "$root"/src/ui/*.cpp |
  sed -E 's/.*"([A-Za-z0-9]+)".*/\1/'); do
  grep -qF "\`$name\`" <<<"$readme_names" || { echo "FAIL: the code names a control $name, docs/DEVELOPING.md does not"; fail=1; }
done

[ $fail = 0 ] && echo "$(echo "$code_pairs" | wc -l) names of the table found in docs/DEVELOPING.md"
exit $fail
