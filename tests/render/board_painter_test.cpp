// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "render/board_painter.h"

#include <gtest/gtest.h>
#include <QFontMetrics>

#include "core/board_geometry.h"
#include "core/constants.h"
#include "core/tower.h"
#include "render/render_support.h"

namespace hanoi::test {
namespace {

constexpr int W = kStockBoardWidth, H = kStockBoardHeight;
constexpr unsigned kBase = 0xC0C080, kPeg = 0x80C0C0;

struct Expect {
  QRect area;
  unsigned rgb;
  const char* what;
};

void expectAll(const QImage& img, std::initializer_list<Expect> list) {
  for (const Expect& e : list) EXPECT_TRUE(RegionIs(img, e.area, e.rgb)) << e.what;
}

TEST(BoardPainter, StartsWithWhiteBitmapsOfTheBoardsSize) {
  BoardPainter p(W, H);
  EXPECT_EQ(p.BackBuffer().size(), QSize(W, H));
  EXPECT_EQ(p.BackBuffer().format(), QImage::Format_RGB32);
  EXPECT_TRUE(RegionIs(p.BackBuffer(), p.BackBuffer().rect(), kWhite));
}

// White strips with a piece of peg W0 - 4 .. W0 + 4 from the left edge whose
// top and bottom edges fall outside: all 19 rows alike.
TEST(BoardPainter, EraserStripsHoldAPegPieceInEveryRow) {
  BoardPainter p(W, H);
  const struct {
    const QImage& strip;
    int w0, width;
  } cases[] = {{p.EraserStrip3(), 100, 202}, {p.EraserStrip4(), 80, 162}};
  for (const auto& k : cases) {
    EXPECT_EQ(k.strip.size(), QSize(k.width, 19));
    EXPECT_TRUE(ImageIs(k.strip,
                        [&](int x, int) {
                          if (x == k.w0 - 4 || x == k.w0 + 4) return kBlack;
                          return x > k.w0 - 4 && x < k.w0 + 4 ? kPeg : kWhite;
                        }))
        << "W0 " << k.w0;
  }
  EXPECT_EQ(&p.eraserStrip(kThreePegs), &p.EraserStrip3());
  EXPECT_EQ(&p.eraserStrip(kFourPegs), &p.EraserStrip4());
}

TEST(DiskColor, RunsFromYellowTowardsBlue) {
  const unsigned expected[] = {0xDBDB24, 0xB7B748, 0x93936C, 0x6F6F90, 0x4B4BB4};  // n = 5, step 36
  for (int d = 1; d <= 5; ++d) EXPECT_EQ(DiskColor(d, 36), expected[d - 1]) << "disk " << d;
  EXPECT_EQ(DiskColor(36, 255 / 38), 0x2727D8u);  // 216: the bluest disk of 36
  EXPECT_EQ(DiskColor(0, 36), 0xFFFF00u);
}

// Three pegs, five disks, stock board: q = 203, inset 67, DH = 18.
TEST(BoardPainter, ThreePegsFiveDisksStockBoard) {
  BoardPainter p(W, H);
  const PuzzleState s = towerOnA(5, false);
  ASSERT_EQ(s.metrics.DiskHeight, 18);
  p.paintFull(s);
  const QImage& img = p.BackBuffer();
  expectAll(img, {
                     // base (67, 564)-(748, 584)
                     {QRect(80, 564, 656, 1), kBlack, "base top edge (pegs end on it)"},
                     {QRect(80, 583, 656, 1), kBlack, "base bottom edge"},
                     {QRect(80, 565, 656, 18), kBase, "base inside"},
                     {QRect(66, 560, 1, 30), kWhite, "left of the base"},
                     {QRect(748, 560, 1, 30), kWhite, "right of the base"},
                     {QRect(67, 584, 681, 1), kWhite, "below the base"},
                     {QRect(67, 564, 1, 1), kWhite, "rounded corner"},
                     {QRect(747, 583, 1, 1), kWhite, "rounded corner"},
                     // peg A shaft (199, 464)-(208, 565); the tower's top edge is at 474
                     {QRect(199, 464, 9, 1), kBlack, "peg top"},
                     {QRect(199, 465, 1, 9), kBlack, "peg left edge"},
                     {QRect(207, 465, 1, 9), kBlack, "peg right edge"},
                     {QRect(200, 465, 7, 9), kPeg, "peg inside"},
                     {QRect(199, 463, 9, 1), kWhite, "above the peg"},
                     {QRect(198, 464, 1, 10), kWhite, "left of the peg"},
                     {QRect(208, 464, 1, 10), kWhite, "right of the peg"},
                     // disk 1 in slot 1: (115, 546)-(292, 563)
                     {QRect(115, 546, 177, 1), kBlack, "disk 1 top edge"},
                     {QRect(115, 562, 177, 1), kBlack, "disk 1 bottom edge"},
                     {QRect(115, 546, 1, 17), kBlack, "disk 1 left edge"},
                     {QRect(291, 546, 1, 17), kBlack, "disk 1 right edge"},
                     {QRect(116, 547, 175, 15), 0xDBDB24, "disk 1 inside"},
                     {QRect(114, 546, 1, 17), kWhite, "left of disk 1"},
                     {QRect(292, 546, 1, 17), kWhite, "right of disk 1"},
                     // gap rows: the peg shows between the disks and above the base
                     {QRect(115, 563, 84, 1), kWhite, "gap below disk 1, left"},
                     {QRect(199, 563, 1, 1), kBlack, "gap below disk 1, peg edge"},
                     {QRect(200, 563, 7, 1), kPeg, "gap below disk 1, peg"},
                     {QRect(208, 563, 84, 1), kWhite, "gap below disk 1, right"},
                     {QRect(127, 545, 72, 1), kWhite, "gap between disks 2 and 1"},
                     {QRect(200, 545, 7, 1), kPeg, "gap between disks 2 and 1, peg"},
                     // the other pegs: B at 406, C at 609
                     {QRect(403, 465, 7, 99), kPeg, "peg B"},
                     {QRect(606, 465, 7, 99), kPeg, "peg C"},
                 });
  // The disks in slots 1..5, half-widths 88, 76, 64, 52, 40.
  const unsigned colours[] = {0xDBDB24, 0xB7B748, 0x93936C, 0x6F6F90, 0x4B4BB4};
  for (int k = 1; k <= 5; ++k) {
    const int half = 100 - 12 * k, top = 564 - 18 * k;
    EXPECT_TRUE(RegionIs(img, QRect(203 - half + 1, top + 1, 2 * half - 1, 15), colours[k - 1])) << "disk " << k;
    EXPECT_TRUE(RegionIs(img, QRect(203 - half, top, 1, 17), kBlack)) << "disk " << k;
    EXPECT_TRUE(RegionIs(img, QRect(203 + half, top, 1, 17), kBlack)) << "disk " << k;
  }
  // The letters' cells start at (i * q - 7, 589).
  const QFontMetrics fm(p.backCanvas().font());
  for (int i = 1; i <= 3; ++i) {
    const QRect cell(i * 203 - 7, 589, fm.horizontalAdvance(QChar(64 + i)), fm.height());
    EXPECT_TRUE(anyDark(img, cell)) << "letter " << i;
    EXPECT_FALSE(anyDark(img, QRect(cell.right() + 2, 585, 150, 40))) << "right of letter " << i;
  }
  EXPECT_FALSE(anyDark(img, QRect(0, 585, 194, 99))) << "left of the letter A";
}

TEST(BoardPainter, FullRepaintLeavesThePenBlackAndTheFontSet) {
  for (int dpi : {96, 144}) {
    BoardPainter p(W, H, dpi);
    const PuzzleState s = towerOnA(5, false);
    p.backCanvas().setPenColor(0xFF0000);
    p.paintFull(s);
    const Canvas& c = p.backCanvas();
    EXPECT_EQ(c.penColor(), kBlack);
    EXPECT_EQ(c.penWidth(), 1);
    EXPECT_FALSE(c.brushClear());
    EXPECT_EQ(c.brushColor(), 0x4B4BB4u) << "left in the last disk's colour";
    EXPECT_EQ(c.font().family(), QStringLiteral("Verdana"));
    EXPECT_EQ(c.font().pixelSize(), dpi == 96 ? 21 : 32);
  }
}

// Four pegs, five disks: q = 163, inset 40, DiskWidthStep 10.
TEST(BoardPainter, FourPegsFiveDisksStockBoard) {
  BoardPainter p(W, H);
  p.paintFull(towerOnA(5, true));
  const QImage& img = p.BackBuffer();
  expectAll(img, {
                     {QRect(55, 564, 706, 1), kBlack, "base top edge"},
                     {QRect(55, 565, 706, 18), kBase, "base inside"},
                     {QRect(39, 560, 1, 30), kWhite, "left of the base"},
                     {QRect(775, 560, 1, 30), kWhite, "right of the base"},
                     {QRect(93, 546, 1, 17), kBlack, "disk 1 left edge (half-width 70)"},
                     {QRect(233, 546, 1, 17), kBlack, "disk 1 right edge"},
                     {QRect(94, 547, 139, 15), 0xDBDB24, "disk 1 inside"},
                     {QRect(92, 546, 1, 17), kWhite, "left of disk 1"},
                     {QRect(234, 546, 1, 17), kWhite, "right of disk 1"},
                     {QRect(648, 465, 1, 99), kBlack, "peg D left edge"},
                     {QRect(649, 465, 7, 99), kPeg, "peg D"},
                     {QRect(656, 465, 1, 99), kBlack, "peg D right edge"},
                 });
  const QFontMetrics fm(p.backCanvas().font());
  const int lefts[] = {156, 319, 482, 645};
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(anyDark(img, QRect(lefts[i], 589, fm.horizontalAdvance(QChar('A' + i)), fm.height())))
        << "letter " << i + 1;
    if (i < 3) {
      EXPECT_FALSE(anyDark(img, QRect(lefts[i] + 20, 585, lefts[i + 1] - lefts[i] - 22, 40)));
    }
  }
}

// 36 disks: DH 14, DiskWidthStep 2; the narrowest disk tops the tower at y = 60.
TEST(BoardPainter, ThirtySixDisksFitWithNarrowestOnTop) {
  const struct {
    bool four;
    int q, half;
  } cases[] = {{false, 203, 28}, {true, 163, 8}};
  for (const auto& k : cases) {
    BoardPainter p(W, H);
    const PuzzleState s = towerOnA(36, k.four);
    ASSERT_EQ(s.metrics.DiskHeight, 14);
    ASSERT_EQ(s.metrics.DiskWidthStep, 2);
    p.paintFull(s);
    const QImage& img = p.BackBuffer();
    const int l = k.q - k.half, r = k.q + k.half;
    expectAll(img, {
                       {QRect(l, 60, r - l + 1, 1), kBlack, "top disk's top edge"},
                       {QRect(l, 60, 1, 13), kBlack, "top disk's left edge"},
                       {QRect(r, 60, 1, 13), kBlack, "top disk's right edge"},
                       {QRect(l + 1, 61, r - l - 1, 11), 0x2727D8, "top disk inside"},
                       {QRect(l - 1, 60, 1, 13), kWhite, "left of the top disk"},
                       {QRect(r + 1, 60, 1, 13), kWhite, "right of the top disk"},
                       {QRect(k.q - 4, 50, 9, 1), kBlack, "peg top at 564 - 36 * 14 - 10"},
                       {QRect(k.q - 4, 49, 9, 1), kWhite, "above the peg"},
                       {QRect(l, 73, k.q - 4 - l, 1), kWhite, "gap under the top disk"},
                   });
  }
}

// The slots are as high as the state's disk height: the reset's 18, or
// (H - 160) / n truncated when that is smaller, or any height set by hand
// (the painter takes it as it is).
TEST(BoardPainter, SlotsAreTheStatesDiskHeightHigh) {
  const struct {
    int h, n, byHand, dh;  // byHand 0: as the reset left it
  } cases[] = {{684, 3, 0, 18},  {684, 29, 0, 18}, {684, 30, 0, 17}, {684, 31, 0, 16},
               {684, 32, 0, 16}, {684, 33, 0, 15}, {684, 34, 0, 15}, {684, 35, 0, 14},
               {684, 36, 0, 14}, {400, 15, 0, 16}, {684, 5, 11, 11}, {684, 36, 18, 18}};
  for (const auto& k : cases) {
    BoardPainter p(W, k.h);
    PuzzleState s = towerOnA(k.n, false, k.h);
    if (k.byHand != 0) s.metrics.DiskHeight = k.byHand;
    p.paintFull(s);
    // Disk 1's top edge lies DH above the base, the gap row above it is empty;
    // disk 2's bottom edge lies on the row above that.
    const int base = k.h - 120;
    EXPECT_TRUE(RegionIs(p.BackBuffer(), QRect(150, base - k.dh, 40, 1), kBlack)) << k.h << ", " << k.n;
    EXPECT_TRUE(RegionIs(p.BackBuffer(), QRect(104, base - k.dh - 1, 1, 1), kWhite)) << k.h << ", " << k.n;
    EXPECT_TRUE(RegionIs(p.BackBuffer(), QRect(150, base - k.dh - 2, 40, 1), kBlack)) << k.h << ", " << k.n;
  }
}

// The chosen peg's top disk in slot k gets a 2-pixel outline around
// (s*q - half - 1, 564 - k*DH - 1)-(s*q + half + 3, 564 - k*DH + DH).
TEST(BoardPainter, SelectionOutlinesTheTopDiskOfTheChosenPeg) {
  BoardPainter p(W, H);
  PuzzleState s = towerOnA(5, false);
  s.selection.PegSelected = true;
  s.selection.SourcePeg = 1;
  p.paintFull(s);
  // disk 5 in slot 5, half 40: rectangle (162, 473)-(246, 492)
  const QImage& img = p.BackBuffer();
  expectAll(img, {
                     {QRect(161, 472, 2, 21), kBlack, "left columns 161, 162"},
                     {QRect(245, 472, 2, 21), kBlack, "right columns 245, 246"},
                     {QRect(161, 472, 86, 2), kBlack, "top rows 472, 473"},
                     {QRect(161, 491, 86, 2), kBlack, "bottom rows 491, 492"},
                     {QRect(160, 470, 1, 21), kWhite, "left of the outline"},
                     {QRect(247, 470, 1, 20), kWhite, "right of the outline"},
                     {QRect(244, 475, 1, 15), kWhite, "between disk and outline (transparent brush)"},
                     {QRect(164, 475, 30, 15), 0x4B4BB4, "the disk inside"},
                 });
  EXPECT_EQ(p.backCanvas().penWidth(), 1);
  EXPECT_EQ(p.backCanvas().penColor(), kBlack);
  EXPECT_TRUE(p.backCanvas().brushClear());
}

// An empty chosen peg: slot 0, disk 0 (half W0), across the base's top edge.
TEST(BoardPainter, SelectionOnAnEmptyPegLiesAtSlotZero) {
  BoardPainter p(W, H);
  PuzzleState s = towerOnA(5, false);
  s.selection.PegSelected = true;
  s.selection.SourcePeg = 2;
  p.paintFull(s);
  // (406 - 101, 563)-(406 + 103, 582)
  expectAll(p.BackBuffer(), {
                                {QRect(304, 562, 2, 21), kBlack, "left columns"},
                                {QRect(508, 562, 2, 21), kBlack, "right columns"},
                                {QRect(304, 562, 206, 2), kBlack, "top rows"},
                                {QRect(304, 581, 206, 2), kBlack, "bottom rows"},
                                {QRect(306, 565, 202, 16), kBase, "base inside the outline"},
                                {QRect(303, 565, 1, 18), kBase, "base left of the outline"},
                                {QRect(304, 561, 98, 1), kWhite, "above the outline"},
                            });
}

// No outline for a peg outside the layout (nor any reading of its row).
TEST(BoardPainter, NoSelectionOutlineForAPegNotInPlay) {
  const struct {
    bool four;
    int source;
  } cases[] = {{false, 4}, {false, 0}, {false, 5}, {false, -1}, {true, 0}, {true, 5}};
  for (const auto& k : cases) {
    PuzzleState s = towerOnA(5, k.four);
    // Disks on row 4: left over from a four-peg game when three pegs are in play.
    moveTopDisk(s.game, 1, 4, VacatedSlot::Keep);
    moveTopDisk(s.game, 1, 4, VacatedSlot::Keep);
    BoardPainter plain(W, H), chosen(W, H);
    plain.paintFull(s);
    s.selection.PegSelected = true;
    s.selection.SourcePeg = k.source;
    chosen.paintFull(s);
    EXPECT_TRUE(SameImage(chosen.BackBuffer(), plain.BackBuffer())) << "peg " << k.source;
  }
  // Peg 4 in play in the four-peg layout does get one.
  PuzzleState s = towerOnA(5, true);
  s.selection.PegSelected = true;
  s.selection.SourcePeg = 4;
  BoardPainter p(W, H);
  p.paintFull(s);
  EXPECT_TRUE(RegionIs(p.BackBuffer(), QRect(652 - 82, 562, 2, 21), kBlack));
}

// Counts beyond a row's 37 slots are cut to it, negative ones read as empty.
TEST(BoardPainter, OutOfRangeCountsAreCutToTheRow) {
  PuzzleState bad = towerOnA(36, true);
  for (int k = 1; k < kPegSlots; ++k) bad.game.PegTable[1][static_cast<unsigned>(k)] = 1 + k % 36;
  bad.selection.PegSelected = true;
  bad.selection.SourcePeg = 2;
  PuzzleState cut = bad;
  bad.game.PegTable[1][0] = 5000;
  bad.game.PegTable[2][0] = -7;
  cut.game.PegTable[1][0] = kPegSlots - 1;
  cut.game.PegTable[2][0] = 0;
  BoardPainter pb(W, H), pc(W, H);
  pb.paintFull(bad);
  pc.paintFull(cut);
  EXPECT_TRUE(SameImage(pb.BackBuffer(), pc.BackBuffer()));
  pb.DrawFrame(bad, BoardGeometry(bad.metrics), 2, 37, 300, 600);
  pc.DrawFrame(cut, BoardGeometry(cut.metrics), 2, 37, 300, 600);
  EXPECT_TRUE(SameImage(pb.BackBuffer(), pc.BackBuffer()));
}

// --- Animation frames -----------------------------------------------------

// Five disks, three pegs: disk 5 moved from A to C as a solver move leaves it.
PuzzleState fiveMovedToC() {
  PuzzleState s = towerOnA(5, false);
  moveTopDisk(s.game, 1, 3, VacatedSlot::Keep);
  return s;
}

TEST(DrawFrame, DrawsTheDisplacedDiskWhereToldAndLeavesItsSlotEmpty) {
  const PuzzleState s = fiveMovedToC();
  BoardPainter p(W, H);
  p.paintFull(s);
  p.DrawFrame(s, BoardGeometry(s.metrics), 3, 1, 400, 200);
  // half 40: (360, 364)-(441, 381)
  const QImage& img = p.BackBuffer();
  expectAll(img, {
                     {QRect(360, 364, 81, 1), kBlack, "top edge"},
                     {QRect(360, 380, 81, 1), kBlack, "bottom edge"},
                     {QRect(360, 364, 1, 17), kBlack, "left edge"},
                     {QRect(440, 364, 1, 17), kBlack, "right edge"},
                     {QRect(361, 365, 79, 15), 0x4B4BB4, "inside"},
                     {QRect(359, 363, 83, 1), kWhite, "above"},
                     {QRect(359, 381, 83, 1), kWhite, "below"},
                 });
  // Everywhere else the board as a repaint with C empty shows it: the disk
  // parked on row 4, which the three-peg board does not show.
  PuzzleState empty = s;
  moveTopDisk(empty.game, 3, 4, VacatedSlot::Keep);
  BoardPainter ref(W, H);
  ref.paintFull(empty);
  EXPECT_TRUE(SameImage(img, ref.BackBuffer(), QRect(360, 364, 81, 17)));
}

TEST(DrawFrame, ClearsTheWholeBitmapWhereARepaintStopsAtHMinus69) {
  const PuzzleState s = towerOnA(5, false);
  BoardPainter p(W, H);
  p.paintFull(s);
  Canvas& c = p.backCanvas();
  c.setBrushColor(0xFF0000);
  c.setPenColor(0xFF0000);
  c.rectangle(0, H - 69, W, H);
  c.setPenColor(kBlack);
  p.paintFull(s);
  EXPECT_TRUE(RegionIs(p.BackBuffer(), QRect(0, H - 69, W, 69), 0xFF0000));
  EXPECT_TRUE(RegionIs(p.BackBuffer(), QRect(0, H - 70, 150, 1), kWhite));
  p.DrawFrame(s, BoardGeometry(s.metrics), 1, 5, 203, 90);
  EXPECT_TRUE(RegionIs(p.BackBuffer(), QRect(0, H - 69, W, 69), kWhite));
}

// A frame sets neither the font nor the pen (outside the outline): it draws
// with what the drawing before it left.
TEST(DrawFrame, UsesThePenAndFontLeftOnTheCanvas) {
  const PuzzleState s = towerOnA(5, false);
  BoardPainter p(W, H);
  p.paintFull(s);
  const QImage repaint = p.BackBuffer();
  p.backCanvas().setPenColor(0xFF0000);
  p.DrawFrame(s, BoardGeometry(s.metrics), 1, 5, 203, 90);
  const QImage& img = p.BackBuffer();
  EXPECT_TRUE(RegionIs(img, QRect(80, 564, 100, 1), 0xFF0000)) << "base edge";
  EXPECT_TRUE(RegionIs(img, QRect(115, 546, 1, 17), 0xFF0000)) << "disk edge";
  EXPECT_TRUE(SameImage(img.copy(0, 585, W, 30), repaint.copy(0, 585, W, 30))) << "letters";
}

// The path of the move animation: rise, slide, drop, `stride` pixels per
// frame sideways and `riseStride` up and down (the animation's own are 1;
// larger ones keep the test short, each frame being drawn from scratch too).
struct FramePos {
  int x, h;
};
std::vector<FramePos> pathOf(const PuzzleState& after, int from, int to, int q, int stride, int riseStride) {
  const int dh = after.metrics.DiskHeight, fc = after.game.count(from) + 1, tc = after.game.count(to) - 1;
  const int top = after.game.DiskCount * dh + 2 * dh + 2;
  std::vector<FramePos> path;
  for (int h = fc * dh; h < top; h += riseStride) path.push_back({from * q, h});
  const int dir = to > from ? 1 : -1;
  for (int x = from * q;; x += dir * stride) {
    if ((dir > 0 && x >= to * q) || (dir < 0 && x <= to * q)) {
      path.push_back({to * q, top});
      break;
    }
    path.push_back({x, top});
  }
  for (int h = top - 1; h > (tc + 1) * dh; h -= riseStride) path.push_back({to * q, h});
  path.push_back({to * q, (tc + 1) * dh});
  return path;
}

// The frame a painter that has drawn nothing before produces: a full repaint
// (which sets the font and the pen) and then the frame.
QImage freshFrame(const PuzzleState& s, int peg, int slot, int x, int h) {
  BoardPainter fresh(W, H);
  fresh.paintFull(s);
  fresh.DrawFrame(s, BoardGeometry(s.metrics), peg, slot, x, h);
  return fresh.BackBuffer();
}

// One painter drawing a whole move frame after frame, copying each to the
// screen, must show at every frame exactly what a fresh painter draws.
TEST(DrawFrame, EveryFrameEqualsAFreshPaintersFrameAlongAMove) {
  const struct {
    const char* name;
    bool four;
    int n, from, to, selected, stride, riseStride;
  } cases[] = {
      {"three pegs, A to C", false, 5, 1, 3, 0, 13, 5},
      {"three pegs, selection where it lands", false, 5, 1, 3, 3, 17, 7},
      {"four pegs, selection on the source", true, 5, 1, 4, 1, 19, 9},
      {"four pegs, 36 disks, leftwards", true, 36, 2, 1, 2, 23, 29},
      {"three pegs, 36 disks", false, 36, 1, 2, 0, 31, 37},
  };
  for (const auto& k : cases) {
    const PegLayout& layout = layoutFor(k.four);
    PuzzleState s = towerOnA(k.n, k.four);
    if (k.from != 1) moveTopDisk(s.game, 1, k.from, VacatedSlot::Keep);
    BoardPainter p(W, H);
    p.paintFull(s);
    moveTopDisk(s.game, k.from, k.to, VacatedSlot::Keep);
    s.selection.PegSelected = k.selected != 0;
    s.selection.SourcePeg = k.selected;
    QImage screenImage = filled(W, H, 0x00FF00);
    Canvas screen(&screenImage);
    const int slot = s.game.count(k.to);
    const auto path = pathOf(s, k.from, k.to, layout.spacing(W), k.stride, k.riseStride);
    for (std::size_t i = 0; i < path.size(); ++i) {
      p.DrawFrame(s, BoardGeometry(s.metrics), k.to, slot, path[i].x, path[i].h);
      p.presentTo(screen);
      ASSERT_TRUE(SameImage(p.BackBuffer(), freshFrame(s, k.to, slot, path[i].x, path[i].h)))
          << k.name << ", frame " << i;
      ASSERT_TRUE(SameImage(screenImage, p.BackBuffer())) << k.name << ", screen after frame " << i;
    }
  }
}

// Whatever changed since the last frame, the next one draws the board as it
// now is: the same as a fresh painter given the same state and canvas
// settings, and (where the change is visible at all) unlike the frame
// without the change.
TEST(DrawFrame, AFrameAfterAChangeShowsIt) {
  struct Args {
    PuzzleState s;
    int peg, slot;
  };
  const struct {
    const char* name;
    bool visible;
    std::function<void(BoardPainter&, Args&)> change;
  } cases[] = {
      {"full repaint", false, [](BoardPainter& p, Args& a) { p.paintFull(a.s); }},
      {"drawing on the back canvas", false,
       [](BoardPainter& p, Args&) {
         p.backCanvas().setBrushColor(0x00FF00);
         p.backCanvas().rectangle(10, 10, 300, 300);
       }},
      {"pen colour", true, [](BoardPainter& p, Args&) { p.backCanvas().setPenColor(0x0000FF); }},
      {"another disk moved", true, [](BoardPainter&, Args& a) { moveTopDisk(a.s.game, 1, 2, VacatedSlot::Keep); }},
      {"selection", true,
       [](BoardPainter&, Args& a) {
         a.s.selection.PegSelected = true;
         a.s.selection.SourcePeg = 1;
       }},
      {"colour step", true, [](BoardPainter&, Args& a) { a.s.metrics.ColorStep = 20; }},
      {"width step", true, [](BoardPainter&, Args& a) { a.s.metrics.DiskWidthStep = 9; }},
      {"disk height", true, [](BoardPainter&, Args& a) { a.s.metrics.DiskHeight = 12; }},
      {"disk count", true, [](BoardPainter&, Args& a) { a.s.game.DiskCount = 9; }},
      {"layout", true, [](BoardPainter&, Args& a) { a.s.metrics.FourPegs = true; }},
      {"moving disk", true,
       [](BoardPainter&, Args& a) {
         a.peg = 1;
         a.slot = 4;
       }},
  };
  const Args start{fiveMovedToC(), 3, 1};
  BoardPainter unchanged(W, H);
  unchanged.paintFull(start.s);
  unchanged.DrawFrame(start.s, BoardGeometry(start.s.metrics), start.peg, start.slot, 301, 130);
  for (const auto& k : cases) {
    BoardPainter p(W, H);
    p.paintFull(start.s);
    p.DrawFrame(start.s, BoardGeometry(start.s.metrics), start.peg, start.slot, 300, 130);
    Args b = start;
    k.change(p, b);
    p.DrawFrame(b.s, BoardGeometry(b.s.metrics), b.peg, b.slot, 301, 130);

    BoardPainter ref(W, H);
    Args c = start;
    ref.paintFull(c.s);
    k.change(ref, c);
    ref.DrawFrame(c.s, BoardGeometry(c.s.metrics), c.peg, c.slot, 301, 130);
    EXPECT_TRUE(SameImage(p.BackBuffer(), ref.BackBuffer())) << k.name;
    EXPECT_EQ(SameImage(p.BackBuffer(), unchanged.BackBuffer()), !k.visible) << k.name;
  }
}

// A slot beyond the peg's count displaces nothing: where it is told to be
// makes no difference.
TEST(DrawFrame, NoDisplacedDiskWhereTheSlotIsEmpty) {
  const PuzzleState s = fiveMovedToC();
  BoardPainter p(W, H);
  p.paintFull(s);
  p.DrawFrame(s, BoardGeometry(s.metrics), 3, 2, 320, 140);
  EXPECT_TRUE(SameImage(p.BackBuffer(), freshFrame(s, 3, 2, 0, 0)));
}

TEST(BoardPainter, PresentCopiesTheWholeBackBufferToTheTopLeftCorner) {
  BoardPainter p(W, H);
  p.paintFull(towerOnA(5, false));
  QImage screenImage = filled(W + 30, H + 20, 0x00FF00);
  Canvas screen(&screenImage);
  p.presentTo(screen);
  EXPECT_TRUE(SameImage(screenImage.copy(0, 0, W, H), p.BackBuffer()));
  EXPECT_TRUE(SameImage(screenImage, filled(W + 30, H + 20, 0x00FF00), QRect(0, 0, W, H)));
}

// --- Peg letters ----------------------------------------------------------

// Whether a pixel lies between white and 0xC00000 (text of that colour,
// smoothed or not, on the white field).
bool whiteToRed(unsigned rgb) { return qRed(rgb) >= 0xC0 && qGreen(rgb) == qBlue(rgb); }

// The letters take the window-text colour the painter is made with, in a
// full repaint and in a frame alike; the default colour is black.
TEST(BoardPainter, LettersTakeTheWindowTextColour) {
  const PuzzleState s = towerOnA(5, false);
  BoardPainter red(W, H, 96, 0xC00000), plain(W, H);
  for (const bool frame : {false, true}) {
    for (BoardPainter* p : {&red, &plain}) {
      if (frame)
        p->DrawFrame(s, BoardGeometry(s.metrics), 1, 5, 600, 300);
      else
        p->paintFull(s);
    }
    // The letter A's cell on the stock three-peg board.
    const QFontMetrics fm(red.backCanvas().font());
    const QRect cell(196, 589, fm.horizontalAdvance(QChar('A')), fm.height());
    int redInk = 0, notRed = 0, plainBlack = 0, plainColoured = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      for (int x = cell.left(); x <= cell.right(); ++x) {
        const unsigned r = rgbAt(red.BackBuffer(), x, y), b = rgbAt(plain.BackBuffer(), x, y);
        if (!whiteToRed(r)) ++notRed;
        if (whiteToRed(r) && qGreen(r) < 0x40) ++redInk;
        if (qGray(b) < 0x40) ++plainBlack;
        if (qRed(b) != qGreen(b) || qGreen(b) != qBlue(b)) ++plainColoured;
      }
    const char* what = frame ? "frame" : "full repaint";
    EXPECT_GT(redInk, 10) << what << ": strong red ink";
    EXPECT_EQ(notRed, 0) << what << ": ink other than the text colour (black)";
    EXPECT_GT(plainBlack, 10) << what << ": black ink of the default painter";
    EXPECT_EQ(plainColoured, 0) << what << ": coloured ink of the default painter";
  }
}

// --- Direct playback ------------------------------------------------------

// Erasing the old slot and drawing the disk in the new one on the screen
// must leave what a full repaint of the new state shows.
TEST(DirectPlayback, EraseAndDrawLeaveWhatARepaintShows) {
  const struct {
    const char* name;
    bool four;
    int n, from, to;
    bool prepare;  // first park disk n - 1 on `to`, moving disk n to `from`'s top
  } cases[] = {
      {"three pegs, top disk A to C", false, 5, 1, 3, false},   {"four pegs, top disk A to D", true, 5, 1, 4, false},
      {"three pegs, 36 disks, A to B", false, 36, 1, 2, false}, {"four pegs, 36 disks, A to C", true, 36, 1, 3, false},
      {"three pegs, onto a disk", false, 5, 1, 2, true},
  };
  for (const auto& k : cases) {
    const PegLayout& layout = layoutFor(k.four);
    PuzzleState s = towerOnA(k.n, k.four);
    if (k.prepare) {
      moveTopDisk(s.game, 1, 3, VacatedSlot::Keep);     // n to C
      moveTopDisk(s.game, 1, k.to, VacatedSlot::Keep);  // n - 1 to `to`
      moveTopDisk(s.game, 3, 1, VacatedSlot::Keep);     // n back onto A
    }
    BoardPainter before(W, H);
    before.paintFull(s);
    QImage screenImage = filled(W, H, kWhite);
    Canvas screen(&screenImage);
    before.presentTo(screen);

    const int fc = s.game.count(k.from), tc = s.game.count(k.to);
    const int d = moveTopDisk(s.game, k.from, k.to, VacatedSlot::Keep);
    const BoardGeometry g(s.metrics);
    eraseSlot(screen, before.eraserStrip(layout), g, k.from, fc);
    drawDiskInSlot(screen, g, s.metrics.ColorStep, k.to, tc + 1, d);
    EXPECT_EQ(screen.penColor(), kBlack) << k.name;
    EXPECT_EQ(screen.penWidth(), 1) << k.name;

    BoardPainter after(W, H);
    after.paintFull(s);
    EXPECT_TRUE(SameImage(screenImage, after.BackBuffer())) << k.name;
  }
}

// The eraser covers the row above the slot, its DH - 1 rows and the gap row
// below, over 2 * W0 + 2 columns from the peg centre - W0.
TEST(DirectPlayback, EraseCoversTheSlotAndOneRowEitherSide) {
  BoardPainter p(W, H);
  QImage screenImage = filled(W, H, 0xFF0000);
  Canvas screen(&screenImage);
  BoardMetrics m;     // three pegs on the stock board
  m.DiskHeight = 14;  // base line 564
  m.DiskWidthStep = 0;
  const BoardGeometry g(m);
  eraseSlot(screen, p.EraserStrip3(), g, 2, 3);  // rows 521..535, columns 306..507
  EXPECT_TRUE(ImageIs(screenImage, [](int x, int y) {
    if (x < 306 || x > 507 || y < 521 || y > 535) return 0xFF0000u;
    if (x == 402 || x == 410) return kBlack;
    return x > 402 && x < 410 ? kPeg : kWhite;
  }));
}

}  // namespace
}  // namespace hanoi::test
