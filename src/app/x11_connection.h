// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <xcb/xcb.h>

namespace hanoi {

// Qt's own connection to the X server, or null when the application does not
// run on the xcb platform (offscreen, another platform) or is not built yet.
xcb_connection_t* x11Connection();

}  // namespace hanoi
