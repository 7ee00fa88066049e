// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// Play by keyboard on the real window: the board takes the focus by Tab, and
// the keys 1-4 press on pegs A-D with the rules of a click.
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>

#include "accessibility_recorder.h"
#include "gui_fixture.h"
#include "ui/window_keys.h"

namespace hanoi::test {
namespace {

class KeyboardPlay : public WindowTest {
 protected:
  // Tab from the move list, as a keyboard user reaches the board.
  void focusBoard() {
    activate();
    moveListBox()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(moveListBox(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), boardView());
  }
  void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(boardView(), k, mods); }
  QString description() { return QAccessible::queryAccessibleInterface(boardView())->text(QAccessible::Description); }
  // The widget's own picture, as shown on the screen.
  QImage shown() { return boardView()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(KeyboardPlay, DigitKeysMoveLikeClicksOnThePegs) {
  focusBoard();
  key(Qt::Key_1);
  EXPECT_TRUE(s().selection.PegSelected);
  EXPECT_EQ(screenPixel(161, 480), 0x000000u);  // the top disk's outline, as after a click
  key(Qt::Key_3);
  EXPECT_EQ(entries(), QStringList{QStringLiteral("1\tA до C")});
  EXPECT_EQ(stepsLabel()->text(), QStringLiteral("1"));
  EXPECT_EQ(percentLabel()->text(), QStringLiteral("3.226"));
  EXPECT_EQ(s().game.count(3), 1);
  // A refused move: the wider disk 4 onto disk 5, from the keypad.
  key(Qt::Key_1, Qt::KeypadModifier);
  key(Qt::Key_3, Qt::KeypadModifier);
  EXPECT_EQ(entries(), (QStringList{QStringLiteral("1\tA до C"), QStringLiteral("Oшибка: A до C")}));
  EXPECT_EQ(stepsLabel()->text(), QStringLiteral("2"));
  EXPECT_EQ(s().game.count(3), 1);
  EXPECT_EQ(QApplication::focusWidget(), boardView());
}

TEST_F(KeyboardPlay, KeysForMissingPegsAndOtherKeysDoNothing) {
  focusBoard();
  key(Qt::Key_1);
  const auto table = s().game.PegTable;
  for (const Qt::Key k : {Qt::Key_4, Qt::Key_5, Qt::Key_0, Qt::Key_A, Qt::Key_Space, Qt::Key_Return}) key(k);
  key(Qt::Key_2, Qt::ControlModifier);
  EXPECT_TRUE(entries().isEmpty());
  EXPECT_TRUE(s().selection.PegSelected);
  EXPECT_EQ(s().selection.SourcePeg, 1);
  EXPECT_EQ(s().game.PegTable, table);
  // With four pegs, 4 is peg D (the choice of A outlives the reset).
  QTest::mouseClick(fourPegsRadio(), Qt::LeftButton);
  focusBoard();
  key(Qt::Key_4);
  EXPECT_EQ(entries(), QStringList{QStringLiteral("1\tA до D")});
}

// The keys that stand for pegs: the digits 1-4 of the main block and the
// keypad; on X also the keys marked 1-4 in a layout whose digit row gives
// other characters unshifted (French); nothing with Ctrl, Alt or Meta.
TEST(PegForKey, DigitsInAnyLayout) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    quint32 xKeyCode;
    bool onX;
    int peg;
  };
  const Case cases[] = {
      {Qt::Key_1, Qt::NoModifier, 10, true, 1},          {Qt::Key_4, Qt::NoModifier, 0, false, 4},
      {Qt::Key_3, Qt::KeypadModifier, 89, true, 3},      {Qt::Key_5, Qt::NoModifier, 14, true, 0},
      {Qt::Key_0, Qt::NoModifier, 19, true, 0},          {Qt::Key_2, Qt::ControlModifier, 11, true, 0},
      {Qt::Key_2, Qt::AltModifier, 11, false, 0},        {Qt::Key_Ampersand, Qt::NoModifier, 10, true, 1},
      {Qt::Key_QuoteDbl, Qt::NoModifier, 12, true, 3},   {Qt::Key_Apostrophe, Qt::NoModifier, 13, true, 4},
      {Qt::Key_Ampersand, Qt::NoModifier, 10, false, 0},  // key codes mean nothing off X
      {Qt::Key_End, Qt::KeypadModifier, 87, true, 0},     // the keypad's 1 without Num Lock
  };
  for (const Case& c : cases) {
    const QKeyEvent e(QEvent::KeyPress, c.key, c.mods, c.xKeyCode, 0, 0);
    EXPECT_EQ(pegForKey(e, c.onX), c.peg) << "key " << c.key << ", code " << c.xKeyCode;
  }
}

TEST_F(KeyboardPlay, AClickNeverTakesTheFocusToTheBoard) {
  activate();
  ASSERT_EQ(QApplication::focusWidget(), solveButton());
  boardClick(203);
  boardClick(609);
  EXPECT_EQ(entries(), QStringList{QStringLiteral("1\tA до C")});
  EXPECT_EQ(QApplication::focusWidget(), solveButton());
}

// The focus frame is drawn over the picture while the board has the focus;
// without the focus the widget shows exactly the painter's picture.
TEST_F(KeyboardPlay, FocusFrameOnlyWhileTheBoardHasTheFocus) {
  const QImage& painted = boardView()->screen();
  EXPECT_EQ(shown(), painted);
  focusBoard();
  const QImage focused = shown();
  EXPECT_EQ(boardView()->screen(), painted);  // the picture itself is untouched
  int differing = 0;
  for (int y = 0; y < focused.height(); ++y)
    for (int x = 0; x < focused.width(); ++x) differing += focused.pixel(x, y) != painted.pixel(x, y);
  EXPECT_GT(differing, 100);
  // Only along the edges: the board itself looks the same.
  EXPECT_EQ(focused.copy(10, 10, 795, 664), painted.copy(10, 10, 795, 664));
  moveListBox()->setFocus(Qt::BacktabFocusReason);
  EXPECT_EQ(shown(), boardView()->screen());
}

TEST_F(KeyboardPlay, KeysDuringARunAreIgnored) {
  setDisks(4);
  delayEdit()->setText(QStringLiteral("0"));
  focusBoard();
  bool pressed = false;
  QStringList listed;
  w().setPassHook([&] {
    if (pressed || !s().run.running() || s().game.MoveCount < 3) return;
    pressed = true;
    listed = entries();
    for (const Qt::Key k : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_2}) key(k);
    EXPECT_EQ(entries(), listed);
    EXPECT_FALSE(s().selection.PegSelected);
  });
  solveButton()->click();  // leaves the focus on the board
  waitForRunEnd();
  ASSERT_TRUE(pressed);
  EXPECT_EQ(s().game.MoveCount, 15);
  EXPECT_EQ(s().game.count(3), 4);
  EXPECT_FALSE(s().selection.PegSelected);
  EXPECT_EQ(stepsLabel()->text(), QStringLiteral("15"));
}

// A screen reader hears the board after every key, with the peg chosen.
TEST_F(KeyboardPlay, TheBoardIsAnnouncedAfterEveryKey) {
  AccessibilityRecorder recorder;
  focusBoard();
  recorder.clear();
  auto announcements = [&] {
    int n = 0;
    for (const auto& e : recorder.about(boardView())) n += e.type == QAccessible::DescriptionChanged;
    return n;
  };
  key(Qt::Key_1);
  EXPECT_EQ(description(), QStringLiteral("A: 5 4 3 2 1; B: пусто; C: пусто; выбран пруток A"));
  EXPECT_EQ(announcements(), 1);
  key(Qt::Key_2);
  EXPECT_EQ(description(), QStringLiteral("A: 5 4 3 2; B: 1; C: пусто"));
  EXPECT_EQ(announcements(), 2);
  // A press that changes nothing (an empty peg as the first choice) is read out too.
  key(Qt::Key_3);
  EXPECT_EQ(description(), QStringLiteral("A: 5 4 3 2; B: 1; C: пусто"));
  EXPECT_EQ(announcements(), 3);
}

}  // namespace
}  // namespace hanoi::test
