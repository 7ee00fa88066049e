// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "control/controller.h"

namespace hanoi {

// Tests and tools drive the controller through the interface.
template class Controller<ControlHost>;

}  // namespace hanoi
