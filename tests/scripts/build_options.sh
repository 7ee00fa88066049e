#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
# Checks that no cached CMake option can leak from one script's build into
# another's: scripts/build.sh gives every build folder every cache option the
# tree declares (and the build type), no other script configures or builds
# with cmake itself, every script names a folder build.sh knows, and the cache
# of the folder this test runs in holds exactly its folder's options.
# Usage: build_options.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
root=$(realpath "$1"); build=$(realpath "$2")
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# Every cache option the tree declares: option(NAME ...) and set(NAME ... CACHE ...).
mapfile -t declared < <(
  find "$root" -path "$root/build*" -prune -o \( -name CMakeLists.txt -o -name '*.cmake' \) -print0 |
    xargs -0 sed -nE 's/^[[:space:]]*option\(([A-Za-z0-9_]+).*/\1/p; s/^[[:space:]]*set\(([A-Za-z0-9_]+)[^)]*[[:space:]]CACHE[[:space:]].*/\1/p' |
    sort -u)
declared+=(CMAKE_BUILD_TYPE)
[ ${#declared[@]} -gt 1 ] || fail "found no options in the tree"

# Each folder of build.sh sets each of them exactly once.
mapfile -t configs < <("$root/scripts/build.sh" --list)
[ ${#configs[@]} -gt 0 ] || fail "build.sh lists no folders"
folders=()
for line in "${configs[@]}"; do
  read -r folder options <<<"$line"
  folders+=("$folder")
  for name in "${declared[@]}"; do
    n=$(grep -oE -- "-D$name(:[A-Z]+)?=" <<<"$options" | wc -l || true)
    [ "$n" -eq 1 ] || fail "$folder: -D$name given $n times in: $options"
  done
  for word in $options; do
    [[ $word == -D* ]] || fail "$folder: '$word' is not a cache option"
    name=${word#-D}; name=${name%%=*}; name=${name%%:*}
    printf '%s\n' "${declared[@]}" | grep -qxF -- "$name" || fail "$folder: $name is not declared by the tree"
  done
done

# The scripts: run, test, the CI entry and every shell script outside the build folders.
mapfile -t scripts < <(
  { printf '%s\n' "$root/run" "$root/test"; find "$root/.ci" "$root/scripts" "$root/bench" "$root/tests" -type f \
      \( -name '*.sh' -o -name run \) -print; } | sort -u)
for s in "${scripts[@]}"; do
  [ "$s" = "$root/scripts/build.sh" ] || [ "$s" = "$(realpath "$0")" ] && continue
  # Code lines only (no comments); cmake --install is the one use allowed besides build.sh.
  code=$(sed -E 's/(^|[[:space:]])#.*$//' "$s")
  calls=$(grep -nE '(^|[[:space:];&|(])cmake[[:space:]]+[-."$]' <<<"$code" | grep -vE 'cmake --install' || true)
  [ -z "$calls" ] || fail "${s#$root/} runs cmake itself: $calls"
  while read -r folder; do
    [ -n "$folder" ] || continue
    printf '%s\n' "${folders[@]}" | grep -qxF -- "$folder" || fail "${s#$root/} builds in '$folder', a folder build.sh does not know"
  done < <(grep -oE 'build\.sh"?[[:space:]]+[^[:space:]]+' <<<"$code" | awk '{print $2}')
done

# The cache of this folder, when it is one of build.sh's folders.
name=$(basename "$build")
if [ "$(dirname "$build")" = "$root" ] && printf '%s\n' "${folders[@]}" | grep -qxF -- "$name"; then
  options=$("$root/scripts/build.sh" --list | awk -v f="$name" '$1 == f {$1 = ""; print}')
  for word in $options; do
    key=${word#-D}; key=${key%%=*}; key=${key%%:*}; want=${word#*=}
    got=$(sed -n "s/^$key:[A-Z]*=//p" "$build/CMakeCache.txt")
    [ "$got" = "$want" ] || fail "$name/CMakeCache.txt: $key is '$got', want '$want'"
  done
else
  echo "$build is not one of build.sh's folders: its cache is not checked"
fi

[ "$failed" -eq 0 ] && echo "${#configs[@]} build folders, each with all of: ${declared[*]}"
exit "$failed"
