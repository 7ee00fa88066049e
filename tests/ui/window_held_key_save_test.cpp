// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// A key held down in the longest move list: every repeat selects an entry and
// so saves the list, but the steps after the first find the file as that save
// left it and write nothing, so the window keeps up with the key.
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <fstream>
#include <optional>
#include <string>

#include <sys/stat.h>

#include "gui_fixture.h"
#include "ui/move_list_box.h"

namespace hanoi::test {
namespace {

constexpr int kListedDisks = 18;
constexpr int kListedMoves = 262143;
constexpr int kDownSteps = 300;

// Which file holds the name and its state: a save puts a new file in place,
// so an unchanged inode with unchanged times means nothing was written.
struct Written {
  dev_t device;
  ino_t inode;
  off_t size;
  timespec modified, changed;
  bool operator==(const Written& o) const {
    return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
           modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
           changed.tv_nsec == o.changed.tv_nsec;
  }
};

std::optional<Written> writtenState(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
  return Written{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

// Bytes this process has handed to write() so far (nothing where the kernel
// keeps no count).
std::optional<long long> bytesWrittenByProcess() {
  std::ifstream io("/proc/self/io");
  std::string key;
  long long value = 0;
  while (io >> key >> value)
    if (key == "wchar:") return value;
  return std::nullopt;
}

class HeldKey : public WindowTest {
 protected:
  template <typename T>
  T* control(const char* name) {
    return w().findChild<T*>(QString::fromLatin1(name));
  }
  void typeInto(QLineEdit* edit, const QString& text) {
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
  }
};

TEST_F(HeldKey, ThreeHundredDownKeysInTheLongestListWriteNothingMoreAndTheFileHoldsTheList) {
  auto* disks = control<QLineEdit>("Edit1");
  auto* showList = control<QCheckBox>("c12");
  auto* delay = control<QLineEdit>("Edit2");
  auto* solve = control<QPushButton>("Button2");
  auto* list = control<MoveListBox>("lb2");
  ASSERT_TRUE(disks && showList && delay && solve && list);

  // Messages processed every few milliseconds as the program does, not at
  // every move as the other window tests want.
  w().setPassInterval(std::chrono::milliseconds(5));
  typeInto(disks, QString::number(kListedDisks));
  QTest::mouseClick(showList, Qt::LeftButton);
  ASSERT_TRUE(showList->isChecked());
  typeInto(delay, QStringLiteral("0"));
  QTest::mouseClick(solve, Qt::LeftButton);
  waitForRunEnd(600000);
  ASSERT_EQ(solve->text(), QStringLiteral("Решение"));
  ASSERT_EQ(list->rowCount(), kListedMoves);

  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->rowRect(0).center());
  const auto first = writtenState(filePath());
  ASSERT_TRUE(first);
  const auto bytesBefore = bytesWrittenByProcess();

  for (int i = 0; i < kDownSteps; ++i) QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(list->currentRow(), kDownSteps);
  // No repeat wrote: the same file, untouched, and (where the kernel counts)
  // not even one list's worth of bytes written by the whole process.
  EXPECT_EQ(writtenState(filePath()), first);
  const auto bytesAfter = bytesWrittenByProcess();
  if (bytesBefore && bytesAfter) {
    EXPECT_LT(*bytesAfter - *bytesBefore, first->size);
  }

  // The window answers the next click at once: it selects, and saves nothing new either.
  const int clicked = list->topRow();
  ASSERT_NE(clicked, list->currentRow());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->rowRect(clicked).center());
  EXPECT_EQ(list->currentRow(), clicked);
  EXPECT_EQ(writtenState(filePath()), first);

  QFile file(filePath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(
      bytes.startsWith("\xEF\xBB\xBF"
                       "1\tA до B\r\n"));
  EXPECT_EQ(bytes.count("\r\n"), kListedMoves);
  // Eighteen disks, an even number: the smallest disk starts towards B and the last move lands on C.
  EXPECT_TRUE(bytes.endsWith("\r\n262142\tA до C\r\n262143\tB до C\r\n"));
}

}  // namespace
}  // namespace hanoi::test
