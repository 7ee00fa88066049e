// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// No litter: a save leaves no temporary file behind, and clears away those of
// saves that were killed, but never a file another save is still writing, nor
// anything that is not exactly such a file.
#include "platform/temp_file.h"
#include "platform/file_replace.h"
#include "platform/move_list_saver.h"

#include "platform_fixture.h"
#include "support/file_faults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hanoi::test {
namespace {

using Names = std::vector<std::string>;

const std::string kStale = ".xxx.xxx.Ab3dE9";

std::vector<ReplaceOptions> bothKinds() { return {{TempKind::Unnamed}, {TempKind::Named}}; }
const char* kindName(const ReplaceOptions& o) { return o.temp == TempKind::Named ? "named" : "unnamed"; }

Names tempNamesIn(const std::string& dir) {
  Names out;
  for (const std::string& n : folderNames(dir))
    if (isTempName(n, "xxx.xxx")) out.push_back(n);
  return out;
}

// Another instance in the middle of saving `file`: a child process whose
// write stops at a file-size limit, where a signal handler holds it until it
// is killed outright.
class SaveHeldInItsWrite {
 public:
  SaveHeldInItsWrite(const std::string& file, ReplaceOptions options) {
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      readyFd() = ready[1];
      struct sigaction hold {};
      hold.sa_handler = [](int) {
        const char c = 'W';
        if (::write(readyFd(), &c, 1) != 1) ::_exit(2);
        for (;;) ::pause();
      };
      ::sigaction(SIGXFSZ, &hold, nullptr);
      rlimit limit{};
      ::getrlimit(RLIMIT_FSIZE, &limit);
      limit.rlim_cur = 16;
      ::setrlimit(RLIMIT_FSIZE, &limit);
      replaceFile(file, std::string(4096, 'n'), options);
      ::_exit(1);  // not held: the parent reads no byte
    }
    ::close(ready[1]);
    char c = 0;
    ok_ = pid_ > 0 && ::read(ready[0], &c, 1) == 1;
    ::close(ready[0]);
  }
  ~SaveHeldInItsWrite() { kill(); }
  SaveHeldInItsWrite(const SaveHeldInItsWrite&) = delete;
  SaveHeldInItsWrite& operator=(const SaveHeldInItsWrite&) = delete;

  bool ok() const { return ok_; }
  // SIGKILL, as a power loss or an impatient user would end it.
  void kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  static int& readyFd() {
    static int fd = -1;
    return fd;
  }
  pid_t pid_ = -1;
  bool ok_ = false;
};

TEST(TempName, IsExactlyTheHiddenNameTheSixCharactersAndNothingMore) {
  const struct {
    const char* name;
    bool matches;
  } cases[] = {
      {".xxx.xxx.Ab3dE9", true},   {".xxx.xxx.ZZZZZZ", true},  {".xxx.xxx.000000", true},
      {".xxx.xxx.Ab3dE", false},                                                           // five
      {".xxx.xxx.Ab3dE9x", false},                                                         // seven
      {".xxx.xxx.Ab-dE9", false},                                                          // not a letter or digit
      {".xxx.xxx.Ab3dE~", false},  {".xxx.xxx.Ab dE9", false}, {"xxx.xxx.Ab3dE9", false},  // not hidden
      {".xxx.xxx Ab3dE9", false},  {".xxx.xxy.Ab3dE9", false},                             // another file's
      {".xxx.xxx.", false},        {".xxx.xxx", false},        {"xxx.xxx", false},
      {".xxx.xxx.Ab3dE9/", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(isTempName(c.name, "xxx.xxx"), c.matches);
  }
  // A long name is cut in the temporary one, so that it stays a valid name.
  const std::string longBase(250, 'L');
  EXPECT_EQ(tempNamePrefix(longBase), "." + std::string(200, 'L') + ".");
  EXPECT_TRUE(isTempName("." + std::string(200, 'L') + ".abcdef", longBase));
}

using Litter = InTempDir;

TEST_F(Litter, ASaveLeavesOnlyTheFileAlsoWhenItFails) {
  const std::string file = path("xxx.xxx");
  for (const ReplaceOptions& options : bothKinds()) {
    SCOPED_TRACE(kindName(options));
    EXPECT_TRUE(replaceFile(file, "new\r\n", options).ok());
    EXPECT_TRUE(replaceFile(file, "newer\r\n", options).ok());
    EXPECT_EQ(folderNames(dir_.path()), Names{"xxx.xxx"});
    FileSizeLimit limit(2);
    ASSERT_TRUE(limit.ok());
    EXPECT_EQ(replaceFile(file, "too long\r\n", options).failure, ReplaceFailure::Write);
    EXPECT_EQ(folderNames(dir_.path()), Names{"xxx.xxx"});
    EXPECT_EQ(readFile(file), "newer\r\n");
  }
}

TEST_F(Litter, TheTemporaryFileOfAKilledSaveIsRemovedByTheNextSave) {
  for (const bool fileExists : {false, true}) {
    SCOPED_TRACE(fileExists ? "beside an old file" : "no file yet");
    const std::string file = path("xxx.xxx");
    ::unlink(file.c_str());
    if (fileExists) {
      ASSERT_TRUE(writeFile(file, "old\r\n"));
    }
    for (const char* name : {".xxx.xxx.Ab3dE9", ".xxx.xxx.000000", ".xxx.xxx.zzzzzz"})
      ASSERT_TRUE(writeFile(path(name), "part of a lis"));
    ASSERT_TRUE(writeFile(path(".xxx.xxx.empty0"), ""));
    EXPECT_TRUE(replaceFile(file, "new\r\n").ok());
    EXPECT_EQ(folderNames(dir_.path()), Names{"xxx.xxx"});
    EXPECT_EQ(readFile(file), "new\r\n");
  }
}

TEST_F(Litter, AFileAnotherProcessHoldsALockOnIsKeptUntilItIsReleased) {
  const std::string stale = path(kStale);
  ASSERT_TRUE(writeFile(stale, "being written"));
  {
    LockHolder writer(stale);
    ASSERT_TRUE(writer.ok());
    EXPECT_TRUE(replaceFile(path("xxx.xxx"), "new\r\n").ok());
    EXPECT_TRUE(writer.stillHolding());  // not waited for
    EXPECT_EQ(readFile(stale), "being written");
  }
  EXPECT_TRUE(replaceFile(path("xxx.xxx"), "new\r\n").ok());
  EXPECT_EQ(folderNames(dir_.path()), Names{"xxx.xxx"});
}

TEST_F(Litter, ASaveStillWritingIsLeftAloneAndItsLeftoverGoesOnceItIsKilled) {
  const std::string file = path("xxx.xxx");
  for (const ReplaceOptions& options : bothKinds()) {
    for (const bool fileExists : {false, true}) {
      SCOPED_TRACE(kindName(options));
      SCOPED_TRACE(fileExists ? "replacing a file" : "making the file");
      ::unlink(file.c_str());
      if (fileExists) {
        ASSERT_TRUE(writeFile(file, "old\r\n"));
      }
      SaveHeldInItsWrite other(file, options);
      ASSERT_TRUE(other.ok());
      // An unnamed file has no name to find until it is complete; a named one is locked.
      EXPECT_EQ(tempNamesIn(dir_.path()).size(), options.temp == TempKind::Named ? 1u : 0u);
      const Names othersTemp = tempNamesIn(dir_.path());
      // The other save holds the old file, so ours is refused at once; with
      // no old file both may write, and the last rename wins.
      const ReplaceOutcome ours = replaceFile(file, "ours\r\n", options);
      EXPECT_EQ(ours.cause, fileExists ? ReplaceCause::LockedByOther : ReplaceCause::System);
      EXPECT_EQ(ours.ok(), !fileExists);
      EXPECT_EQ(tempNamesIn(dir_.path()), othersTemp);
      EXPECT_EQ(readFile(file), fileExists ? "old\r\n" : "ours\r\n");
      other.kill();
      EXPECT_TRUE(replaceFile(file, "ours again\r\n", options).ok());
      EXPECT_EQ(folderNames(dir_.path()), Names{"xxx.xxx"});
      EXPECT_EQ(readFile(file), "ours again\r\n");
    }
  }
}

TEST_F(Litter, AKilledSaveLeavesTheOldFileWhole) {
  const std::string file = path("xxx.xxx");
  for (const ReplaceOptions& options : bothKinds()) {
    SCOPED_TRACE(kindName(options));
    ASSERT_TRUE(writeFile(file, "old\r\n"));
    SaveHeldInItsWrite killed(file, options);
    ASSERT_TRUE(killed.ok());
    killed.kill();
    EXPECT_EQ(readFile(file), "old\r\n");
    // Killed while writing unnamed, it left nothing at all.
    if (options.temp == TempKind::Unnamed) {
      EXPECT_EQ(folderNames(dir_.path()), Names{"xxx.xxx"});
    }
    EXPECT_TRUE(replaceFile(file, "new\r\n").ok());
    EXPECT_EQ(folderNames(dir_.path()), Names{"xxx.xxx"});
  }
}

TEST_F(Litter, NamesOutsideThePatternAreKept) {
  const Names others = {".xxx.xxx.Ab3dE",  ".xxx.xxx.Ab3dE9x", ".xxx.xxx.Ab-dE9",  "xxx.xxx.Ab3dE9",
                        ".xxx.xxy.Ab3dE9", ".xxx.xxx.",        ".xxx.xxx.Ab3dE9~", ".yyy.Ab3dE9"};
  for (const std::string& name : others) ASSERT_TRUE(writeFile(path(name), "keep"));
  EXPECT_TRUE(replaceFile(path("xxx.xxx"), "new\r\n").ok());
  Names expected = others;
  expected.push_back("xxx.xxx");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(folderNames(dir_.path()), expected);
  for (const std::string& name : others) EXPECT_EQ(readFile(path(name)), "keep");
}

TEST_F(Litter, OnlyARegularFileOfThePatternGoesNeverALinkAFolderOrAPipe) {
  TempDir elsewhere;
  ASSERT_TRUE(elsewhere.valid());
  const std::string target = elsewhere.file("target");
  ASSERT_TRUE(writeFile(target, "someone else's"));
  ASSERT_EQ(::symlink(target.c_str(), path(".xxx.xxx.Link00").c_str()), 0);
  ASSERT_EQ(::symlink(elsewhere.path().c_str(), path(".xxx.xxx.Link01").c_str()), 0);
  ASSERT_EQ(::symlink(elsewhere.file("missing").c_str(), path(".xxx.xxx.Link02").c_str()), 0);
  ASSERT_EQ(::mkdir(path(".xxx.xxx.Fold00").c_str(), 0755), 0);
  ASSERT_TRUE(writeFile(path(".xxx.xxx.Fold00/inside"), "keep"));
  FifoWatchdog pipe(path(".xxx.xxx.Pipe00"));
  ASSERT_TRUE(pipe.ok());
  // A second name for some file: removing this one is not ours to decide.
  ASSERT_TRUE(writeFile(elsewhere.file("linked"), "keep"));
  ASSERT_EQ(::link(elsewhere.file("linked").c_str(), path(".xxx.xxx.Hard00").c_str()), 0);

  EXPECT_TRUE(replaceFile(path("xxx.xxx"), "new\r\n").ok());
  EXPECT_FALSE(pipe.hadToUnblock());
  EXPECT_EQ(folderNames(dir_.path()), (Names{".xxx.xxx.Fold00", ".xxx.xxx.Hard00", ".xxx.xxx.Link00", ".xxx.xxx.Link01",
                                             ".xxx.xxx.Link02", ".xxx.xxx.Pipe00", "xxx.xxx"}));
  EXPECT_EQ(readFile(target), "someone else's");
  EXPECT_EQ(folderNames(elsewhere.path()), (Names{"linked", "target"}));
  EXPECT_EQ(readFile(path(".xxx.xxx.Fold00/inside")), "keep");
  EXPECT_EQ(readFile(path(".xxx.xxx.Hard00")), "keep");
}

// A selection that has nothing to write still clears away what a killed save
// of another instance left, once the folder shows a change.
TEST_F(Litter, ASkippedSaveClearsLeftoversToo) {
  MoveList list;
  list.appendMade(1, 1, 3);
  MoveListSaver saver(list, path("xxx.xxx"));
  ASSERT_EQ(saver.save("UTF-8"), "");
  ASSERT_TRUE(writeFile(path(kStale), "part"));
  ASSERT_EQ(saver.save("UTF-8"), "");
  EXPECT_EQ(saver.writes(), 1u);
  EXPECT_EQ(folderNames(dir_.path()), Names{"xxx.xxx"});
}

}  // namespace
}  // namespace hanoi::test
