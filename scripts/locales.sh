#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
# locales.sh DIR: compiles the locales the tests switch to (a UTF-8 one, an
# 8-bit Cyrillic one, a Western one with a comma separator) into DIR, to be
# found through LOCPATH without touching the system's locale set.
set -euo pipefail
dir=$1
mkdir -p "$dir"
make_one() {  # name input charmap
  [ -e "$dir/$1/LC_CTYPE" ] || localedef -i "$2" -f "$3" "$dir/$1" 2>/dev/null || [ -e "$dir/$1/LC_CTYPE" ]
}
make_one ru_RU.UTF-8 ru_RU UTF-8
make_one ru_RU.CP1251 ru_RU CP1251
make_one de_DE.ISO-8859-1 de_DE ISO-8859-1
