// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// The real window as a screen reader sees it: the move list's entries and
// selection, the board's description after a move by hand, a reset and a
// stopped run, and the value labels read as their values, labelled by their captions.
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
  w().setPassHook([&] {
    if (s().game.MoveCount >= 3 && !s().SolverIdle()) QTest::mouseClick(solveButton(), Qt::LeftButton);
  });
  solveToEnd();
  ASSERT_EQ(s().game.MoveCount, 3);
  EXPECT_EQ(boardText(), QStringLiteral("A: 5 4 3; B: 2 1; C: пусто"));
}

// Each value label reads as its own text (empty while it is empty) and is
// labelled by its caption: at start, after a move by hand and after a run.
TEST_F(WindowAccessibility, ValueLabelsReadAsTheirValuesLabelledByTheirCaptions) {
  struct Pair {
    const char* caption;
    const char* value;
    const char* captionText;
  };
  const Pair pairs[] = {
      {"L2", "L7", "Мин. шаги"}, {"L5", "p2L5", "Шаги"}, {"L6", "L4", "Время"}, {"Anteil", "L9", "Часть в %"}};
  auto check = [&](const char* when) {
    for (const Pair& p : pairs) {
      SCOPED_TRACE(std::string(p.value) + " " + when);
      auto* value = named<QLabel>(p.value);
      auto* caption = named<QLabel>(p.caption);
      QAccessibleInterface* iface = of(value);
      ASSERT_NE(iface, nullptr);
      EXPECT_EQ(iface->role(), QAccessible::StaticText);
      EXPECT_EQ(iface->text(QAccessible::Name), value->text());
      EXPECT_EQ(of(caption)->text(QAccessible::Name), QString::fromUtf8(p.captionText));
      const auto labels = iface->relations(QAccessible::Label);
      ASSERT_EQ(labels.size(), 1);
      EXPECT_EQ(labels.first().first->object(), caption);
    }
  };
  // At start the time and the share are empty, and read as empty.
  EXPECT_EQ(of(named("L4"))->text(QAccessible::Name), QString());
  EXPECT_EQ(of(named("L9"))->text(QAccessible::Name), QString());
  EXPECT_EQ(of(named("L7"))->text(QAccessible::Name), QStringLiteral("31"));
  check("at start");

  QTest::mouseClick(named("PB1"), Qt::LeftButton, {}, QPoint(203, 300));
  QTest::mouseClick(named("PB1"), Qt::LeftButton, {}, QPoint(609, 300));
  EXPECT_EQ(of(named("p2L5"))->text(QAccessible::Name), QStringLiteral("1"));
  EXPECT_FALSE(of(named("L9"))->text(QAccessible::Name).isEmpty());
  check("after a move");

  named<QLineEdit>("Edit2")->setText(QStringLiteral("0"));
  QTest::mouseClick(named("Button1"), Qt::LeftButton);
  QTest::mouseClick(named("Button2"), Qt::LeftButton);  // a whole run of five disks
  waitForRunEnd();
  EXPECT_EQ(of(named("p2L5"))->text(QAccessible::Name), QStringLiteral("31"));
  EXPECT_FALSE(of(named("L4"))->text(QAccessible::Name).isEmpty());
  check("after a run");
}

}  // namespace
}  // namespace hanoi::test
