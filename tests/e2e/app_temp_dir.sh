# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
# Sourced by the end-to-end scripts that start the program themselves: makes
# $dir, a temporary folder to run it in, and on exit kills the program whose
# id the script left in $app_pid (if any), waits for its children and removes
# the folder.
dir=$(mktemp -d)
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill -9 "$app_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
