#pragma once
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

namespace hanoi {

// A drawing surface over a QImage that follows the classic desktop canvas
// rules the board was designed for:
//  - rectangle(x1, y1, x2, y2): x2 and y2 are exclusive; the brush fills the
//    inside, the pen draws the edge (a 1-pixel outline lies on x1, x2 - 1, y1
//    and y2 - 1); no antialiasing;
//  - pen, brush and font persist from one drawing to the next;
//  - setting a brush colour makes a transparent brush solid again;
//  - text is placed by the top-left corner of its character cell and leaves the
//    background alone while the brush is transparent.
// A new canvas draws with a solid black 1-pixel pen, a solid white brush and
// black text. Colours are 0xRRGGBB.
class Canvas {
 public:
  explicit Canvas(QImage* image, int dpi = 96);

  void setPenColor(unsigned rgb);
  void setPenWidth(int width);
  void setBrushColor(unsigned rgb);
  void setBrushClear();
  // Font by family and size in points; the pixel height follows the canvas's dpi.
  void setFont(const QString& family, int pointSize);

  unsigned penColor() const { return penColor_; }
  int penWidth() const { return penWidth_; }
  unsigned brushColor() const { return brushColor_; }
  bool brushClear() const { return brushClear_; }
  const QFont& font() const { return font_; }

  void rectangle(int x1, int y1, int x2, int y2);
  // Rounded rectangle; ew and eh are the width and height of the corner ellipse.
  void roundRect(int x1, int y1, int x2, int y2, int ew, int eh);
  void textOut(int x, int y, const QString& text);
  // Copy a bitmap with its top-left corner at (x, y).
  void draw(int x, int y, const QImage& src);
  // Copy the part `area` of src to the same place here.
  void copyRect(const QImage& src, const QRect& area);
  // Copy a bitmap stretched into the rectangle (x1, y1)-(x2, y2), exclusive ends.
  void stretchDraw(int x1, int y1, int x2, int y2, const QImage& src);

  // Only pixels inside clip are changed by later drawings (for frame updates
  // whose result must equal a full redraw). An empty rect means the whole image.
  void setClip(const QRect& clip);

  QImage* image() { return image_; }
  int dpi() const { return dpi_; }

 private:
  QImage* image_;
  int dpi_;
  unsigned penColor_ = 0x000000;
  int penWidth_ = 1;
  unsigned brushColor_ = 0xFFFFFF;
  bool brushClear_ = false;
  QFont font_;
  QRect clip_;
};

}  // namespace hanoi
