#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
# Fails when a C++ file of the tree is not as clang-format leaves it under the
# tree's .clang-format. The tree is formatted by clang-format 14 (Debian 12);
# later majors break a few lines differently (braced initializers of a struct
# named with `struct`, a lambda before the last argument, a struct declared in
# a declaration), with no option to undo it, so the check uses clang-format-14
# or a clang-format of major 14 and is skipped (status 77), saying why, where
# there is neither.
# Usage: format_check.sh SOURCE_DIR
set -euo pipefail
root=$(realpath "$1")
major=14
formatter=""
for f in "clang-format-$major" clang-format; do
  command -v "$f" >/dev/null || continue
  version=$("$f" --version)
  if [[ $version =~ version\ $major\. ]]; then formatter=$f; break; fi
done
if [ -z "$formatter" ]; then
  if command -v clang-format >/dev/null; then
    echo "skipped: the tree is formatted by clang-format $major; this is $(clang-format --version)"
  else
    echo "skipped: clang-format $major not found"
  fi
  exit 77
fi
cd "$root"
mapfile -d '' files < <(find src tests bench tools \( -name '*.cpp' -o -name '*.h' -o -name '*.cc' \) -print0 | sort -z)
[ ${#files[@]} -gt 0 ] || { echo "FAIL: no C++ files found under $root"; exit 1; }
if ! "$formatter" --dry-run --Werror "${files[@]}"; then
  echo "FAIL: run clang-format -i on the files above ($("$formatter" --version))"
  exit 1
fi
echo "${#files[@]} files formatted ($("$formatter" --version))"
