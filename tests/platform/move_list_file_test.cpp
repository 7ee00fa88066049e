// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// Writing the move-list file: the bytes in place, the old file whole on any
// failure, the message naming the file and the reason, and never a wait.
#include "platform/move_list_file.h"

#include "platform/codeset.h"

#include "list_samples.h"
#include "platform_fixture.h"
#include "save_failure_texts.h"
#include "support/file_faults.h"
#include "support/plain_user.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace hanoi::test {
namespace {

// Under the "C" locale the system's reasons are plain strerror texts.
std::string createFailure(const std::string& fullPath, int err) {
  return failure(kCreate, fullPath, std::strerror(err));
}

// The save's messages for relative names are expected to carry the resolved working folder, so a
// temporary folder reached through a symbolic link must be resolved here too before the two are
// compared. When realpath fails, the path comes back as given.
std::string canonical(const std::string& path) {
  char buf[PATH_MAX];
  // realpath writes into a caller's buffer without being told its size and relies on it holding
  // PATH_MAX bytes.
  return ::realpath(path.c_str(), buf) ? std::string(buf) : path;
}

// The entries encoded and written, as a save that finds something new does.
std::string writeList(const std::vector<std::string>& entries, const std::string& file = kMoveListFileName,
                      const std::string& codeset = localeCodeset()) {
  // Only the error text is passed on, empty on success. The default codeset is worked out anew at
  // each call, so a LocaleScope alive at the call decides the bytes.
  return writeMoveListFile(file, encodeMoveList(entries, codeset)).error;
}

// Permission bits together with set-id and sticky bits, without the file type. A path that stat
// cannot reach gives 0, which none of the expected modes here equals.
mode_t modeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// ---------------------------------------------------------------- saving

using MoveListSave = InTempDir;

TEST_F(MoveListSave, FileHoldsTheEncodedListExactly) {
  const struct {
    const char* codeset;
    const std::string& expected;
  } cases[] = {
      {"UTF-8", kTwoEntriesUtf8},
      {"CP1251", kTwoEntriesCp1251},
      {"ISO-8859-1", kTwoEntriesNoCyrillic},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.codeset);
    // The name is the same for each case, so every pass after the first also replaces a file
    // written in another character set.
    const std::string file = path("list.txt");
    EXPECT_EQ(writeList(kTwoEntries, file, c.codeset), "");
    EXPECT_EQ(readFile(file), c.expected);
  }
}

TEST_F(MoveListSave, DefaultNameInWorkingDirectoryInLocaleSet) {
  const struct {
    const char* locale;
    const std::string& expected;
  } cases[] = {
      {"C", kTwoEntriesNoCyrillic},
      {"ru_RU.UTF-8", kTwoEntriesUtf8},
      {"ru_RU.CP1251", kTwoEntriesCp1251},
      {"de_DE.ISO-8859-1", kTwoEntriesNoCyrillic},
  };
  // writeList without a file name uses the relative kMoveListFileName, so the working folder has
  // to be the temporary one for the whole loop.
  CwdScope cwd(dir_.path());
  ASSERT_TRUE(cwd.ok());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    LocaleScope scope(LC_CTYPE_MASK, c.locale);
    if (!scope.ok()) continue;  // not compiled on this machine
    ::unlink(path("xxx.xxx").c_str());
    // Both default arguments are evaluated here, while the locale scope is alive: under
    // ru_RU.CP1251 the list must come out as the CP1251 sample.
    EXPECT_EQ(writeList(kTwoEntries), "");
    EXPECT_EQ(readFile(path("xxx.xxx")), c.expected);
  }
}

TEST_F(MoveListSave, RewriteReplacesLongerFileCompletely) {
  const std::string file = path("xxx.xxx");
  // 10000 bytes is far more than the new list, so a save that wrote over the start without
  // dropping the rest would leave a tail of x that the comparison catches.
  ASSERT_TRUE(writeFile(file, std::string(10000, 'x')));
  ASSERT_EQ(writeList(kTwoEntries, file, "CP1251"), "");
  EXPECT_EQ(readFile(file), kTwoEntriesCp1251);
  // Selecting again writes the same file again.
  ASSERT_EQ(writeList(kTwoEntries, file, "CP1251"), "");
  EXPECT_EQ(readFile(file), kTwoEntriesCp1251);
}

TEST_F(MoveListSave, EmptyListLeavesEmptyFile) {
  const std::string fresh = path("fresh");
  // An empty list encodes to no bytes at all, not even the UTF-8 mark, yet the save must still
  // create the file, or cut an existing one down to nothing.
  EXPECT_EQ(writeList({}, fresh, "UTF-8"), "");
  EXPECT_TRUE(exists(fresh));
  EXPECT_EQ(readFile(fresh), "");

  const std::string old = path("old");
  ASSERT_TRUE(writeFile(old, "1\tA B\r\n"));
  EXPECT_EQ(writeList({}, old, "UTF-8"), "");
  EXPECT_EQ(readFile(old), "");
}

TEST_F(MoveListSave, NewFileIsReadableAndWritableByAllLessUmask) {
  const struct {
    mode_t umask;
    mode_t mode;
  } cases[] = {{0000, 0666}, {0022, 0644}, {0077, 0600}};
  for (const ReplaceOptions options : {ReplaceOptions{TempKind::Unnamed}, ReplaceOptions{TempKind::Named}}) {
    // The expected mode is 0666 with the umask bits cleared: 0666 under 0022 gives 0644, under
    // 0077 gives 0600.
    for (const auto& c : cases) {
      SCOPED_TRACE(c.umask);
      // Each case needs a name not used before, because replacing an existing file keeps that
      // file's mode and would hide the effect of the umask. The number is printed in decimal, so
      // umask 0022 with the named kind gives "mode18n".
      const std::string file = path("mode" + std::to_string(c.umask) + (options.temp == TempKind::Named ? "n" : "u"));
      {
        UmaskScope mask(c.umask);
        ASSERT_EQ(writeMoveListFile(file, kTwoEntriesUtf8, options).error, "");
      }
      EXPECT_EQ(modeOf(file), c.mode);
    }
  }
}

TEST_F(MoveListSave, ReplacingKeepsTheModeAndLeavesNoOtherFile) {
  const std::string file = path("xxx.xxx");
  for (const ReplaceOptions options : {ReplaceOptions{TempKind::Unnamed}, ReplaceOptions{TempKind::Named}}) {
    for (const mode_t mode : {mode_t{0640}, mode_t{0604}, mode_t{0600}}) {
      SCOPED_TRACE(mode);
      ASSERT_TRUE(writeFile(file, "old"));
      // The mode is set explicitly after the content.
      ASSERT_EQ(::chmod(file.c_str(), mode), 0);
      {
        // Under this umask a newly created file would end up as 0600. Finding 0640 or 0604
        // afterwards therefore shows that the mode was carried over from the old file.
        UmaskScope mask(0077);
        ASSERT_EQ(writeMoveListFile(file, kTwoEntriesCp1251, options).error, "");
      }
      EXPECT_EQ(readFile(file), kTwoEntriesCp1251);
      EXPECT_EQ(modeOf(file), mode);
      EXPECT_EQ(folderNames(dir_.path()), Names{"xxx.xxx"});
    }
  }
}

// ---------------------------------------------------------------- failures

class MoveListSaveFailure : public MoveListSave {
 protected:
  // System texts in English, so the expected reasons come from plain strerror.
  LocaleScope cLocale_{LC_ALL_MASK, "C"};
};

TEST_F(MoveListSaveFailure, PathNoOneCanCreateNamesFullPathAndReason) {
  ASSERT_EQ(::mkdir(path("folder").c_str(), 0755), 0);
  ASSERT_TRUE(writeFile(path("plain"), "data"));
  // The relative cases are expected under the resolved folder, while the absolute ones are
  // expected exactly as they were passed in.
  const std::string real = canonical(dir_.path());
  CwdScope cwd(dir_.path());
  ASSERT_TRUE(cwd.ok());
  // The NUL is added as a single char so that the string keeps it and the "b" behind it. Taken as
  // a C string the name would end at "a", which is why the test later checks that no file "a"
  // appeared.
  const std::string withNul = path("a") + '\0' + "b";

  const struct {
    const char* what;
    std::string name;
    std::string fullPath;
    int err;
  } cases[] = {
      {"folder that does not exist", path("missing/xxx.xxx"), path("missing/xxx.xxx"), ENOENT},
      {"parent is a regular file", path("plain/xxx.xxx"), path("plain/xxx.xxx"), ENOTDIR},
      {"name is a folder", path("folder"), path("folder"), EISDIR},
      {"relative name is shown in full", "missing/xxx.xxx", real + "/missing/xxx.xxx", ENOENT},
      {"dots in the name are taken out", "./missing/../missing/xxx.xxx", real + "/missing/xxx.xxx", ENOENT},
      {"name with a NUL", withNul, withNul, EINVAL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(writeList(kTwoEntries, c.name, "UTF-8"), createFailure(c.fullPath, c.err));
  }
  EXPECT_EQ(readFile(path("plain")), "data");
  EXPECT_FALSE(exists(path("a")));
}

// As a user whom permission bits bind: root writes regardless of them.
TEST_F(MoveListSaveFailure, PermissionDeniedNamesFullPathAndReason) {
  // The test's own folder open to that user, so only the file's mode refuses the file.
  ASSERT_EQ(::chmod(dir_.path().c_str(), 0777), 0);
  const std::string locked = path("locked");
  ASSERT_EQ(::mkdir(locked.c_str(), 0555), 0);
  const std::string readOnly = path("readonly");
  ASSERT_TRUE(writeFile(readOnly, "old"));
  ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);

  const std::string inLocked = locked + "/xxx.xxx";
  // The work hands its findings back as one string, and the checks are made on that answer
  // afterwards in the test itself.
  const PlainUserRun run = runAsPlainUser([&]() -> std::string {
    const std::string probe = locked + "/probe";
    // Tries out whether the 0555 folder really refuses this user. If the file can be made,
    // permission bits do not bind here and the expected EACCES would never come, so the test is
    // skipped.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      ::unlink(probe.c_str());
      return "unbound";
    }
    std::string out;
    for (const ReplaceOptions options : {ReplaceOptions{TempKind::Unnamed}, ReplaceOptions{TempKind::Named}}) {
      out += writeMoveListFile(inLocked, kTwoEntriesUtf8, options).error;
      out += exists(inLocked) ? "|made|" : "|none|";
      out += writeMoveListFile(readOnly, kTwoEntriesUtf8, options).error + "\n";
    }
    return out;
  });
  if (!run.ran) GTEST_SKIP() << "this process cannot become a plain user";
  if (run.answer == "unbound") GTEST_SKIP() << "permission bits do not apply to this user";
  // One pass of the loop yields this text: the refusal in the closed folder, the note that no file
  // was made, then the refusal of the read-only file. Two kinds of temporary file make two
  // identical passes.
  const std::string each = createFailure(inLocked, EACCES) + "|none|" + createFailure(readOnly, EACCES) + "\n";
  EXPECT_EQ(run.answer, each + each);
  EXPECT_EQ(readFile(readOnly), "old");
  EXPECT_EQ(folderNames(locked), Names{});
  // The folder itself accepts new files, so a leftover from the refused save of the read-only file
  // would show up here.
  EXPECT_EQ(folderNames(dir_.path()), (Names{"locked", "readonly"}));
}

TEST_F(MoveListSaveFailure, AFileAnotherProcessLocksIsRefusedAtOnceAndKeptWhole) {
  const std::string file = path("xxx.xxx");
  ASSERT_TRUE(writeFile(file, "old content\r\n"));
  LockHolder other(file);
  ASSERT_TRUE(other.ok());
  const std::string result = writeList(kTwoEntries, file, "UTF-8");
  // Returned while the other process still holds its lock: no waiting for it.
  EXPECT_TRUE(other.stillHolding());
  EXPECT_EQ(result, failure(kCreate, file, kLocked));
  EXPECT_EQ(readFile(file), "old content\r\n");
  EXPECT_EQ(folderNames(dir_.path()), Names{"xxx.xxx"});
}

TEST_F(MoveListSaveFailure, APipeSocketOrDeviceIsRefusedWithoutWaitingOrWriting) {
  {
    SCOPED_TRACE("a pipe nobody reads");
    const std::string fifo = path("fifo");
    // Opening a pipe for writing normally blocks until someone reads it. The watchdog keeps a save
    // that did so from hanging the test, and hadToUnblock tells whether it had to step in.
    FifoWatchdog watchdog(fifo);
    ASSERT_TRUE(watchdog.ok());
    EXPECT_EQ(writeList(kTwoEntries, fifo, "UTF-8"), failure(kCreate, fifo, kNotRegular));
    EXPECT_FALSE(watchdog.hadToUnblock());
  }
  {
    SCOPED_TRACE("a pipe with a reader gets nothing");
    const std::string fifo = path("read-fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    // With O_NONBLOCK a read-only open of a pipe returns at once although there is no writer;
    // without it the test would block here.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(writeList(kTwoEntries, fifo, "UTF-8"), failure(kCreate, fifo, kNotRegular));
    char c;
    // With no writer connected, an empty pipe reads as end of file, 0. A byte left behind by the
    // save would make this 1.
    EXPECT_EQ(::read(reader, &c, 1), 0);  // no writer ever opened it
    ::close(reader);
  }
  {
    SCOPED_TRACE("a socket");
    const std::string socketPath = path("socket");
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // sun_path is a small fixed array. Strictly less leaves room for the ending zero, which the
    // zeroed addr already supplies.
    ASSERT_LT(socketPath.size(), sizeof addr.sun_path);
    std::memcpy(addr.sun_path, socketPath.data(), socketPath.size());
    // Binding is what creates the socket's name in the folder; nothing needs to listen on it.
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
    EXPECT_EQ(writeList(kTwoEntries, socketPath, "UTF-8"), failure(kCreate, socketPath, kNotRegular));
    ::close(fd);
  }
  for (const char* device : {"/dev/null", "/dev/full"}) {
    SCOPED_TRACE(device);
    if (!exists(device)) continue;
    // Writing to /dev/full would fail with ENOSPC and /dev/null would swallow the bytes. Expecting
    // the create message with kNotRegular shows that both are turned down for their kind before
    // any write.
    EXPECT_EQ(writeList(kTwoEntries, device, "UTF-8"), failure(kCreate, device, kNotRegular));
  }
  EXPECT_EQ(folderNames(dir_.path()), (Names{"fifo", "read-fifo", "socket"}));
}

TEST_F(MoveListSaveFailure, ASymbolicLinkIsRefusedAndNotFollowed) {
  TempDir elsewhere;
  ASSERT_TRUE(elsewhere.valid());
  const std::string target = elsewhere.file("target");
  ASSERT_TRUE(writeFile(target, "someone else's\n"));
  const std::string missing = elsewhere.file("missing");
  ASSERT_EQ(::mkdir(path("folder").c_str(), 0755), 0);

  const struct {
    const char* what;
    std::string pointsTo;
  } cases[] = {
      {"to a file outside the folder", target}, {"dangling", missing},
      {"to a folder", path("folder")},          {"to a device", "/dev/null"},
      {"to itself", path("xxx.xxx")},
  };
  const std::string file = path("xxx.xxx");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ::unlink(file.c_str());
    // symlink stores the text without looking at what it names, so the dangling link and the link
    // to itself can be made like the others. Following the latter would fail with ELOOP, but the
    // expected reason is still kLink.
    ASSERT_EQ(::symlink(c.pointsTo.c_str(), file.c_str()), 0);
    EXPECT_EQ(writeList(kTwoEntries, file, "UTF-8"), failure(kCreate, file, kLink));
    char buf[PATH_MAX] = {};
    // readlink adds no ending zero. The zeroed buffer and the size less one guarantee it.
    ASSERT_GT(::readlink(file.c_str(), buf, sizeof buf - 1), 0);
    EXPECT_EQ(std::string(buf), c.pointsTo);
  }
  EXPECT_EQ(readFile(target), "someone else's\n");
  // Creating a file through the dangling link would have made this target appear.
  EXPECT_FALSE(exists(missing));
  EXPECT_EQ(folderNames(elsewhere.path()), Names{"target"});
  EXPECT_EQ(folderNames(path("folder")), Names{});
  EXPECT_EQ(folderNames(dir_.path()), (Names{"folder", "xxx.xxx"}));
}

TEST_F(MoveListSaveFailure, AWriteFailingPartWayKeepsTheOldFileWhole) {
  const std::string old = path("xxx.xxx");
  const std::string oldContent = std::string(100, 'x') + "\r\n";
  const std::string fresh = path("fresh");
  for (const ReplaceOptions options : {ReplaceOptions{TempKind::Unnamed}, ReplaceOptions{TempKind::Named}}) {
    SCOPED_TRACE(options.temp == TempKind::Named ? "named" : "unnamed");
    // Restores the old content for the second pass, since the first one ends with a successful
    // save over it.
    ASSERT_TRUE(writeFile(old, oldContent));
    {
      // Room for the first few bytes of the new content only.
      FileSizeLimit limit(16);
      ASSERT_TRUE(limit.ok());
      // The new content is 38 bytes, so the limit of 16 is reached one byte into the second line.
      // The reason is EFBIG under the write message, not the create one.
      EXPECT_EQ(writeMoveListFile(old, kTwoEntriesUtf8, options).error, failure(kWrite, old, std::strerror(EFBIG)));
      EXPECT_EQ(writeMoveListFile(fresh, kTwoEntriesUtf8, options).error, failure(kWrite, fresh, std::strerror(EFBIG)));
      // What fits is written in full.
      EXPECT_EQ(writeMoveListFile(path("small"), "1\tA B\r\n", options).error, "");
    }
    EXPECT_EQ(readFile(old), oldContent);
    EXPECT_EQ(readFile(path("small")), "1\tA B\r\n");
    // "fresh" is absent: a failed save to a new name leaves neither a partial file nor a temporary
    // one.
    EXPECT_EQ(folderNames(dir_.path()), (Names{"small", "xxx.xxx"}));
    // With room again the same save succeeds.
    EXPECT_EQ(writeMoveListFile(old, kTwoEntriesUtf8, options).error, "");
    EXPECT_EQ(readFile(old), kTwoEntriesUtf8);
  }
}

TEST_F(MoveListSave, ReasonIsInUserLanguageWhateverItsSet) {
  // The reference text: the same reason taken in the UTF-8 variant of the locale.
  std::string reference;
  {
    LocaleScope utf8(LC_ALL_MASK, "ru_RU.UTF-8");
    if (!utf8.ok()) GTEST_SKIP() << "ru_RU.UTF-8 not compiled";
    // Copied into a string at once, because the text strerror returns belongs to the locale in
    // force now and may not survive the next change.
    reference = std::strerror(ENOENT);
  }
  {
    LocaleScope c(LC_ALL_MASK, "C");
    // If the Russian locale gives the same text as "C", no translation is installed and the
    // comparison would prove nothing.
    if (reference == std::strerror(ENOENT)) GTEST_SKIP() << "no Russian system messages";
  }
  LocaleScope cp1251(LC_ALL_MASK, "ru_RU.CP1251");
  if (!cp1251.ok()) GTEST_SKIP() << "ru_RU.CP1251 not compiled";
  const std::string file = path("missing/xxx.xxx");
  // The system now supplies its reason in CP1251 bytes, while the reference is UTF-8. They match
  // only if the save converts the reason before putting it in the message.
  EXPECT_EQ(writeList(kTwoEntries, file, "CP1251"), failure(kCreate, file, reference));
}

}  // namespace
}  // namespace hanoi::test
