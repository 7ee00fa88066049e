// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// Saving where the folder takes no new file but the file itself may be
// written (a shared folder, a file made for this user): the file is emptied
// and written over, never through a link, never waiting; a folder that allows
// it still gets a complete new file. Run as a user whom permission bits bind.
#include "list_samples.h"
#include "platform/file_stamp.h"
#include "platform/move_list_file.h"
#include "platform/move_list_saver.h"
#include "platform_fixture.h"
#include "save_failure_texts.h"
#include "support/file_faults.h"
#include "support/plain_user.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hanoi::test {
namespace {

const std::string kOldContent = std::string(64, 'x') + "\r\n";

struct stat statOf(const std::string& path) {
  struct stat st {};
  ::lstat(path.c_str(), &st);
  return st;
}

// What a save from the child came to: its message, and whether the file it
// reports as written is the one now at the name.
std::string writeAndReport(const std::string& file, std::string_view bytes, ReplaceOptions options = {}) {
  const ListFileWrite result = writeMoveListFile(file, bytes, options);
  if (!result.error.empty()) return result.error;
  const auto there = regularFileStamp(AT_FDCWD, file.c_str());
  return result.written && there && *result.written == *there ? "written" : "written, but not as reported";
}

// A folder `shared` that this test's plain user may enter and read but not
// change, holding what each test puts there.
class FolderRefusing : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    // The plain user must reach the folder through this test's own.
    ASSERT_EQ(::chmod(dir_.path().c_str(), 0711), 0);
    ASSERT_EQ(::mkdir(shared().c_str(), 0755), 0);
  }
  std::string shared() const { return path("shared"); }
  std::string file() const { return shared() + "/xxx.xxx"; }
  void putFile(const std::string& content, mode_t mode) {
    ASSERT_TRUE(writeFile(file(), content));
    ASSERT_EQ(::chmod(file().c_str(), mode), 0);
  }
  void closeFolder(mode_t mode = 0555) { ASSERT_EQ(::chmod(shared().c_str(), mode), 0); }

  // The work in the child as a plain user, after checking that the folder
  // really refuses that user a new file. Skips only where no plain user can be had.
  std::string asPlainUser(const std::function<std::string()>& work) {
    const std::string probe = shared() + "/probe";
    const PlainUserRun run = runAsPlainUser([&]() -> std::string {
      if (::access(shared().c_str(), X_OK) != 0) return "unreachable";
      const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd >= 0) {
        ::close(fd);
        ::unlink(probe.c_str());
        return "the folder does not refuse this user";
      }
      return work();
    });
    if (!run.ran) skipped_ = "this process cannot become a plain user";
    if (run.answer == "unreachable") skipped_ = "the temporary folder is closed to a plain user";
    return run.answer;
  }
  std::string skipped_;
  // System texts in English, so the expected reasons come from plain strerror.
  LocaleScope cLocale_{LC_ALL_MASK, "C"};
};

#define SKIP_IF_NO_PLAIN_USER() \
  if (!skipped_.empty()) GTEST_SKIP() << skipped_

TEST_F(FolderRefusing, AWritableFileIsEmptiedAndWrittenOverInPlace) {
  for (const ReplaceOptions options : {ReplaceOptions{TempKind::Unnamed}, ReplaceOptions{TempKind::Named}}) {
    SCOPED_TRACE(options.temp == TempKind::Named ? "named" : "unnamed");
    closeFolder(0755);
    putFile(kOldContent, 0666);
    closeFolder();
    const struct stat before = statOf(file());
    const std::string answer = asPlainUser([&] { return writeAndReport(file(), kTwoEntriesUtf8, options); });
    SKIP_IF_NO_PLAIN_USER();
    EXPECT_EQ(answer, "written");
    EXPECT_EQ(readFile(file()), kTwoEntriesUtf8);
    const struct stat after = statOf(file());
    EXPECT_EQ(after.st_ino, before.st_ino);  // the same file, not a new one
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_mode & 07777, 0666u);
    EXPECT_EQ(folderNames(shared()), Names{"xxx.xxx"});
  }
}

// Where the folder lets the plain user make a file, the old one is still
// replaced by a complete new one.
TEST_F(FolderRefusing, AFolderThatAllowsItStillGetsANewFile) {
  putFile(kOldContent, 0666);
  const struct stat before = statOf(file());
  closeFolder(0777);
  const PlainUserRun run = runAsPlainUser([&] { return writeAndReport(file(), kTwoEntriesUtf8); });
  if (!run.ran) GTEST_SKIP() << "this process cannot become a plain user";
  EXPECT_EQ(run.answer, "written");
  EXPECT_EQ(readFile(file()), kTwoEntriesUtf8);
  EXPECT_NE(statOf(file()).st_ino, before.st_ino);
  EXPECT_EQ(folderNames(shared()), Names{"xxx.xxx"});
}

TEST_F(FolderRefusing, ARefusedFileALinkALockAndAPipeGiveTheirMessageAtOnce) {
  TempDir elsewhere;
  ASSERT_TRUE(elsewhere.valid());
  ASSERT_EQ(::chmod(elsewhere.path().c_str(), 0777), 0);
  const std::string target = elsewhere.file("target");
  ASSERT_TRUE(writeFile(target, "someone else's\n"));
  ASSERT_EQ(::chmod(target.c_str(), 0666), 0);

  {
    SCOPED_TRACE("a read-only file");
    putFile(kOldContent, 0444);
    closeFolder();
    const std::string answer = asPlainUser([&] { return writeAndReport(file(), kTwoEntriesUtf8); });
    SKIP_IF_NO_PLAIN_USER();
    EXPECT_EQ(answer, failure(kCreate, file(), std::strerror(EACCES)));
    EXPECT_EQ(readFile(file()), kOldContent);
    EXPECT_EQ(folderNames(shared()), Names{"xxx.xxx"});
  }
  {
    SCOPED_TRACE("a link to a file the user may write");
    closeFolder(0755);
    ASSERT_EQ(::unlink(file().c_str()), 0);
    ASSERT_EQ(::symlink(target.c_str(), file().c_str()), 0);
    closeFolder();
    EXPECT_EQ(asPlainUser([&] { return writeAndReport(file(), kTwoEntriesUtf8); }), failure(kCreate, file(), kLink));
    EXPECT_EQ(readFile(target), "someone else's\n");
    EXPECT_TRUE(S_ISLNK(statOf(file()).st_mode));
  }
  {
    SCOPED_TRACE("a file another program holds locked");
    closeFolder(0755);
    ASSERT_EQ(::unlink(file().c_str()), 0);
    putFile(kOldContent, 0666);
    closeFolder();
    LockHolder other(file());
    ASSERT_TRUE(other.ok());
    EXPECT_EQ(asPlainUser([&] { return writeAndReport(file(), kTwoEntriesUtf8); }), failure(kCreate, file(), kLocked));
    // Answered while the other program still holds its lock: no waiting for it.
    EXPECT_TRUE(other.stillHolding());
    EXPECT_EQ(readFile(file()), kOldContent);
  }
  {
    SCOPED_TRACE("a pipe nobody reads");
    closeFolder(0755);
    ASSERT_EQ(::unlink(file().c_str()), 0);
    FifoWatchdog watchdog(file());
    ASSERT_TRUE(watchdog.ok());
    ASSERT_EQ(::chmod(file().c_str(), 0666), 0);
    closeFolder();
    EXPECT_EQ(asPlainUser([&] { return writeAndReport(file(), kTwoEntriesUtf8); }),
              failure(kCreate, file(), kNotRegular));
    EXPECT_FALSE(watchdog.hadToUnblock());
  }
  EXPECT_EQ(folderNames(shared()), Names{"xxx.xxx"});
  EXPECT_EQ(folderNames(elsewhere.path()), Names{"target"});
}

// The disk full, or the user's file-size limit reached, after the file was
// emptied: the write's message, and the file keeps what was written.
TEST_F(FolderRefusing, AWriteFailingPartWayGivesTheWriteMessage) {
  putFile(kOldContent, 0666);
  closeFolder();
  const std::string answer = asPlainUser([&] {
    std::string limited;
    {
      FileSizeLimit limit(16);
      if (!limit.ok()) return std::string("no limit");
      limited = writeAndReport(file(), kTwoEntriesUtf8);
    }
    return limited + "|" + writeAndReport(file(), kTwoEntriesUtf8);
  });
  SKIP_IF_NO_PLAIN_USER();
  EXPECT_EQ(answer, failure(kWrite, file(), std::strerror(EFBIG)) + "|written");
  EXPECT_EQ(readFile(file()), kTwoEntriesUtf8);
  EXPECT_EQ(folderNames(shared()), Names{"xxx.xxx"});
}

// The saver's record of a file written in place: the same selection again
// writes nothing, an edit by another program is written over.
TEST_F(FolderRefusing, TheSaverSkipsAFileItWroteInPlaceUntilItChanges) {
  putFile(kOldContent, 0666);
  closeFolder();
  const std::string answer = asPlainUser([&] {
    MoveList list;
    list.appendMade(1, 1, 3);
    list.appendRefused(1, 1);
    MoveListSaver saver(list, file());
    std::string out;
    const auto save = [&] {
      const std::string error = saver.save("UTF-8");
      out += "[" + error + "]" + std::to_string(saver.writes()) + " ";
    };
    save();
    save();
    save();
    const int fd = ::open(file().c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0 || ::write(fd, "edited\r\n", 8) != 8) return std::string("cannot edit");
    ::close(fd);
    save();
    save();
    return out;
  });
  SKIP_IF_NO_PLAIN_USER();
  EXPECT_EQ(answer, "[]1 []1 []1 []2 []2 ");
  EXPECT_EQ(readFile(file()), kTwoEntriesUtf8);
  EXPECT_EQ(folderNames(shared()), Names{"xxx.xxx"});
}

// A sticky folder open to all (as /tmp) lets the user make a file but not
// rename it over another user's: the other user's file, writable by all, is
// written in place and stays theirs, and the new file goes again.
TEST_F(FolderRefusing, AnotherUsersFileInAStickyFolderIsWrittenInPlace) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs a file of another user: run as root";
  putFile(kOldContent, 0666);
  closeFolder(01777);
  const struct stat before = statOf(file());
  const PlainUserRun run = runAsPlainUser([&] { return writeAndReport(file(), kTwoEntriesUtf8); });
  if (!run.ran) GTEST_SKIP() << "this process cannot become a plain user";
  EXPECT_EQ(run.answer, "written");
  EXPECT_EQ(readFile(file()), kTwoEntriesUtf8);
  const struct stat after = statOf(file());
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_uid, 0u);
  EXPECT_EQ(folderNames(shared()), Names{"xxx.xxx"});
}

// What each name in a folder is: its kind, inode and, for a regular file, its bytes.
using FolderLook = std::map<std::string, std::string>;
FolderLook lookAt(const std::string& folder) {
  FolderLook look;
  for (const std::string& name : folderNames(folder)) {
    const std::string full = folder + "/" + name;
    const struct stat st = statOf(full);
    std::string what = std::to_string(st.st_mode & S_IFMT) + ":" + std::to_string(st.st_ino);
    if (S_ISREG(st.st_mode)) what += ":" + readFile(full);
    look[name] = what;
  }
  return look;
}
// The names whose thing changed, came or went, as "folder/name" joined by spaces.
std::string changedNames(const std::string& label, const FolderLook& before, const FolderLook& after) {
  std::string out;
  auto note = [&](const std::string& name) { out += (out.empty() ? "" : " ") + label + "/" + name; };
  for (const auto& [name, what] : before) {
    const auto it = after.find(name);
    if (it == after.end() || it->second != what) note(name);
  }
  for (const auto& [name, what] : after)
    if (before.find(name) == before.end()) note(name);
  return out;
}

// What the name xxx.xxx is when the save comes.
enum class AtName { PlainFile, HardLink, SymbolicLink, Pipe, LockedFile, Folder };

// Every kind of name, in a folder the plain user may change and in one they
// may not: the message the box shows (empty: written, no box) and the names
// that changed. The user's other file, notes.txt, lies in a folder of its own
// and is reached from xxx.xxx by a hard or a symbolic link; it never changes.
TEST_F(FolderRefusing, EveryKindOfNameInAWritableAndAReadOnlyFolder) {
  struct Case {
    AtName at;
    const char* what;
    bool folderWritable;
    std::string reason;   // empty: written
    const char* changed;  // the names that change
  };
  const std::string isFolder = std::strerror(EISDIR);
  const std::vector<Case> cases = {
      {AtName::PlainFile, "a plain file", true, "", "folder/xxx.xxx"},
      {AtName::PlainFile, "a plain file", false, "", "folder/xxx.xxx"},
      {AtName::HardLink, "a hard link", true, "", "folder/xxx.xxx"},
      {AtName::HardLink, "a hard link", false, kHardLink, ""},
      {AtName::SymbolicLink, "a symbolic link", true, kLink, ""},
      {AtName::SymbolicLink, "a symbolic link", false, kLink, ""},
      {AtName::Pipe, "a pipe", true, kNotRegular, ""},
      {AtName::Pipe, "a pipe", false, kNotRegular, ""},
      {AtName::LockedFile, "a locked file", true, kLocked, ""},
      {AtName::LockedFile, "a locked file", false, kLocked, ""},
      {AtName::Folder, "a folder", true, isFolder, ""},
      {AtName::Folder, "a folder", false, isFolder, ""},
  };
  int n = 0;
  for (const ReplaceOptions options : {ReplaceOptions{TempKind::Unnamed}, ReplaceOptions{TempKind::Named}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (c.folderWritable ? ", writable folder, " : ", read-only folder, ") +
                   (options.temp == TempKind::Named ? "named" : "unnamed"));
      const std::string folder = path("case" + std::to_string(++n));
      const std::string elsewhere = folder + "-elsewhere";
      const std::string file = folder + "/xxx.xxx";
      const std::string notes = elsewhere + "/notes.txt";
      ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
      ASSERT_EQ(::mkdir(elsewhere.c_str(), 0777), 0);
      ASSERT_TRUE(writeFile(notes, "the user's notes\n"));
      ASSERT_EQ(::chmod(notes.c_str(), 0666), 0);
      std::unique_ptr<FifoWatchdog> pipe;
      std::unique_ptr<LockHolder> lock;
      switch (c.at) {
        case AtName::PlainFile:
        case AtName::LockedFile:
          ASSERT_TRUE(writeFile(file, kOldContent));
          ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
          break;
        case AtName::HardLink:
          ASSERT_EQ(::link(notes.c_str(), file.c_str()), 0);
          break;
        case AtName::SymbolicLink:
          ASSERT_EQ(::symlink(notes.c_str(), file.c_str()), 0);
          break;
        case AtName::Pipe:
          pipe = std::make_unique<FifoWatchdog>(file);
          ASSERT_TRUE(pipe->ok());
          ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
          break;
        case AtName::Folder:
          ASSERT_EQ(::mkdir(file.c_str(), 0777), 0);
          break;
      }
      ASSERT_EQ(::chmod(folder.c_str(), c.folderWritable ? 0777 : 0555), 0);
      if (c.at == AtName::LockedFile) {
        lock = std::make_unique<LockHolder>(file);
        ASSERT_TRUE(lock->ok());
      }
      const FolderLook before = lookAt(folder), beforeElsewhere = lookAt(elsewhere);

      const PlainUserRun run = runAsPlainUser([&]() -> std::string {
        // The folder refuses this user a new file exactly when it should.
        const std::string probe = folder + "/probe";
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
          ::close(fd);
          ::unlink(probe.c_str());
        }
        if ((fd >= 0) != c.folderWritable) return "the folder's mode does not bind this user";
        return writeAndReport(file, kTwoEntriesUtf8, options);
      });
      if (!run.ran) GTEST_SKIP() << "this process cannot become a plain user";
      EXPECT_EQ(run.answer, c.reason.empty() ? "written" : failure(kCreate, file, c.reason));
      std::string changed = changedNames("folder", before, lookAt(folder));
      const std::string changedElsewhere = changedNames("elsewhere", beforeElsewhere, lookAt(elsewhere));
      if (!changedElsewhere.empty()) changed += (changed.empty() ? "" : " ") + changedElsewhere;
      EXPECT_EQ(changed, c.changed);
      if (c.reason.empty()) {
        EXPECT_EQ(readFile(file), kTwoEntriesUtf8);
      }
      if (lock) {
        EXPECT_TRUE(lock->stillHolding());  // answered without waiting for the lock
      }
      if (pipe) {
        EXPECT_FALSE(pipe->hadToUnblock());
      }
      EXPECT_EQ(readFile(notes), "the user's notes\n");
    }
  }
}

}  // namespace
}  // namespace hanoi::test
