// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "render/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace hanoi {

namespace {

// Farther than this from the origin nothing can reach any image.
constexpr long long kFar = 1LL << 24;
// Beyond these sizes a shape is drawn directly instead of being cached.
constexpr int kMaxCachedShape = 4096;
constexpr std::size_t kMaxShapes = 16;
constexpr std::size_t kMaxTexts = 64;
// Beyond any screen's scale; device coordinates of anything drawn stay within int.
constexpr int kScaleBound = 64;

std::uint32_t pixelOf(unsigned rgb) { return 0xFF000000u | (rgb & 0xFFFFFFu); }

QColor colorOf(unsigned rgb) { return QColor::fromRgb(pixelOf(rgb)); }

// Filling is most of a frame's drawing: long runs of byte-alike pixels
// (white, black) go to memset, others are stored four at a time.
inline void fillRow(std::uint32_t* p, std::size_t n, std::uint32_t pixel) {
  if (n <= 8) {  // edges and pegs: thousands of short runs per frame
    for (std::size_t i = 0; i < n; ++i) p[i] = pixel;
    return;
  }
  const auto b = static_cast<unsigned char>(pixel & 0xFF);
  if (pixel == b * 0x01010101u) {
    std::memset(p, b, n * sizeof(std::uint32_t));
    return;
  }
#if defined(__SSE2__)
  const __m128i v = _mm_set1_epi32(static_cast<int>(pixel));
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), v);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i + 4), v);
  }
  for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), v);
  for (; i < n; ++i) p[i] = pixel;
#else
  std::fill_n(p, n, pixel);
#endif
}

// [lo, hi) cut to [min, max); false when nothing is left.
bool cut(long long& lo, long long& hi, long long min, long long max) {
  lo = std::max(lo, min);
  hi = std::min(hi, max);
  return lo < hi;
}

}  // namespace

Canvas::Canvas(QImage* image, int dpi, unsigned textColor, int scale)
    : image_(image),
      dpi_(dpi > 0 ? dpi : 96),
      scale_(std::clamp(scale, 1, kScaleBound)),
      textColor_(textColor & 0xFFFFFFu) {}

void Canvas::setPenColor(unsigned rgb) { penColor_ = rgb & 0xFFFFFFu; }

void Canvas::setPenWidth(int width) { penWidth_ = width; }

void Canvas::setBrushColor(unsigned rgb) {
  brushColor_ = rgb & 0xFFFFFFu;
  brushClear_ = false;
}

void Canvas::setBrushClear() { brushClear_ = true; }

void Canvas::setFont(const QString& family, int pointSize) {
  const int px = std::max(1, static_cast<int>(std::lround(pointSize * static_cast<double>(dpi_) / 72.0)));
  if (font_.family() == family && font_.pixelSize() == px && !fontKey_.isEmpty()) return;
  QFont f(family);
  f.setPixelSize(px);
  // Grey-level antialiasing and full hinting whatever the desktop's font
  // settings say, so the letters look the same on every machine.
  f.setStyleStrategy(static_cast<QFont::StyleStrategy>(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
  f.setHintingPreference(QFont::PreferFullHinting);
  font_ = f;
  fontChosen();
}

void Canvas::fontChosen() {
  deviceFont_ = font_;
  if (scale_ > 1 && font_.pixelSize() > 0) deviceFont_.setPixelSize(font_.pixelSize() * scale_);
  if (scale_ > 1 && font_.pixelSize() <= 0) deviceFont_.setPointSizeF(font_.pointSizeF() * scale_);
  fontKey_ = deviceFont_.key();
}

void Canvas::setClip(const QRect& clip) { clip_ = clip.normalized(); }

bool Canvas::ready() {
  if (image_ == nullptr || image_->isNull()) return false;
  if (image_->format() != QImage::Format_RGB32) *image_ = image_->convertToFormat(QImage::Format_RGB32);
  return true;
}

QRect Canvas::area() const {
  const QRect all = image_->rect();
  if (clip_.isEmpty()) return all;
  const long long k = scale_;
  // Clamped before scaling: a clip far outside the image keeps its sign.
  const auto dev = [k](int v) { return static_cast<int>(std::clamp<long long>(v * k, -kFar, kFar)); };
  return all & QRect(QPoint(dev(clip_.left()), dev(clip_.top())),
                     QPoint(dev(clip_.right() + 1) - 1, dev(clip_.bottom() + 1) - 1));
}

void Canvas::fill(long long x1, long long y1, long long x2, long long y2, std::uint32_t pixel) {
  const long long k = scale_;
  fillDevice(x1 * k, y1 * k, x2 * k, y2 * k, pixel);
}

void Canvas::fillDevice(long long x1, long long y1, long long x2, long long y2, std::uint32_t pixel) {
  const QRect a = area();
  if (!cut(x1, x2, a.left(), a.right() + 1LL) || !cut(y1, y2, a.top(), a.bottom() + 1LL)) return;
  const auto stride = static_cast<std::size_t>(image_->bytesPerLine());
  uchar* bits = image_->bits();
  const auto w = static_cast<std::size_t>(x2 - x1);
  if (w * sizeof(std::uint32_t) == stride) {  // whole rows: one run
    fillRow(reinterpret_cast<std::uint32_t*>(bits + static_cast<std::size_t>(y1) * stride),
            w * static_cast<std::size_t>(y2 - y1), pixel);
    return;
  }
  for (long long y = y1; y < y2; ++y)
    fillRow(reinterpret_cast<std::uint32_t*>(bits + static_cast<std::size_t>(y) * stride) + x1, w, pixel);
}

void Canvas::frame(long long x1, long long y1, long long x2, long long y2, std::uint32_t pixel) {
  if (x2 <= x1 || y2 <= y1) return;
  fill(x1, y1, x2, y1 + 1, pixel);
  if (y2 - 1 > y1) fill(x1, y2 - 1, x2, y2, pixel);
  fill(x1, y1 + 1, x1 + 1, y2 - 1, pixel);
  if (x2 - 1 > x1) fill(x2 - 1, y1 + 1, x2, y2 - 1, pixel);
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
  if (!ready()) return;
  long long l = x1, t = y1, r = x2, b = y2;
  if (r < l) std::swap(l, r);
  if (b < t) std::swap(t, b);
  if (l == r || t == b) return;
  if (!brushClear_) fill(l + 1, t + 1, r - 1, b - 1, pixelOf(brushColor_));
  // A pen of width w is laid as w one-pixel outlines: the path's own, then
  // alternately one further out and one further in, so a 2-pixel pen covers
  // x1 - 1, x1, x2 - 1 and x2 (and likewise the rows). Width 0 or less draws
  // one pixel, like width 1.
  const int w = std::clamp(penWidth_, 1, 4096);
  const std::uint32_t pen = pixelOf(penColor_);
  for (long long k = -(w - 1) / 2; k <= w / 2; ++k) frame(l - k, t - k, r + k, b + k, pen);
}

void Canvas::paintRoundRect(QImage& target, const QRect& clip, int x1, int y1, int x2, int y2, int ew, int eh,
                            int scale) const {
  QPainter p(&target);
  if (clip != target.rect()) p.setClipRect(clip);
  p.scale(scale, scale);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(colorOf(penColor_), std::max(1, penWidth_)));
  if (brushClear_)
    p.setBrush(Qt::NoBrush);
  else
    p.setBrush(colorOf(brushColor_));
  // Through the pixel centres: the aliased edges then lie on x1, x2 - 1, y1
  // and y2 - 1 like those of rectangle().
  const double w = static_cast<double>(x2) - x1 - 1.0, h = static_cast<double>(y2) - y1 - 1.0;
  p.drawRoundedRect(QRectF(x1 + 0.5, y1 + 0.5, w, h), ew / 2.0, eh / 2.0, Qt::AbsoluteSize);
}

Canvas::ShapeEntry Canvas::rasterise(int w, int h, int ew, int eh) const {
  // Drawn on two backgrounds: a pixel the shape covers comes out the same on
  // both, one it leaves alone keeps the two different backgrounds.
  const int m = std::clamp(penWidth_, 1, 64) + 2;
  QImage a(w + 2 * m, h + 2 * m, QImage::Format_RGB32), b(a.size(), QImage::Format_RGB32);
  a.fill(0xFFFFFFFFu);
  b.fill(0xFF000000u);
  paintRoundRect(a, a.rect(), m, m, m + w, m + h, ew, eh);
  paintRoundRect(b, b.rect(), m, m, m + w, m + h, ew, eh);
  ShapeEntry e{w, h, ew, eh, penColor_, brushColor_, penWidth_, brushClear_, {}};
  for (int y = 0; y < a.height(); ++y) {
    const auto* ra = reinterpret_cast<const std::uint32_t*>(a.constScanLine(y));
    const auto* rb = reinterpret_cast<const std::uint32_t*>(b.constScanLine(y));
    for (int x = 0; x < a.width();) {
      if (ra[x] != rb[x]) {
        ++x;
        continue;
      }
      int end = x + 1;
      while (end < a.width() && ra[end] == rb[end] && ra[end] == ra[x]) ++end;
      e.runs.push_back({y - m, x - m, end - x, ra[x]});
      x = end;
    }
  }
  return e;
}

const Canvas::ShapeEntry& Canvas::shapeFor(int w, int h, int ew, int eh) {
  for (const ShapeEntry& e : shapes_)
    if (e.w == w && e.h == h && e.ew == ew && e.eh == eh && e.pen == penColor_ && e.penWidth == penWidth_ &&
        e.clear == brushClear_ && (brushClear_ || e.brush == brushColor_))
      return e;
  if (shapes_.size() >= kMaxShapes) shapes_.clear();
  shapes_.push_back(rasterise(w, h, ew, eh));
  return shapes_.back();
}

void Canvas::replay(const ShapeEntry& e, int x1, int y1) {
  for (const ShapeRun& r : e.runs) {
    const long long x = static_cast<long long>(x1) + r.dx, y = static_cast<long long>(y1) + r.dy;
    fill(x, y, x + r.len, y + 1, r.pixel);
  }
}

void Canvas::roundRect(int x1, int y1, int x2, int y2, int ew, int eh) {
  if (!ready()) return;
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  const long long w = static_cast<long long>(x2) - x1, h = static_cast<long long>(y2) - y1;
  const QRect a = area();
  if (w == 0 || h == 0 || a.isEmpty()) return;
  if (w > kMaxCachedShape || h > kMaxCachedShape) {
    // No board has such a shape: QPainter draws it, scaled as it can.
    paintRoundRect(*image_, a, x1, y1, x2, y2, ew, eh, scale_);
    return;
  }
  if (!cacheOn_) {
    // At scale 1 straight onto the image; at another the scale-1 shape is
    // still what is blown up.
    if (scale_ == 1)
      paintRoundRect(*image_, a, x1, y1, x2, y2, ew, eh);
    else
      replay(rasterise(static_cast<int>(w), static_cast<int>(h), ew, eh), x1, y1);
    return;
  }
  replay(shapeFor(static_cast<int>(w), static_cast<int>(h), ew, eh), x1, y1);
}

void Canvas::paintText(QImage& target, const QRect& clip, int x, int y, const QString& text) const {
  QPainter p(&target);
  if (clip != target.rect()) p.setClipRect(clip);
  p.setFont(deviceFont_);
  p.setPen(colorOf(textColor_));
  p.drawText(QPoint(x, y + p.fontMetrics().ascent()), text);
}

// Where drawing `text` at (0, 0) may change pixels: the ink's bounding box with
// a margin, widened to whatever QPainter was seen to touch on two backgrounds.
QRect Canvas::textBox(const QString& text) {
  for (const TextEntry& e : texts_)
    if (e.fontKey == fontKey_ && e.text == text) return e.box;
  const QFontMetrics fm(deviceFont_);
  QRect box = fm.boundingRect(text).translated(0, fm.ascent()).adjusted(-2, -2, 2, 2);
  const int m = std::max(8, fm.height());
  const QRect probe = box.adjusted(-m, -m, m, m);
  for (const unsigned bg : {0xFFFFFFu, 0x808080u}) {
    QImage img(probe.size(), QImage::Format_RGB32);
    img.fill(pixelOf(bg));
    paintText(img, img.rect(), -probe.x(), -probe.y(), text);
    for (int y = 0; y < img.height(); ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(img.constScanLine(y));
      for (int x = 0; x < img.width(); ++x)
        if (row[x] != pixelOf(bg)) box |= QRect(probe.x() + x - 1, probe.y() + y - 1, 3, 3);
    }
  }
  // Kept with a rendering on white, so the box is found again next time.
  if (texts_.size() >= kMaxTexts) texts_.clear();
  QImage img(box.size(), QImage::Format_RGB32);
  img.fill(pixelOf(0xFFFFFFu));
  paintText(img, img.rect(), -box.x(), -box.y(), text);
  texts_.push_back({fontKey_, text, pixelOf(0xFFFFFFu), box, std::move(img)});
  return box;
}

const Canvas::TextEntry& Canvas::textFor(const QString& text, std::uint32_t bg) {
  const QRect box = textBox(text);
  for (const TextEntry& e : texts_)
    if (e.bg == bg && e.fontKey == fontKey_ && e.text == text) return e;
  if (texts_.size() >= kMaxTexts) texts_.clear();
  QImage img(box.size(), QImage::Format_RGB32);
  img.fill(bg);
  paintText(img, img.rect(), -box.x(), -box.y(), text);
  texts_.push_back({fontKey_, text, bg, box, std::move(img)});
  return texts_.back();
}

void Canvas::textOut(int x, int y, const QString& text) {
  if (!ready() || text.isEmpty() || std::llabs(x) > kFar || std::llabs(y) > kFar) return;
  const QRect a = area();
  if (a.isEmpty()) return;
  // A generous bound of the text's cell: text wholly outside the clip is
  // skipped without measuring it.
  const long long px = std::max(1, font_.pixelSize());
  const long long k = scale_;
  const QRect bound(static_cast<int>(std::max<long long>(x - 2 * px, -kFar) * k),
                    static_cast<int>(std::max<long long>(y - 2 * px, -kFar) * k),
                    static_cast<int>(std::min<long long>((text.size() + 4) * 3 * px, kFar) * k),
                    static_cast<int>(std::min<long long>(6 * px, kFar) * k));
  if (!bound.intersects(a)) return;
  if (fontKey_.isEmpty()) fontChosen();
  if (!brushClear_) {  // an opaque background box over the character cell
    const QFontMetrics fm(font_);
    fill(x, y, static_cast<long long>(x) + fm.horizontalAdvance(text), static_cast<long long>(y) + fm.height(),
         pixelOf(brushColor_));
  }
  // From here on in device pixels.
  x *= scale_;
  y *= scale_;
  if (!cacheOn_) {
    paintText(*image_, a, x, y, text);
    return;
  }
  // A cached rendering is exact where the background it was rendered on is
  // what lies under the text; anything else goes to QPainter.
  const QRect box = textBox(text);
  const QRect dst = box.translated(x, y) & a;
  if (dst.isEmpty()) return;
  const auto stride = static_cast<std::size_t>(image_->bytesPerLine());
  uchar* bits = image_->bits();
  const auto row = [&](int yy) {
    return reinterpret_cast<std::uint32_t*>(bits + static_cast<std::size_t>(yy) * stride);
  };
  const std::uint32_t bg = row(dst.top())[dst.left()];
  for (int yy = dst.top(); yy <= dst.bottom(); ++yy) {
    const std::uint32_t* r = row(yy);
    for (int xx = dst.left(); xx <= dst.right(); ++xx)
      if (r[xx] != bg) {
        paintText(*image_, a, x, y, text);
        return;
      }
  }
  const TextEntry& e = textFor(text, bg);
  const int sx = dst.left() - (x + e.box.x());
  const auto n = static_cast<std::size_t>(dst.width()) * sizeof(std::uint32_t);
  for (int yy = dst.top(); yy <= dst.bottom(); ++yy) {
    const auto* src = reinterpret_cast<const std::uint32_t*>(e.pixels.constScanLine(yy - (y + e.box.y())));
    std::memcpy(row(yy) + dst.left(), src + sx, n);
  }
}

void Canvas::copyFrom(const QImage& source, const QRect& from, long long toX, long long toY) {
  if (!ready() || source.isNull()) return;
  QImage converted;
  const QImage* src = &source;
  if (source.format() != QImage::Format_RGB32) {
    converted = source.convertToFormat(QImage::Format_RGB32);
    src = &converted;
  }
  // Source columns/rows [sx1, sx2) x [sy1, sy2) land at dx = sx + ox, dy = sy + oy.
  long long sx1 = from.left(), sx2 = from.left() + static_cast<long long>(from.width());
  long long sy1 = from.top(), sy2 = from.top() + static_cast<long long>(from.height());
  if (!cut(sx1, sx2, 0, src->width()) || !cut(sy1, sy2, 0, src->height())) return;
  const long long ox = toX - from.left(), oy = toY - from.top();
  const QRect a = area();
  if (!cut(sx1, sx2, a.left() - ox, a.right() + 1LL - ox) || !cut(sy1, sy2, a.top() - oy, a.bottom() + 1LL - oy))
    return;
  // The destination first: if it shares its pixels with the source, writing
  // detaches it and leaves the source as it was.
  uchar* dbits = image_->bits();
  const uchar* sbits = src->constBits();
  const auto dstride = static_cast<std::size_t>(image_->bytesPerLine());
  const auto sstride = static_cast<std::size_t>(src->bytesPerLine());
  const auto n = static_cast<std::size_t>(sx2 - sx1) * sizeof(std::uint32_t);
  const auto copyRow = [&](long long sy) {
    std::memmove(dbits + static_cast<std::size_t>(sy + oy) * dstride + static_cast<std::size_t>(sx1 + ox) * 4,
                 sbits + static_cast<std::size_t>(sy) * sstride + static_cast<std::size_t>(sx1) * 4, n);
  };
  if (sbits == dbits && oy > 0)  // copying within one image downwards: bottom row first
    for (long long sy = sy2 - 1; sy >= sy1; --sy) copyRow(sy);
  else
    for (long long sy = sy1; sy < sy2; ++sy) copyRow(sy);
}

void Canvas::draw(int x, int y, const QImage& src) {
  copyFrom(src, src.rect(), static_cast<long long>(x) * scale_, static_cast<long long>(y) * scale_);
}

void Canvas::copyRect(const QImage& src, const QRect& area) {
  const int k = scale_;
  const QRect r = area.normalized() & QRect(0, 0, (src.width() + k - 1) / k, (src.height() + k - 1) / k);
  if (r.isEmpty()) return;
  copyFrom(src, QRect(r.x() * k, r.y() * k, r.width() * k, r.height() * k), r.x() * k, r.y() * k);
}

// Nearest neighbour in logical pixels: destination pixel i of n takes source
// pixel (2i + 1) * m / (2n) of m, the one under its centre; at a scale k each
// is a k x k square of the source, copied as it is. An empty or inverted
// rectangle draws nothing.
void Canvas::stretchDraw(int x1, int y1, int x2, int y2, const QImage& source) {
  if (!ready() || source.isNull() || x2 <= x1 || y2 <= y1) return;
  QImage converted;
  const QImage* src = &source;
  if (source.format() != QImage::Format_RGB32) {
    converted = source.convertToFormat(QImage::Format_RGB32);
    src = &converted;
  }
  const long long k = scale_;
  const long long dw = static_cast<long long>(x2) - x1, dh = static_cast<long long>(y2) - y1;
  const long long sw = src->width() / k, sh = src->height() / k;
  if (sw == 0 || sh == 0) return;
  // The destination in device pixels, [l, r) x [t, b), from (ox, oy).
  const long long ox = x1 * k, oy = y1 * k;
  long long l = ox, r = x2 * k, t = oy, b = y2 * k;
  const QRect a = area();
  if (!cut(l, r, a.left(), a.right() + 1LL) || !cut(t, b, a.top(), a.bottom() + 1LL)) return;
  // Separate copies when the source is this very image.
  if (src->constBits() == image_->constBits()) {
    converted = src->copy();
    src = &converted;
  }
  // The source's device column or row for a destination's, relative to its corner.
  const auto from = [k](long long d, long long m, long long n) {
    return ((2 * (d / k) + 1) * m) / (2 * n) * k + d % k;
  };
  uchar* dbits = image_->bits();
  const auto dstride = static_cast<std::size_t>(image_->bytesPerLine());
  for (long long y = t; y < b; ++y) {
    const long long sy = from(y - oy, sh, dh);
    const auto* srow = reinterpret_cast<const std::uint32_t*>(src->constScanLine(static_cast<int>(sy)));
    auto* drow = reinterpret_cast<std::uint32_t*>(dbits + static_cast<std::size_t>(y) * dstride);
    if (dw == sw) {
      std::memcpy(drow + l, srow + (l - ox), static_cast<std::size_t>(r - l) * sizeof(std::uint32_t));
      continue;
    }
    for (long long x = l; x < r; ++x) drow[x] = srow[from(x - ox, sw, dw)];
  }
}

}  // namespace hanoi
