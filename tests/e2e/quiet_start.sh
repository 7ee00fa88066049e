#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
# The program starts silently in any locale: from its start to a close by
# SIGTERM it prints nothing, on standard error or standard output, and ends
# with status 0. Locales: none set at all, C, an 8-bit Cyrillic one and a UTF-8
# one (the last two compiled by scripts/locales.sh into LOCALE_DIR).
# Run inside scripts/with_xvfb.sh.
# Usage: with_xvfb.sh quiet_start.sh HANOI LOCALE_DIR
set -uo pipefail
hanoi=$(realpath "$1"); locales=$(realpath "$2")
[ -n "${HANOI_XVFB_PID:-}" ] || { echo "run me inside scripts/with_xvfb.sh"; exit 2; }
. "$(dirname "$0")/app_temp_dir.sh"
. "$(dirname "$0")/find_window.sh"
failed=0

# start LOCALE-ARGS...: starts the program with only the display's variables
# (and the sanitizers' options, when set) and LOCALE-ARGS in its environment,
# waits for its window, closes it with SIGTERM and checks what it printed.
start() {
  local status=timeout
  local -a env=(DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" QT_QPA_PLATFORM=xcb HOME="$dir" PATH="$PATH")
  [ -n "${ASAN_OPTIONS:-}" ] && env+=(ASAN_OPTIONS="$ASAN_OPTIONS")
  [ -n "${UBSAN_OPTIONS:-}" ] && env+=(UBSAN_OPTIONS="$UBSAN_OPTIONS")
  (cd "$dir" && exec env -i "${env[@]}" "$@" "$hanoi") >"$dir/out" 2>"$dir/err" </dev/null &
  app_pid=$!
  if find_window; then
    kill -TERM "$app_pid"
    for _ in $(seq 300); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  fi
  if ! kill -0 "$app_pid" 2>/dev/null; then status=0; wait "$app_pid" || status=$?; app_pid=""; fi
  if [ "$status" != 0 ] || [ -s "$dir/err" ] || [ -s "$dir/out" ]; then
    echo "FAILED with [${*:-no locale}]: status $status (want 0 and nothing printed; timeout: no window or no end), standard error:"
    cat "$dir/err"
    echo "standard output:"
    cat "$dir/out"
    failed=1
  else
    echo "[${*:-no locale}]: silent, status 0"
  fi
  [ -n "$app_pid" ] && kill -9 "$app_pid" 2>/dev/null
  wait 2>/dev/null
  app_pid=""
}

start
start LANG=C
start LC_ALL=C LANG=ru_RU.UTF-8
start LOCPATH="$locales" LANG=ru_RU.CP1251
start LOCPATH="$locales" LANG=ru_RU.UTF-8
exit $failed
