// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// The board's accessible name and description, through QAccessible.
#include "ui/board_accessibility.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QWidget>

#include "accessibility_recorder.h"
#include "gui_fixture.h"
#include "support/recording_host.h"

namespace hanoi::test {
namespace {

QString description(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description); }

TEST(BoardAccessibility, NamedBoardDescribesThePositionAfterResetAndMove) {
  app();
  QWidget board;
  Puzzle p;
  p.setup(5, false);
  describeBoard(&board, p.s);
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&board);
  EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Доска"));
  EXPECT_EQ(description(&board), QStringLiteral("A: 5 4 3 2 1; B: пусто; C: пусто"));
  p.ctl.pressBoard(200);
  describeBoard(&board, p.s);
  EXPECT_EQ(description(&board), QStringLiteral("A: 5 4 3 2 1; B: пусто; C: пусто; выбран пруток A"));
  p.ctl.pressBoard(600);
  describeBoard(&board, p.s);
  EXPECT_EQ(description(&board), QStringLiteral("A: 5 4 3 2; B: пусто; C: 1"));
  p.host.disks = 3;
  p.ctl.choosePegCount(true);
  describeBoard(&board, p.s);
  EXPECT_EQ(description(&board), QStringLiteral("A: 3 2 1; B: пусто; C: пусто; D: пусто"));
}

// A reader hears of the description only when it changed, so calling this at
// every pass of a run costs nothing while the board stands still.
TEST(BoardAccessibility, ReadersAreToldOnlyOfChanges) {
  app();
  QWidget board;
  Puzzle p;
  p.setup(5, false);
  AccessibilityRecorder recorder;
  auto changes = [&](QAccessible::Event type) {
    int n = 0;
    for (const auto& e : recorder.about(&board)) n += e.type == type;
    return n;
  };
  EXPECT_TRUE(describeBoard(&board, p.s));
  EXPECT_FALSE(describeBoard(&board, p.s));
  EXPECT_EQ(changes(QAccessible::NameChanged), 1);
  EXPECT_EQ(changes(QAccessible::DescriptionChanged), 1);
  p.ctl.pressBoard(200);
  p.ctl.pressBoard(400);
  EXPECT_TRUE(describeBoard(&board, p.s));
  EXPECT_FALSE(describeBoard(&board, p.s));
  EXPECT_EQ(changes(QAccessible::NameChanged), 1);
  EXPECT_EQ(changes(QAccessible::DescriptionChanged), 2);
}

}  // namespace
}  // namespace hanoi::test
