#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
# Installs the build into a temporary prefix and checks what a desktop reads:
# the program, the menu entry and the AppStream file (with their validators)
# and the icon sizes; and the licence, GPL-3.0-or-later, as AppStream and the
# copyright file name it. Usage: check_install.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1; id=$2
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

licence=$(sed -n 's:^ *<project_license>\(.*\)</project_license> *$:\1:p' "$metainfo")
[ "$licence" = GPL-3.0-or-later ] || fail "AppStream project_license is '$licence', not GPL-3.0-or-later"
problem=$(copyright_check "$prefix/share/doc/hanoi/copyright") || fail "$problem"

for size in 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
  [ -f "$png" ] || fail "no $png"
  got=$(png_size "$png") || fail "$png is not a PNG"
  [ "$got" = "${size}x$size" ] || fail "$png is $got"
done
echo "installed and valid: $id"
