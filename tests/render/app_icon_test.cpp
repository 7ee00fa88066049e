// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// The icon at every installed size is the same drawing, scaled.
#include <gtest/gtest.h>
#include <QImage>
#include <QSet>

#include "core/constants.h"
#include "render/app_icon.h"
#include "render/board_painter.h"
#include "render_support.h"

namespace hanoi::test {
namespace {

constexpr int kColorStep = 255 / (5 + 2);

// Inner points of the picture's parts, in the coordinates of the 64-pixel icon.
struct Part {
  int x, y;
  unsigned rgb;
  bool opaque;
  const char* what;
};
const Part kParts[] = {
    {30, 56, kBaseColor, true, "base platform"},
    {31, 30, kPegColor, true, "middle peg"},
    {50, 30, kPegColor, true, "right peg above the moving disk"},
    {5, 48, DiskColor(1, kColorStep), true, "bottom disk of the tower"},
    {12, 20, DiskColor(5, kColorStep), true, "top disk of the tower"},
    {50, 48, DiskColor(6, kColorStep), true, "moving disk"},
    {1, 1, 0, false, "corner"},
    {22, 20, 0, false, "between the pegs"},
};

class AppIconSize : public ::testing::TestWithParam<int> {};

TEST_P(AppIconSize, IsTheSameDrawingInAFewIndexedColours) {
  const int size = GetParam();
  const QImage icon = makeAppIcon(size);
  ASSERT_EQ(icon.size(), QSize(size, size));
  EXPECT_EQ(icon.format(), QImage::Format_Indexed8);
  EXPECT_LE(icon.colorCount(), 256);  // every colour drawn has its own palette entry
  for (const Part& p : kParts) {
    // The centre of the scaled 64-pixel cell.
    const int x = (2 * p.x + 1) * size / 128, y = (2 * p.y + 1) * size / 128;
    const QRgb c = icon.pixel(x, y);
    EXPECT_EQ(qAlpha(c) == 255, p.opaque) << p.what << " at " << size;
    if (p.opaque) {
      EXPECT_EQ(c & 0xFFFFFFu, p.rgb) << p.what << " at " << size << ": " << hex(c);
    }
  }
}

TEST_P(AppIconSize, OutlineWidthGrowsWithTheSize) {
  // Down the middle peg's centre line from above it: transparent, then the
  // black top edge of the outline, then the peg's colour.
  const int size = GetParam();
  const QImage icon = makeAppIcon(size);
  const int x = 31 * size / 64;
  int y = 0;
  while (y < size && qAlpha(icon.pixel(x, y)) == 0) ++y;
  int black = 0;
  while (y < size && (icon.pixel(x, y) & 0xFFFFFFu) == kBlack) ++black, ++y;
  EXPECT_GE(black, std::max(1, size / 64)) << size;
  EXPECT_LE(black, size / 64 + 1) << size;
  EXPECT_EQ(icon.pixel(x, y) & 0xFFFFFFu, kPegColor) << size;
}

INSTANTIATE_TEST_SUITE_P(InstalledSizes, AppIconSize, ::testing::Values(48, 64, 128, 256));

// The window's icon: one 64-pixel picture in at most 256 colours.
TEST(AppIcon, IsOneImageOf64By64In256Colours) {
  const QImage icon = makeAppIcon();
  EXPECT_EQ(icon.size(), QSize(64, 64));
  EXPECT_EQ(icon.format(), QImage::Format_Indexed8);
  EXPECT_LE(icon.colorCount(), 256);
  // Not blank: the board's base colour and a disk colour are in it.
  QSet<QRgb> colours;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) colours << (icon.pixel(x, y) & 0xFFFFFF);
  EXPECT_TRUE(colours.contains(0xC0C080));
  EXPECT_GT(colours.size(), 5);
}

}  // namespace
}  // namespace hanoi::test
