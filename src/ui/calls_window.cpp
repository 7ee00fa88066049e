// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "ui/calls_window.h"
#include "ui/spoken_text.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMoveEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace hanoi {

namespace {
constexpr double kDefaultZoom = 2.0;  // readable from the back of a classroom
constexpr double kZoomStep = 1.25;
constexpr double kMinZoom = 0.75;
constexpr double kMaxZoom = 8.0;
constexpr int kDefaultWidthChars = 46;  // the window's first width, in the font's average characters
}  // namespace

CallsWindow::CallsWindow(QWidget* mainWindow) : QWidget(mainWindow, Qt::Window), mainWindow_(mainWindow), zoom_(0) {
  setObjectName(QStringLiteral("callsWindow"));
  setWindowTitle(QStringLiteral("Ход решения"));
  // Shown beside the main window, which keeps the focus.
  setAttribute(Qt::WA_ShowWithoutActivating);
  head_ = new QLabel(this);
  head_->setObjectName(QStringLiteral("callsHead"));
  next_ = new QLabel(this);
  next_->setObjectName(QStringLiteral("callsNext"));
  next_->setWordWrap(true);
  lines_ = new QListWidget(this);
  lines_->setObjectName(QStringLiteral("callsLines"));
  lines_->setAccessibleName(QStringLiteral("Вызовы"));
  lines_->setWordWrap(true);
  lines_->setSelectionMode(QAbstractItemView::SingleSelection);
  lines_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A click chooses at once; Enter (and a double click, as the style has it)
  // activates: a second choice of the same call changes nothing.
  connect(lines_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { emit callChosen(lines_->row(item)); });
  connect(lines_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { emit callChosen(lines_->row(item)); });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(head_);
  layout->addWidget(next_);
  layout->addWidget(lines_, 1);
  // On a screen with little room beside the main window the window may be
  // smaller than its lines need (the list then scrolls), rather than cover
  // the board.
  layout->setSizeConstraint(QLayout::SetNoConstraint);

  setZoom(kDefaultZoom);
  const QFontMetrics fm(font());
  resize(fm.averageCharWidth() * kDefaultWidthChars, mainWindow_ ? mainWindow_->frameGeometry().height() : 600);
}

void CallsWindow::setZoom(double zoom) {
  zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
  if (zoom == zoom_) return;
  zoom_ = zoom;
  // The desktop's font, not the main window's fixed pixels.
  QFont f = QApplication::font();
  if (f.pointSizeF() > 0)
    f.setPointSizeF(f.pointSizeF() * zoom_);
  else
    f.setPixelSize(qRound(f.pixelSize() * zoom_));
  setFont(f);
  QFont bold = f;
  bold.setBold(true);
  head_->setFont(bold);
  if (lines_->count() > 0) lines_->item(lines_->count() - 1)->setFont(bold);
}

void CallsWindow::showText(const CallsText& text) {
  head_->setText(QString::fromStdString(text.head));
  head_->setAccessibleName(spokenText(head_->text()));
  next_->setText(QString::fromStdString(text.next));
  next_->setAccessibleName(spokenText(next_->text()));
  next_->setVisible(!text.next.empty());
  const int n = static_cast<int>(text.calls.size());
  while (lines_->count() > n) delete lines_->takeItem(lines_->count() - 1);
  while (lines_->count() < n) lines_->addItem(new QListWidgetItem);
  QFont bold = font();
  bold.setBold(true);
  for (int i = 0; i < n; ++i) {
    QListWidgetItem* item = lines_->item(i);
    const QString t = QString::fromStdString(text.calls[static_cast<std::size_t>(i)].text);
    if (item->text() != t) {
      item->setText(t);
      item->setData(Qt::AccessibleTextRole, spokenText(t));
    }
    item->setFont(i == n - 1 ? bold : font());
  }
  // The innermost call, the one that makes the next move, is the chosen line.
  if (n > 0) {
    lines_->setCurrentRow(n - 1);
    lines_->scrollToItem(lines_->item(n - 1));
  }
}

void CallsWindow::setOpen(bool open) {
  if (!open) {
    hide();
    return;
  }
  if (isVisible()) return;
  placeBesideMainWindow();
  placeWhenFramed_ = frameGeometry() == geometry();
  show();
}

void CallsWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // The first placement guessed the frame; the manager's own may be taller.
  if (placeWhenFramed_ && isVisible() && frameGeometry() != geometry()) {
    placeWhenFramed_ = false;
    placeBesideMainWindow();
  }
}

void CallsWindow::placeBesideMainWindow() {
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
  const QSize want = size().grownBy(frame);
  // The free space right of, left of, below and above the main window, on the screen.
  const QRect spaces[] = {
      QRect(QPoint(main.right() + 1, avail.top()), QPoint(avail.right(), avail.bottom())),
      QRect(QPoint(avail.left(), avail.top()), QPoint(main.left() - 1, avail.bottom())),
      QRect(QPoint(avail.left(), main.bottom() + 1), QPoint(avail.right(), avail.bottom())),
      QRect(QPoint(avail.left(), avail.top()), QPoint(avail.right(), main.top() - 1)),
  };
  // The first that holds the whole window, else the roomiest; never over the main window.
  const QRect* best = nullptr;
  for (const QRect& r : spaces) {
    if (!r.isValid()) continue;
    if (r.width() >= want.width() && r.height() >= want.height()) {
      best = &r;
      break;
    }
    if (!best || r.width() * r.height() > best->width() * best->height()) best = &r;
  }
  if (!best) {
    // No room beside it at all: the screen's left edge, over the settings column at most.
    move(avail.topLeft());
    return;
  }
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
