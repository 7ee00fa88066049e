// The board's accessible name and description, through QAccessible.
#include "ui/board_accessibility.h"

#include <QAccessible>
#include <QWidget>
#include <gtest/gtest.h>

#include "accessibility_recorder.h"
#include "core/manual_play.h"
#include "core/recording_host.h"
#include "core/reset.h"
#include "gui_fixture.h"

namespace hanoi::test {
namespace {

QString description(QWidget* w) {
  return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
}

TEST(BoardAccessibility, NamedBoardDescribesThePositionAfterResetAndMove) {
  app();
  QWidget board;
  PuzzleState s;
  RecordingHost host;
  reset(s, host);
  describeBoard(&board, s, 3);
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&board);
  EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Доска"));
  EXPECT_EQ(description(&board), QStringLiteral("A: 5 4 3 2 1; B: пусто; C: пусто"));
  click(s, host, 200);
  click(s, host, 600);
  describeBoard(&board, s, 3);
  EXPECT_EQ(description(&board), QStringLiteral("A: 5 4 3 2; B: пусто; C: 1"));
  host.fourPegs = true;
  host.diskCount = 3;
  reset(s, host);
  describeBoard(&board, s, 4);
  EXPECT_EQ(description(&board), QStringLiteral("A: 3 2 1; B: пусто; C: пусто; D: пусто"));
}

// A reader hears of the description only when it changed, so calling this at
// every pass of a run costs nothing while the board stands still.
TEST(BoardAccessibility, ReadersAreToldOnlyOfChanges) {
  app();
  QWidget board;
  PuzzleState s;
  RecordingHost host;
  reset(s, host);
  AccessibilityRecorder recorder;
  auto changes = [&](QAccessible::Event type) {
    int n = 0;
    for (const auto& e : recorder.about(&board)) n += e.type == type;
    return n;
  };
  describeBoard(&board, s, 3);
  describeBoard(&board, s, 3);
  EXPECT_EQ(changes(QAccessible::NameChanged), 1);
  EXPECT_EQ(changes(QAccessible::DescriptionChanged), 1);
  click(s, host, 200);
  click(s, host, 400);
  describeBoard(&board, s, 3);
  describeBoard(&board, s, 3);
  EXPECT_EQ(changes(QAccessible::NameChanged), 1);
  EXPECT_EQ(changes(QAccessible::DescriptionChanged), 2);
}

}  // namespace
}  // namespace hanoi::test
