// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// SIGTERM, SIGINT and SIGHUP close the window through the event loop, once,
// also when they come before the loop runs or while a message box is open; the
// same signal twice ends the process at once.
#include "app/termination_signals.h"

#include <gtest/gtest.h>
#include <QCloseEvent>
#include <QMessageBox>
#include <QTimer>

#include "support/run_loop.h"
#include "support/test_app.h"

namespace hanoi::test {
namespace {

const char* nameOf(int signal) { return signal == SIGTERM ? "SIGTERM" : signal == SIGINT ? "SIGINT" : "SIGHUP"; }

class TerminationSignalsTest : public ::testing::Test {
 protected:
  void SetUp() override { window_.resize(200, 100); }
  QApplication& app_ = app();  // before any widget
  QWidget window_;
};

TEST_F(TerminationSignalsTest, EachClosesTheWindowAndEndsTheLoopWithStatusZero) {
  for (int s : TerminationSignals::kSignals) {
    TerminationSignals caught;
    ASSERT_TRUE(caught.catches(s)) << nameOf(s);
    caught.closes(&window_);
    window_.show();
    std::raise(s);
    EXPECT_TRUE(window_.isVisible()) << "the handler itself closes nothing: " << nameOf(s);
    EXPECT_EQ(runLoop(60000), 0) << nameOf(s);
    EXPECT_FALSE(window_.isVisible()) << nameOf(s);
  }
}

TEST_F(TerminationSignalsTest, ASignalBeforeTheWindowClosesItOnceTheLoopRuns) {
  TerminationSignals caught;
  std::raise(SIGTERM);
  caught.closes(&window_);
  window_.show();
  EXPECT_EQ(runLoop(60000), 0);
  EXPECT_FALSE(window_.isVisible());
}

TEST_F(TerminationSignalsTest, AnotherKindWhileClosingIsTheSameClose) {
  TerminationSignals caught;
  caught.closes(&window_);
  window_.show();
  std::raise(SIGTERM);
  std::raise(SIGINT);
  std::raise(SIGHUP);
  EXPECT_EQ(runLoop(60000), 0);
  EXPECT_FALSE(window_.isVisible());
}

// A window whose close waits for the work under way to end, as the main
// window's close does during a solve run.
class BusyWindow : public QWidget {
 public:
  bool busy = false, closeWaiting = false;

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (!busy) return event->accept();
    closeWaiting = true;
    event->ignore();
  }
};

TEST_F(TerminationSignalsTest, AMessageBoxOpenUnderWorkIsDismissedAndTheCloseHappens) {
  TerminationSignals caught;
  BusyWindow window;
  caught.closes(&window);
  window.show();
  bool boxShown = false, boxReturned = false;
  QTimer::singleShot(0, &window, [&] {
    window.busy = true;  // the work waits for the box
    QMessageBox box(QMessageBox::Critical, QStringLiteral("t"), QStringLiteral("error"), QMessageBox::Ok, &window);
    QTimer::singleShot(0, &box, [&] {
      boxShown = box.isVisible();
      std::raise(SIGHUP);
    });
    box.exec();
    boxReturned = true;
    window.busy = false;  // the work ends and the close it kept waiting goes through
    if (window.closeWaiting) window.close();
  });
  EXPECT_EQ(runLoop(60000), 0);
  EXPECT_TRUE(boxShown);
  EXPECT_TRUE(boxReturned);
  EXPECT_TRUE(window.closeWaiting);
  EXPECT_FALSE(window.isVisible());
}

TEST(TerminationSignalsDeath, TheSameSignalTwiceEndsTheProcessAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (int s : TerminationSignals::kSignals) {
    EXPECT_EXIT(
        {
          TerminationSignals caught;
          std::raise(s);
          std::raise(s);
          std::_Exit(0);
        },
        testing::KilledBySignal(s), "")
        << nameOf(s);
  }
}

struct sigaction dispositionOf(int signal) {
  struct sigaction now {};
  sigaction(signal, nullptr, &now);
  return now;
}

void setDisposition(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

TEST_F(TerminationSignalsTest, ASignalIgnoredAtTheStartStaysIgnored) {
  setDisposition(SIGHUP, SIG_IGN);
  {
    TerminationSignals caught;
    EXPECT_FALSE(caught.catches(SIGHUP));
    EXPECT_TRUE(caught.catches(SIGTERM));
    EXPECT_TRUE(caught.catches(SIGINT));
    caught.closes(&window_);
    window_.show();
    std::raise(SIGHUP);
    QCoreApplication::processEvents();  // a caught signal would close the window here
    EXPECT_TRUE(window_.isVisible());
    window_.hide();
  }
  EXPECT_EQ(dispositionOf(SIGHUP).sa_handler, SIG_IGN);
  setDisposition(SIGHUP, SIG_DFL);
}

void earlierHandler(int) {}

TEST_F(TerminationSignalsTest, TheHandlersFromBeforeAreBackAfterwards) {
  setDisposition(SIGTERM, earlierHandler);
  {
    TerminationSignals caught;
    EXPECT_NE(dispositionOf(SIGTERM).sa_handler, earlierHandler);
  }
  EXPECT_EQ(dispositionOf(SIGTERM).sa_handler, earlierHandler);
  EXPECT_EQ(dispositionOf(SIGINT).sa_handler, SIG_DFL);
  setDisposition(SIGTERM, SIG_DFL);
}

}  // namespace
}  // namespace hanoi::test
