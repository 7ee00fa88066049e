// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// Enter and the keypad's Enter on the real window: they press «Сброс» and
// «Решение» when the button has the focus, as Space does, and nothing else.
// Controls are found by their names and driven by real key and mouse events.
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "gui_fixture.h"

namespace hanoi::test {
namespace {

struct EnterKey {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* name;
};
constexpr EnterKey kEnterKeys[] = {
    {Qt::Key_Return, Qt::NoModifier, "Enter"},
    {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
};

const QString kStart = QStringLiteral("A: 5 4 3 2 1; B: пусто; C: пусто");
const QString kAfterOneMove = QStringLiteral("A: 5 4 3 2; B: пусто; C: 1");

class EnterOnButtons : public WindowTest {
 protected:
  QString steps() { return named<QLabel>("p2L5")->text(); }
  int listed() { return named<MoveListBox>("lb2")->rowCount(); }
  // The position on the board, as the board describes it to a screen reader.
  QString board() { return named("PB1")->accessibleDescription(); }
  // A move by hand, A to C: a reset shows as the tower back on A and an empty list.
  void playOneMove() {
    QTest::mouseClick(named("PB1"), Qt::LeftButton, {}, QPoint(203, 300));
    QTest::mouseClick(named("PB1"), Qt::LeftButton, {}, QPoint(609, 300));
    ASSERT_EQ(board(), kAfterOneMove);
    ASSERT_EQ(listed(), 1);
  }
  // Focus moves to the control as Tab would bring it there.
  static void focus(QWidget* control) {
    control->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(control->hasFocus());
  }
};

TEST_F(EnterOnButtons, EnterOnTheResetButtonResetsAPlayedBoard) {
  for (const EnterKey& k : kEnterKeys) {
    SCOPED_TRACE(k.name);
    playOneMove();
    auto* reset = named<QPushButton>("Button1");
    focus(reset);
    QTest::keyClick(reset, k.key, k.modifiers);
    EXPECT_EQ(board(), kStart);
    EXPECT_EQ(listed(), 0);
  }
}

TEST_F(EnterOnButtons, EnterOnTheSolveButtonStartsARunAndAgainStopsIt) {
  // 20 disks: a run far too long to end before it is stopped.
  auto* disks = named<QLineEdit>("Edit1");
  disks->selectAll();
  QTest::keyClicks(disks, QStringLiteral("20"));
  QTest::mouseClick(named("Button1"), Qt::LeftButton);
  ASSERT_EQ(named<QLabel>("L7")->text(), QStringLiteral("1048575"));
  auto* solve = named<QPushButton>("Button2");
  for (const EnterKey& k : kEnterKeys) {
    SCOPED_TRACE(k.name);
    focus(solve);
    // The event loop steps the run: the second Enter comes between two steps.
    QString captionDuringRun;
    QTimer::singleShot(0, solve, [&] {
      captionDuringRun = solve->text();
      QTest::keyClick(solve, k.key, k.modifiers);
    });
    QTest::keyClick(solve, k.key, k.modifiers);  // returns after the run's first step
    waitForRunEnd();
    EXPECT_EQ(captionDuringRun, QStringLiteral("Стоп"));
    EXPECT_EQ(solve->text(), QStringLiteral("Решение"));
    EXPECT_NE(steps(), QStringLiteral("1048575"));
    EXPECT_FALSE(named<QLabel>("L4")->text().isEmpty());  // the finish wrote the time
    QTest::mouseClick(named("Button1"), Qt::LeftButton);
  }
}

TEST_F(EnterOnButtons, AHeldEnterPressesOnlyOnce) {
  playOneMove();
  auto* reset = named<QPushButton>("Button1");
  focus(reset);
  // The key's repeats while held: they press nothing.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
  QApplication::sendEvent(reset, &repeat);
  EXPECT_EQ(board(), kAfterOneMove);
  EXPECT_EQ(listed(), 1);
}

TEST_F(EnterOnButtons, EnterElsewherePressesNoButton) {
  playOneMove();
  for (const char* name : {"c12", "CB1", "R1", "Edit1", "Edit2", "lb2"}) {
    for (const EnterKey& k : kEnterKeys) {
      SCOPED_TRACE(std::string(name) + ", " + k.name);
      QWidget* control = named(name);
      focus(control);
      QTest::keyClick(control, k.key, k.modifiers);
      EXPECT_EQ(board(), kAfterOneMove);  // no reset, no run
      EXPECT_EQ(listed(), 1);
      EXPECT_EQ(named<QPushButton>("Button2")->text(), QStringLiteral("Решение"));
    }
  }
  // A modified Enter is no press either.
  auto* reset = named<QPushButton>("Button1");
  focus(reset);
  QTest::keyClick(reset, Qt::Key_Return, Qt::ControlModifier);
  QTest::keyClick(reset, Qt::Key_Return, Qt::AltModifier);
  EXPECT_EQ(board(), kAfterOneMove);
}

}  // namespace
}  // namespace hanoi::test
