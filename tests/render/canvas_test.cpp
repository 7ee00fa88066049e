// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "render/canvas.h"

#include <gtest/gtest.h>
#include <QFontMetrics>
#include <climits>
#include <functional>
#include <vector>

#include "render/render_support.h"

namespace hanoi::test {
namespace {

// Colours are plain 0xRRGGBB without alpha. Code below that calls QImage::setPixel must therefore
// add 0xFF000000 itself, while the expected values in the checks stay as they are here.
constexpr unsigned kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kYellow = 0xFFFF00;

// One-pixel outline of (l, t)-(r, b), exclusive ends.
bool onOutline(int x, int y, int l, int t, int r, int b) {
  // The first line of conditions is needed because the edge tests alone would match whole rows and
  // columns of the image. For (2, 2)-(9, 9) the outline lies on columns and rows 2 and 8.
  return x >= l && x < r && y >= t && y < b && (x == l || x == r - 1 || y == t || y == b - 1);
}

TEST(Canvas, NewCanvasDrawsBlackOnePixelPenAndWhiteBrush) {
  // A green field tells a white fill apart from pixels that were never touched.
  QImage img = filled(12, 12, kGreen);
  Canvas c(&img);
  EXPECT_EQ(c.penColor(), kBlack);
  EXPECT_EQ(c.penWidth(), 1);
  EXPECT_EQ(c.brushColor(), kWhite);
  EXPECT_FALSE(c.brushClear());
  EXPECT_EQ(c.textColor(), kBlack);
  c.rectangle(2, 2, 9, 9);
  // All returns of such a lambda must deduce to one type, so the colour constants mixed in it have
  // to be unsigned alike.
  EXPECT_TRUE(ImageIs(img, [](int x, int y) {
    if (onOutline(x, y, 2, 2, 9, 9)) return kBlack;
    return x > 2 && x < 8 && y > 2 && y < 8 ? kWhite : kGreen;
  }));
}

// Right and bottom ends are exclusive: the outline lies on x1, x2 - 1, y1 and
// y2 - 1, the brush fills what is inside it, nothing else changes.
TEST(Canvas, RectangleOutlineOnIncludedEdgesAndBrushInside) {
  QImage img = filled(20, 20, kWhite);
  Canvas c(&img);
  c.setBrushColor(kRed);
  c.rectangle(2, 3, 8, 10);
  EXPECT_TRUE(ImageIs(img, [](int x, int y) {
    // The columns are decided first and take the corners with them: rows 3 to 9 inclusive, since
    // the bottom end 10 is exclusive. The fill is left with columns 3 to 6 and rows 4 to 8.
    if (x == 2 || x == 7) return y >= 3 && y <= 9 ? kBlack : kWhite;
    if (y == 3 || y == 9) return x >= 2 && x <= 7 ? kBlack : kWhite;
    return x > 2 && x < 7 && y > 3 && y < 9 ? kRed : kWhite;
  }));
}

TEST(Canvas, RectangleGivenCornersInAnyOrderIsTheSame) {
  QImage a = filled(16, 16, kWhite), b = a;
  Canvas ca(&a), cb(&b);
  ca.setBrushColor(kRed);
  cb.setBrushColor(kRed);
  ca.rectangle(3, 4, 11, 13);
  // The exclusive end belongs to the larger coordinate, not to the second argument. Taking one off
  // the second corner before sorting would move the outline of this rectangle and make the images
  // differ.
  cb.rectangle(11, 13, 3, 4);
  EXPECT_TRUE(SameImage(a, b));
}

// The 2-pixel pen: the path's own outline plus the one a pixel further out,
// that is columns x1 - 1, x1, x2 - 1, x2 and rows y1 - 1, y1, y2 - 1, y2.
TEST(Canvas, TwoPixelPenLiesOnTheOutlineAndOnePixelOutside) {
  QImage img = filled(18, 16, kGreen);
  Canvas c(&img);
  // With a clear brush the inside stays green, so the inner edge of the thick outline can be
  // checked as well as the outer one.
  c.setBrushClear();
  c.setPenWidth(2);
  c.rectangle(5, 5, 12, 11);
  EXPECT_TRUE(ImageIs(img, [](int x, int y) {
    // Path (5, 5)-(12, 11) gives columns 4, 5, 11, 12 and rows 4, 5, 10, 11. The ring test alone
    // would run on to the image borders, so the band limits it to the rectangle's extent.
    const bool inBand = x >= 4 && x <= 12 && y >= 4 && y <= 11;
    const bool onRing = x == 4 || x == 5 || x == 11 || x == 12 || y == 4 || y == 5 || y == 10 || y == 11;
    return inBand && onRing ? kBlack : kGreen;
  }));
}

TEST(Canvas, TransparentBrushLeavesTheInsideAndSettingAColourMakesItSolid) {
  QImage img = filled(20, 10, kGreen);
  Canvas c(&img);
  c.setBrushClear();
  EXPECT_TRUE(c.brushClear());
  c.rectangle(1, 1, 9, 9);
  // Setting a colour is all it takes to leave the transparent mode. The first rectangle must keep
  // its green inside, as the change applies only to later drawing.
  c.setBrushColor(kBlue);
  EXPECT_FALSE(c.brushClear());
  c.rectangle(11, 1, 19, 9);
  EXPECT_TRUE(ImageIs(img, [](int x, int y) {
    if (onOutline(x, y, 1, 1, 9, 9) || onOutline(x, y, 11, 1, 19, 9)) return kBlack;
    return x > 11 && x < 18 && y > 1 && y < 8 ? kBlue : kGreen;
  }));
}

TEST(Canvas, PenAndBrushPersistFromOneDrawingToTheNext) {
  QImage img = filled(24, 10, kWhite);
  Canvas c(&img);
  c.setPenColor(kRed);
  c.setBrushColor(kYellow);
  c.rectangle(1, 1, 8, 8);
  c.textOut(30, 30, QStringLiteral("x"));  // off the image: changes nothing, keeps the state
  // Nothing is set again before this call, so its red outline and yellow inside can only come from
  // the settings made before the first rectangle, kept across the text output.
  c.rectangle(12, 1, 19, 8);
  EXPECT_EQ(c.penColor(), kRed);
  EXPECT_EQ(c.brushColor(), kYellow);
  EXPECT_TRUE(ImageIs(img, [](int x, int y) {
    if (onOutline(x, y, 1, 1, 8, 8) || onOutline(x, y, 12, 1, 19, 8)) return kRed;
    const bool in = y > 1 && y < 7 && ((x > 1 && x < 7) || (x > 12 && x < 18));
    return in ? kYellow : kWhite;
  }));
}

TEST(Canvas, RectanglesCutAtTheImageBorders) {
  QImage img = filled(10, 8, kWhite);
  Canvas c(&img);
  c.setBrushColor(kRed);
  // The left and top edges fall outside and must stay invisible. Clamping the corners to the image
  // instead of cutting the result would draw a false outline along column 0 and row 0.
  c.rectangle(-5, -5, 4, 3);  // outline column 3 and row 2 visible
  c.rectangle(7, 5, 20, 20);  // outline column 7 and row 5 visible
  EXPECT_TRUE(ImageIs(img, [](int x, int y) {
    if ((x == 3 && y <= 2) || (y == 2 && x <= 3)) return kBlack;
    if (x < 3 && y < 2) return kRed;
    if ((x == 7 && y >= 5) || (y == 5 && x >= 7)) return kBlack;
    if (x > 7 && y > 5) return kRed;
    return kWhite;
  }));
}

// An image inside a larger buffer: whatever is drawn, the band around it
// must keep its pattern.
class GuardedImage {
 public:
  // For 30 x 20 the buffer is 110 x 100 words, and pixel (0, 0) of the image is word 40 * 110 + 40
  // = 4440. The line length handed to QImage is that of the whole buffer, 440 bytes, so each image
  // row skips the guard columns on both sides. The non-const pointer matters: it lets QImage write
  // in place, where one built on const data would first copy itself elsewhere.
  GuardedImage(int w, int h) : w_(w), h_(h), buf_(static_cast<std::size_t>((w + 2 * kG) * (h + 2 * kG)), kGuard) {
    img_ = QImage(reinterpret_cast<uchar*>(&buf_[static_cast<std::size_t>(kG * (w + 2 * kG) + kG)]), w, h,
                  (w + 2 * kG) * 4, QImage::Format_RGB32);
    img_.fill(0xFFFFFFFFu);
  }
  // Returned by reference because a copied QImage detaches into memory of its own when written to.
  // Drawing would then miss the buffer and the guard check would pass without testing anything.
  QImage& image() { return img_; }
  ::testing::AssertionResult guardIntact() const {
    // Reports the first changed guard word in image coordinates, so the buffer's first word is
    // (-40, -40). It sees only writes that land in the buffer and change the value there.
    const int stride = w_ + 2 * kG;
    for (int y = 0; y < h_ + 2 * kG; ++y)
      for (int x = 0; x < stride; ++x) {
        const bool inside = x >= kG && x < kG + w_ && y >= kG && y < kG + h_;
        if (!inside && buf_[static_cast<std::size_t>(y * stride + x)] != kGuard)
          return ::testing::AssertionFailure() << "written at (" << x - kG << ", " << y - kG << ")";
      }
    return ::testing::AssertionSuccess();
  }

 private:
  static constexpr int kG = 40;
  static constexpr std::uint32_t kGuard = 0xFF123456u;
  int w_, h_;
  // Must be declared before img_, which points into it: members are initialised in this order and
  // destroyed in reverse. Resizing the vector would leave img_ pointing at freed memory.
  std::vector<std::uint32_t> buf_;
  QImage img_;
};

// Checks only where writes land, not what is drawn. Besides shapes that straddle the 30 x 20
// image, the cases use the limits of int: a span from INT_MIN to INT_MAX is 2^32 - 1 wide, which
// an int cannot hold, so coordinate arithmetic has to cope with that before any cutting.
TEST(Canvas, NothingIsWrittenOutsideTheImageWhateverTheCoordinates) {
  const QImage src = filled(7, 5, kRed);
  struct Case {
    const char* name;
    std::function<void(Canvas&)> draw;
  };
  const Case cases[] = {
      {"huge rectangle", [](Canvas& c) { c.rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX); }},
      {"wide pen across the edges",
       [](Canvas& c) {
         c.setPenWidth(9);
         // The path itself runs wholly outside the image, and only the width of the pen can bring
         // it in over the borders.
         c.rectangle(-3, -3, 33, 23);
         // Widening this outline by the pen would pass both ends of the int range.
         c.rectangle(INT_MAX - 2, INT_MIN, INT_MAX, INT_MIN + 3);
       }},
      {"rounded rectangles",
       [](Canvas& c) {
         c.roundRect(-10, -10, 20, 15, 20, 20);
         c.roundRect(25, 15, 45, 40, 20, 20);
         c.roundRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 20, 20);
       }},
      {"text",
       [](Canvas& c) {
         c.setFont(QStringLiteral("Verdana"), 16);
         c.textOut(-6, -8, QStringLiteral("AW"));
         c.textOut(24, 12, QStringLiteral("D"));
         c.setBrushColor(kBlue);
         c.textOut(-6, 10, QStringLiteral("gB"));
         c.textOut(INT_MAX, INT_MIN, QStringLiteral("C"));
       }},
      {"copies",
       [&](Canvas& c) {
         // Of the 7 x 5 source, columns 3 to 6 and rows 2 to 4 land in the image. The next copy
         // overlaps the opposite corner by 3 x 3 pixels.
         c.draw(-3, -2, src);
         c.draw(27, 17, src);
         c.draw(INT_MIN, INT_MAX, src);
         // This rectangle exceeds the source as well as the image, so reading has to be limited as
         // much as writing.
         c.copyRect(src, QRect(-5, -5, 100, 100));
       }},
      {"stretched copies",
       [&](Canvas& c) {
         c.stretchDraw(-50, -50, 100, 100, src);
         c.stretchDraw(25, 15, 90, 31, src);
         c.stretchDraw(INT_MIN, INT_MIN, INT_MAX, INT_MAX, src);
       }},
      {"clip larger than the image",
       [](Canvas& c) {
         // A clip may only narrow the drawing area. Taken as the new bounds instead of being
         // intersected with the image, this one would let the rectangle's outline, at -1 and
         // beyond the far edges, reach the guard.
         c.setClip(QRect(-100, -100, 400, 400));
         c.rectangle(-1, -1, 31, 21);
       }},
  };
  for (const Case& k : cases) {
    // Each case gets a new buffer and canvas, so that neither damage nor pen, brush and clip
    // settings carry over. The image is declared first and so outlives the canvas that points to
    // it.
    GuardedImage g(30, 20);
    Canvas c(&g.image());
    k.draw(c);
    EXPECT_TRUE(g.guardIntact()) << k.name;
  }
}

TEST(Canvas, ClipRestrictsChangesUntilCleared) {
  QImage img = filled(12, 12, kWhite);
  Canvas c(&img);
  c.setBrushColor(kRed);
  c.setClip(QRect(3, 4, 5, 2));
  // The outline falls on -1 and 12, just off the 12 x 12 image, so any visible change is brush
  // only: columns 3 to 7 and rows 4 to 5.
  c.rectangle(-1, -1, 13, 13);  // outline outside the image, brush everywhere
  EXPECT_TRUE(ImageIs(img, [](int x, int y) { return x >= 3 && x < 8 && y >= 4 && y < 6 ? kRed : kWhite; }));
  // A null rectangle removes the clip; it does not mean an empty area in which nothing can be
  // drawn.
  c.setClip(QRect());
  c.setBrushColor(kBlue);
  c.rectangle(-1, -1, 13, 13);
  EXPECT_TRUE(RegionIs(img, img.rect(), kBlue));
}

TEST(Canvas, DrawAndCopyRectPlaceSourcePixels) {
  QImage src(4, 3, QImage::Format_RGB32);
  // Every source pixel gets its own value, 16 * x + y, so a shift by one in either direction
  // shows. Pixel (3, 2), for example, is 50.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) src.setPixel(x, y, 0xFF000000u | static_cast<unsigned>(16 * x + y));
  QImage img = filled(10, 10, kWhite);
  Canvas c(&img);
  c.draw(-1, 8, src);                  // only source columns 1..3, row 0 and 1 land
  c.copyRect(src, QRect(2, 1, 5, 5));  // source (2..3, 1..2) to the same place
  EXPECT_TRUE(ImageIs(img, [](int x, int y) {
    // The destination column is one less than the source column: (0, 8) shows source pixel (1, 0),
    // value 16. Source row 2 would land on row 10, below the image.
    if (x < 3 && y >= 8) return static_cast<unsigned>(16 * (x + 1) + (y - 8));
    if (x >= 2 && x <= 3 && y >= 1 && y <= 2) return static_cast<unsigned>(16 * x + y);
    return kWhite;
  }));
}

// Nearest neighbour: each destination pixel takes the source pixel under its centre.
TEST(Canvas, StretchDrawTakesTheSourcePixelUnderEachCentre) {
  QImage quad(2, 2, QImage::Format_RGB32);
  quad.setPixel(0, 0, 0xFFFF0000u);
  quad.setPixel(1, 0, 0xFF00FF00u);
  quad.setPixel(0, 1, 0xFF0000FFu);
  quad.setPixel(1, 1, 0xFFFFFF00u);
  QImage img = filled(8, 9, kWhite);
  Canvas c(&img);
  // The ends are exclusive here too, so columns 1 to 4 and rows 1 to 6 are written, with the
  // colours changing at column 3 and row 4.
  c.stretchDraw(1, 1, 5, 7, quad);  // 4 x 6: each source pixel becomes 2 x 3
  EXPECT_TRUE(ImageIs(img, [](int x, int y) {
    if (x < 1 || x >= 5 || y < 1 || y >= 7) return kWhite;
    const bool right = x >= 3, lower = y >= 4;
    return lower ? (right ? kYellow : kBlue) : (right ? kGreen : kRed);
  }));

  QImage row(4, 1, QImage::Format_RGB32);
  const unsigned colours[] = {kRed, kGreen, kBlue, kYellow};
  for (int x = 0; x < 4; ++x) row.setPixel(x, 0, 0xFF000000u | colours[x]);
  QImage small = filled(2, 3, kWhite);
  Canvas cs(&small);
  // Destination centres 0.5 and 1.5, scaled by 4 / 2, give 1.0 and 3.0, hence green and yellow.
  // Sampling at the left edge of each pixel would pick 0 and 2, red and blue.
  cs.stretchDraw(0, 0, 2, 3, row);  // halved: centres fall on source pixels 1 and 3
  EXPECT_TRUE(ImageIs(small, [](int x, int) { return x == 0 ? kGreen : kYellow; }));
}

TEST(CanvasText, FontPixelSizeFollowsTheResolution) {
  // The size is in points, 72 to the inch, rounded to the nearest pixel: 16 * 96 / 72 = 21.3 gives
  // 21, 16 * 120 / 72 = 26.7 gives 27, and 144 dpi gives exactly 32.
  const struct { int dpi, pixels; } cases[] = {{96, 21}, {120, 27}, {144, 32}};
  for (const auto& k : cases) {
    QImage img = filled(4, 4, kWhite);
    Canvas c(&img, k.dpi);
    c.setFont(QStringLiteral("Verdana"), 16);
    EXPECT_EQ(c.font().pixelSize(), k.pixels) << k.dpi << " dpi";
  }
}

// Top-left of the character cell: a capital's ink ends on the row above the
// baseline, ascent pixels below y, and starts at the cell's left edge.
TEST(CanvasText, TextIsPlacedByTheTopLeftOfItsCell) {
  QImage img = filled(60, 50, kWhite);
  Canvas c(&img);
  c.setFont(QStringLiteral("Verdana"), 16);
  c.setBrushClear();
  c.textOut(10, 5, QStringLiteral("H"));
  const QFontMetrics fm(c.font());
  // Starts empty and grows to the bounding box of all pixels that are not pure white, faint
  // smoothed edges included.
  QRect ink;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (rgbAt(img, x, y) != kWhite) ink |= QRect(x, y, 1, 1);
  ASSERT_FALSE(ink.isEmpty());
  // QRect::bottom() is the last row inside the rectangle, hence the - 1. "H" suits this check
  // because it stands on the baseline without a descender.
  EXPECT_EQ(ink.bottom(), 5 + fm.ascent() - 1);
  EXPECT_GE(ink.top(), 5);
  EXPECT_GE(ink.left(), 10);
  EXPECT_LE(ink.right(), 10 + fm.horizontalAdvance(QStringLiteral("H")));
  EXPECT_TRUE(anyDark(img, ink));

  QImage moved = filled(60, 50, kWhite);
  Canvas cm(&moved);
  cm.setFont(QStringLiteral("Verdana"), 16);
  cm.setBrushClear();
  cm.textOut(13, 9, QStringLiteral("H"));
  // Moving the text by (3, 4) must move the same pixels, smoothing included. The compared size, 57
  // x 46, is what remains of 60 x 50 after that shift.
  EXPECT_TRUE(SameImage(moved.copy(3, 4, 57, 46), img.copy(0, 0, 57, 46)));
}

TEST(CanvasText, TransparentBrushKeepsTheBackgroundAndASolidOneFillsTheCell) {
  QImage clear = filled(60, 40, kGreen), solid = clear;
  Canvas cc(&clear), cs(&solid);
  // Both canvases need the same font, because the cell measured from one is applied to both
  // images.
  for (Canvas* c : {&cc, &cs}) c->setFont(QStringLiteral("Verdana"), 16);
  cc.setBrushClear();
  cs.setBrushColor(kYellow);
  cc.textOut(20, 6, QStringLiteral("A"));
  cs.textOut(20, 6, QStringLiteral("A"));
  const QFontMetrics fm(cc.font());
  const QRect cell(20, 6, fm.horizontalAdvance(QStringLiteral("A")), fm.height());
  int inked = 0;
  for (int y = 0; y < clear.height(); ++y)
    for (int x = 0; x < clear.width(); ++x) {
      // The clear image serves as the map of the ink. Ink pixels are not compared with the solid
      // image, since smoothed edges blend with green in one and with yellow in the other.
      if (rgbAt(clear, x, y) != kGreen) {  // ink (a glyph may overhang its cell by a column)
        ++inked;
        EXPECT_TRUE(cell.adjusted(-1, 0, 1, 0).contains(x, y)) << x << "," << y;
        continue;
      }
      EXPECT_EQ(rgbAt(solid, x, y), cell.contains(x, y) ? kYellow : kGreen) << x << "," << y;
    }
  // Without this, a text output that draws nothing would pass the ink checks in the loop
  // unnoticed.
  EXPECT_GT(inked, 20);
}

// Cached renderings of text and rounded rectangles must equal what QPainter
// draws directly, over any background, at any place, under any clip.
struct CacheCase {
  const char* name;
  // A function rather than an image, so that each use starts from an unpainted background: one for
  // either canvas and one to prove that something was drawn.
  std::function<QImage()> background;
  QRect clip;
  std::function<void(Canvas&)> draw;
};

QImage striped() {
  QImage img = filled(80, 60, kWhite);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 80; ++x)
      if ((x + y) % 5 == 0) img.setPixel(x, y, 0xFF3366CCu);
  return img;
}

// White except for a black pixel beside the ink of "A" drawn at (20, 10).
QImage whiteWithSpeck() {
  // The probe exists only to find out where the ink falls; the returned image carries the speck
  // but no letter.
  QImage img = filled(80, 60, kWhite), probe = img;
  Canvas c(&probe);
  c.setFont(QStringLiteral("Verdana"), 16);
  c.setBrushClear();
  c.textOut(20, 10, QStringLiteral("A"));
  for (int y = 1; y < 59; ++y)
    for (int x = 1; x < 79; ++x)
      if (rgbAt(probe, x, y) == kWhite && rgbAt(probe, x + 1, y) != kWhite) {
        img.setPixel(x, y, 0xFF000000u);
        return img;
      }
  return img;
}

TEST(CanvasCache, CachedDrawingEqualsDirectDrawing) {
  const auto text = [](int x, int y, QString s) {
    // Captures by value, because the returned function runs after the parameters of the outer
    // lambda are gone.
    return [=](Canvas& c) {
      c.setFont(QStringLiteral("Verdana"), 16);
      c.setBrushClear();
      c.textOut(x, y, s);
      c.textOut(x + 23, y + 1, s);  // again, from the cache
    };
  };
  const auto round = [](int x1, int y1, int x2, int y2, bool clear) {
    return [=](Canvas& c) {
      if (clear)
        c.setBrushClear();
      else
        c.setBrushColor(0xC0C080);
      c.roundRect(x1, y1, x2, y2, 20, 20);
      // The repeat overlaps the first shape, so it is drawn over an outline and a fill instead of
      // a plain field. Under the clip of the last case both copies show different columns, so a
      // rendering stored already cut would leave the second one incomplete.
      c.roundRect(x1 + 7, y1 + 3, x2 + 7, y2 + 3, 20, 20);
    };
  };
  const auto white = [] { return filled(80, 60, kWhite); };
  const auto grey = [] { return filled(80, 60, 0x808080); };
  const CacheCase cases[] = {
      {"letter on white", white, {}, text(20, 10, QStringLiteral("A"))},
      {"letters on grey", grey, {}, text(5, 30, QStringLiteral("BD"))},
      {"letter on stripes", striped, {}, text(20, 10, QStringLiteral("C"))},
      {"letter beside a speck", whiteWithSpeck, {}, text(20, 10, QStringLiteral("A"))},
      {"letter off the corner", white, {}, text(-7, -9, QStringLiteral("A"))},
      {"letter under a clip", white, QRect(24, 0, 6, 60), text(20, 10, QStringLiteral("A"))},
      {"base on white", white, {}, round(10, 20, 60, 40, false)},
      {"base off the edges", white, {}, round(-9, -5, 75, 14, false)},
      {"outline over stripes", striped, {}, round(3, 5, 41, 33, true)},
      {"base under a clip", white, QRect(12, 0, 9, 30), round(10, 20, 60, 40, false)},
  };
  for (const CacheCase& k : cases) {
    QImage cached = k.background(), direct = k.background();
    Canvas cc(&cached), cd(&direct);
    // The direct canvas is the reference, so its cache has to be off before anything is drawn. The
    // other one is left as constructed.
    cd.setCacheEnabled(false);
    cc.setClip(k.clip);
    cd.setClip(k.clip);
    k.draw(cc);
    k.draw(cd);
    EXPECT_TRUE(SameImage(cached, direct)) << k.name;
    // Two untouched images would be equal too, so each case must also differ from its bare
    // background.
    EXPECT_FALSE(SameImage(cached, k.background())) << k.name << ": nothing drawn";
  }
}

// The classic rule holds for rounded rectangles too: the straight parts of
// the outline lie on x1, x2 - 1, y1 and y2 - 1; the corners are cut off.
TEST(Canvas, RoundRectKeepsTheExclusiveEdgesAndRoundsItsCorners) {
  QImage img = filled(70, 50, kWhite);
  Canvas c(&img);
  c.setBrushColor(kRed);
  c.roundRect(10, 10, 60, 40, 20, 20);
  // Columns 20 to 50 only: the first and last 10 pixels or so of each edge belong to the corner
  // curves. The fill check below likewise stays 4 pixels clear of the edges.
  EXPECT_TRUE(RegionIs(img, QRect(20, 10, 31, 1), kBlack));
  EXPECT_TRUE(RegionIs(img, QRect(20, 39, 31, 1), kBlack));
  EXPECT_TRUE(RegionIs(img, QRect(10, 20, 1, 11), kBlack));
  EXPECT_TRUE(RegionIs(img, QRect(59, 20, 1, 11), kBlack));
  EXPECT_TRUE(RegionIs(img, QRect(14, 14, 42, 22), kRed));
  // These four lines run the full length of the image right next to the shape, so smoothing of the
  // curves that spilled over an edge would be caught.
  EXPECT_TRUE(RegionIs(img, QRect(0, 9, 70, 1), kWhite));
  EXPECT_TRUE(RegionIs(img, QRect(0, 40, 70, 1), kWhite));
  EXPECT_TRUE(RegionIs(img, QRect(9, 0, 1, 50), kWhite));
  EXPECT_TRUE(RegionIs(img, QRect(60, 0, 1, 50), kWhite));
  for (const QPoint p : {QPoint(10, 10), QPoint(59, 10), QPoint(10, 39), QPoint(59, 39)})
    EXPECT_EQ(rgbAt(img, p.x(), p.y()), kWhite) << p.x() << "," << p.y();
}

}  // namespace
}  // namespace hanoi::test
