#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
# In an X server (see scripts/with_xvfb.sh): starts openbox, then checks the
# program's captions as X holds them for the window manager (see titles_check.py).
# Usage: titles.sh HANOI
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/window_manager.sh"
with_openbox
/usr/bin/python3 "$here/titles_check.py" "$(realpath "$1")"
