// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// «Проверь себя» as a learner uses it: Q, then the moves of the solution by
// clicks on the board and by the keys 1-4, with the board, the list, the
// steps, the calls window and what a screen reader is told after each.
#include <QLabel>
#include <QListWidget>
#include <functional>

#include "accessibility_recorder.h"
#include "core/board_geometry.h"
#include "gui_fixture.h"
#include "ui/calls_window.h"

namespace hanoi::test {
namespace {

class Questions : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    setDisks(4);
    delayEdit()->setText(QStringLiteral("0"));
    if (!showListCheck()->isChecked()) QTest::mouseClick(showListCheck(), Qt::LeftButton);
    activate();
  }
  // A click on peg p's centre.
  void clickPeg(int p) { boardClick(static_cast<int>(BoardGeometry(s().metrics).pegCentre(p))); }
  QString said() { return w().findChild<QWidget*>(QStringLiteral("announcer"))->accessibleName(); }
  CallsWindow* calls() { return w().callsWindow(); }
  QLabel* line(const char* name) { return calls()->findChild<QLabel*>(QString::fromLatin1(name)); }
  QString shownText(const char* name) { return line(name)->isHidden() ? QString() : line(name)->text(); }
  QStringList callLines() {
    QStringList out;
    const auto* list = calls()->findChild<QListWidget*>(QStringLiteral("callsLines"));
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
  }
  std::vector<int> pegCounts() { return {s().game.count(1), s().game.count(2), s().game.count(3)}; }
  // Turns the event loop until the run has made move m and waits again.
  void waitForMove(std::int64_t m) {
    bool expired = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&expired] { expired = true; });
    guard.start(30000);
    while (!(s().game.MoveCount == m && s().run.pacer().mustWait(m)) && !expired)
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    ASSERT_EQ(s().game.MoveCount, m);
  }
};

TEST_F(Questions, AWrongMoveTwiceThenRightByClicksThenRightByKeys) {
  AccessibilityRecorder reader;  // a screen reader listens
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q);
  ASSERT_TRUE(s().run.running());
  EXPECT_TRUE(s().run.paused());
  EXPECT_EQ(s().game.MoveCount, 0);
  ASSERT_TRUE(calls()->isVisible());
  EXPECT_EQ(QApplication::activeWindow(), &w());  // the calls window took no focus
  EXPECT_EQ(shownText("callsHead"), QStringLiteral("Ход 0 из 15"));
  EXPECT_EQ(shownText("callsScore"), QStringLiteral("Верно с первого раза: 0 из 0"));
  EXPECT_EQ(shownText("callsNext"), QString());  // the move to find is kept back
  EXPECT_EQ(shownText("callsEnded"), QString());
  EXPECT_EQ(callLines().size(), 4);
  EXPECT_EQ(pegCounts(), (std::vector<int>{4, 0, 0}));
  EXPECT_TRUE(entries().isEmpty());
  EXPECT_EQ(stepsLabel()->text(), QStringLiteral("0"));

  // A to C is a legal move, but move 1 is A to B: nothing moves, and the
  // answer is the call under way.
  clickPeg(1);
  EXPECT_TRUE(s().selection.PegSelected);
  EXPECT_EQ(screenPixel(161, 490), 0x000000u);  // the chosen disk's outline, as by hand
  clickPeg(3);
  EXPECT_EQ(said(), QStringLiteral("Неверно. диск 1: A → B · 0 из 1"));
  EXPECT_EQ(pegCounts(), (std::vector<int>{4, 0, 0}));
  EXPECT_TRUE(entries().isEmpty());
  EXPECT_EQ(stepsLabel()->text(), QStringLiteral("0"));
  EXPECT_FALSE(s().selection.PegSelected);
  // The second wrong try is told the move.
  clickPeg(1);
  clickPeg(3);
  EXPECT_EQ(said(), QStringLiteral("Неверно. Следующий ход: диск 1 с A на B"));
  EXPECT_EQ(pegCounts(), (std::vector<int>{4, 0, 0}));
  EXPECT_EQ(shownText("callsScore"), QStringLiteral("Верно с первого раза: 0 из 0"));

  // Right, by clicks: the run makes the move.
  clickPeg(1);
  clickPeg(2);
  EXPECT_EQ(said(), QStringLiteral("Верно"));
  waitForMove(1);
  EXPECT_EQ(pegCounts(), (std::vector<int>{3, 1, 0}));
  EXPECT_EQ(entries(), QStringList{QStringLiteral("1\tA до B")});
  EXPECT_EQ(stepsLabel()->text(), QStringLiteral("1"));
  EXPECT_TRUE(s().run.paused());
  EXPECT_EQ(shownText("callsHead"), QStringLiteral("Ход 1 из 15"));
  EXPECT_EQ(shownText("callsScore"), QStringLiteral("Верно с первого раза: 0 из 1"));
  EXPECT_EQ(shownText("callsEnded"), QStringLiteral("Завершён: диск 1: A → B"));
  EXPECT_EQ(shownText("callsNext"), QString());
  EXPECT_EQ(callLines().last(), QStringLiteral("2 диска: A → C через B · этап 2: диск 2 на C · 1 из 3"));

  // Right at once, by the keys on the board: move 2 is A to C.
  boardView()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(boardView(), Qt::Key_1);
  QTest::keyClick(boardView(), Qt::Key_3);
  waitForMove(2);
  EXPECT_EQ(pegCounts(), (std::vector<int>{2, 1, 1}));
  EXPECT_EQ(entries(), (QStringList{QStringLiteral("1\tA до B"), QStringLiteral("2\tA до C")}));
  EXPECT_EQ(stepsLabel()->text(), QStringLiteral("2"));
  EXPECT_EQ(shownText("callsScore"), QStringLiteral("Верно с первого раза: 1 из 2"));
  EXPECT_EQ(shownText("callsEnded"), QString());  // the widest disk's own move ends no call
  // The move made is heard as its entry and the call then under way.
  EXPECT_TRUE(said().startsWith(QStringLiteral("2\tA до C. "))) << said().toStdString();

  // Q again: the questions end, the score is said, the run stays paused.
  QTest::keyClick(boardView(), Qt::Key_Q);
  EXPECT_EQ(said(), QStringLiteral("Верно с первого раза: 1 из 2"));
  EXPECT_TRUE(s().run.paused());
  EXPECT_EQ(shownText("callsScore"), QString());
  EXPECT_EQ(shownText("callsNext"), QStringLiteral("Следующий ход: диск 1 с B на C"));
  clickSolve();
  EXPECT_FALSE(s().run.running());
}

}  // namespace
}  // namespace hanoi::test
