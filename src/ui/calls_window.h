// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <QList>
#include <QRect>
#include <QWidget>
#include <functional>

#include "control/calls_text.h"

class QLabel;
class QListWidget;

namespace hanoi {

// «Ход решения»: a window of its own beside the main window that draws what
// the controller hands it, where the solution stands and the calls under way
// as a list, each call indented under its caller, the innermost chosen. It
// opens without taking the focus. Its text follows the desktop's font, twice
// its size at first so a classroom can read it; Ctrl+Plus, Ctrl+Minus and
// Ctrl+0 enlarge, shrink and reset all of it. Its lines above the list (the
// head line, the score in question mode, the next move, the call the last
// move ended) wrap, and the window is never narrower or shorter than they
// need. Escape
// and its close box close only it. A line clicked, or reached with Up/Down
// and Enter, is a chosen call.
class CallsWindow final : public QWidget {
  Q_OBJECT
 public:
  // The least size a class can read it at, in logical pixels (inside the frame).
  static constexpr int kReadableWidth = 480;
  static constexpr int kReadableHeight = 360;

  // `mainWindow` owns it; it goes with it.
  explicit CallsWindow(QWidget* mainWindow);

  void showText(const CallsText& text);
  // Shows it without taking the focus, or hides it. The first showing places
  // it; later ones keep the place and size it had (the user's, once moved).
  void setOpen(bool open);
  // The text's size as a multiple of the desktop font's.
  double zoom() const { return zoom_; }
  void setZoom(double zoom);
  // What it should hide least of where it must cover the main window, on
  // the screen, most important first (the board's disks first).
  void setKeepClear(std::function<QList<QRect>()> rects) { keepClear_ = std::move(rects); }

 signals:
  // Closed by its close box or Escape (not by setOpen).
  void closedByUser();
  // A line chosen by a click, or by Enter (0: the outermost call).
  void callChosen(int line);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void place();
  // Beside the main window, in `outer` (the frame's size) or less, but not
  // below the readable size; false where no side has that room.
  bool placeBeside(const QRect& main, const QRect& avail, QSize outer, const QSize& readable, const QMargins& frame);
  // Over the main window where it hides least of keepClear_.
  void placeOver(const QRect& main, const QRect& avail, const QSize& outer, const QSize& readable,
                 const QMargins& frame);
  // The least size at which the head line, the score, the next move and the
  // ended call are whole.
  void keepLinesWhole();

  QWidget* mainWindow_;
  QLabel* head_;
  QLabel* score_;  // the learner's score, in question mode
  QLabel* next_;
  QLabel* ended_;  // the outermost call the last move ended
  QListWidget* lines_;
  double zoom_;
  std::function<QList<QRect>()> keepClear_;
  bool placed_ = false;           // placed at its first showing; kept after that
  bool placeWhenFramed_ = false;  // placed again once the window manager has framed it
};

}  // namespace hanoi
