// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// The move list box as a screen reader sees it, through QAccessible.
#include "ui/accessibility.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QTest>

#include "accessibility_recorder.h"
#include "core/constants.h"
#include "gui_fixture.h"
#include "ui/move_list_box.h"

namespace hanoi::test {
namespace {

// Keeps one list and one box built on it. The tests change list_ directly and then call
// box_->sync(), so they can look at the box between the two steps. list_ is declared before box_,
// so the box is destroyed first, while its list still exists.
class ListAccessibility : public ::testing::Test {
 protected:
  void SetUp() override {
    app();
    installAccessibility();
    box_ = std::make_unique<MoveListBox>(list_, nullptr);
    box_->resize(181, 10 * box_->rowHeight());
    box_->show();
    box_->activateWindow();
    // Waits until the window is active, because the tests check focus states and focus events,
    // which Qt gives only to a widget in the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(box_.get()));
  }
  // Adds n entries to the list but does not sync the box. Numbering carries on from the list's
  // size, so a second call continues the first. Entry i goes from peg 1 + i % 3 to peg 1 + (i + 1)
  // % 3, which always differ: entry 1 goes from 2 to 3 and reads «1\tB до C».
  void append(int n) {
    const auto first = static_cast<std::int64_t>(list_.size()) + 1;
    for (std::int64_t i = first; i < first + n; ++i)
      list_.appendMade(i, 1 + static_cast<int>(i % 3), 1 + static_cast<int>((i + 1) % 3));
  }
  void fill(int n) {
    append(n);
    box_->sync();
  }
  QAccessibleInterface* list() { return QAccessible::queryAccessibleInterface(box_.get()); }
  // The expected text is read from the list itself, so it does not depend on the box under test.
  QString entry(int row) const { return QString::fromStdString(list_.text(static_cast<std::size_t>(row))); }
  void click(int row) { QTest::mouseClick(box_->viewport(), Qt::LeftButton, {}, box_->rowRect(row).center()); }

  MoveList list_;
  std::unique_ptr<MoveListBox> box_;
};

TEST_F(ListAccessibility, AListWithOneItemPerEntryShown) {
  fill(4);
  list_.appendMade(5, 1, 2);  // not synced yet: not shown, so not a child
  QAccessibleInterface* iface = list();
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::List);
  ASSERT_EQ(iface->childCount(), 4);
  for (int i = 0; i < 4; ++i) {
    QAccessibleInterface* item = iface->child(i);
    ASSERT_NE(item, nullptr) << i;
    EXPECT_EQ(item->role(), QAccessible::ListItem);
    EXPECT_EQ(item->text(QAccessible::Name), entry(i));
    EXPECT_EQ(iface->indexOfChild(item), i);
    EXPECT_EQ(item->parent(), iface);
    EXPECT_EQ(item->tableCellInterface()->rowIndex(), i);
    EXPECT_EQ(iface->child(i), item) << "items are made once and kept";
    EXPECT_NE(QAccessible::uniqueId(item), 0u);
  }
  // Row 4 is already in list_ as the fifth entry, but the box has synced only four, so the child
  // range ends at 3.
  EXPECT_EQ(iface->child(4), nullptr);
  EXPECT_EQ(iface->child(-1), nullptr);
  // childAt() takes screen coordinates, while rowRect() is relative to the viewport, hence the
  // mapping.
  EXPECT_EQ(iface->childAt(box_->viewport()->mapToGlobal(box_->rowRect(2).center()).x(),
                           box_->viewport()->mapToGlobal(box_->rowRect(2).center()).y()),
            iface->child(2));
  EXPECT_EQ(entry(0), QStringLiteral("1\tB до C"));
  ASSERT_NE(iface->tableInterface(), nullptr);
  EXPECT_EQ(iface->tableInterface()->rowCount(), 4);
  EXPECT_EQ(iface->tableInterface()->columnCount(), 1);
  // Another list's items are no children of this one.
  MoveList other;
  other.appendMade(1, 1, 3);
  MoveListBox otherBox(other, nullptr);
  otherBox.sync();
  EXPECT_EQ(iface->indexOfChild(QAccessible::queryAccessibleInterface(&otherBox)->child(0)), -1);
}

TEST_F(ListAccessibility, SelectionStateFollowsTheMouseAndTheKeys) {
  // Twenty entries in a box ten rows high, so that End has to scroll and row 0 leaves the view.
  fill(20);
  QAccessibleInterface* iface = list();
  for (int i = 0; i < 3; ++i) {
    const QAccessible::State st = iface->child(i)->state();
    EXPECT_TRUE(st.selectable && st.focusable);
    EXPECT_FALSE(st.selected || st.focused);
  }
  EXPECT_TRUE(iface->tableInterface()->selectedRows().isEmpty());

  click(1);
  EXPECT_TRUE(iface->child(1)->state().selected);
  EXPECT_TRUE(iface->child(1)->state().focused);
  EXPECT_EQ(iface->focusChild(), iface->child(1));

  // Moves on from the clicked row 1 to row 2; the old item must lose its state as the new one
  // gains it.
  QTest::keyClick(box_.get(), Qt::Key_Down);
  EXPECT_FALSE(iface->child(1)->state().selected);
  EXPECT_TRUE(iface->child(2)->state().selected);
  EXPECT_EQ(iface->tableInterface()->selectedRows(), QList<int>{2});
  EXPECT_EQ(iface->tableInterface()->selectedCells(), QList<QAccessibleInterface*>{iface->child(2)});
  EXPECT_EQ(iface->focusChild(), iface->child(2));

  QTest::keyClick(box_.get(), Qt::Key_End);
  EXPECT_TRUE(iface->child(19)->state().selected);
  EXPECT_FALSE(iface->child(19)->state().offscreen);
  EXPECT_TRUE(iface->child(0)->state().offscreen);  // scrolled out of view

  // Selected but not focused once the focus is elsewhere.
  box_->clearFocus();
  EXPECT_TRUE(iface->child(19)->state().selected);
  EXPECT_FALSE(iface->child(19)->state().focused);
}

TEST_F(ListAccessibility, EmptyingTheListDropsItsItems) {
  fill(3);
  QAccessibleInterface* iface = list();
  // Ids are kept instead of the item pointers, because emptying the list deletes the items and a
  // lookup by id can still be asked afterwards.
  const QAccessible::Id first = QAccessible::uniqueId(iface->child(0));
  const QAccessible::Id third = QAccessible::uniqueId(iface->child(2));
  list_.clear();
  box_->sync();
  EXPECT_EQ(iface->childCount(), 0);
  EXPECT_EQ(iface->child(0), nullptr);
  EXPECT_EQ(QAccessible::accessibleInterface(first), nullptr);
  EXPECT_EQ(QAccessible::accessibleInterface(third), nullptr);
  // Row 0 is used again with a different number, so an item left over from before the clear would
  // show up by its old text.
  list_.appendMade(7, 2, 3);
  box_->sync();
  ASSERT_EQ(iface->childCount(), 1);
  EXPECT_EQ(iface->child(0)->text(QAccessible::Name), QStringLiteral("7\tB до C"));
}

// A listed 18-disk run: however many entries a sync brings, it is one event.
TEST_F(ListAccessibility, OneEventPerSyncHoweverManyEntries) {
  AccessibilityRecorder recorder;
  // The number of moves in the shortest solution at the disk limit, 2^n - 1: for 18 disks 262143
  // entries, in rows 0 to 262142.
  const int run = (1 << kListDiskLimit) - 1;
  append(run);
  box_->sync();
  append(5);
  box_->sync();
  box_->sync();  // nothing new: nothing to tell
  list_.clear();
  box_->sync();
  const auto events = recorder.about(box_.get());
  // Three events for five syncs at most would hide a missing one, so the count is exact; it also
  // stops the test before events[i] could run past the end.
  ASSERT_EQ(events.size(), 3u);
  // First and last row of each insertion, both inclusive: the five entries added later take rows
  // run to run + 4.
  const std::pair<int, int> rows[] = {{0, run - 1}, {run, run + 4}};
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(events[i].type, QAccessible::TableModelChanged);
    EXPECT_EQ(events[i].change, QAccessibleTableModelChangeEvent::RowsInserted);
    EXPECT_EQ(events[i].firstRow, rows[i].first);
    EXPECT_EQ(events[i].lastRow, rows[i].second);
  }
  EXPECT_EQ(events[2].type, QAccessible::TableModelChanged);
  EXPECT_EQ(events[2].change, QAccessibleTableModelChangeEvent::ModelReset);
}

TEST_F(ListAccessibility, MovingTheSelectionRaisesFocusAndSelectionForTheNewItem) {
  fill(10);
  // Created after fill(), so the event for the inserted rows is not among those recorded.
  AccessibilityRecorder recorder;
  // With nothing selected yet, Down selects row 0.
  QTest::keyClick(box_.get(), Qt::Key_Down);
  QTest::keyClick(box_.get(), Qt::Key_Up);  // already at the top: no change, no event
  click(3);
  click(3);  // the selected entry again: no change
  const auto events = recorder.about(box_.get());
  struct Expected {
    QAccessible::Event type;
    int child;
  };
  // Each real change gives two events in this order, focus first and then selection, both naming
  // the new row. The repeated Up and the second click on row 3 add none.
  const Expected expected[] = {
      {QAccessible::Focus, 0}, {QAccessible::Selection, 0}, {QAccessible::Focus, 3}, {QAccessible::Selection, 3}};
  ASSERT_EQ(events.size(), std::size(expected));
  for (std::size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].type, expected[i].type) << i;
    EXPECT_EQ(events[i].child, expected[i].child) << i;
    EXPECT_EQ(events[i].childText, entry(expected[i].child)) << i;
  }
}

}  // namespace
}  // namespace hanoi::test
