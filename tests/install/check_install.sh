#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
# Installs the build into a temporary prefix and checks what a desktop reads:
# the program, the menu entry and the AppStream file (with their validators)
# and the icon sizes; and the licence, GPL-3.0-or-later, as AppStream and the
# copyright file name it; the releases in AppStream as data/changelog has
# them, and the manual pages. Usage: check_install.sh BUILD_DIR APP_ID SOURCE_DIR
set -euo pipefail
build=$1; id=$2; source=$3
. "$(dirname "$0")/png_size.sh"
. "$(dirname "$0")/copyright_check.sh"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
[ -x "$prefix/bin/hanoi" ] || fail "bin/hanoi missing or not executable"

desktop=$prefix/share/applications/$id.desktop
[ -f "$desktop" ] || fail "no $desktop"
# The validator's hints count too: a clean entry prints nothing.
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
for line in "Name=Ханойская башня" "Exec=hanoi" "Icon=$id" "Terminal=false" "Type=Application"; do
  grep -qxF "$line" "$desktop" || fail "desktop entry lacks '$line'"
done
# Cyrillic letters start with the UTF-8 bytes D0 or D1.
grep '^Comment\[ru\]=' "$desktop" | LC_ALL=C grep -q $'[\xd0\xd1]' || fail "desktop entry lacks a Russian comment"
categories=$(sed -n 's/^Categories=//p' "$desktop")
for c in Game LogicGame; do
  [[ ";$categories" == *";$c;"* ]] || fail "category $c missing from '$categories'"
done

metainfo=$prefix/share/metainfo/$id.metainfo.xml
[ -f "$metainfo" ] || fail "no $metainfo"
# --pedantic lists every remark, down to hints. Two are accepted, and said when
# made; any other fails the check, and so does any error:
#  - url-homepage-missing: the project has no homepage (yet), and a made-up
#    address would be worse than none; AppStream 1.x makes it a warning;
#  - unknown-tag developer, from a validator older than AppStream 1.0 only:
#    <developer> replaced <developer_name> (deprecated) in 1.0, and 0.16
#    (Debian 12) does not know it yet.
validator=$(appstreamcli --version | sed -n 's/^AppStream version: *//p')
accepted=(url-homepage-missing)
[ "${validator%%.*}" = 0 ] && accepted+=("unknown-tag developer")
status=0
out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || status=$?
others=$(grep -E '^[EWIP]: ' <<<"$out" || true)
for remark in "${accepted[@]}"; do
  pattern="^[WIP]: [^ ]+: $remark\$"
  if grep -qE "$pattern" <<<"$others"; then
    echo "appstreamcli $validator: accepted: $(grep -E "$pattern" <<<"$others")"
    others=$(grep -vE "$pattern" <<<"$others" || true)
  fi
done
[ -z "$others" ] || fail "appstreamcli $validator has remarks: $others"
# A failed validation with accepted warnings alone fails for those; with none, for something else.
if [ "$status" -ne 0 ] && ! grep -qE "^W: [^ ]+: url-homepage-missing\$" <<<"$out"; then
  fail "appstreamcli $validator: status $status: $out"
fi
grep -q "<developer id=\"[a-z0-9.-]*\">" "$metainfo" || fail "no <developer> with an id"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "launchable is not $id.desktop"
for tag in summary p; do
  grep -q "<$tag>" "$metainfo" || fail "no English <$tag>"
  grep -q "<$tag xml:lang=\"ru\">" "$metainfo" || fail "no Russian <$tag>"
done

# Every release of data/changelog, newest first, as dpkg reads them, on the
# day its line says, with a note for each of its items; nothing else.
want=$(dpkg-parsechangelog -l "$source/data/changelog" --all --format rfc822 | awk '
  function flush() { if (v != "") printf "%s %s %d\n", v, d, n }
  /^Version: / { flush(); v = $2; n = 0 }
  /^Date: / { cmd = "date -d \"" $3 " " $4 " " $5 "\" +%F"; cmd | getline d; close(cmd) }
  /^   \* / { n++ }
  END { flush() }')
got=$(awk '
  function flush() { if (v != "") printf "%s %s %d\n", v, d, n }
  /<release / { flush(); match($0, /version="[^"]*"/); v = substr($0, RSTART + 9, RLENGTH - 10)
                match($0, /date="[^"]*"/); d = substr($0, RSTART + 6, RLENGTH - 7); n = 0 }
  /<li>/ && v != "" { n++ }
  END { flush() }' "$metainfo")
[ -n "$want" ] && [ "$got" = "$want" ] || fail "AppStream releases (version date notes) '$got', data/changelog '$want'"
# The window's size in logical pixels, 1008 x 684, as the display it needs.
for side in "shortest\">684" "longest\">1008"; do
  grep -q "<display_length compare=\"ge\" side=\"$side</display_length>" "$metainfo" || fail "no display_length $side"
done

licence=$(sed -n 's:^ *<project_license>\(.*\)</project_license> *$:\1:p' "$metainfo")
[ "$licence" = GPL-3.0-or-later ] || fail "AppStream project_license is '$licence', not GPL-3.0-or-later"
problem=$(copyright_check "$prefix/share/doc/hanoi/copyright") || fail "$problem"

for size in 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
  [ -f "$png" ] || fail "no $png"
  got=$(png_size "$png") || fail "$png is not a PNG"
  [ "$got" = "${size}x$size" ] || fail "$png is $got"
done
# The manual page in English and in Russian: what the program is, its keys, its
# file and what it reads from the environment. man's own warnings (a line that
# cannot be broken, a bad request) count as faults.
for page in "$prefix/share/man/man1/hanoi.1.gz" "$prefix/share/man/ru/man1/hanoi.1.gz"; do
  [ -f "$page" ] || fail "no $page"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>"$prefix/man.err") || fail "man -l $page"
  [ ! -s "$prefix/man.err" ] || fail "man -l $page: $(cat "$prefix/man.err")"
  grep -qE '^ +hanoi - ' <<<"$text" || fail "$page: no name line"
  for word in F1 Ctrl+Shift+Z xxx.xxx LANG DISPLAY HANOI_NAMED_TEMP_FILE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
    Xft.dpi AT-SPI; do
    grep -qF -- "$word" <<<"$text" || fail "$page lacks $word"
  done
done
echo "installed and valid: $id"
