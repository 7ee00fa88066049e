// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <QWidget>

#include "control/calls_text.h"

class QLabel;
class QListWidget;

namespace hanoi {

// «Ход решения»: a window of its own beside the main window that draws what
// the controller hands it, where the solution stands and the calls under way
// as a list, the innermost chosen. It opens without taking the focus. Its
// text follows the desktop's font, twice its size at first so a classroom can
// read it; Ctrl+Plus, Ctrl+Minus and Ctrl+0 enlarge, shrink and reset it.
// Escape and its close box close only it. A line clicked, or reached with
// Up/Down and Enter, is a chosen call.
class CallsWindow final : public QWidget {
  Q_OBJECT
 public:
  // `mainWindow` owns it; it goes with it.
  explicit CallsWindow(QWidget* mainWindow);

  void showText(const CallsText& text);
  // Shows it beside the main window without taking the focus, or hides it.
  void setOpen(bool open);
  // The text's size as a multiple of the desktop font's.
  double zoom() const { return zoom_; }
  void setZoom(double zoom);

 signals:
  // Closed by its close box or Escape (not by setOpen).
  void closedByUser();
  // A line chosen by a click, or by Enter (0: the outermost call).
  void callChosen(int line);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void placeBesideMainWindow();

  QWidget* mainWindow_;
  QLabel* head_;
  QLabel* next_;
  QListWidget* lines_;
  double zoom_;
  bool placeWhenFramed_ = false;  // placed again once the window manager has framed it
};

}  // namespace hanoi
