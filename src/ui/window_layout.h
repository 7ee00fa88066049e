// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
// Sizes and colours of the main window that are not the board's own.
#include "core/constants.h"

namespace hanoi {

inline constexpr const char* kAppTitle = "Ханойская башня";
inline constexpr const char* kPausedTitle = "Ханойская башня — пауза";  // while a solve run is paused
inline constexpr int kPanelWidth = 193;                                 // settings column; the board starts here
// The window holds the settings column and the board side by side: 1008 x 684.
inline constexpr int kClientWidth = kPanelWidth + kStockBoardWidth;
inline constexpr int kClientHeight = kStockBoardHeight;
inline constexpr int kSettingsPanelHeight = 480;
inline constexpr int kListMargin = 12;   // Panel4, left of the move list
inline constexpr int kListHeight = 196;  // before the cut to whole entries
inline constexpr int kUiFontPixels = 12;
inline constexpr unsigned kPanelColor = 0xF0F0F0;
inline constexpr unsigned kNavy = 0x000080;

}  // namespace hanoi
