#!/usr/bin/env bash
# Fails when a C++ file of the tree is not as clang-format leaves it under the
# tree's .clang-format. Skipped (status 77) where clang-format is missing.
# Usage: format_check.sh SOURCE_DIR
set -euo pipefail
root=$(realpath "$1")
command -v clang-format >/dev/null || { echo "clang-format not found: skipped"; exit 77; }
cd "$root"
mapfile -d '' files < <(find src tests bench tools \( -name '*.cpp' -o -name '*.h' -o -name '*.cc' \) -print0 | sort -z)
[ ${#files[@]} -gt 0 ] || { echo "FAIL: no C++ files found under $root"; exit 1; }
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "FAIL: run clang-format -i on the files above ($(clang-format --version))"
  exit 1
fi
echo "${#files[@]} files formatted"
