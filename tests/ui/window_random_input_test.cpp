// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// A few thousand random events on the real window, runs included: afterwards
// the puzzle must still be consistent. The seed is printed; HANOI_INPUT_SEED
// replays one.
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <iostream>
#include <random>

#include "core/general_format.h"
#include "core/min_moves.h"
#include "core/stats_text.h"
#include "gui_fixture.h"

namespace hanoi::test {
namespace {

// Drives the game window with a random mix of clicks, keys, typed text and pastes, then checks
// that the pegs, the labels and the button caption agree. The test body seeds the one generator,
// installs a hook that sends more events or a stop click from inside a run, and sends 2000 events
// from its own loop. Hook and loop share the same event chooser. The consistency check expects a
// settled board, so it comes after the wait for the run's end, and again after one move by hand.
class RandomInput : public WindowTest {
 protected:
  std::mt19937 rng;
  int inRun = 0;  // events sent from the hook after a run's steps

  // Both bounds are inclusive, so n must be at least 1: pick(4) gives 0, 1, 2 or 3.
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

  QString randomText() {
    static const QString texts[] = {QString(),
                                    QStringLiteral("-3"),
                                    QStringLiteral("99999999999999999999"),
                                    QStringLiteral("abc"),
                                    QStringLiteral("Диски"),
                                    QStringLiteral("4"),
                                    QStringLiteral("12"),
                                    QStringLiteral("0"),
                                    QStringLiteral("36"),
                                    QStringLiteral(" 7"),
                                    QStringLiteral("\u00e9\u4e2d"),
                                    QStringLiteral("3")};
    return texts[pick(static_cast<int>(std::size(texts)))];
  }

  void clickSomewhere() {
    const QPoint at(pick(w().width()), pick(w().height()));
    QWidget* target = w().childAt(at);
    // childAt gives null where no child covers the point; the window itself then takes the click.
    if (target == nullptr) target = &w();
    const Qt::MouseButton button = pick(4) == 0 ? Qt::MiddleButton : Qt::LeftButton;
    // The point was drawn in window coordinates, but mouseClick wants the target's own.
    QTest::mouseClick(target, button, {}, target->mapFrom(&w(), at));
  }

  void pressKey() {
    static const Qt::Key keys[] = {Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Up,       Qt::Key_Down, Qt::Key_Left,
                                   Qt::Key_Right, Qt::Key_PageUp,  Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End,
                                   Qt::Key_Space, Qt::Key_Return,  Qt::Key_A,        Qt::Key_C,    Qt::Key_O,
                                   Qt::Key_1,     Qt::Key_5,       Qt::Key_9};
    QWidget* target = QApplication::focusWidget();
    // Focus may be nowhere or in another top-level window; the key then goes to the main window.
    if (target == nullptr || target->window() != &w()) target = &w();
    QTest::keyClick(target, keys[pick(static_cast<int>(std::size(keys)))]);
  }

  void typeIntoField() {
    QLineEdit* field = pick(2) == 0 ? diskCountEdit() : delayEdit();
    field->setFocus();
    // With everything selected, the first accepted character, or the Backspace for an empty text,
    // replaces the old content instead of adding to it.
    field->selectAll();
    const QString text = randomText();
    if (text.isEmpty()) {
      QTest::keyClick(field, Qt::Key_Backspace);
      return;
    }
    // One key press per character, non-Latin ones included.
    for (const QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
      // sendEvent delivers before it returns, so the events can live on the stack; postEvent would
      // take ownership and need heap objects.
      QApplication::sendEvent(field, &press);
      QApplication::sendEvent(field, &release);
    }
  }

  void paste() {
    // Half the pastes meet an empty clipboard, the others whatever it holds by then.
    if (pick(2) == 0) QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
    QWidget* targets[] = {memoEdit(), diskCountEdit(), delayEdit()};
    QWidget* target = targets[pick(3)];
    target->setFocus();
    if (pick(2) == 0)
      QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    else
      QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
  }

  void randomEvent() {
    // The repeated cases are weights: 3 in 10 events are clicks anywhere, 2 in 10 are keys, and
    // the other five kinds get 1 in 10 each.
    switch (pick(10)) {
      case 0:
      case 1:
      case 2:
        clickSomewhere();
        break;
      case 3:
      case 4:
        pressKey();
        break;
      case 5:
        typeIntoField();
        break;
      case 6:
        paste();
        break;
      case 7:
        QTest::mouseClick(solveButton(), Qt::LeftButton);
        break;
      case 8:
        QTest::mouseClick(pick(2) ? fourPegsRadio() : threePegsRadio(), Qt::LeftButton);
        break;
      case 9:
        QTest::mouseClick(showListCheck(), Qt::LeftButton);
        break;
    }
  }

  void expectConsistent() {
    const Game& st = s().game;
    const int pegs = fourPegsRadio()->isChecked() ? 4 : 3;
    int disks = 0;
    for (int p = 1; p <= pegs; ++p) {
      const int c = st.count(p);
      // A failed ASSERT leaves only this helper, skipping its remaining checks; the caller carries
      // on.
      ASSERT_GE(c, 0);
      ASSERT_LE(c, st.DiskCount);
      for (int k = 1; k <= c; ++k) {
        const int d = st.peg(p)[static_cast<unsigned>(k)];
        ASSERT_GE(d, 1);
        ASSERT_LE(d, st.DiskCount);
        if (k > 1) {
          // Numbers must rise strictly from slot 1 up, which also rules out a duplicate on the
          // peg: 1, 3 passes, while 3, 1 or 2, 2 fails.
          ASSERT_GT(d, st.peg(p)[static_cast<unsigned>(k - 1)]) << "peg " << p << " slot " << k;
        }
      }
      disks += c;
    }
    EXPECT_EQ(disks, st.DiskCount);
    EXPECT_TRUE(s().SolverIdle());
    EXPECT_EQ(solveButton()->text(), QStringLiteral("Решение"));
    const std::string sep = localeDecimalSeparator();
    EXPECT_EQ(minStepsLabel()->text().toStdString(), minStepsText(st.MinMoves, sep));
    // The peg count comes from the radio button, so this also fails if the game's minimum was
    // worked out for the other mode.
    EXPECT_EQ(st.MinMoves, minMovesFor(st.DiskCount, pegs == 4));
  }
};

TEST_F(RandomInput, ThousandsOfEventsLeaveAConsistentPuzzle) {
  unsigned seed = std::random_device{}();
  // A value that does not parse as an unsigned number gives seed 0.
  if (const QByteArray env = qgetenv("HANOI_INPUT_SEED"); !env.isEmpty()) seed = env.toUInt();
  std::cout << "random input seed: " << seed << " (replay with HANOI_INPUT_SEED=" << seed << ")" << std::endl;
  RecordProperty("seed", std::to_string(seed));
  rng.seed(seed);

  // During a run: the loop's events between its steps, a few more after its
  // steps, and the run is stopped soon.
  int passes = 0;
  w().setPassHook([&] {
    ++passes;
    // The counter runs on across runs, so every 40th pass forces a click; on the others the chance
    // is 1 in 8.
    if (passes % 40 == 0 || pick(8) == 0) {
      QTest::mouseClick(pick(3) == 0 ? resetButton() : solveButton(), Qt::LeftButton);
      return;
    }
    if (pick(3) == 0) {
      ++inRun;
      randomEvent();
    }
  });
  for (int i = 0; i < 2000; ++i) {
    // Animated moves and paused moves are slow by design (a second or so per
    // move): the events choose among fast runs only.
    animateCheck()->setChecked(false);
    // Both settings are put back before each event, because the one before may have ticked the box
    // or typed a delay such as 36.
    delayEdit()->setText(QStringLiteral("0"));
    randomEvent();
    QCoreApplication::processEvents();
    if (HasFatalFailure()) return;
  }
  waitForRunEnd();  // the hook stops a run within 40 steps
  expectConsistent();
  // Without an event sent from the hook, the test would pass without having tried input during a
  // run.
  EXPECT_GT(inRun, 0);

  // One move by hand from the settled board: the step and per-cent labels follow it.
  w().setPassHook({});
  QTest::mouseClick(resetButton(), Qt::LeftButton);
  boardClick(203);
  boardClick(406);
  // The expected texts come from the game's own state, since the random events may have left any
  // disk count or peg mode.
  EXPECT_EQ(stepsLabel()->text().toStdString(), stepsText(s().game.MoveCount));
  EXPECT_EQ(percentLabel()->text().toStdString(),
            percentText(s().game.MoveCount, s().game.MinMoves, localeDecimalSeparator()));
  expectConsistent();
}

}  // namespace
}  // namespace hanoi::test
