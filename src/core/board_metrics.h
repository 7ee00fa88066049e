// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <cstdint>

#include "core/constants.h"
#include "core/peg_layout.h"

namespace hanoi {

// The board as it is drawn: the layout in play, the board's size and the
// pixel sizes that follow from the disk count. A reset sets them.
struct BoardMetrics {
  bool FourPegs = false;
  int Width = kStockBoardWidth;
  int Height = kStockBoardHeight;
  std::int32_t DiskWidthStep = 0;
  std::int32_t ColorStep = 0;
  std::int32_t DiskHeight = kStartDiskHeight;

  const PegLayout& layout() const { return layoutFor(FourPegs); }
};

// The metrics of a tower of n disks in one layout on a board of W x H: the
// one place the widths, colours and heights of the disks are derived.
constexpr BoardMetrics boardMetricsFor(int diskCount, bool fourPegs, int width, int height) {
  const PegLayout& layout = layoutFor(fourPegs);
  BoardMetrics m;
  m.FourPegs = fourPegs;
  m.Width = width;
  m.Height = height;
  m.DiskWidthStep = layout.w0 / (diskCount + 3);
  m.ColorStep = 255 / (diskCount + 2);
  m.DiskHeight = diskHeightFor(diskCount, height);
  return m;
}

}  // namespace hanoi
