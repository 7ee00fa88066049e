// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "ui/calls_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMoveEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "ui/call_line_delegate.h"
#include "ui/spoken_text.h"

namespace hanoi {

namespace {
constexpr double kDefaultZoom = 2.0;  // readable from the back of a classroom
constexpr double kZoomStep = 1.25;
constexpr double kMinZoom = 0.75;
constexpr double kMaxZoom = 8.0;
constexpr int kDefaultWidthChars = 46;  // the window's first width, in the font's average characters
constexpr int kListLeastLines = 2;      // of the list's text, below the head line and the next move
constexpr int kPlaceStep = 8;           // pixels between the places tried over the main window

// The width of the widest word of `text` (words break only at plain spaces:
// the digit groups of a number hold together).
int widestWord(const QLabel& label) {
  const QFontMetrics fm(label.font());
  int widest = 0;
  for (const QString& word : label.text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
    widest = std::max(widest, fm.horizontalAdvance(word));
  return widest;
}

qint64 area(const QRect& r) { return r.isValid() ? qint64(r.width()) * r.height() : 0; }

// How much of each of `keep` the window at `r` hides, most important first.
std::vector<qint64> hidden(const QRect& r, const QList<QRect>& keep) {
  std::vector<qint64> out;
  for (const QRect& k : keep) out.push_back(area(r.intersected(k)));
  return out;
}
}  // namespace

CallsWindow::CallsWindow(QWidget* mainWindow) : QWidget(mainWindow, Qt::Window), mainWindow_(mainWindow), zoom_(0) {
  setObjectName(QStringLiteral("callsWindow"));
  setWindowTitle(QStringLiteral("Ход решения"));
  // Shown beside the main window, which keeps the focus.
  setAttribute(Qt::WA_ShowWithoutActivating);
  head_ = new QLabel(this);
  head_->setObjectName(QStringLiteral("callsHead"));
  head_->setWordWrap(true);
  score_ = new QLabel(this);
  score_->setObjectName(QStringLiteral("callsScore"));
  score_->setWordWrap(true);
  next_ = new QLabel(this);
  next_->setObjectName(QStringLiteral("callsNext"));
  next_->setWordWrap(true);
  ended_ = new QLabel(this);
  ended_->setObjectName(QStringLiteral("callsEnded"));
  ended_->setWordWrap(true);
  lines_ = new QListWidget(this);
  lines_->setObjectName(QStringLiteral("callsLines"));
  lines_->setAccessibleName(QStringLiteral("Вызовы"));
  lines_->setItemDelegate(new CallLineDelegate(lines_));
  // Each line as tall as its wrapped text at the list's width, laid out
  // again when the width changes.
  lines_->setResizeMode(QListView::Adjust);
  lines_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  lines_->setSelectionMode(QAbstractItemView::SingleSelection);
  lines_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The head line and the next move first: the list takes what is left.
  lines_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
  // A click chooses at once; Enter (and a double click, as the style has it)
  // activates: a second choice of the same call changes nothing.
  connect(lines_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { emit callChosen(lines_->row(item)); });
  connect(lines_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { emit callChosen(lines_->row(item)); });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(head_);
  layout->addWidget(score_);
  layout->addWidget(next_);
  layout->addWidget(ended_);
  layout->addWidget(lines_, 1);
  // The window's least size is set by keepLinesWhole(), not by the layout:
  // the list may be shorter than its lines (it scrolls).
  layout->setSizeConstraint(QLayout::SetNoConstraint);

  setZoom(kDefaultZoom);
  const QFontMetrics fm(font());
  resize(fm.averageCharWidth() * kDefaultWidthChars, kReadableHeight);
}

void CallsWindow::setZoom(double zoom) {
  zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
  if (zoom == zoom_) return;
  zoom_ = zoom;
  // The desktop's font, not the main window's fixed pixels. The lines take
  // the list's, which follows this one.
  QFont f = QApplication::font();
  if (f.pointSizeF() > 0)
    f.setPointSizeF(f.pointSizeF() * zoom_);
  else
    f.setPixelSize(qRound(f.pixelSize() * zoom_));
  setFont(f);
  QFont bold = f;
  bold.setBold(true);
  head_->setFont(bold);
  keepLinesWhole();
}

void CallsWindow::showText(const CallsText& text) {
  head_->setText(QString::fromStdString(text.head));
  head_->setAccessibleName(spokenText(head_->text()));
  // A line with nothing to say takes no room.
  for (const auto& [label, line] : {std::pair{score_, &text.score}, {next_, &text.next}, {ended_, &text.ended}}) {
    label->setText(QString::fromStdString(*line));
    label->setAccessibleName(spokenText(label->text()));
    label->setVisible(!line->empty());
  }
  const int n = static_cast<int>(text.calls.size());
  while (lines_->count() > n) delete lines_->takeItem(lines_->count() - 1);
  while (lines_->count() < n) lines_->addItem(new QListWidgetItem);
  for (int i = 0; i < n; ++i) {
    QListWidgetItem* item = lines_->item(i);
    const QString t = QString::fromStdString(text.calls[static_cast<std::size_t>(i)].text);
    if (item->text() != t) {
      item->setText(t);
      item->setData(Qt::AccessibleTextRole, spokenText(t));
    }
  }
  // The innermost call, the one that makes the next move, is the chosen line.
  if (n > 0) {
    lines_->setCurrentRow(n - 1);
    lines_->scrollToItem(lines_->item(n - 1));
  }
  keepLinesWhole();
}

void CallsWindow::keepLinesWhole() {
  auto* box = layout();
  if (!box) return;
  const QMargins m = box->contentsMargins();
  const int spacing = box->spacing();
  const std::array lines{head_, score_, next_, ended_};
  int widest = 0;
  for (const QLabel* l : lines)
    if (!l->isHidden()) widest = std::max(widest, widestWord(*l));
  const int leastWidth = widest + m.left() + m.right();
  const int w = std::max(width(), leastWidth) - m.left() - m.right();
  int leastHeight = m.top() + m.bottom() + head_->heightForWidth(w);
  for (const QLabel* l : {score_, next_, ended_})
    if (!l->isHidden()) leastHeight += spacing + l->heightForWidth(w);
  leastHeight += spacing + 2 * lines_->frameWidth() + kListLeastLines * QFontMetrics(lines_->font()).lineSpacing();
  if (const QScreen* s = screen()) leastHeight = std::min(leastHeight, s->availableGeometry().height());
  if (minimumSize() != QSize(leastWidth, leastHeight)) setMinimumSize(leastWidth, leastHeight);
}

void CallsWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Narrower, the head line and the next move wrap onto more lines.
  keepLinesWhole();
}

void CallsWindow::setOpen(bool open) {
  if (!open) {
    hide();
    return;
  }
  if (isVisible()) return;
  const bool first = !placed_;
  if (first) {
    place();
    placed_ = true;
  }
  show();
  if (!first) return;
  // Where the frame is known once shown, placed again at once; otherwise
  // when the window manager has framed it.
  placeWhenFramed_ = frameGeometry() == geometry();
  if (!placeWhenFramed_) place();
}

void CallsWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // The first placement guessed the frame; the manager's own may be taller.
  if (placeWhenFramed_ && isVisible() && frameGeometry() != geometry()) {
    placeWhenFramed_ = false;
    place();
  }
}

void CallsWindow::place() {
  if (!mainWindow_) return;
  const QRect main = mainWindow_->frameGeometry();
  const QScreen* screen = mainWindow_->screen();
  const QRect avail = screen ? screen->availableGeometry() : QRect(main.topLeft(), QSize(1920, 1080));
  // The frame around the window's inside: its own once the window manager
  // has framed it, till then the main window's as a guess (moveEvent places
  // it again when the real one is known).
  const bool framed = frameGeometry() != geometry();
  const QRect outer = framed ? frameGeometry() : main;
  const QRect inner = framed ? geometry() : mainWindow_->geometry();
  const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                       outer.bottom() - inner.bottom());
  // As wide as its first width, as tall as the main window, where there is room.
  const QSize want(QFontMetrics(font()).averageCharWidth() * kDefaultWidthChars + frame.left() + frame.right(),
                   main.height());
  const QSize readable = QSize(kReadableWidth, kReadableHeight).grownBy(frame).boundedTo(avail.size());
  if (!placeBeside(main, avail, want.expandedTo(readable), readable, frame))
    placeOver(main, avail, want.expandedTo(readable), readable, frame);
}

bool CallsWindow::placeBeside(const QRect& main, const QRect& avail, QSize want, const QSize& readable,
                              const QMargins& frame) {
  // The free space right of, left of, below and above the main window, on the screen.
  const QRect spaces[] = {
      QRect(QPoint(main.right() + 1, avail.top()), QPoint(avail.right(), avail.bottom())),
      QRect(QPoint(avail.left(), avail.top()), QPoint(main.left() - 1, avail.bottom())),
      QRect(QPoint(avail.left(), main.bottom() + 1), QPoint(avail.right(), avail.bottom())),
      QRect(QPoint(avail.left(), avail.top()), QPoint(avail.right(), main.top() - 1)),
  };
  // The first that holds the whole window, else the roomiest that holds a readable one.
  const QRect* best = nullptr;
  for (const QRect& r : spaces) {
    if (!r.isValid() || r.width() < readable.width() || r.height() < readable.height()) continue;
    if (r.width() >= want.width() && r.height() >= want.height()) {
      best = &r;
      break;
    }
    if (!best || area(r) > area(*best)) best = &r;
  }
  if (!best) return false;
  const QSize fits = want.boundedTo(best->size());
  resize(fits.shrunkBy(frame));
  // Next to the main window, its top level with the main window's where the space allows.
  QPoint at = best->topLeft();
  if (best == &spaces[0] || best == &spaces[1]) {
    if (best == &spaces[1]) at.setX(best->right() + 1 - fits.width());
    at.setY(std::clamp(main.top(), best->top(), best->bottom() + 1 - fits.height()));
  } else {
    at.setX(std::clamp(main.left(), best->left(), best->right() + 1 - fits.width()));
    if (best == &spaces[3]) at.setY(best->bottom() + 1 - fits.height());
  }
  move(at);
  return true;
}

void CallsWindow::placeOver(const QRect& main, const QRect& avail, const QSize& want, const QSize& readable,
                            const QMargins& frame) {
  QList<QRect> keep = keepClear_ ? keepClear_() : QList<QRect>{};
  keep << main;  // last: what it covers of the rest of the main window
  // The readable size where it hides least, the most important first; of
  // equal places the rightmost, then the highest.
  QRect best;
  std::vector<qint64> bestHidden;
  const auto consider = [&](int x, int y) {
    const QRect r(QPoint(x, y), readable);
    std::vector<qint64> h = hidden(r, keep);
    if (best.isNull() || h < bestHidden) {
      best = r;
      bestHidden = std::move(h);
    }
  };
  const int lastX = avail.right() + 1 - readable.width(), lastY = avail.bottom() + 1 - readable.height();
  for (int x = lastX; x > avail.left() - kPlaceStep; x -= kPlaceStep)
    for (int y = avail.top(); y < lastY + kPlaceStep; y += kPlaceStep)
      consider(std::max(x, avail.left()), std::min(y, lastY));
  // Then larger, up to the size it has beside a main window, as long as it
  // hides no more of what matters (the rest of the main window aside).
  const auto noMoreHidden = [&](const QRect& r) {
    const std::vector<qint64> h = hidden(r, keep);
    return std::equal(h.begin(), h.end() - 1, bestHidden.begin());
  };
  for (bool grown = true; grown;) {
    grown = false;
    const QMargins steps[] = {
        {0, kPlaceStep, 0, 0}, {0, 0, 0, kPlaceStep}, {kPlaceStep, 0, 0, 0}, {0, 0, kPlaceStep, 0}};
    for (const QMargins& step : steps) {
      const QRect r = best.marginsAdded(step).intersected(avail);
      if (r == best || r.width() > want.width() || r.height() > want.height() || !noMoreHidden(r)) continue;
      best = r;
      grown = true;
    }
  }
  resize(best.size().shrunkBy(frame));
  move(best.topLeft());
}

void CallsWindow::keyPressEvent(QKeyEvent* event) {
  // Keys its list leaves alone come here.
  const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  const int key = event->key();
  if (key == Qt::Key_Escape && mods == Qt::NoModifier) {
    close();
  } else if (mods == Qt::ControlModifier && (key == Qt::Key_Plus || key == Qt::Key_Equal)) {
    setZoom(zoom_ * kZoomStep);
  } else if (mods == Qt::ControlModifier && key == Qt::Key_Minus) {
    setZoom(zoom_ / kZoomStep);
  } else if (mods == Qt::ControlModifier && key == Qt::Key_0) {
    setZoom(kDefaultZoom);
  } else {
    QWidget::keyPressEvent(event);
  }
}

void CallsWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  emit closedByUser();
}

}  // namespace hanoi
