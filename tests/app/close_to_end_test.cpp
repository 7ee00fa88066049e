// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// Once the window's close has gone through, the program ends: also when a key
// that came in the same batch as the close is handled after it. Such a key acts
// on nothing: it neither opens a modal box (which would take back Qt's own end
// after the last window) nor starts a run.
#include "app/close_to_end.h"

#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "support/run_loop.h"
#include "support/test_app.h"
#include "ui/main_window.h"

namespace hanoi::test {
namespace {

struct Batch {
  const char* what;
  Qt::Key key;
};

void PrintTo(const Batch& batch, std::ostream* out) { *out << batch.what; }

class EndOnCloseTest : public ::testing::TestWithParam<Batch> {
 protected:
  QApplication& app_ = app();  // before any widget
};

TEST_P(EndOnCloseTest, AKeyHandledAfterTheCloseActsOnNothingAndTheLoopEnds) {
  MainWindow window;
  endOnClose(&window);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.findChild<QPushButton*>(QStringLiteral("Button2"))->setFocus();  // «Решение»: Space starts a run
  bool boxSeen = false;
  QTimer::singleShot(0, &window, [&] {
    // The window manager's close and the key, read in one batch: the platform
    // hands both on before either is handled.
    QWindow* handle = window.windowHandle();
    QWindowSystemInterface::handleCloseEvent(handle);
    QWindowSystemInterface::handleKeyEvent(handle, QEvent::KeyPress, GetParam().key, Qt::NoModifier);
    QWindowSystemInterface::handleKeyEvent(handle, QEvent::KeyRelease, GetParam().key, Qt::NoModifier);
    // Without the end on close, a box opened after the close would keep the
    // loop running until the guard: this shows that it opened.
    QTimer::singleShot(0, &window, [&] { boxSeen = QApplication::activeModalWidget() != nullptr; });
  });
  EXPECT_EQ(runLoop(), 0) << GetParam().what;
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(boxSeen) << "the loop went on after the close";
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("p2L5"))->text(), QStringLiteral("0"))
      << "a run started after the close";
}

INSTANTIATE_TEST_SUITE_P(Keys, EndOnCloseTest,
                         ::testing::Values(Batch{"F1, the keys' help box", Qt::Key_F1},
                                           Batch{"Space on the solve button", Qt::Key_Space}),
                         [](const auto& info) { return info.param.key == Qt::Key_F1 ? "HelpKey" : "SolveKey"; });

// A window whose close waits for the work under way, as the main window's
// close does during a solve run; each key opens a box, as a list key whose
// save fails does.
class BusyWindow : public QWidget {
 public:
  bool busy = true;
  int keys = 0;

 protected:
  void closeEvent(QCloseEvent* event) override { event->setAccepted(!busy); }
  void keyPressEvent(QKeyEvent*) override {
    ++keys;
    QMessageBox(QMessageBox::Critical, QStringLiteral("t"), QStringLiteral("error"), QMessageBox::Ok, this).exec();
  }
};

TEST(CloseToEndTest, InputQueuedBehindACloseFromOutsideOpensNoBox) {
  app();  // before any widget
  BusyWindow window;
  window.resize(200, 100);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  bool boxSeen = false;
  QTimer::singleShot(0, &window, [&] {
    closeToEnd(&window);  // the work goes on: the close waits
    EXPECT_TRUE(window.isVisible());
    QTest::keyClick(&window, Qt::Key_Down);  // a key that was queued behind the signal
    boxSeen = QApplication::activeModalWidget() != nullptr;
    window.busy = false;  // the work ends, and the close it kept waiting goes through
    window.close();
  });
  EXPECT_EQ(runLoop(), 0);
  EXPECT_EQ(window.keys, 0);
  EXPECT_FALSE(boxSeen);
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace hanoi::test
