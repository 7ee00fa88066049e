// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
// The fixed numbers of the puzzle and its board that more than one layer
// reads, so the model, the painter, the click zones, the playback and the
// tests agree on them. Numbers that only one place uses stay there: the peg
// layouts' spacing and zones (peg_layout.h), the selection's pen
// (board_painter.cpp), the focus frame (board_view.h) and the moves between
// a fast run's looks at the clock (kClockCheckEvery, window_host.h).

namespace hanoi {

inline constexpr int kPegRows = 4;    // pegs 1..4
inline constexpr int kPegSlots = 38;  // slot 0 = count, slots 1..37 = disks
inline constexpr int kMinDisks = 3;
inline constexpr int kMaxDisks = 36;
inline constexpr int kDefaultDisks = 5;

inline constexpr int kMinDelay = 0;
inline constexpr int kMaxDelay = 20;
inline constexpr int kDefaultDelay = 2;
inline constexpr int kDelayUnitMs = 20;        // delay after each move = 20 ms x delay factor
inline constexpr int kLabelEveryMoves = 1000;  // label cadence of a fast run
inline constexpr int kListDiskLimit = 18;      // three-peg runs above this list nothing
inline constexpr int kCallsEveryMs = 50;       // how often the calls window follows a fast run

inline constexpr int kBaseOffset = 120;        // board bottom up to the base platform's top edge
inline constexpr int kStartDiskHeight = 18;    // also the largest disk height
inline constexpr int kDiskHeightReserve = 40;  // pixels above the tallest tower
inline constexpr int kPegOverhang = 10;        // peg top above the highest slot
inline constexpr int kBaseHeight = 20;
inline constexpr int kBaseCorner = 20;   // ellipse of the base's rounded corners
inline constexpr int kClearBottom = 69;  // a full repaint clears down to H - 69
inline constexpr int kLetterDx = 7;      // letter cell left of the peg centre
inline constexpr int kLetterDy = 95;     // letter cell top, up from the bottom
inline constexpr int kPegHalfLeft = 4;   // peg shaft: centre - 4 .. centre + 4
inline constexpr int kEraserHeight = 19;
inline constexpr int kLetterPointSize = 16;
// The one typeface of the window, its controls and the peg letters alike.
inline constexpr const char* kFontName = "Verdana";

inline constexpr int kStockBoardWidth = 815;
inline constexpr int kStockBoardHeight = 684;

// Colours as 0xRRGGBB.
inline constexpr unsigned kFieldColor = 0xFFFFFF;
inline constexpr unsigned kBaseColor = 0xC0C080;
inline constexpr unsigned kPegColor = 0x80C0C0;
inline constexpr unsigned kOutlineColor = 0x000000;

}  // namespace hanoi
