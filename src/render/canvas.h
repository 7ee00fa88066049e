// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <vector>

namespace hanoi {

// A drawing surface over a QImage that follows the classic desktop canvas
// rules the board was designed for:
//  - rectangle(x1, y1, x2, y2): x2 and y2 are exclusive; the brush fills the
//    inside, the pen draws the edge (a 1-pixel outline lies on x1, x2 - 1, y1
//    and y2 - 1); no antialiasing; a 2-pixel pen (the selection outline) lies
//    on that outline and one pixel outside it: columns x1 - 1, x1, x2 - 1, x2
//    and rows y1 - 1, y1, y2 - 1, y2;
//  - pen, brush and font persist from one drawing to the next;
//  - setting a brush colour makes a transparent brush solid again;
//  - text is placed by the top-left corner of its character cell and leaves the
//    background alone while the brush is transparent.
// A new canvas draws with a solid black 1-pixel pen, a solid white brush and
// text in the window-text colour it is given (black in the standard colour
// scheme). Colours are 0xRRGGBB.
//
// Nothing is ever written outside the image, whatever the coordinates. The
// image should be Format_RGB32 (other formats are converted on first drawing).
//
// Coordinates are logical pixels. At a scale k above 1 the image holds k x k
// device pixels for each of them, and every drawing is the scale-1 drawing
// with each pixel a k x k square, but for text, which is drawn at the
// device's resolution (its size in points follows dpi, the logical
// resolution). Bitmaps drawn onto a canvas are at its scale too.
class Canvas {
 public:
  explicit Canvas(QImage* image, int dpi = 96, unsigned textColor = 0x000000, int scale = 1);

  void setPenColor(unsigned rgb);
  void setPenWidth(int width);
  void setBrushColor(unsigned rgb);
  void setBrushClear();
  // Font by family and size in points; the pixel height follows the canvas's dpi.
  void setFont(const QString& family, int pointSize);

  // penColor, brushColor and brushClear: for tests only.
  unsigned penColor() const { return penColor_; }
  int penWidth() const { return penWidth_; }
  unsigned brushColor() const { return brushColor_; }
  bool brushClear() const { return brushClear_; }
  const QFont& font() const { return font_; }

  void rectangle(int x1, int y1, int x2, int y2);
  // Rounded rectangle; ew and eh are the width and height of the corner ellipse.
  void roundRect(int x1, int y1, int x2, int y2, int ew, int eh);
  void textOut(int x, int y, const QString& text);
  // Copy a bitmap (at the canvas's scale) with its top-left corner at (x, y).
  void draw(int x, int y, const QImage& src);
  // For tests: copy the part `area` of src to the same place here.
  void copyRect(const QImage& src, const QRect& area);
  // Copy a bitmap stretched into the rectangle (x1, y1)-(x2, y2), exclusive ends.
  void stretchDraw(int x1, int y1, int x2, int y2, const QImage& src);

  // Only pixels inside clip are changed by later drawings (for frame updates
  // whose result must equal a full redraw). An empty rect means the whole image.
  void setClip(const QRect& clip);
  const QRect& clip() const { return clip_; }

  // Rounded rectangles and text are rasterised by QPainter once per shape and
  // replayed from a cache; the result is the same pixel for pixel. Turning the
  // cache off draws every time through QPainter (for tests, to check exactly that).
  void setCacheEnabled(bool on) { cacheOn_ = on; }

  QImage* image() { return image_; }
  int dpi() const { return dpi_; }
  int scale() const { return scale_; }
  unsigned textColor() const { return textColor_; }

 private:
  // A rasterised rounded rectangle as runs of equal pixels, relative to its
  // top-left corner.
  struct ShapeRun {
    int dy, dx, len;
    std::uint32_t pixel;
  };
  struct ShapeEntry {
    int w, h, ew, eh;
    unsigned pen, brush;
    int penWidth;
    bool clear;
    std::vector<ShapeRun> runs;
  };
  // A text rendered by QPainter onto a uniform background `bg`. `box` is where
  // QPainter may change pixels, relative to the text position.
  struct TextEntry {
    QString fontKey, text;
    std::uint32_t bg;
    QRect box;
    QImage pixels;
  };

  bool ready();
  // The device font for font_, and the key of the renderings made with it.
  void fontChosen();
  QRect area() const;  // image rectangle within the clip, in device pixels
  // In logical pixels, and in device pixels.
  void fill(long long x1, long long y1, long long x2, long long y2, std::uint32_t pixel);
  void fillDevice(long long x1, long long y1, long long x2, long long y2, std::uint32_t pixel);
  void frame(long long x1, long long y1, long long x2, long long y2, std::uint32_t pixel);
  void copyFrom(const QImage& src, const QRect& from, long long toX, long long toY);
  void paintRoundRect(QImage& target, const QRect& clip, int x1, int y1, int x2, int y2, int ew, int eh,
                      int scale = 1) const;
  void paintText(QImage& target, const QRect& clip, int x, int y, const QString& text) const;
  ShapeEntry rasterise(int w, int h, int ew, int eh) const;
  const ShapeEntry& shapeFor(int w, int h, int ew, int eh);
  void replay(const ShapeEntry& e, int x1, int y1);
  QRect textBox(const QString& text);
  const TextEntry& textFor(const QString& text, std::uint32_t bg);

  QImage* image_;
  int dpi_;
  int scale_;
  unsigned textColor_;
  unsigned penColor_ = 0x000000;
  int penWidth_ = 1;
  unsigned brushColor_ = 0xFFFFFF;
  bool brushClear_ = false;
  QFont font_;        // logical: the text's cell
  QFont deviceFont_;  // the same at the device's resolution, which draws it
  QString fontKey_;
  QRect clip_;
  bool cacheOn_ = true;
  std::vector<ShapeEntry> shapes_;
  std::vector<TextEntry> texts_;
};

}  // namespace hanoi
