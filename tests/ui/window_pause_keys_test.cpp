// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// The window's own keys, pressed as a user presses them: P and Pause pause a
// solve run and resume it, N steps it, Shift+N and a chosen line of the
// calls window play it on to the end of a call; the text fields keep their
// keys; a screen reader hears what happened. (F1: window_keys_help_test.cpp.)
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QScrollBar>
#include <QTimer>
#include <deque>
#include <functional>

#include "accessibility_recorder.h"
#include "control/calls_text.h"
#include "gui_fixture.h"
#include "ui/calls_window.h"
#include "ui/move_list_box.h"
#include "ui/window_keys.h"
#include "ui/window_layout.h"

namespace hanoi::test {
namespace {

const QString kTitle = QString::fromUtf8(kAppTitle);
const QString kPaused = QString::fromUtf8(kPausedTitle);

class PauseKeys : public WindowTest {
 protected:
  // Starts a run of n disks, listed, without animation, with `delay` as its
  // delay factor (none by default), and presses
  // `key` (on the focused widget) after the first of its steps that ends past
  // move `at` (not the click's own first step). Then each of `afterwards`
  // runs in turn, as an event the window gets, each after the previous one
  // returned; the run is followed to its end.
  void runWithKeys(int n, std::int64_t at, Qt::Key key, std::deque<std::function<void()>> afterwards, int delay = 0) {
    setDisks(n);
    delayEdit()->setText(QString::number(delay));
    if (!showListCheck()->isChecked()) QTest::mouseClick(showListCheck(), Qt::LeftButton);
    if (focus_) focus_->setFocus();  // the clicks took it
    steps_ = std::move(afterwards);
    bool pressed = false;
    w().setPassHook([this, at, key, delay, &pressed] {
      if (pressed || !s().run.running() || s().game.MoveCount < at) return;
      // With a delay, a step whose move has shown its labels: not one in a move's delay.
      if (delay > 0 && stepsLabel()->text() != QString::number(s().game.MoveCount)) return;
      pressed = true;
      press(key);
      next();
    });
    solveButton()->click();  // leaves the focus where it is
    waitForRunEnd();
    w().setPassHook({});
    ASSERT_TRUE(pressed);
    EXPECT_TRUE(steps_.empty()) << steps_.size() << " steps not taken";
  }
  // Schedules the next of the steps as an event of its own. While a paused
  // run has a released move to make, N waits for the run to wait.
  void next() {
    if (steps_.empty()) return;
    QTimer::singleShot(0, &w(), [this] {
      if (s().run.paused() && !s().run.pacer().mustWait(moves())) {
        next();
        return;
      }
      auto f = std::move(steps_.front());
      steps_.pop_front();
      f();
      next();
    });
  }
  void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &w();
    QTest::keyClick(target, key, mods);
  }
  std::int64_t moves() const { return s().game.MoveCount; }
  // The notification a screen reader is told through, found as it listens.
  QWidget* announcer() {
    activate();
    QWidget* a = w().findChild<QWidget*>(QStringLiteral("announcer"));
    EXPECT_NE(a, nullptr);
    return a;
  }
  // The innermost call under way after `made` moves of the three-peg run of
  // n disks, as a reader hears it (plain numbers).
  static QString innermostCall(int n, std::int64_t made) {
    const CallsText t = callsTextAt(3, n, static_cast<std::uint64_t>(made));
    return QString::fromStdString(t.calls.back().text).remove(QChar(0x00A0));
  }

  std::deque<std::function<void()>> steps_;
  QWidget* focus_ = nullptr;  // the widget with the focus when the run starts
};

TEST_F(PauseKeys, PPausesNAdvancesOneMoveAndPResumes) {
  activate();
  std::int64_t m = -1;
  runWithKeys(5, 4, Qt::Key_P,
              {[&] {
                 m = moves();
                 EXPECT_TRUE(s().run.paused());
                 EXPECT_EQ(w().windowTitle(), kPaused);
                 // Labels and list show the moves made so far.
                 EXPECT_EQ(stepsLabel()->text(), QString::number(m));
                 EXPECT_EQ(entries().size(), m);
                 press(Qt::Key_N);
               },
               [&] {
                 EXPECT_EQ(moves(), m + 1);
                 EXPECT_EQ(stepsLabel()->text(), QString::number(m + 1));
                 EXPECT_EQ(entries().size(), m + 1);
                 EXPECT_EQ(w().windowTitle(), kPaused);
                 press(Qt::Key_N);
               },
               [&] {
                 EXPECT_EQ(moves(), m + 2);
                 EXPECT_EQ(entries().size(), m + 2);
                 press(Qt::Key_P);
               }});
  EXPECT_GE(m, 4);
  EXPECT_EQ(w().windowTitle(), kTitle);
  EXPECT_FALSE(s().run.running());
  EXPECT_EQ(moves(), 31);
  EXPECT_EQ(stepsLabel()->text(), QStringLiteral("31"));
  // The same list as a run that was not paused.
  const QStringList paused = entries();
  solveToEnd();
  EXPECT_EQ(entries(), paused);
  EXPECT_EQ(s().game.count(3), 5);
}

TEST_F(PauseKeys, PauseKeyWorksInATextFieldWhereOtherKeysAreTyped) {
  activate();
  focus_ = memoEdit();
  const QString memo = memoEdit()->toPlainText();
  std::int64_t m = -1;
  runWithKeys(5, 3, Qt::Key_P,
              {[&] {
                 // P went into the memo; the run goes on.
                 EXPECT_FALSE(s().run.paused());
                 EXPECT_EQ(w().windowTitle(), kTitle);
                 press(Qt::Key_Pause);
                 m = moves();
                 EXPECT_TRUE(s().run.paused());
               },
               [&] {
                 EXPECT_EQ(w().windowTitle(), kPaused);
                 press(Qt::Key_N);  // typed too
                 press(Qt::Key_H);
               },
               [&] {
                 EXPECT_EQ(moves(), m);
                 EXPECT_TRUE(s().run.paused());
                 press(Qt::Key_Pause);
               }});
  EXPECT_EQ(QApplication::focusWidget(), memoEdit());
  EXPECT_EQ(memoEdit()->toPlainText().size(), memo.size() + 3);
  EXPECT_TRUE(memoEdit()->toPlainText().contains(QStringLiteral("pnh"))) << memoEdit()->toPlainText().toStdString();
  EXPECT_EQ(moves(), 31);
  EXPECT_EQ(w().windowTitle(), kTitle);
}

TEST_F(PauseKeys, TheDiskFieldKeepsItsKeys) {
  activate();
  diskCountEdit()->setFocus();
  diskCountEdit()->selectAll();
  QTest::keyClick(diskCountEdit(), Qt::Key_7);
  QTest::keyClick(diskCountEdit(), Qt::Key_Z, Qt::ControlModifier);  // the field's own undo
  EXPECT_EQ(diskCountEdit()->text(), QStringLiteral("5"));
  QTest::keyClick(diskCountEdit(), Qt::Key_Y, Qt::ControlModifier);  // and redo
  EXPECT_EQ(diskCountEdit()->text(), QStringLiteral("7"));
}

TEST_F(PauseKeys, StopWhilePausedEndsTheRunAndThePause) {
  activate();
  std::int64_t m = -1;
  runWithKeys(6, 5, Qt::Key_P, {[&] {
                m = moves();
                EXPECT_EQ(w().windowTitle(), kPaused);
                QTest::mouseClick(solveButton(), Qt::LeftButton);  // «Стоп»
              }});
  EXPECT_EQ(moves(), m);
  EXPECT_FALSE(s().run.running());
  EXPECT_FALSE(s().run.paused());
  EXPECT_EQ(w().windowTitle(), kTitle);
  EXPECT_EQ(solveButton()->text(), QStringLiteral("Решение"));
  EXPECT_EQ(stepsLabel()->text(), QString::number(m));
}

TEST_F(PauseKeys, KeysWithoutARunDoNothing) {
  activate();
  const auto table = s().game.PegTable;
  for (const Qt::Key k : {Qt::Key_P, Qt::Key_N, Qt::Key_Pause}) press(k);
  EXPECT_FALSE(s().run.paused());
  EXPECT_EQ(w().windowTitle(), kTitle);
  EXPECT_EQ(s().game.PegTable, table);
  EXPECT_TRUE(entries().isEmpty());
}

TEST_F(PauseKeys, ScreenReadersHearPauseAdvanceAndResume) {
  AccessibilityRecorder recorder;
  QWidget* announcer = this->announcer();
  ASSERT_NE(announcer, nullptr);
  EXPECT_EQ(announcer->size(), QSize(0, 0));
  QStringList heard;
  auto listen = [&] { heard << announcer->accessibleName(); };
  std::int64_t m = -1;
  runWithKeys(4, 3, Qt::Key_P,
              {[&] {
                 listen();
                 m = moves();
                 press(Qt::Key_N);
               },
               [&] {
                 listen();
                 press(Qt::Key_P);
                 listen();
               }});
  ASSERT_GE(m, 3);
  ASSERT_EQ(heard.size(), 3);
  EXPECT_EQ(heard[0], QStringLiteral("Пауза"));
  // The move N made as its list entry, then the call now under way.
  EXPECT_EQ(heard[1], entries()[static_cast<int>(m)] + QStringLiteral(". ") + innermostCall(4, m + 1));
  EXPECT_EQ(heard[2], QStringLiteral("Продолжение"));
  // Each said as a notification in a status bar that shows anew: what Orca
  // speaks of an object it does not follow, without naming the role.
  // From Qt 6.8 on, as its announcement.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  const QAccessible::Event said = QAccessible::Announcement;
#else
  const QAccessible::Event said = QAccessible::ObjectShow;
#endif
  int shown = 0;
  for (const auto& e : recorder.about(announcer)) shown += e.type == said;
  EXPECT_EQ(shown, 3);
  QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(announcer);
  ASSERT_NE(notification, nullptr);
  EXPECT_EQ(notification->role(), QAccessible::Notification);
  EXPECT_EQ(notification->text(QAccessible::Name), QStringLiteral("Продолжение"));
  ASSERT_NE(notification->parent(), nullptr);
  EXPECT_EQ(notification->parent()->role(), QAccessible::StatusBar);
}

// With a pause per move, the move N made is heard once its delay has passed
// and its labels show it, as without one.
TEST_F(PauseKeys, TheMoveNMadeInARunWithADelayIsHeardOnceItsDelayHasPassed) {
  AccessibilityRecorder recorder;
  QWidget* announcer = this->announcer();
  ASSERT_NE(announcer, nullptr);
  std::int64_t m = -1;
  QString heard;
  runWithKeys(4, 3, Qt::Key_P,
              {[&] {
                 m = moves();
                 EXPECT_EQ(announcer->accessibleName(), QStringLiteral("Пауза"));
                 press(Qt::Key_N);
               },
               [&] {
                 ASSERT_TRUE(QTest::qWaitFor([&] { return stepsLabel()->text() == QString::number(m + 1); }, 10000));
                 heard = announcer->accessibleName();
                 press(Qt::Key_P);
               }},
              1);
  ASSERT_GE(m, 3);
  EXPECT_EQ(heard, entries()[static_cast<int>(m)] + QStringLiteral(". ") + innermostCall(4, m + 1));
  EXPECT_EQ(moves(), 15);
}

// Shift+N plays on to the end of the innermost call with moves left, waits
// again, and is heard as the last move's entry and the call then under way;
// the run ends as an unpaused one.
TEST_F(PauseKeys, ShiftNPlaysOnToTheEndOfTheInnermostCall) {
  AccessibilityRecorder recorder;
  QWidget* announcer = this->announcer();
  ASSERT_NE(announcer, nullptr);
  std::int64_t m = -1;
  std::vector<std::int64_t> stops;
  QStringList heard;
  runWithKeys(5, 1, Qt::Key_P,
              {[&] {
                 m = moves();
                 press(Qt::Key_N, Qt::ShiftModifier);
               },
               [&] {
                 stops.push_back(moves());
                 heard << announcer->accessibleName();
                 EXPECT_TRUE(s().run.paused());
                 EXPECT_EQ(stepsLabel()->text(), QString::number(moves()));
                 EXPECT_EQ(entries().size(), moves());
                 press(Qt::Key_N, Qt::ShiftModifier);
               },
               [&] {
                 stops.push_back(moves());
                 press(Qt::Key_P);
               }});
  // Paused after move 1: the calls of 2 and 3 disks end at 3 and 7; after
  // move 2 or 3 (the first step after the click's ends at 3): those of 3 and
  // 4 disks, at 7 and 15.
  ASSERT_TRUE(m >= 1 && m <= 3) << m;
  EXPECT_EQ(stops, m == 1 ? (std::vector<std::int64_t>{3, 7}) : (std::vector<std::int64_t>{7, 15}));
  ASSERT_EQ(heard.size(), 1);
  EXPECT_EQ(heard[0], entries()[static_cast<int>(stops[0] - 1)] + QStringLiteral(". ") + innermostCall(5, stops[0]));
  EXPECT_FALSE(s().run.running());
  EXPECT_EQ(moves(), 31);
  const QStringList advanced = entries();
  solveToEnd();
  EXPECT_EQ(entries(), advanced);
}

// In the calls window, a line reached with Up and chosen with Enter, or
// clicked, plays a paused run on to the end of that call.
TEST_F(PauseKeys, AChosenLineOfTheCallsWindowPlaysOnToTheEndOfItsCall) {
  activate();
  press(Qt::Key_R);
  CallsWindow* calls = w().callsWindow();
  ASSERT_TRUE(calls->isVisible());
  auto* lines = calls->findChild<QListWidget*>(QStringLiteral("callsLines"));
  ASSERT_NE(lines, nullptr);
  std::vector<std::int64_t> stops;
  runWithKeys(5, 1, Qt::Key_P,
              {[&] {
                 // The innermost call is the chosen line; line 1 is the call of 4 disks (moves 1-15).
                 ASSERT_GE(lines->count(), 3);
                 EXPECT_EQ(lines->currentRow(), lines->count() - 1);
                 while (lines->currentRow() > 1) QTest::keyClick(lines, Qt::Key_Up);
                 EXPECT_EQ(s().game.MoveCount, moves());  // moving the choice plays nothing
                 EXPECT_TRUE(s().run.pacer().mustWait(moves()));
                 QTest::keyClick(lines, Qt::Key_Return);
               },
               [&] {
                 stops.push_back(moves());
                 // The outermost line, clicked: the whole run's end.
                 ASSERT_GE(lines->count(), 1);
                 QTest::mouseClick(lines->viewport(), Qt::LeftButton, {},
                                   lines->visualItemRect(lines->item(0)).center());
               },
               [&] {
                 stops.push_back(moves());
                 press(Qt::Key_P);
               }});
  EXPECT_EQ(stops, (std::vector<std::int64_t>{15, 31}));
  EXPECT_FALSE(s().run.running());
  EXPECT_EQ(s().game.count(3), 5);
}

// With no screen reader there, nothing is announced: no name set, no event.
TEST_F(PauseKeys, WithoutAScreenReaderNothingIsAnnounced) {
  activate();
  ASSERT_FALSE(QAccessible::isActive());
  QWidget* announcer = w().findChild<QWidget*>(QStringLiteral("announcer"));
  ASSERT_NE(announcer, nullptr);
  runWithKeys(4, 3, Qt::Key_P, {[&] { press(Qt::Key_N); }, [&] { press(Qt::Key_P); }});
  EXPECT_EQ(moves(), 15);
  EXPECT_TRUE(announcer->accessibleName().isEmpty());
}

// A run making its moves tells a reader nothing of its labels and board,
// which change at every pass faster than a reader takes in; it is told once
// the run pauses or ends, and then reads the values shown.
TEST_F(PauseKeys, ARunMakingMovesKeepsTheReaderQuietUntilItPausesOrEnds) {
  AccessibilityRecorder recorder;
  activate();
  std::int64_t m = -1;
  runWithKeys(6, 40, Qt::Key_P, {[&] {
                m = moves();
                const auto named = [&] {
                  int n = 0;
                  for (const auto& e : recorder.about(stepsLabel())) n += e.type == QAccessible::NameChanged;
                  return n;
                };
                // Moves 1 to m passed with no word of the steps label or the board...
                int described = 0;
                for (const auto& e : recorder.about(boardView()))
                  described += e.type == QAccessible::DescriptionChanged;
                EXPECT_LE(named(), 3) << "the start's 0, falling quiet, the pause";
                EXPECT_LE(described, 2) << "the reset's board and the paused one";
                // ...and now it reads as shown.
                QAccessibleInterface* steps = QAccessible::queryAccessibleInterface(stepsLabel());
                EXPECT_EQ(steps->text(QAccessible::Name), QString::number(m));
                EXPECT_EQ(boardView()->accessibleDescription().count(QStringLiteral(";")), 2);
                recorder.clear();
                press(Qt::Key_P);
              }});
  ASSERT_GE(m, 40);
  EXPECT_EQ(moves(), 63);
  QAccessibleInterface* steps = QAccessible::queryAccessibleInterface(stepsLabel());
  EXPECT_EQ(steps->text(QAccessible::Name), QStringLiteral("63"));
  EXPECT_EQ(boardView()->accessibleDescription(), QStringLiteral("A: пусто; B: пусто; C: 6 5 4 3 2 1"));
  int named = 0;
  for (const auto& e : recorder.about(stepsLabel())) named += e.type == QAccessible::NameChanged;
  EXPECT_LE(named, 3) << "quiet, loud at the end, and the final text";
}

TEST_F(PauseKeys, CtrlZTakesBackAHandMoveAndCtrlYOrCtrlShiftZMakesItAgain) {
  activate();
  setDisks(3);
  AccessibilityRecorder recorder;
  QWidget* announcer = w().findChild<QWidget*>(QStringLiteral("announcer"));
  ASSERT_NE(announcer, nullptr);
  boardClick(203);
  boardClick(609);  // A to C
  const QStringList one{QStringLiteral("1\tA до C")};
  ASSERT_EQ(entries(), one);
  press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(entries().isEmpty());
  EXPECT_EQ(stepsLabel()->text(), QStringLiteral("0"));
  EXPECT_EQ(s().game.count(1), 3);
  EXPECT_EQ(announcer->accessibleName(), QStringLiteral("A: 3 2 1; B: пусто; C: пусто"));
  press(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(entries(), one);
  EXPECT_EQ(stepsLabel()->text(), QStringLiteral("1"));
  EXPECT_EQ(announcer->accessibleName(), QStringLiteral("A: 3 2; B: пусто; C: 1"));
  press(Qt::Key_Z, Qt::ControlModifier);
  press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(entries(), one);
  EXPECT_EQ(s().game.count(3), 1);
  // On the focused board a reader hears its description change, and only that.
  boardView()->setFocus();
  recorder.clear();
  press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(s().game.count(3), 0);
  EXPECT_EQ(announcer->accessibleName(), QStringLiteral("A: 3 2; B: пусто; C: 1"));
  int described = 0;
  for (const auto& e : recorder.about(boardView())) described += e.type == QAccessible::DescriptionChanged;
  EXPECT_EQ(described, 1);
  EXPECT_TRUE(recorder.about(announcer).empty());
  press(Qt::Key_Y, Qt::ControlModifier);
  // In the memo Ctrl+Z is the memo's own: the move stays.
  memoEdit()->setFocus();
  press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(entries(), one);
}

// A take-back or a redo leaves the move list where it was: the entries that
// remain stay on the same lines, and the selection stays on its entry while
// that entry is there.
TEST_F(PauseKeys, TakeBackAndRedoKeepTheMoveListsPlace) {
  activate();
  setDisks(6);
  MoveListBox* box = moveListBox();
  for (int i = 0; i < 80; ++i) press(Qt::Key_H);  // 40 moves of the solution
  ASSERT_EQ(box->rowCount(), 40);
  box->verticalScrollBar()->setValue(12);
  QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->rowRect(20).center());
  ASSERT_EQ(box->currentRow(), 20);
  const int top = box->topRow();
  ASSERT_GT(top, 0);
  const QRect selected = box->rowRect(20);
  const QString selectedText = box->rowText(20);
  struct Step {
    const char* what;
    QKeyCombination key;
    int rows;
  };
  const Step steps[] = {
      {"take-back", Qt::ControlModifier | Qt::Key_Z, 39},
      {"take-back", Qt::ControlModifier | Qt::Key_Z, 38},
      {"redo", Qt::ControlModifier | Qt::Key_Y, 39},
      {"redo", Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z, 40},
  };
  for (const Step& st : steps) {
    SCOPED_TRACE(st.what);
    press(st.key.key(), st.key.keyboardModifiers());
    ASSERT_EQ(box->rowCount(), st.rows);
    EXPECT_EQ(box->topRow(), top);
    EXPECT_EQ(box->currentRow(), 20);
    EXPECT_EQ(box->rowRect(20), selected);
    EXPECT_EQ(box->rowText(20), selectedText);
  }
  // The selected entry taken back: no entry is selected; the others stay.
  for (int i = 0; i < 20; ++i) press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(box->rowCount(), 20);
  EXPECT_EQ(box->currentRow(), -1);
  EXPECT_EQ(box->topRow(), std::min(top, box->verticalScrollBar()->maximum()));
}

// H again and again plays the program's own solution from the reset board;
// at the goal it does nothing.
TEST_F(PauseKeys, HPlaysOnToTheGoal) {
  activate();
  setDisks(4);
  QWidget* announcer = w().findChild<QWidget*>(QStringLiteral("announcer"));
  ASSERT_NE(announcer, nullptr);
  AccessibilityRecorder recorder;
  press(Qt::Key_H);
  EXPECT_TRUE(s().selection.PegSelected);
  EXPECT_TRUE(entries().isEmpty());
  press(Qt::Key_H);
  ASSERT_EQ(entries().size(), 1);
  EXPECT_EQ(announcer->accessibleName(), entries().back());  // the hinted move, heard
  for (int i = 0; i < 40 && s().game.count(3) < 4; ++i) press(Qt::Key_H);
  EXPECT_EQ(s().game.count(3), 4);
  const QStringList byHints = entries();
  press(Qt::Key_H);
  EXPECT_EQ(entries(), byHints);
  EXPECT_FALSE(s().selection.PegSelected);
  if (!showListCheck()->isChecked()) QTest::mouseClick(showListCheck(), Qt::LeftButton);
  solveToEnd();
  EXPECT_EQ(byHints, entries());
  EXPECT_EQ(byHints.size(), 15);
}

// Which key is which window key: by the Latin letter, or by the key that
// carries it in a layout without Latin letters (the Russian one) on X.
TEST(WindowKeyFor, LettersInTheLatinAndTheRussianLayout) {
  struct Case {
    int key;  // what the layout gives: a Latin key or a Cyrillic letter
    Qt::KeyboardModifiers mods;
    quint32 xKeyCode;
    bool onX;
    WindowKey expected;
  };
  const Case cases[] = {
      {Qt::Key_P, Qt::NoModifier, 33, true, WindowKey::Pause},
      {Qt::Key_P, Qt::ShiftModifier, 33, true, WindowKey::Pause},
      {Qt::Key_Pause, Qt::NoModifier, 127, true, WindowKey::Pause},
      {Qt::Key_N, Qt::NoModifier, 0, false, WindowKey::Advance},
      {Qt::Key_N, Qt::ShiftModifier, 0, false, WindowKey::AdvanceToCallEnd},
      {Qt::Key_N, Qt::ShiftModifier | Qt::KeypadModifier, 57, true, WindowKey::AdvanceToCallEnd},
      {0x0422, Qt::ShiftModifier, 57, true, WindowKey::AdvanceToCallEnd},  // Т with Shift on the N key
      {Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier, 57, true, WindowKey::None},
      {Qt::Key_H, Qt::NoModifier, 0, false, WindowKey::Hint},
      {Qt::Key_F1, Qt::NoModifier, 67, true, WindowKey::Help},
      {Qt::Key_Z, Qt::ControlModifier, 52, true, WindowKey::TakeBack},
      {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, 52, true, WindowKey::Redo},
      {Qt::Key_Y, Qt::ControlModifier, 29, true, WindowKey::Redo},
      {0x0417, Qt::NoModifier, 33, true, WindowKey::Pause},    // З on the P key
      {0x0422, Qt::NoModifier, 57, true, WindowKey::Advance},  // Т on the N key
      {0x0420, Qt::NoModifier, 43, true, WindowKey::Hint},     // Р on the H key
      {Qt::Key_R, Qt::NoModifier, 27, true, WindowKey::Calls},
      {0x041A, Qt::NoModifier, 27, true, WindowKey::Calls},                          // К on the R key
      {0x042F, Qt::ControlModifier, 52, true, WindowKey::TakeBack},                  // Я on the Z key
      {0x041D, Qt::ControlModifier, 29, true, WindowKey::Redo},                      // Н on the Y key
      {0x042F, Qt::ControlModifier | Qt::ShiftModifier, 52, true, WindowKey::Redo},  // Я
      {0x0417, Qt::NoModifier, 33, false, WindowKey::None},                          // key codes mean nothing off X
      {Qt::Key_P, Qt::AltModifier, 33, true, WindowKey::None},
      {Qt::Key_P, Qt::ControlModifier, 33, true, WindowKey::None},
      {Qt::Key_Z, Qt::NoModifier, 52, true, WindowKey::None},
      {Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier, 29, true, WindowKey::None},
      {Qt::Key_F1, Qt::ShiftModifier, 67, true, WindowKey::None},
      {Qt::Key_BracketLeft, Qt::NoModifier, 34, true, WindowKey::None},
      {Qt::Key_A, Qt::NoModifier, 33, true, WindowKey::None},  // a Latin layout keeps its letters
      {Qt::Key_Q, Qt::NoModifier, 24, true, WindowKey::Questions},
      {0x0419, Qt::NoModifier, 24, true, WindowKey::Questions},  // Й on the Q key
  };
  for (const Case& c : cases) {
    const QKeyEvent e(QEvent::KeyPress, c.key, c.mods, c.xKeyCode, 0, 0);
    EXPECT_EQ(windowKeyFor(e, c.onX), c.expected) << "key " << std::hex << c.key << ", code " << std::dec << c.xKeyCode;
  }
}

}  // namespace
}  // namespace hanoi::test
