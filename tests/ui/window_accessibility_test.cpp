// The real window as a screen reader sees it: the move list's entries and
// selection, the board's description after a move by hand, a reset and a
// stopped run, and the value labels read with their captions.
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "accessibility_recorder.h"
#include "gui_fixture.h"

namespace hanoi::test {
namespace {

class WindowAccessibility : public WindowTest {
 protected:
  QAccessibleInterface* of(QObject* o) { return QAccessible::queryAccessibleInterface(o); }
  QString boardText() { return of(boardView())->text(QAccessible::Description); }
};

TEST_F(WindowAccessibility, MoveListReadsItsEntriesAndSelection) {
  AccessibilityRecorder recorder;
  boardClick(203);
  boardClick(609);  // «1\tA до C»
  boardClick(203);
  boardClick(203);  // «Oшибка: A до A»
  QAccessibleInterface* list = of(moveListBox());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->role(), QAccessible::List);
  EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Список ходов"));
  ASSERT_EQ(list->childCount(), 2);
  EXPECT_EQ(list->child(0)->text(QAccessible::Name), QStringLiteral("1\tA до C"));
  EXPECT_EQ(list->child(1)->text(QAccessible::Name), QStringLiteral("Oшибка: A до A"));
  EXPECT_EQ(list->indexOfChild(list->child(1)), 1);
  EXPECT_FALSE(list->child(1)->state().selected);

  QTest::mouseClick(moveListBox()->viewport(), Qt::LeftButton, {}, moveListBox()->rowRect(1).center());
  EXPECT_TRUE(list->child(1)->state().selected);
  EXPECT_FALSE(list->child(0)->state().selected);
  QTest::keyClick(moveListBox(), Qt::Key_Up);
  EXPECT_TRUE(list->child(0)->state().selected);
  bool selectionEvent = false;
  for (const auto& e : recorder.about(moveListBox()))
    selectionEvent |= e.type == QAccessible::Selection && e.child == 0;
  EXPECT_TRUE(selectionEvent);
}

TEST_F(WindowAccessibility, BoardIsDescribedAfterAMoveAResetAndAStoppedRun) {
  EXPECT_EQ(of(boardView())->text(QAccessible::Name), QStringLiteral("Доска"));
  EXPECT_EQ(boardText(), QStringLiteral("A: 5 4 3 2 1; B: пусто; C: пусто"));
  boardClick(203);
  boardClick(609);
  EXPECT_EQ(boardText(), QStringLiteral("A: 5 4 3 2; B: пусто; C: 1"));
  QTest::mouseClick(resetButton(), Qt::LeftButton);
  EXPECT_EQ(boardText(), QStringLiteral("A: 5 4 3 2 1; B: пусто; C: пусто"));

  // A run stopped after its third move: A→C, A→B, C→B.
  delayEdit()->setText(QStringLiteral("0"));
  w().setPumpHook([&] {
    if (s().game.MoveCount >= 3 && !s().SolverIdle()) QTest::mouseClick(solveButton(), Qt::LeftButton);
  });
  QTest::mouseClick(solveButton(), Qt::LeftButton);
  ASSERT_EQ(s().game.MoveCount, 3);
  EXPECT_EQ(boardText(), QStringLiteral("A: 5 4 3; B: 2 1; C: пусто"));
}

TEST_F(WindowAccessibility, ValueLabelsAreReadWithTheirCaptions) {
  const std::pair<QLabel*, QLabel*> pairs[] = {{minStepsCaption(), minStepsLabel()},
                                               {stepsCaption(), stepsLabel()},
                                               {timeCaption(), timeLabel()},
                                               {percentCaption(), percentLabel()}};
  for (const auto& [caption, value] : pairs) {
    const auto relations = of(value)->relations(QAccessible::Label);
    bool found = false;
    for (const auto& [other, relation] : relations) found |= other->object() == caption;
    EXPECT_TRUE(found) << caption->text().toStdString();
  }
  EXPECT_EQ(minStepsLabel()->text(), QStringLiteral("31"));
}

}  // namespace
}  // namespace hanoi::test
