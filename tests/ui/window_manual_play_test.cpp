// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// Playing by hand with real mouse presses on the board.
#include "gui_fixture.h"

namespace hanoi::test {
namespace {

class ManualPlay : public WindowTest {};

TEST_F(ManualPlay, IllegalAttemptsCountAsSteps) {
  boardClick(200);
  boardClick(610);
  boardClick(200);
  boardClick(610);
  boardClick(200);
  boardClick(400);
  EXPECT_EQ(entries(),
            (QStringList{QStringLiteral("1\tA до C"), QStringLiteral("Oшибка: A до C"), QStringLiteral("3\tA до B")}));
  EXPECT_EQ(stepsLabel()->text(), QStringLiteral("3"));
  EXPECT_EQ(percentLabel()->text(), QStringLiteral("9.677"));
  EXPECT_EQ(moveListBox()->rowCount(), 3);
}

TEST_F(ManualPlay, AnyButtonAndAnyHeightCount) {
  QTest::mouseClick(boardView(), Qt::RightButton, {}, QPoint(200, 5));
  QTest::mouseClick(boardView(), Qt::MiddleButton, {}, QPoint(610, 680));
  EXPECT_EQ(entries(), QStringList{QStringLiteral("1\tA до C")});
  EXPECT_EQ(percentLabel()->text(), QStringLiteral("3.226"));
}

TEST_F(ManualPlay, DoubleClickOnOnePegIsARefusedMove) {
  // Through the window, as the system delivers it: press, release, press
  // (turned into a double click), release.
  QTest::mouseDClick(w().windowHandle(), Qt::LeftButton, {}, boardView()->mapTo(&w(), QPoint(200, 300)));
  EXPECT_EQ(entries(), QStringList{QStringLiteral("Oшибка: A до A")});
  EXPECT_EQ(stepsLabel()->text(), QStringLiteral("1"));
}

TEST_F(ManualPlay, ChosenDiskIsOutlinedOnScreen) {
  boardClick(200);
  ASSERT_TRUE(s().selection.PegSelected);
  // Disk 5 (half-width 40) in slot 5 of A: top edge at 564 - 90 = 474; the
  // outline's left column is at 203 - 40 - 1 = 162.
  EXPECT_EQ(screenPixel(162, 480), 0x000000u);
  EXPECT_EQ(screenPixel(160, 480), 0xFFFFFFu);
  boardClick(610);
  EXPECT_EQ(screenPixel(162, 480), 0xFFFFFFu);
  // Disk 5 now lies on C.
  EXPECT_EQ(screenPixel(609, 555), 0x4B4BB4u);
}

TEST_F(ManualPlay, ClicksOutsideEveryZoneReuseThePegOfTheirRole) {
  boardClick(200);
  boardClick(610);
  boardClick(50);   // source A again
  boardClick(760);  // target C again
  EXPECT_EQ(entries(), (QStringList{QStringLiteral("1\tA до C"), QStringLiteral("Oшибка: A до C")}));
}

TEST_F(ManualPlay, BoardClicksWaitWhileNothingIsChosenOutsideTheZones) {
  boardClick(50);  // no peg chosen yet: nothing happens
  EXPECT_FALSE(s().selection.PegSelected);
  EXPECT_TRUE(entries().isEmpty());
  EXPECT_EQ(stepsLabel()->text(), QStringLiteral("0"));
}

}  // namespace
}  // namespace hanoi::test
