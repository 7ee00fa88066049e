// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// Selecting an entry of the move list writes the list to "xxx.xxx".
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include "save_list_fixture.h"

namespace hanoi::test {
namespace {

// Makes a file or folder unwritable for whoever runs the tests: permission
// bits for a user, the immutable attribute for root (to whom permission bits
// do not apply). Undone when the guard goes.
class Unwritable {
 public:
  explicit Unwritable(const QString& path, bool folder) : path_(path.toStdString()) {
    if (geteuid() != 0) {
      ok_ = ::chmod(path_.c_str(), folder ? 0555 : 0444) == 0;
      return;
    }
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
    if (fd < 0) return;
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags |= FS_IMMUTABLE_FL;
      immutable_ = ok_ = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
  }
  ~Unwritable() {
    if (!immutable_) {
      ::chmod(path_.c_str(), 0755);
      return;
    }
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags &= ~FS_IMMUTABLE_FL;
      ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    if (fd >= 0) ::close(fd);
  }
  bool ok() const { return ok_; }

 private:
  std::string path_;
  bool ok_ = false, immutable_ = false;
};

const QByteArray kTwoLinesUtf8 = QByteArray("\xEF\xBB\xBF") + QByteArray("1\tA до C\r\nOшибка: A до A\r\n");

TEST_F(SaveList, ClickingAnEntryWritesTheWholeList) {
  twoEntries();
  QTest::mouseClick(moveListBox()->viewport(), Qt::LeftButton, {}, rowPoint(0));
  EXPECT_EQ(fileBytes(), kTwoLinesUtf8);
  // Again, on the entry already selected: the file is written anew.
  QFile::remove(filePath());
  QTest::mouseClick(moveListBox()->viewport(), Qt::LeftButton, {}, rowPoint(0));
  EXPECT_EQ(fileBytes(), kTwoLinesUtf8);
  // The list, the board and the selection are untouched.
  EXPECT_EQ(entries().size(), 2);
  EXPECT_EQ(s().game.count(3), 1);
}

TEST_F(SaveList, KeyboardSelectionWritesTooButAddingEntriesDoesNot) {
  twoEntries();
  EXPECT_FALSE(QFile::exists(filePath()));  // entries added by the program raise nothing
  QTest::mouseClick(moveListBox()->viewport(), Qt::LeftButton, {}, rowPoint(0));
  QFile::remove(filePath());
  QTest::keyClick(moveListBox(), Qt::Key_Down);
  EXPECT_EQ(fileBytes(), kTwoLinesUtf8);
  QFile::remove(filePath());
  QTest::keyClick(moveListBox(), Qt::Key_Down);  // already at the last entry: nothing moves
  EXPECT_FALSE(QFile::exists(filePath()));
  QTest::keyClick(moveListBox(), Qt::Key_Home);
  EXPECT_TRUE(QFile::exists(filePath()));
}

TEST_F(SaveList, AClickBelowTheEntriesIsNoSelection) {
  twoEntries();
  QTest::mouseClick(moveListBox()->viewport(), Qt::LeftButton, {}, QPoint(50, moveListBox()->viewport()->height() - 2));
  EXPECT_FALSE(QFile::exists(filePath()));
}

TEST_F(SaveList, AFileThatCannotBeWrittenShowsTheErrorAndChangesNothing) {
  twoEntries();
  // A folder of that name cannot be opened as a file, whoever runs the test.
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("xxx.xxx")));
  const Box box = answerBox([&] { QTest::mouseClick(moveListBox()->viewport(), Qt::LeftButton, {}, rowPoint(1)); });
  ASSERT_TRUE(box.shown);
  EXPECT_EQ(box.title, QStringLiteral("Ханойская башня"));
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_TRUE(box.text.contains(QFileInfo(filePath()).absoluteFilePath())) << box.text.toStdString();
  EXPECT_EQ(entries().size(), 2);
  EXPECT_EQ(s().game.count(3), 1);
  EXPECT_EQ(stepsLabel()->text(), QStringLiteral("2"));
  // The program carries on: playing on works.
  boardClick(200);
  boardClick(400);
  EXPECT_EQ(entries().last(), QStringLiteral("3\tA до B"));
}

TEST_F(SaveList, AReadOnlyFileShowsTheErrorAndKeepsItsContent) {
  twoEntries();
  {
    QFile f(filePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old content\r\n");
  }
  Unwritable guard(filePath(), false);
  if (!guard.ok()) GTEST_SKIP() << "cannot make a file read-only here";
  const Box box = answerBox([&] { QTest::mouseClick(moveListBox()->viewport(), Qt::LeftButton, {}, rowPoint(0)); });
  ASSERT_TRUE(box.shown);
  EXPECT_EQ(box.title, QStringLiteral("Ханойская башня"));
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_TRUE(box.text.contains(QFileInfo(filePath()).absoluteFilePath())) << box.text.toStdString();
  EXPECT_EQ(fileBytes(), QByteArray("old content\r\n"));
  EXPECT_EQ(entries().size(), 2);
}

TEST_F(SaveList, AnUnwritableFolderShowsTheErrorAndChangesNothing) {
  twoEntries();
  const QString sub = dir_.filePath(QStringLiteral("locked"));
  ASSERT_TRUE(QDir().mkdir(sub));
  Unwritable guard(sub, true);
  if (!guard.ok()) GTEST_SKIP() << "cannot make a folder unwritable here";
  QDir::setCurrent(sub);
  const Box box = answerBox([&] { QTest::mouseClick(moveListBox()->viewport(), Qt::LeftButton, {}, rowPoint(1)); });
  QDir::setCurrent(dir_.path());
  ASSERT_TRUE(box.shown);
  EXPECT_TRUE(box.text.contains(sub + QStringLiteral("/xxx.xxx"))) << box.text.toStdString();
  EXPECT_FALSE(QFile::exists(sub + QStringLiteral("/xxx.xxx")));
  EXPECT_EQ(entries().size(), 2);
  EXPECT_EQ(stepsLabel()->text(), QStringLiteral("2"));
}

}  // namespace
}  // namespace hanoi::test
