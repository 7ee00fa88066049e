#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
# In an X server (see scripts/with_xvfb.sh): starts openbox, then runs COMMAND
# under it and passes on its exit status, so that windows get a real frame.
# Usage: with_openbox.sh COMMAND [ARGS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/window_manager.sh"
with_openbox
"$@"
