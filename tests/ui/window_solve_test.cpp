// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// Solve runs in the real window: start, finish, and every stop action made
// through real widget events that the event loop delivers between the run's
// steps.
#include <thread>

#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QTimer>
#include <QToolButton>

#include "core/general_format.h"
#include "core/stats_text.h"
#include "gui_fixture.h"
#include "ui/spin_button.h"

namespace hanoi::test {
namespace {

class Solve : public WindowTest {
 protected:
  void setDelay(int d) { delayEdit()->setText(QString::number(d)); }
  // Posts a left click on `target` when a step of the run first ends with
  // `moves` moves made; the event loop delivers it before the next step.
  void clickAtMove(std::int64_t moves, QWidget* target, QPoint at = {}) {
    fired_ = false;
    w().setPassHook([this, moves, target, at] {
      if (fired_ || !s().run.running() || s().game.MoveCount < moves) return;
      fired_ = true;
      firedAt_ = s().game.MoveCount;
      const QPoint p = at.isNull() ? target->rect().center() : at;
      QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, p, target->mapToGlobal(p),
                                                          Qt::LeftButton, Qt::LeftButton, {}));
      QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, p, target->mapToGlobal(p),
                                                          Qt::LeftButton, Qt::NoButton, {}));
    });
  }
  bool fired_ = false;
  std::int64_t firedAt_ = -1;
};

TEST_F(Solve, ThreeDisksListedThenFinished) {
  setDisks(3);
  setDelay(0);
  showListCheck()->setChecked(true);
  solveToEnd();
  EXPECT_EQ(entries(),
            (QStringList{QStringLiteral("1\tA до C"), QStringLiteral("2\tA до B"), QStringLiteral("3\tC до B"),
                         QStringLiteral("4\tA до C"), QStringLiteral("5\tB до A"), QStringLiteral("6\tB до C"),
                         QStringLiteral("7\tA до C")}));
  EXPECT_EQ(stepsLabel()->text(), QStringLiteral("7"));
  EXPECT_EQ(percentLabel()->text(), QStringLiteral("100"));
  EXPECT_TRUE(timeLabel()->text().endsWith(QStringLiteral(" c")));
  EXPECT_EQ(solveButton()->text(), QStringLiteral("Решение"));
  EXPECT_TRUE(s().SolverIdle());
  EXPECT_EQ(s().game.count(3), 3);
  EXPECT_EQ(moveListBox()->rowCount(), 7);
  // The finish's repaint shows the tower on C: disk 1 (half 75) at C.
  EXPECT_EQ(screenPixel(609 - 60, 555), DiskColor(1, s().metrics.ColorStep));
  EXPECT_EQ(screenPixel(203 - 60, 555), 0xFFFFFFu);
}

TEST_F(Solve, CaptionReadsStopDuringTheRun) {
  setDisks(4);
  setDelay(0);
  QString during;
  w().setPassHook([&] {
    if (during.isEmpty()) during = solveButton()->text();
  });
  solveToEnd();
  EXPECT_EQ(during, QStringLiteral("Стоп"));
  EXPECT_EQ(solveButton()->text(), QStringLiteral("Решение"));
}

TEST_F(Solve, FourPegRunGoesToD) {
  QTest::mouseClick(fourPegsRadio(), Qt::LeftButton);
  setDisks(6);
  setDelay(0);
  showListCheck()->setChecked(true);
  solveToEnd();
  EXPECT_EQ(entries().size(), 17);
  EXPECT_EQ(entries().first(), QStringLiteral("1\tA до C"));
  EXPECT_EQ(entries().last(), QStringLiteral("17\tA до D"));
  EXPECT_EQ(s().game.count(4), 6);
  EXPECT_EQ(percentLabel()->text(), QStringLiteral("100"));
}

TEST_F(Solve, DirectPlaybackOnScreenEqualsAFullRepaint) {
  // Midway through a run the deferred direct drawing must show the board as it is.
  setDisks(5);
  setDelay(0);
  QImage midway;
  BoardPainter reference(815, 684);
  QImage expected;
  w().setPassHook([&] {
    if (!midway.isNull() || !s().run.running() || s().game.MoveCount < 13) return;
    PuzzleState copy = s();
    copy.selection.PegSelected = false;
    reference.paintFull(copy);
    expected = reference.BackBuffer().copy();
    // The step has shown its deferred moves before the hook runs.
    midway = boardView()->screen().copy();
  });
  solveToEnd();
  ASSERT_FALSE(midway.isNull());
  // Compare the disk area (the letters' antialiasing is the same code either way).
  EXPECT_EQ(midway.copy(0, 0, 815, 586), expected.copy(0, 0, 815, 586));
}

struct StopCase {
  const char* name;
  int disks;
  bool fourPegs;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name << " pegs, " << c.disks << " disks"; }

class StopActions : public Solve, public ::testing::WithParamInterface<StopCase> {
 protected:
  void prepare(bool listOn) {
    if (GetParam().fourPegs) QTest::mouseClick(fourPegsRadio(), Qt::LeftButton);
    setDisks(GetParam().disks);
    setDelay(0);
    showListCheck()->setChecked(listOn);
  }
  // Replaying the listed moves on the reset tower gives the board as it stands.
  void expectListMatchesBoard() {
    const int n = GetParam().disks;
    std::array<std::vector<int>, 5> pegs;
    for (int d = 1; d <= n; ++d) pegs[1].push_back(d);
    for (const QString& e : entries()) {
      const int tab = e.indexOf(QLatin1Char('\t'));
      ASSERT_GT(tab, 0) << e.toStdString();
      const int from = e.at(tab + 1).unicode() - 64, to = e.back().unicode() - 64;
      ASSERT_FALSE(pegs[from].empty());
      ASSERT_TRUE(pegs[to].empty() || pegs[to].back() < pegs[from].back()) << e.toStdString();
      pegs[to].push_back(pegs[from].back());
      pegs[from].pop_back();
    }
    for (int p = 1; p <= (GetParam().fourPegs ? 4 : 3); ++p) {
      ASSERT_EQ(s().game.count(p), static_cast<int>(pegs[p].size())) << "peg " << p;
      for (int k = 1; k <= s().game.count(p); ++k) EXPECT_EQ(s().game.peg(p)[k], pegs[p][k - 1]);
    }
  }
};

TEST_P(StopActions, SolveButtonAgainStopsAtOnce) {
  prepare(true);
  clickAtMove(10, solveButton());
  solveToEnd();
  ASSERT_TRUE(fired_);
  EXPECT_EQ(s().game.MoveCount, firedAt_);  // the click came in the very next message pass
  EXPECT_EQ(entries().size(), firedAt_);
  EXPECT_TRUE(entries().last().startsWith(QString::number(firedAt_) + QLatin1Char('\t')));
  expectListMatchesBoard();
  EXPECT_EQ(stepsLabel()->text(), QString::number(firedAt_));
  EXPECT_EQ(solveButton()->text(), QStringLiteral("Решение"));
  EXPECT_TRUE(s().SolverIdle());
  EXPECT_NE(percentLabel()->text(), QStringLiteral("100"));
}

TEST_P(StopActions, ResetButtonStopsWithoutResettingThenResets) {
  const StopCase c = GetParam();
  prepare(true);
  clickAtMove(7, resetButton());
  solveToEnd();
  ASSERT_TRUE(fired_);
  EXPECT_EQ(s().game.MoveCount, firedAt_);
  EXPECT_EQ(entries().size(), firedAt_);  // the board and list stay as the run left them
  expectListMatchesBoard();
  EXPECT_LT(s().game.count(1), c.disks);
  QTest::mouseClick(resetButton(), Qt::LeftButton);
  EXPECT_TRUE(entries().isEmpty());
  EXPECT_EQ(s().game.count(1), c.disks);
}

TEST_P(StopActions, SpinArrowStopsTheRun) {
  prepare(false);
  clickAtMove(5, delaySpin()->upArrow());
  solveToEnd();
  ASSERT_TRUE(fired_);
  EXPECT_EQ(s().game.MoveCount, firedAt_);
  EXPECT_EQ(delayEdit()->text(), QStringLiteral("1"));
  EXPECT_EQ(stepsLabel()->text(), QString::number(firedAt_));
  EXPECT_EQ(solveButton()->text(), QStringLiteral("Решение"));
}

TEST_P(StopActions, OtherPegCountStopsAndResetsInTheNewMode) {
  const StopCase c = GetParam();
  prepare(false);
  QRadioButton* other = c.fourPegs ? threePegsRadio() : fourPegsRadio();
  clickAtMove(9, other);
  solveToEnd();
  ASSERT_TRUE(fired_);
  EXPECT_TRUE(other->isChecked());
  EXPECT_EQ(stepsLabel()->text(), QStringLiteral("0"));
  EXPECT_EQ(percentLabel()->text(), QStringLiteral("0"));
  EXPECT_EQ(s().game.count(1), c.disks);
  EXPECT_EQ(solveButton()->text(), QStringLiteral("Решение"));
}

INSTANTIATE_TEST_SUITE_P(Runs, StopActions, ::testing::Values(StopCase{"three", 8, false}, StopCase{"four", 12, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A close during a run stops the run, shows its finish and closes the window
// at once, in the close's own handler.
TEST_F(Solve, ClosingDuringARunStopsItAndClosesAtOnce) {
  setDisks(10);
  setDelay(0);
  std::int64_t atClose = -1;
  bool closedAtOnce = false;
  QString stepsAtClose;
  w().setPassHook([&] {
    if (atClose < 0 && s().game.MoveCount >= 20) {
      atClose = s().game.MoveCount;
      w().close();  // as the close box does: a close event
      closedAtOnce = !w().isVisible() && !s().run.running() && !w().bitmapsAlive();
      stepsAtClose = stepsLabel()->text();
    }
  });
  solveToEnd();
  ASSERT_GE(atClose, 20);
  EXPECT_TRUE(closedAtOnce);
  EXPECT_EQ(stepsAtClose, QString::number(atClose));  // the finish ran before the close returned
  EXPECT_EQ(s().game.MoveCount, atClose);             // no further move
  EXPECT_EQ(solveButton()->text(), QStringLiteral("Решение"));
  EXPECT_FALSE(w().isVisible());
}

TEST_F(Solve, BoardClicksDuringARunAreIgnored) {
  setDisks(6);
  setDelay(0);
  clickAtMove(3, boardView(), QPoint(200, 300));
  solveToEnd();
  ASSERT_TRUE(fired_);
  EXPECT_EQ(s().game.MoveCount, 63);
  EXPECT_EQ(s().game.count(3), 6);
  EXPECT_FALSE(s().selection.PegSelected);
}

// A stop ends the run in its own handler, with its finish shown; a start
// clicked right after it begins a fresh run from the reset board, whose first
// move is made before the click returns.
TEST_F(Solve, AStopThenAStartEndsTheRunAndStartsAFreshOneAtOnce) {
  setDisks(6);
  setDelay(0);
  std::int64_t stoppedAt = -1, restartedAt = -1;
  QString stepsAfterStop, captionAfterStop, captionAfterStart;
  w().setPassHook([&] {
    if (stoppedAt >= 0 || s().game.MoveCount < 5) return;
    QTest::mouseClick(solveButton(), Qt::LeftButton);  // stop
    stoppedAt = s().game.MoveCount;
    stepsAfterStop = stepsLabel()->text();
    captionAfterStop = solveButton()->text();
    QTest::mouseClick(solveButton(), Qt::LeftButton);  // and start again
    restartedAt = s().game.MoveCount;
    captionAfterStart = solveButton()->text();
  });
  solveToEnd();
  ASSERT_GE(stoppedAt, 5);
  EXPECT_EQ(stepsAfterStop, QString::number(stoppedAt));  // the stopped run's finish
  EXPECT_EQ(captionAfterStop, QStringLiteral("Решение"));
  EXPECT_EQ(restartedAt, 1);  // the new run, from the reset board
  EXPECT_EQ(captionAfterStart, QStringLiteral("Стоп"));
  EXPECT_EQ(s().game.MoveCount, 63);
  EXPECT_EQ(s().game.count(3), 6);
  EXPECT_EQ(percentLabel()->text(), QStringLiteral("100"));
}

// «Стоп», «Решение», «Стоп» (or the reset button) clicked in one batch: the
// new run starts from the reset board and is stopped after its first move.
// Also at the shipped cadence, where a run's steps last a few milliseconds.
TEST_F(Solve, AStopAfterAStopAndAStartLeavesTheNewRunStoppedAfterItsFirstMove) {
  for (const int intervalUs : {0, 5000}) {
    w().setPassInterval(std::chrono::microseconds(intervalUs));
    const int disks = intervalUs == 0 ? 6 : 30;  // the first run is still under way at its fifth move
    setDisks(disks);
    setDelay(0);
    for (const bool byReset : {false, true}) {
      SCOPED_TRACE(std::string(byReset ? "reset button" : "solve button") + ", passes " + std::to_string(intervalUs) +
                   " us apart");
      bool clicked = false;
      w().setPassHook([&] {
        if (clicked || !s().run.running() || s().game.MoveCount < 5) return;
        clicked = true;
        QTest::mouseClick(solveButton(), Qt::LeftButton);  // stop
        QTest::mouseClick(solveButton(), Qt::LeftButton);  // start
        QTest::mouseClick(byReset ? resetButton() : solveButton(), Qt::LeftButton);
      });
      solveToEnd();
      QCoreApplication::processEvents();  // anything still posted to the window
      w().setPassHook({});
      EXPECT_TRUE(clicked);
      EXPECT_EQ(s().game.MoveCount, 1);
      EXPECT_EQ(s().game.count(1), disks - 1);
      EXPECT_EQ(stepsLabel()->text(), QStringLiteral("1"));
      EXPECT_EQ(solveButton()->text(), QStringLiteral("Решение"));
      EXPECT_FALSE(s().run.running());
    }
  }
}

TEST_F(Solve, AnimatedMoveEndsWithTheDiskInItsSlot) {
  setDisks(3);
  setDelay(0);
  animateCheck()->setChecked(true);
  solveToEnd();
  EXPECT_EQ(s().game.count(3), 3);
  EXPECT_EQ(stepsLabel()->text(), QStringLiteral("7"));
  EXPECT_EQ(percentLabel()->text(), QStringLiteral("100"));
  // Disk 3 (narrowest) on top of C, slot 3.
  const int y = 564 - 3 * 18 + 5;
  EXPECT_EQ(screenPixel(609, y), DiskColor(3, s().metrics.ColorStep));
}

// With a delay every move's labels are shown once its delay has passed: a
// pass during the delay finds the labels of the move before, and the labels
// run through every move.
TEST_F(Solve, DelayedRunRefreshesLabelsAfterEveryMove) {
  setDisks(3);
  setDelay(1);
  QStringList shown, wrong;
  w().setPassHook([&] {
    if (!s().run.running()) return;
    const QString steps = stepsLabel()->text();
    const std::int64_t made = s().game.MoveCount;
    if (steps != QString::number(made) && steps != QString::number(made - 1))
      wrong << steps + QStringLiteral(" at move ") + QString::number(made);
    if (shown.isEmpty() || shown.back() != steps) shown << steps;
  });
  solveToEnd();
  EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QStringLiteral(", ")).toStdString();
  EXPECT_EQ(shown, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")}));
  EXPECT_EQ(stepsLabel()->text(), QStringLiteral("7"));
}

TEST_F(Solve, FastRunRefreshesLabelsOnlyEveryThousandMoves) {
  setDisks(11);
  setDelay(0);
  QSet<QString> seen;
  w().setPassHook([&] {
    if (s().run.running()) seen << stepsLabel()->text();
  });
  solveToEnd();
  EXPECT_EQ(seen, (QSet<QString>{QStringLiteral("0"), QStringLiteral("1000"), QStringLiteral("2000")}));
  EXPECT_EQ(stepsLabel()->text(), QStringLiteral("2047"));  // the finish
}

// At the shipped message cadence a fast run makes whole calls between two
// looks up and shows its labels only at a pass: each pass shows the labels of
// the last thousandth move, all three of the same move.
TEST_F(Solve, FastRunAtTheShippedCadenceShowsItsLastLabelPoint) {
  w().setPassInterval(std::chrono::microseconds(5000));
  // Long enough for passes by the clock: some tens of milliseconds.
  setDisks(25);
  setDelay(0);
  const std::string sep = localeDecimalSeparator();
  int passes = 0;
  w().setPassHook([&] {
    if (!s().run.running()) return;
    ++passes;
    const std::int64_t last = s().game.MoveCount / 1000 * 1000;
    EXPECT_EQ(stepsLabel()->text(), QString::number(last)) << "at move " << s().game.MoveCount;
    if (last > 0) {
      EXPECT_EQ(percentLabel()->text().toStdString(), percentText(last, s().game.MinMoves, sep));
    }
  });
  solveToEnd();
  w().setPassHook({});
  EXPECT_GT(passes, 0);
  EXPECT_EQ(stepsLabel()->text(), QStringLiteral("33554431"));
  EXPECT_EQ(percentLabel()->text(), QStringLiteral("100"));
}

TEST_F(Solve, StopClickReachesAFastRunWithTheUsualMessageCadence) {
  // As shipped: messages are looked at every few milliseconds, not every move.
  w().setPassInterval(std::chrono::microseconds(5000));
  setDisks(30);
  setDelay(0);
  showListCheck()->setChecked(true);
  QTimer::singleShot(30, &w(), [this] { QTest::mouseClick(solveButton(), Qt::LeftButton); });
  solveToEnd();
  EXPECT_GT(s().game.MoveCount, 0);
  EXPECT_LT(s().game.MoveCount, (std::int64_t{1} << 30) - 1);
  EXPECT_EQ(stepsLabel()->text(), QString::number(s().game.MoveCount));
  EXPECT_EQ(solveButton()->text(), QStringLiteral("Решение"));
  EXPECT_EQ(entries(), QStringList{QStringLiteral("слишком много ходов")});
  // The board shows exactly the position reached.
  int disks = 0;
  for (int p = 1; p <= 3; ++p) disks += s().game.count(p);
  EXPECT_EQ(disks, 30);
}

TEST_F(Solve, EighteenDiskRuleInTheWindow) {
  setDisks(19);
  setDelay(0);
  showListCheck()->setChecked(true);
  w().setPassInterval(std::chrono::microseconds(5000));
  solveToEnd();
  EXPECT_EQ(entries(), QStringList{QStringLiteral("слишком много ходов")});
  EXPECT_EQ(s().game.MoveCount, (1 << 19) - 1);
  EXPECT_EQ(stepsLabel()->text(), QStringLiteral("524287"));
}

}  // namespace
}  // namespace hanoi::test
