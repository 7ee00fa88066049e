#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
# monkey.sh [--seed S] [--events N] [--minutes M]: random mouse and key events
# for the sanitizer build of the program (build-asan/, built first), in a
# private Xvfb server with the openbox window manager, sent through XTest. The
# same seed sends the same events; a failure prints its seed and the last
# events. Without --events or --minutes it sends 2,000 events.
#   HANOI_MONKEY_PROGRAM=PATH  drives another build of the program instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${HANOI_MONKEY_PROGRAM:-}
if [ -z "$program" ]; then
  "$root/scripts/deps.sh"
  "$root/scripts/build.sh" build-asan hanoi >/dev/null
  program=$root/build-asan/src/app/hanoi
fi
exec "$root/scripts/with_xvfb.sh" "$root/tests/monkey/in_x.sh" "$program" "$@"
