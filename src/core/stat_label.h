// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once

namespace hanoi {

// The four value labels of the settings column.
enum class StatLabel { MinSteps, Steps, Time, Percent };

}  // namespace hanoi
