// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// The move list box on its own: what it shows, how the user moves the
// selection, and when it reports a selection.
#include <gtest/gtest.h>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "gui_fixture.h"
#include "ui/move_list_box.h"

namespace hanoi::test {
namespace {

class ListBox : public ::testing::Test {
 protected:
  void SetUp() override {
    app();
    box_ = std::make_unique<MoveListBox>(list_, nullptr);
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(12);
    box_->setFont(f);
    box_->resize(181, 10 * box_->rowHeight());
    box_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box_.get()));
  }
  void fill(int n) {
    for (int i = 1; i <= n; ++i) list_.appendMade(i, 1 + i % 3, 1 + (i + 1) % 3);
    box_->sync();
  }
  void key(Qt::Key k) { QTest::keyClick(box_.get(), k); }

  MoveList list_;
  std::unique_ptr<MoveListBox> box_;
};

TEST_F(ListBox, AppendsShowOnlyAfterSyncAndAClearStartsOver) {
  QSignalSpy synced(box_.get(), &MoveListBox::synced);
  QSignalSpy current(box_.get(), &MoveListBox::currentRowChanged);
  list_.appendMade(1, 1, 3);
  EXPECT_EQ(box_->rowCount(), 0);
  box_->sync();
  box_->sync();  // nothing new: no report
  EXPECT_EQ(box_->rowCount(), 1);
  EXPECT_EQ(box_->rowText(0), QStringLiteral("1\tA до C"));
  EXPECT_EQ(box_->rowText(1), QString());
  QTest::mouseClick(box_->viewport(), Qt::LeftButton, {}, box_->rowRect(0).center());
  EXPECT_EQ(box_->currentRow(), 0);
  // Cleared and refilled to the same size between two looks: still a fresh list.
  list_.clear();
  list_.appendMade(1, 1, 2);
  box_->sync();
  EXPECT_EQ(box_->rowCount(), 1);
  EXPECT_EQ(box_->currentRow(), -1);
  const QList<QList<QVariant>> syncs = {{0, 0}, {1, 0}};
  EXPECT_EQ(QList<QList<QVariant>>(synced), syncs);
  const QList<QList<QVariant>> rows = {{0}, {-1}};
  EXPECT_EQ(QList<QList<QVariant>>(current), rows);
}

// A shortened list (a move taken back) keeps the entries before the cut on
// their lines, and the selection while its entry is there; grown again, the
// same. Only what went is reported as gone.
TEST_F(ListBox, AShortenedListKeepsItsPlaceAndItsSelection) {
  fill(40);
  box_->verticalScrollBar()->setValue(12);
  QTest::mouseClick(box_->viewport(), Qt::LeftButton, {}, box_->rowRect(20).center());
  ASSERT_EQ(box_->currentRow(), 20);
  QSignalSpy synced(box_.get(), &MoveListBox::synced);
  QSignalSpy current(box_.get(), &MoveListBox::currentRowChanged);
  list_.truncate(38);
  list_.truncate(35);  // two cuts between two looks: the shorter counts
  list_.appendMade(36, 1, 2);
  box_->sync();
  EXPECT_EQ(box_->rowCount(), 36);
  EXPECT_EQ(box_->topRow(), 12);
  EXPECT_EQ(box_->currentRow(), 20);
  list_.truncate(20);  // the selected entry goes
  box_->sync();
  EXPECT_EQ(box_->currentRow(), -1);
  EXPECT_EQ(box_->topRow(), 10);  // as far down as the shorter list lets it
  list_.clear();
  list_.appendMade(1, 1, 2);
  box_->sync();
  EXPECT_EQ(box_->topRow(), 0);
  const QList<QList<QVariant>> syncs = {{40, 35}, {36, 20}, {20, 0}};
  EXPECT_EQ(QList<QList<QVariant>>(synced), syncs);
  const QList<QList<QVariant>> rows = {{-1}};
  EXPECT_EQ(QList<QList<QVariant>>(current), rows);
}

TEST_F(ListBox, KeyboardMovesReportOnlyRealChanges) {
  fill(100);
  QSignalSpy spy(box_.get(), &MoveListBox::entrySelected);
  struct Step {
    Qt::Key key;
    int row;
    int reports;
  };
  const Step steps[] = {
      {Qt::Key_Down, 0, 1}, {Qt::Key_Down, 1, 2},     {Qt::Key_Up, 0, 3},
      {Qt::Key_Up, 0, 3},   {Qt::Key_PageDown, 9, 4}, {Qt::Key_End, 99, 5},
      {Qt::Key_End, 99, 5}, {Qt::Key_PageUp, 90, 6},  {Qt::Key_Home, 0, 7},
  };
  for (const Step& s : steps) {
    key(s.key);
    EXPECT_EQ(box_->currentRow(), s.row) << s.key;
    EXPECT_EQ(spy.count(), s.reports) << s.key;
    // The selection is always scrolled into view.
    EXPECT_GE(box_->currentRow(), box_->topRow());
    EXPECT_LT(box_->currentRow(), box_->topRow() + 10);
  }
}

TEST_F(ListBox, TypedLettersFindTheNextEntryStartingWithThem) {
  fill(30);  // «1\t…» … «30\t…»
  QSignalSpy spy(box_.get(), &MoveListBox::entrySelected);
  QTest::keyClicks(box_.get(), QStringLiteral("2"));
  EXPECT_EQ(box_->currentRow(), 1);                   // «2\t…»
  QTest::keyClicks(box_.get(), QStringLiteral("5"));  // typed at once: the prefix «25»
  EXPECT_EQ(box_->currentRow(), 24);
  EXPECT_EQ(spy.count(), 2);
}

TEST_F(ListBox, APressSelectsEvenTheSelectedEntryButNotTheSpaceBelow) {
  fill(3);
  QSignalSpy spy(box_.get(), &MoveListBox::entrySelected);
  QTest::mouseClick(box_->viewport(), Qt::LeftButton, {}, box_->rowRect(2).center());
  QTest::mouseClick(box_->viewport(), Qt::LeftButton, {}, box_->rowRect(2).center());
  EXPECT_EQ(spy.count(), 2);
  QTest::mouseClick(box_->viewport(), Qt::LeftButton, {}, box_->rowRect(5).center());
  EXPECT_EQ(spy.count(), 2);
  EXPECT_EQ(box_->currentRow(), 2);
}

TEST_F(ListBox, TabStopsEveryEightAverageCharacters) {
  list_.appendMade(1, 1, 3);
  list_.appendMade(100000, 1, 3);
  box_->sync();
  const QImage img = box_->viewport()->grab().toImage();
  // Both «A» columns start at the same tab stop although the numbers differ in width.
  auto firstInk = [&](int row) {
    const QRect r = box_->rowRect(row);
    const int stop = 2 + 8 * box_->fontMetrics().averageCharWidth();
    for (int x = stop - 2; x < r.right(); ++x)
      for (int y = r.top(); y <= r.bottom(); ++y)
        if (qGray(img.pixel(x, y)) < 128) return x;
    return -1;
  };
  EXPECT_GT(firstInk(0), 0);
  EXPECT_EQ(firstInk(0), firstInk(1));
}

}  // namespace
}  // namespace hanoi::test
