#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
# Builds the Debian package into a temporary folder and checks its control
# fields, that it holds exactly the installable files, its copyright file
# (GPL-3+, in Debian's machine-readable form), its changelog (data/changelog,
# compressed reproducibly), and that lintian finds no error and no warning.
# Usage: check_deb.sh BUILD_DIR APP_ID VERSION SOURCE_DIR
set -euo pipefail
build=$(realpath "$1"); id=$2; version=$3; source=$(realpath "$4")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
. "$(dirname "$0")/copyright_check.sh"

(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || { cat "$out/cpack.log"; fail "cpack"; }
debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "want one package, got: ${debs[*]}"
deb=${debs[0]}
[ "$(basename "$deb")" = "hanoi_${version}_$(dpkg --print-architecture).deb" ] || fail "file name $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = hanoi ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@]+@[^\>]+\>$ ]] || fail "Maintainer: '$(field Maintainer)'"
description=$(field Description)
[ "$(wc -l <<<"$description")" -ge 2 ] || fail "Description has no long text: '$description'"
depends=$(field Depends)
# Package names only, without versions (and without the t64 suffix of newer releases).
names=" $(sed -E 's/ *\([^)]*\)//g; s/t64(,|$)/\1/g; s/,/ /g' <<<"$depends") "
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libc6 libstdc++6; do
  [[ "$names" == *" $lib "* ]] || fail "Depends lacks $lib: $depends"
done

# Exactly the program, its menu entry, its AppStream file, its icons, its
# manual pages, its changelog and its copyright file: no tests, no tools.
want=$(printf '%s\n' ./usr/bin/hanoi "./usr/share/applications/$id.desktop" \
  "./usr/share/metainfo/$id.metainfo.xml" ./usr/share/doc/hanoi/{copyright,changelog.gz} \
  ./usr/share/man/{,ru/}man1/hanoi.1.gz \
  ./usr/share/icons/hicolor/{48x48,64x64,128x128,256x256}/apps/"$id.png" | sort)
got=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
[ "$got" = "$want" ] || fail "package files differ:$(diff <(echo "$want") <(echo "$got") | sed 's/^/  /')"
dpkg-deb -x "$deb" "$out/root"
problem=$(copyright_check "$out/root/usr/share/doc/hanoi/copyright") || fail "$problem"

# The changelog is the repository's, gzipped without a name or a time stamp
# (flags byte 3 without FNAME, bytes 4-7 zero), so that a rebuild gives the same bytes.
changelog=$out/root/usr/share/doc/hanoi/changelog.gz
cmp -s <(zcat "$changelog") "$source/data/changelog" || fail "changelog.gz is not data/changelog"
header=$(od -An -tu1 -j3 -N5 "$changelog" | tr -s ' ' | sed 's/^ //')
[ "$(( ${header%% *} & 8 ))" -eq 0 ] && [ "${header#* }" = "0 0 0 0" ] || fail "changelog.gz keeps a name or a time: $header"
[ "$(field Section)" = education ] || fail "Section: $(field Section)"

# lintian as a distribution runs it, with its info and pedantic tags shown:
# an error or a warning fails the check, the others are printed. Its notice
# that it runs as root (CI does) is no finding; any other line is.
status=0
tags=$(lintian --display-info --pedantic --tag-display-limit 0 "$deb" 2>&1) || status=$?
tags=$(grep -vxF 'running with root privileges is not recommended!' <<<"$tags" || true)
echo "lintian $(lintian --version | sed 's/^Lintian v//'):"
echo "${tags:-(no tags)}"
# Lintian 2.12x (Debian 13) runs AppStream 1.x's validator, which warns of the
# missing homepage that check_install.sh accepts (the project has none, and a
# made-up address would be worse): its warning is accepted as long as that is
# the packaged AppStream file's only remark, and said.
accepted='W: hanoi: appstream-metadata-validation-failed Problems reported by "appstreamcli validate-tree".'
if grep -qxF "$accepted" <<<"$tags"; then
  remarks=$(appstreamcli validate-tree --no-net "$out/root" 2>&1 | sed -nE 's/^ *([EWIP]: .*)/\1/p' || true)
  if [ "$remarks" = "W: $id:~: url-homepage-missing" ]; then
    echo "accepted: $accepted, for $remarks alone"
    tags=$(grep -vxF "$accepted" <<<"$tags" || true)
  fi
fi
! grep -qE '^[EW]: ' <<<"$tags" || fail "lintian found errors or warnings"
! grep -qvE '^[IPXNOC]: |^$' <<<"$tags" || fail "lintian printed more than tags"
[ "$status" -eq 0 ] || fail "lintian ended with status $status"
echo "package ok: $(basename "$deb")"
echo "Depends: $depends"
