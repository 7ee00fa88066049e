// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// The window's saves on both ways of making the new file: unnamed until
// complete (the usual way), and named from the start (the way of file systems
// without unnamed files, taken at once with HANOI_NAMED_TEMP_FILE=1). Either
// way no temporary file is left once a selection has been handled, nor while
// the box of a failed save is up.
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <sys/inotify.h>
#include <unistd.h>

#include "save_list_fixture.h"
#include "support/file_faults.h"

namespace hanoi::test {
namespace {

const QByteArray kTwoLinesUtf8 = QByteArray("\xEF\xBB\xBF") + QByteArray("1\tA до C\r\nOшибка: A до A\r\n");

// Writes into files of a folder by name, as inotify reports them: a file
// written while it had no name is not among them.
class FolderWrites {
 public:
  explicit FolderWrites(const QString& folder) {
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ >= 0) ::inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_MODIFY);
  }
  ~FolderWrites() {
    if (fd_ >= 0) ::close(fd_);
  }
  FolderWrites(const FolderWrites&) = delete;
  FolderWrites& operator=(const FolderWrites&) = delete;
  bool ok() const { return fd_ >= 0; }
  // The names written into since the last call, one per write event.
  std::vector<std::string> take() {
    std::vector<std::string> names;
    alignas(inotify_event) char buf[8192];
    for (;;) {
      const ssize_t n = ::read(fd_, buf, sizeof buf);
      if (n <= 0) break;
      for (ssize_t at = 0; at < n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
        if (e->len > 0) names.emplace_back(e->name);
        at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
      }
    }
    return names;
  }

 private:
  int fd_ = -1;
};

bool anyTempName(const std::vector<std::string>& names) {
  for (const std::string& n : names)
    if (n.rfind(".xxx.xxx.", 0) == 0) return true;
  return false;
}

// The window made with HANOI_NAMED_TEMP_FILE set (true) or not (false).
class SaveTempKinds : public SaveList, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    const QByteArray before = qgetenv("HANOI_NAMED_TEMP_FILE");
    if (GetParam()) {
      qputenv("HANOI_NAMED_TEMP_FILE", "1");
    } else {
      qunsetenv("HANOI_NAMED_TEMP_FILE");
    }
    SaveList::SetUp();
    if (before.isNull()) {
      qunsetenv("HANOI_NAMED_TEMP_FILE");
    } else {
      qputenv("HANOI_NAMED_TEMP_FILE", before);
    }
  }
  std::vector<std::string> names() const { return folderNames(QFile::encodeName(dir_.path()).toStdString()); }
};

TEST_P(SaveTempKinds, ASaveWritesThroughATemporaryNameOnlyOnTheNamedWay) {
  FolderWrites writes(dir_.path());
  ASSERT_TRUE(writes.ok());
  twoEntries();
  QTest::mouseClick(moveListBox()->viewport(), Qt::LeftButton, {}, rowPoint(0));
  EXPECT_EQ(fileBytes(), kTwoLinesUtf8);
  EXPECT_EQ(anyTempName(writes.take()), GetParam());
  EXPECT_EQ(names(), std::vector<std::string>{"xxx.xxx"});
}

// Failures after the new file was made (the write cut short) and before (a
// folder in the way): the box comes once the new file is gone.
TEST_P(SaveTempKinds, NoTemporaryFileWhileTheBoxOfAFailedSaveIsUp) {
  twoEntries();
  QFile old(filePath());
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old content\r\n");
  old.close();
  std::vector<std::string> whileUp;
  const auto answerNoting = [&](int row) {
    whileUp.clear();
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      whileUp = names();
      box->button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(moveListBox()->viewport(), Qt::LeftButton, {}, rowPoint(row));
  };
  {
    FileSizeLimit limit(8);
    ASSERT_TRUE(limit.ok());
    answerNoting(0);
  }
  EXPECT_EQ(whileUp, std::vector<std::string>{"xxx.xxx"});
  EXPECT_EQ(names(), std::vector<std::string>{"xxx.xxx"});
  EXPECT_EQ(fileBytes(), QByteArray("old content\r\n"));

  ASSERT_TRUE(QFile::remove(filePath()));
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("xxx.xxx")));
  answerNoting(1);
  EXPECT_EQ(whileUp, std::vector<std::string>{"xxx.xxx"});
  EXPECT_EQ(names(), std::vector<std::string>{"xxx.xxx"});
}

INSTANTIATE_TEST_SUITE_P(BothWays, SaveTempKinds, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Named" : "Unnamed"; });

}  // namespace
}  // namespace hanoi::test
