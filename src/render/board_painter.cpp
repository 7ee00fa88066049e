#include "render/board_painter.h"

#include <algorithm>
#include <climits>

#include "core/constants.h"
#include "core/peg_layout.h"

namespace hanoi {

namespace {

constexpr int kSelectionPenWidth = 2;

// Board arithmetic is done in 64 bits and handed to the canvas saturated, so
// absurd state values cannot overflow; the canvas clips whatever it gets.
int sat(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// Slot indices of a peg's row that may be read: counts are cut to the row.
int slotsOf(const std::array<std::int32_t, kPegSlots>& row) { return std::clamp(row[0], 0, kPegSlots - 1); }

long long halfWidth(const PegLayout& lay, int disk, int diskWidthStep) {
  return lay.w0 - static_cast<long long>(disk) * diskWidthStep;
}

QImage whiteBitmap(int w, int h) {
  QImage img(std::max(w, 0), std::max(h, 0), QImage::Format_RGB32);
  img.fill(0xFFFFFFFFu);
  return img;
}

// The eraser strip: white with the peg's shaft W0 - 4 .. W0 + 4 from its left
// edge; the shaft's top and bottom edges fall outside, so every row is alike.
QImage makeEraserStrip(const PegLayout& lay) {
  QImage img = whiteBitmap(lay.eraserWidth, kEraserHeight);
  Canvas c(&img);
  c.setBrushColor(kPegColor);
  c.rectangle(lay.w0 - kPegHalfLeft, -1, lay.w0 + kPegHalfLeft + 1, kEraserHeight + 2);
  return img;
}

const QString& letterOf(int peg) {
  static const QString letters[] = {QString(QChar(pegLetter(1))), QString(QChar(pegLetter(2))),
                                    QString(QChar(pegLetter(3))), QString(QChar(pegLetter(4)))};
  return letters[std::clamp(peg, 1, kPegRows) - 1];
}

// The pixels of the rectangle (l, t)-(r, b) drawn with a pen of width
// penWidth, within the image; a null rect when there are none.
QRect boxOf(long long l, long long t, long long r, long long b, int penWidth, const QRect& image) {
  if (r < l) std::swap(l, r);
  if (b < t) std::swap(t, b);
  if (l == r || t == b) return {};
  const long long grow = std::clamp(penWidth, 1, 4096) / 2;
  l = std::max<long long>(l - grow, image.left());
  t = std::max<long long>(t - grow, image.top());
  r = std::min<long long>(r + grow, image.right() + 1LL);
  b = std::min<long long>(b + grow, image.bottom() + 1LL);
  if (l >= r || t >= b) return {};
  return QRect(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r - l), static_cast<int>(b - t));
}

}  // namespace

unsigned DiskColor(int disk, int colorStep) {
  // Low 8 bits of the product: its value mod 256 for the non-negative
  // products of real disks.
  const auto p = static_cast<unsigned>(static_cast<unsigned long long>(static_cast<long long>(disk) * colorStep) & 0xFFu);
  return ((255u - p) << 16) | ((255u - p) << 8) | p;
}

// Everything a frame's picture depends on besides x and h.
struct BoardPainter::FrameKey {
  bool fourPegs = false;
  int width = 0, height = 0;
  std::int32_t diskHeight = 0, diskWidthStep = 0, colorStep = 0, diskCount = 0;
  std::array<std::array<std::int32_t, kPegSlots>, kPegRows> table{};
  bool selected = false;
  std::int32_t sourcePeg = 0;
  int peg = 0, slot = 0;
  // The pen a frame starts with draws its clear, base, pegs and disks.
  unsigned pen = 0;
  int penWidth = 0;
  // BackBuffer's canvas as the frame left it; any drawing or setting since
  // (the font included) moves the revision on.
  std::uint64_t revision = 0;
  // Where the displaced disk was drawn.
  QRect moving;

  bool sameScene(const FrameKey& o) const {
    return fourPegs == o.fourPegs && width == o.width && height == o.height && diskHeight == o.diskHeight &&
           diskWidthStep == o.diskWidthStep && colorStep == o.colorStep && diskCount == o.diskCount &&
           table == o.table && selected == o.selected && sourcePeg == o.sourcePeg && peg == o.peg &&
           slot == o.slot && pen == o.pen && penWidth == o.penWidth;
  }
};

BoardPainter::BoardPainter(int width, int height, int dpi)
    : back_(whiteBitmap(width, height)),
      strip3_(makeEraserStrip(kThreePegs)),
      strip4_(makeEraserStrip(kFourPegs)),
      canvas_(&back_, dpi) {}

BoardPainter::~BoardPainter() = default;

void BoardPainter::PB1Paint(PuzzleState& s, bool fourPegs) {
  last_.reset();
  s.DiskHeight = diskHeightFor(s.DiskCount, height());
  canvas_.setClip(QRect());
  canvas_.setFont(QString::fromLatin1(kBoardFont), kLetterPointSize);
  drawBoard(s, fourPegs, false, 0, 0, 0, 0);
}

BoardPainter::FrameKey BoardPainter::keyFor(const PuzzleState& s, bool fourPegs, int peg, int slot, int x,
                                            int h) const {
  FrameKey k;
  k.fourPegs = fourPegs;
  k.width = width();
  k.height = height();
  k.diskHeight = s.DiskHeight;
  k.diskWidthStep = s.DiskWidthStep;
  k.colorStep = s.ColorStep;
  k.diskCount = s.DiskCount;
  k.table = s.PegTable;
  k.selected = s.PegSelected;
  k.sourcePeg = s.SourcePeg;
  k.peg = peg;
  k.slot = slot;
  k.pen = canvas_.penColor();
  k.penWidth = canvas_.penWidth();
  const PegLayout& lay = layoutFor(fourPegs);
  if (lay.inPlay(peg) && slot >= 1 && slot <= slotsOf(s.peg(peg))) {
    const long long half = halfWidth(lay, s.peg(peg)[static_cast<unsigned>(slot)], s.DiskWidthStep);
    const long long top = static_cast<long long>(height()) - kBaseOffset - h;
    k.moving = boxOf(static_cast<long long>(x) - half, top, static_cast<long long>(x) + half + 1,
                     top + s.DiskHeight - 1, k.penWidth, back_.rect());
  }
  return k;
}

QRect BoardPainter::DrawFrame(const PuzzleState& s, bool fourPegs, int peg, int slot, int x, int h) {
  FrameKey key = keyFor(s, fourPegs, peg, slot, x, h);
  QRect changed = back_.rect();
  if (last_ && last_->revision == canvas_.revision() && last_->sameScene(key)) {
    // Only the displaced disk moved: what a full redraw would change lies
    // where it was and where it is now.
    changed = (last_->moving | key.moving) & back_.rect();
    if (!changed.isEmpty()) {
      canvas_.setClip(changed);
      drawBoard(s, fourPegs, true, peg, slot, x, h);
    }
  } else {
    canvas_.setClip(QRect());
    drawBoard(s, fourPegs, true, peg, slot, x, h);
  }
  canvas_.setClip(QRect());
  key.revision = canvas_.revision();
  if (!last_) last_ = std::make_unique<FrameKey>();
  *last_ = std::move(key);
  return changed;
}

void BoardPainter::drawBoard(const PuzzleState& s, bool fourPegs, bool frame, int movingPeg, int movingSlot,
                             int x, int h) {
  const PegLayout& lay = layoutFor(fourPegs);
  const int W = width(), H = height();
  const long long q = lay.spacing(W);
  const long long base = static_cast<long long>(H) - kBaseOffset;
  const long long n = std::clamp(s.DiskCount, 0, kPegSlots - 1);
  const long long dh = s.DiskHeight;
  Canvas& c = canvas_;

  // Field: a frame clears everything (its pen's outline falls outside the
  // bitmap) with whatever pen the last drawing left; a full repaint clears
  // down to H - 69 in white and then takes the black pen.
  c.setBrushColor(kFieldColor);
  if (frame) {
    c.rectangle(-1, -1, W + 1, H + 1);
  } else {
    c.setPenColor(kFieldColor);
    c.rectangle(-1, -1, W + 1, H - kClearBottom);
    c.setPenColor(kOutlineColor);
  }

  const int inset = lay.inset(W);
  c.setBrushColor(kBaseColor);
  c.roundRect(inset, sat(base), W - inset, sat(base + kBaseHeight), kBaseCorner, kBaseCorner);

  c.setBrushColor(kPegColor);
  for (int i = 1; i <= lay.pegs; ++i)
    c.rectangle(sat(i * q - kPegHalfLeft), sat(base - n * dh - kPegOverhang), sat(i * q + kPegHalfLeft + 1),
                sat(base + 1));

  c.setBrushClear();
  for (int i = 1; i <= lay.pegs; ++i) c.textOut(sat(i * q - kLetterDx), H - kLetterDy, letterOf(i));

  for (int i = 1; i <= lay.pegs; ++i) {
    const auto& row = s.peg(i);
    const int count = slotsOf(row);
    for (int k = 1; k <= count; ++k) {
      const int d = row[static_cast<unsigned>(k)];
      c.setBrushColor(DiskColor(d, s.ColorStep));
      const long long half = halfWidth(lay, d, s.DiskWidthStep);
      long long cx = i * q, top = base - k * dh;
      if (frame && i == movingPeg && k == movingSlot) {
        cx = x;
        top = base - h;
      }
      c.rectangle(sat(cx - half), sat(top), sat(cx + half + 1), sat(top + dh - 1));
    }
  }

  // The chosen peg's top disk (slot 0 of an empty peg, whose count 0 reads as
  // disk 0); a peg not in play in this layout gets no outline.
  if (s.PegSelected && lay.inPlay(s.SourcePeg)) {
    const auto& row = s.peg(s.SourcePeg);
    const int k = slotsOf(row);
    const long long half = halfWidth(lay, row[static_cast<unsigned>(k)], s.DiskWidthStep);
    const long long cx = s.SourcePeg * q, top = base - k * dh;
    c.setBrushClear();
    c.setPenColor(kOutlineColor);
    c.setPenWidth(kSelectionPenWidth);
    c.rectangle(sat(cx - half - 1), sat(top - 1), sat(cx + half + 3), sat(top + dh));
    c.setPenWidth(1);
  }
}

void BoardPainter::presentTo(Canvas& screen, const QRect& area) const {
  if (area.isEmpty())
    screen.draw(0, 0, back_);
  else
    screen.copyRect(back_, area);
}

void eraseSlot(Canvas& screen, const QImage& strip, bool fourPegs, int boardWidth, int baseLine, int diskHeight,
               int peg, int slot) {
  const PegLayout& lay = layoutFor(fourPegs);
  const long long left = static_cast<long long>(peg) * lay.spacing(boardWidth) - lay.w0;
  const long long top = baseLine - static_cast<long long>(slot) * diskHeight - 1;
  screen.stretchDraw(sat(left), sat(top), sat(left + 2 * lay.w0 + 2), sat(top + diskHeight + 1), strip);
}

void drawDiskInSlot(Canvas& screen, bool fourPegs, int boardWidth, int baseLine, int diskHeight, int diskWidthStep,
                    int colorStep, int peg, int slot, int disk) {
  const PegLayout& lay = layoutFor(fourPegs);
  const long long cx = static_cast<long long>(peg) * lay.spacing(boardWidth);
  const long long half = halfWidth(lay, disk, diskWidthStep);
  const long long y = baseLine - static_cast<long long>(slot) * diskHeight;
  screen.setBrushColor(DiskColor(disk, colorStep));
  screen.rectangle(sat(cx - half), sat(y), sat(cx + half + 1), sat(y + diskHeight - 1));
}

}  // namespace hanoi
