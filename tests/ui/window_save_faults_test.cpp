// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// Selecting a list entry when "xxx.xxx" cannot be saved safely: the error box
// at once, the old file whole, nothing written anywhere else.
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "gui_fixture.h"
#include "support/file_faults.h"
#include "ui/move_list_box.h"

namespace hanoi::test {
namespace {

const QString kOldContent = QStringLiteral("old content\r\n");

std::string nativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

class SaveFaults : public WindowTest {
 protected:
  // Two entries in the list (a move and a refused one), then a click on the
  // first one, answering the box it opens. Returns the box's text, or an
  // empty string when no box came.
  QString selectEntryAndAnswer() {
    boardClick(200);
    boardClick(610);
    boardClick(200);
    boardClick(200);
    EXPECT_EQ(entries().size(), 2);
    QString text;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      EXPECT_EQ(box->windowTitle(), QStringLiteral("Ханойская башня"));
      EXPECT_EQ(box->icon(), QMessageBox::Critical);
      text = box->text();
      box->button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(moveListBox()->viewport(), Qt::LeftButton, {}, moveListBox()->rowRect(0).center());
    // The list and the board are as they were.
    EXPECT_EQ(entries().size(), 2);
    EXPECT_EQ(stepsLabel()->text(), QStringLiteral("2"));
    return text;
  }
  // The message names the file as the working directory reaches it.
  static QString shownPath() { return QDir::current().absoluteFilePath(QStringLiteral("xxx.xxx")); }
  static QString createError(const QString& reason) {
    return QStringLiteral("Не удаётся создать файл \"") + shownPath() + QStringLiteral("\".\n") + reason;
  }
  void writeOld(const QString& path) const {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kOldContent.toUtf8());
  }
  QString contentOf(const QString& path) const {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<missing>");
  }
};

TEST_F(SaveFaults, AFileLockedByAnotherProcessShowsTheErrorAtOnce) {
  writeOld(filePath());
  LockHolder other(nativePath(filePath()));
  ASSERT_TRUE(other.ok());
  const QString text = selectEntryAndAnswer();
  EXPECT_TRUE(other.stillHolding());  // the save did not wait for the lock
  EXPECT_EQ(text, createError(QStringLiteral("Файл открыт и заблокирован другой программой")));
  EXPECT_EQ(contentOf(filePath()), kOldContent);
  EXPECT_EQ(folderNames(nativePath(dir_.path())), std::vector<std::string>{"xxx.xxx"});
}

TEST_F(SaveFaults, APipeShowsTheErrorWithoutFreezing) {
  FifoWatchdog fifo(nativePath(filePath()));
  ASSERT_TRUE(fifo.ok());
  EXPECT_EQ(selectEntryAndAnswer(), createError(QStringLiteral("Это не обычный файл")));
  EXPECT_FALSE(fifo.hadToUnblock());
  EXPECT_EQ(folderNames(nativePath(dir_.path())), std::vector<std::string>{"xxx.xxx"});
}

TEST_F(SaveFaults, ASymbolicLinkIsNeitherFollowedNorReplaced) {
  QTemporaryDir elsewhere;
  ASSERT_TRUE(elsewhere.isValid());
  const QString target = elsewhere.filePath(QStringLiteral("target"));
  writeOld(target);
  const QString missing = elsewhere.filePath(QStringLiteral("missing"));
  for (const QString& pointsTo : {target, missing}) {
    SCOPED_TRACE(pointsTo.toStdString());
    QFile::remove(filePath());
    ASSERT_EQ(::symlink(QFile::encodeName(pointsTo).constData(), QFile::encodeName(filePath()).constData()), 0);
    EXPECT_EQ(selectEntryAndAnswer(), createError(QStringLiteral("Это символическая ссылка, а не обычный файл")));
    EXPECT_EQ(QFileInfo(filePath()).symLinkTarget(), pointsTo);
    // Start the next round from an empty list.
    QTest::mouseClick(resetButton(), Qt::LeftButton);
  }
  EXPECT_EQ(contentOf(target), kOldContent);
  EXPECT_EQ(folderNames(nativePath(elsewhere.path())), std::vector<std::string>{"target"});
}

TEST_F(SaveFaults, AWriteFailingPartWayKeepsTheOldFile) {
  writeOld(filePath());
  QString text;
  {
    FileSizeLimit limit(16);
    ASSERT_TRUE(limit.ok());
    text = selectEntryAndAnswer();
  }
  EXPECT_EQ(text, QStringLiteral("Ошибка записи в файл \"") + shownPath() + QStringLiteral("\".\n") +
                      QString::fromLocal8Bit(std::strerror(EFBIG)));
  EXPECT_EQ(contentOf(filePath()), kOldContent);
  EXPECT_EQ(folderNames(nativePath(dir_.path())), std::vector<std::string>{"xxx.xxx"});
}

}  // namespace
}  // namespace hanoi::test
