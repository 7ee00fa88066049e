// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include "core/board_metrics.h"
#include "core/constants.h"
#include "core/peg_layout.h"

namespace hanoi {

// A rectangle as the canvas takes it: (x1, y1) inclusive, (x2, y2) exclusive.
// 64-bit, so that no state value can overflow the arithmetic; the canvas clips.
struct Box {
  long long x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const Box&) const = default;
};

struct Point {
  long long x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

// Where everything lies on the board: the one place the painter, the direct
// playback, the animation, the click zones and the board view take their
// coordinates from.
class BoardGeometry {
 public:
  explicit BoardGeometry(const BoardMetrics& m)
      : layout_(&m.layout()),
        width_(m.Width),
        height_(m.Height),
        q_(layout_->spacing(m.Width)),
        base_(static_cast<long long>(m.Height) - kBaseOffset),
        dh_(m.DiskHeight),
        dws_(m.DiskWidthStep) {}

  const PegLayout& layout() const { return *layout_; }
  int width() const { return width_; }
  int height() const { return height_; }
  long long baseLine() const { return base_; }  // top edge of the base platform
  long long diskHeight() const { return dh_; }
  long long pegCentre(int peg) const { return peg * q_; }
  long long halfWidth(int disk) const { return layout_->w0 - static_cast<long long>(disk) * dws_; }

  // The peg whose click zone holds x (strict on both sides; where zones
  // overlap the later peg wins), or 0 outside every zone.
  int pegAt(long long x) const {
    int hit = 0;
    for (int i = 1; i <= layout_->pegs; ++i) {
      if (pegCentre(i) - layout_->zone() < x && x < pegCentre(i) + layout_->zone()) hit = i;
    }
    return hit;
  }

  // A full repaint clears down to H - 69; a frame clears everything (its
  // outline lies outside the bitmap).
  Box fieldClear() const { return {-1, -1, width_ + 1LL, static_cast<long long>(height_) - kClearBottom}; }
  Box frameClear() const { return {-1, -1, width_ + 1LL, height_ + 1LL}; }
  Box base() const {
    const long long inset = layout_->inset(width_);
    return {inset, base_, width_ - inset, base_ + kBaseHeight};
  }
  // The shaft reaches kPegOverhang above the highest slot of an n-disk tower.
  Box peg(int peg, int diskCount) const {
    const long long c = pegCentre(peg);
    return {c - kPegHalfLeft, base_ - diskCount * dh_ - kPegOverhang, c + kPegHalfLeft + 1, base_ + 1};
  }
  // How high above the base line the animation carries a disk from peg to
  // peg: over the tallest possible tower.
  long long carryHeight(int diskCount) const { return diskCount * dh_ + 2 * dh_ + 2; }
  // Everything the disks of a tower of n can cover, on any peg in play or
  // carried between them.
  Box diskReach(int diskCount) const {
    const long long half = halfWidth(1);
    return {pegCentre(1) - half, base_ - carryHeight(diskCount), pegCentre(layout_->pegs) + half + 1,
            base_ + kBaseHeight};
  }
  Point letter(int peg) const { return {pegCentre(peg) - kLetterDx, static_cast<long long>(height_) - kLetterDy}; }
  // Disk d centred at x with its top edge h pixels above the base line.
  Box diskAt(long long x, long long h, int disk) const {
    const long long half = halfWidth(disk), top = base_ - h;
    return {x - half, top, x + half + 1, top + dh_ - 1};
  }
  Box disk(int peg, int slot, int disk) const { return diskAt(pegCentre(peg), slot * dh_, disk); }
  // Drawn with a 2-pixel pen around the top disk of the chosen peg.
  Box selection(int peg, int slot, int disk) const {
    const long long half = halfWidth(disk), top = base_ - slot * dh_, c = pegCentre(peg);
    return {c - half - 1, top - 1, c + half + 3, top + dh_};
  }
  // Where the direct playback lays the eraser strip over a vacated slot: the
  // disk's rows, the row above and the gap row below, W0 either side.
  Box eraser(int peg, int slot) const {
    const long long left = pegCentre(peg) - layout_->w0, top = base_ - slot * dh_ - 1;
    return {left, top, left + layout_->eraserWidth(), top + dh_ + 1};
  }

 private:
  const PegLayout* layout_;
  int width_, height_;
  long long q_, base_, dh_, dws_;
};

}  // namespace hanoi
