// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <clocale>
#include <memory>

#include "render/board_painter.h"
#include "support/test_app.h"
#include "ui/accessibility.h"
#include "ui/board_view.h"
#include "ui/main_window.h"
#include "ui/move_list_box.h"
#include "ui/spin_button.h"

namespace hanoi::test {

inline QString text(const QLabel* l) { return l->text(); }

// The control of `window` with the given object name; fails the test when
// there is none.
template <class T>
T* control(const QWidget& window, const char* name) {
  T* c = window.findChild<T*>(QString::fromLatin1(name));
  if (c == nullptr) ADD_FAILURE() << "no control " << name;
  return c;
}

// A shown, activated main window in a temporary working directory (the move
// list file lands there). Its controls are found by the names they have
// always had.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app();
    oldDir_ = QDir::currentPath();
    ASSERT_TRUE(dir_.isValid());
    QDir::setCurrent(dir_.path());
    w_ = std::make_unique<MainWindow>();
    w_->setPassInterval(std::chrono::microseconds(0));
    w_->show();
    w_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w_.get()));
  }
  void TearDown() override {
    w_.reset();
    QDir::setCurrent(oldDir_);
  }

  MainWindow& w() { return *w_; }
  // Makes the window the active one, as a user's click on it does, and waits
  // until it is.
  void activate() {
    w_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w_.get()));
  }
  const PuzzleState& s() const { return w_->state(); }
  // A control of the window by its objectName, as a user's tools find it.
  template <class T = QWidget>
  T* named(const char* objectName) {
    return control<T>(*w_, objectName);
  }

  BoardView* boardView() { return control<BoardView>(*w_, "PB1"); }
  QWidget* rootPanel() { return control<QWidget>(*w_, "p1"); }
  QWidget* settingsColumn() { return control<QWidget>(*w_, "Panel1"); }
  QWidget* settingsPanel() { return control<QWidget>(*w_, "Panel2"); }
  QWidget* listPanel() { return control<QWidget>(*w_, "Panel3"); }
  QWidget* listMargin() { return control<QWidget>(*w_, "Panel4"); }
  QLabel* settingsCaption() { return control<QLabel>(*w_, "L8"); }
  QLabel* diskCountCaption() { return control<QLabel>(*w_, "L1"); }
  QLineEdit* diskCountEdit() { return control<QLineEdit>(*w_, "Edit1"); }
  SpinButton* diskCountSpin() { return control<SpinButton>(*w_, "UpDown1"); }
  QLabel* pegCountCaption() { return control<QLabel>(*w_, "L12"); }
  QRadioButton* threePegsRadio() { return control<QRadioButton>(*w_, "R1"); }
  QRadioButton* fourPegsRadio() { return control<QRadioButton>(*w_, "R2"); }
  QLabel* minStepsCaption() { return control<QLabel>(*w_, "L2"); }
  QLabel* minStepsLabel() { return control<QLabel>(*w_, "L7"); }
  QLabel* stepsCaption() { return control<QLabel>(*w_, "L5"); }
  QLabel* stepsLabel() { return control<QLabel>(*w_, "p2L5"); }
  QLabel* timeCaption() { return control<QLabel>(*w_, "L6"); }
  QLabel* timeLabel() { return control<QLabel>(*w_, "L4"); }
  QLabel* percentCaption() { return control<QLabel>(*w_, "Anteil"); }
  QLabel* percentLabel() { return control<QLabel>(*w_, "L9"); }
  QPushButton* resetButton() { return control<QPushButton>(*w_, "Button1"); }
  QPlainTextEdit* memoEdit() { return control<QPlainTextEdit>(*w_, "Memo1"); }
  QPushButton* solveButton() { return control<QPushButton>(*w_, "Button2"); }
  QLabel* delayCaption() { return control<QLabel>(*w_, "L10"); }
  QLineEdit* delayEdit() { return control<QLineEdit>(*w_, "Edit2"); }
  SpinButton* delaySpin() { return control<SpinButton>(*w_, "UpDown2"); }
  QCheckBox* animateCheck() { return control<QCheckBox>(*w_, "CB1"); }
  QCheckBox* showListCheck() { return control<QCheckBox>(*w_, "c12"); }
  QLabel* moveListCaption() { return control<QLabel>(*w_, "L3"); }
  MoveListBox* moveListBox() { return control<MoveListBox>(*w_, "lb2"); }

  QStringList entries() const {
    QStringList out;
    for (std::size_t i = 0; i < w_->moveEntries().size(); ++i) out << QString::fromStdString(w_->moveEntries().text(i));
    return out;
  }
  // Types n into the disk field and presses the reset button.
  void setDisks(int n) {
    diskCountEdit()->setText(QString::number(n));
    QTest::mouseClick(resetButton(), Qt::LeftButton);
    ASSERT_EQ(s().game.DiskCount, n);
  }
  // A click on the board at x (y anywhere).
  void boardClick(int x, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseClick(boardView(), b, {}, QPoint(x, 300)); }
  // The solve button. A click that starts a run returns after its first
  // step; the event loop makes the rest (waitForRunEnd).
  void clickSolve() { QTest::mouseClick(solveButton(), Qt::LeftButton); }
  // Turns the event loop, as the application's does, until the run under way
  // has ended. The guard fails the test against a hang (a run left paused,
  // say); it is no measure of time.
  void waitForRunEnd(int guardMs = 120000) {
    bool expired = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&expired] { expired = true; });
    guard.start(guardMs);
    // Blocks until an event comes: the run's step timer, the input the test
    // posted, or the guard.
    while (s().run.running() && !expired)
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    ASSERT_FALSE(s().run.running()) << "the run is still under way at move " << s().game.MoveCount;
  }
  // A whole run from a click on the solve button.
  void solveToEnd() {
    clickSolve();
    waitForRunEnd();
  }
  QRgb screenPixel(int x, int y) { return boardView()->screen().pixel(x, y) & 0xFFFFFF; }
  QString filePath() const { return dir_.filePath(QStringLiteral("xxx.xxx")); }

  QTemporaryDir dir_;
  QString oldDir_;
  std::unique_ptr<MainWindow> w_;
};

}  // namespace hanoi::test
