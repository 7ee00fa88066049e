// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// Which user action runs which handler, through real widget events.
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "gui_fixture.h"
#include "ui/spin_button.h"

namespace hanoi::test {
namespace {

class Handlers : public WindowTest {
 protected:
  // A manual move A to C, so a reset is visible as an empty list and 0 steps.
  void playOneMove() {
    boardClick(200);
    boardClick(610);
    ASSERT_EQ(entries(), QStringList{QStringLiteral("1\tA до C")});
  }
  bool wasReset() const { return w_->moveEntries().empty() && s().game.count(1) == s().game.DiskCount; }
};

TEST_F(Handlers, ChoosingTheChosenRadioButtonAgainRaisesNothing) {
  playOneMove();
  QTest::mouseClick(threePegsRadio(), Qt::LeftButton);
  EXPECT_FALSE(wasReset());
  EXPECT_EQ(s().game.count(3), 1);
}

TEST_F(Handlers, ChoosingFourPegsResetsToTheFourPegBoard) {
  playOneMove();
  QTest::mouseClick(fourPegsRadio(), Qt::LeftButton);
  EXPECT_TRUE(fourPegsRadio()->isChecked());
  EXPECT_TRUE(wasReset());
  EXPECT_EQ(minStepsLabel()->text(), QStringLiteral("13"));
  EXPECT_EQ(s().metrics.DiskWidthStep, 10);
  // Peg D of the four-peg board is drawn: its shaft at 4 * 163.
  EXPECT_EQ(screenPixel(652, 480), 0x80C0C0u);
  // Back with the keyboard: choosing R1 by arrow key resets too.
  boardClick(160);
  boardClick(650);
  ASSERT_EQ(s().game.count(4), 1);
  QTest::mouseClick(threePegsRadio(), Qt::LeftButton);
  EXPECT_TRUE(wasReset());
  EXPECT_EQ(minStepsLabel()->text(), QStringLiteral("31"));
}

TEST_F(Handlers, DiskSpinStopsAtItsEndsAndResetsOnEveryChange) {
  struct Step {
    QToolButton* (SpinButton::*arrow)() const;
    int before;
    int after;
    bool reset;
  };
  diskCountEdit()->setText(QStringLiteral("36"));
  QTest::mouseClick(resetButton(), Qt::LeftButton);
  ASSERT_EQ(s().game.DiskCount, 36);
  playOneMove();
  QTest::mouseClick(diskCountSpin()->upArrow(), Qt::LeftButton);  // already at the top
  EXPECT_EQ(diskCountEdit()->text(), QStringLiteral("36"));
  EXPECT_FALSE(wasReset());
  QTest::mouseClick(diskCountSpin()->downArrow(), Qt::LeftButton);
  EXPECT_EQ(diskCountEdit()->text(), QStringLiteral("35"));
  EXPECT_TRUE(wasReset());
  EXPECT_EQ(s().game.DiskCount, 35);

  diskCountEdit()->setText(QStringLiteral("3"));
  QTest::mouseClick(resetButton(), Qt::LeftButton);
  playOneMove();
  QTest::mouseClick(diskCountSpin()->downArrow(), Qt::LeftButton);  // at the bottom
  EXPECT_FALSE(wasReset());
  EXPECT_EQ(diskCountEdit()->text(), QStringLiteral("3"));
}

TEST_F(Handlers, ArrowKeysInTheFieldNudgeTheSpin) {
  diskCountEdit()->setFocus();
  QTest::keyClick(diskCountEdit(), Qt::Key_Up);
  EXPECT_EQ(diskCountEdit()->text(), QStringLiteral("6"));
  EXPECT_EQ(s().game.DiskCount, 6);
  QTest::keyClick(diskCountEdit(), Qt::Key_Down);
  QTest::keyClick(diskCountEdit(), Qt::Key_Down);
  EXPECT_EQ(s().game.DiskCount, 4);
}

TEST_F(Handlers, TypedTextIsReadOnlyWhenValid) {
  // «40» is out of range: the reset keeps the previous count and the text stays.
  QTest::keyClicks(diskCountEdit(), QString());
  diskCountEdit()->selectAll();
  QTest::keyClicks(diskCountEdit(), QStringLiteral("40"));
  EXPECT_EQ(s().game.DiskCount, 5);  // typing raises nothing
  QTest::mouseClick(resetButton(), Qt::LeftButton);
  EXPECT_EQ(s().game.DiskCount, 5);
  EXPECT_EQ(diskCountEdit()->text(), QStringLiteral("40"));
  diskCountEdit()->selectAll();
  QTest::keyClicks(diskCountEdit(), QStringLiteral("12"));
  QTest::mouseClick(resetButton(), Qt::LeftButton);
  EXPECT_EQ(s().game.DiskCount, 12);
  EXPECT_EQ(minStepsLabel()->text(), QStringLiteral("4095"));
  for (const char* junk : {"abc", "", " 7", "7.0", "-5", "99999999999"}) {
    diskCountEdit()->setText(QString::fromUtf8(junk));
    QTest::mouseClick(resetButton(), Qt::LeftButton);
    EXPECT_EQ(s().game.DiskCount, 12) << junk;
    EXPECT_EQ(diskCountEdit()->text(), QString::fromUtf8(junk));
  }
}

TEST_F(Handlers, ArrowClickAfterAValidTypedValueStartsFromIt) {
  // Remembered 5, typed 36 (not yet read): an arrow click up from 36 stays at 36, which
  // still differs from the remembered 5, so it raises the event.
  diskCountEdit()->setText(QStringLiteral("36"));
  QTest::mouseClick(diskCountSpin()->upArrow(), Qt::LeftButton);
  EXPECT_EQ(s().game.DiskCount, 36);
  // An invalid text: the click starts from the remembered position.
  diskCountEdit()->setText(QStringLiteral("x"));
  QTest::mouseClick(diskCountSpin()->downArrow(), Qt::LeftButton);
  EXPECT_EQ(diskCountEdit()->text(), QStringLiteral("35"));
  EXPECT_EQ(s().game.DiskCount, 35);
}

TEST_F(Handlers, DelaySpinResetsTheBoardAndStopsAtItsEnds) {
  playOneMove();
  QTest::mouseClick(delaySpin()->upArrow(), Qt::LeftButton);
  EXPECT_EQ(delayEdit()->text(), QStringLiteral("3"));
  EXPECT_TRUE(wasReset());
  delayEdit()->setText(QStringLiteral("20"));
  QTest::mouseClick(delaySpin()->upArrow(), Qt::LeftButton);  // 20 differs from the remembered 3
  playOneMove();
  QTest::mouseClick(delaySpin()->upArrow(), Qt::LeftButton);  // at 20 now: nothing
  EXPECT_FALSE(wasReset());
  EXPECT_EQ(delaySpin()->position(), 20);
}

TEST_F(Handlers, ResetButtonResetsWithTheCurrentSettings) {
  playOneMove();
  QTest::mouseClick(resetButton(), Qt::LeftButton);
  EXPECT_TRUE(wasReset());
  EXPECT_EQ(stepsLabel()->text(), QStringLiteral("1"));  // the reset leaves the step label alone
}

TEST_F(Handlers, ArrowKeysChooseTheOtherRadioButton) {
  playOneMove();
  threePegsRadio()->setFocus();
  QTest::keyClick(threePegsRadio(), Qt::Key_Right);
  EXPECT_TRUE(fourPegsRadio()->isChecked());
  EXPECT_TRUE(wasReset());
  EXPECT_EQ(minStepsLabel()->text(), QStringLiteral("13"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
  EXPECT_TRUE(threePegsRadio()->isChecked());
  EXPECT_EQ(minStepsLabel()->text(), QStringLiteral("31"));
}

}  // namespace
}  // namespace hanoi::test
