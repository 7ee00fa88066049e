#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
# build.sh FOLDER [TARGET...]: configures one of the tree's build folders with
# its own full set of options and builds TARGETs in it (everything when none).
#   build          RelWithDebInfo: the program, the tests, the benchmarks (./run, ./test, screenshot.sh)
#   build-asan     the same under AddressSanitizer + UndefinedBehaviorSanitizer, no benchmarks (./test)
#   build-release  Release, for measuring (bench/run_benchmarks.sh)
# Every cache option of the tree is given at every configure, so nothing that
# another script, an older run or a hand-typed cmake left in a folder's cache
# survives: each folder always builds with its own options, and rebuilds only
# what changed since its last build.
# build.sh --list prints each folder with its options, one a line.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

folders=(build build-asan build-release)
options_of() {
  case $1 in
    build)         echo -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHANOI_SANITIZE=OFF -DHANOI_BENCH=ON ;;
    build-asan)    echo -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHANOI_SANITIZE=ON -DHANOI_BENCH=OFF ;;
    build-release) echo -DCMAKE_BUILD_TYPE=Release -DHANOI_SANITIZE=OFF -DHANOI_BENCH=ON ;;
    *) return 1 ;;
  esac
}

if [ "${1:-}" = --list ]; then
  for f in "${folders[@]}"; do echo "$f $(options_of "$f")"; done
  exit 0
fi
folder=${1:-}
options=$(options_of "$folder") || {
  echo "usage: build.sh FOLDER [TARGET...], FOLDER one of: ${folders[*]}" >&2
  exit 2
}
shift
# shellcheck disable=SC2086  # the options are single words
cmake -S "$root" -B "$root/$folder" $options >/dev/null
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
cmake --build "$root/$folder" -j "$(nproc)" "${targets[@]}"
