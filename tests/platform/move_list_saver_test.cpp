// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// Saving on every selection: a save finds the list and the file as the last
// save left them and writes nothing; any change, by the program or by anyone
// else, is written.
#include "platform/move_list_saver.h"
#include "platform/file_digest.h"

#include "list_samples.h"
#include "platform_fixture.h"
#include "support/file_faults.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hanoi::test {
namespace {

using Names = std::vector<std::string>;

std::optional<FileStamp> stampOf(const std::string& path) { return regularFileStamp(AT_FDCWD, path.c_str()); }

class Saver : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    twoEntries(list_);
  }
  static void twoEntries(MoveList& list) {
    list.appendMade(1, 1, 3);
    list.appendRefused(1, 1);
  }
  std::string file() const { return path("xxx.xxx"); }

  MoveList list_;
  MoveListSaver saver_{list_, path("xxx.xxx")};
};

TEST_F(Saver, TheFirstSelectionWritesAndTheSameSelectionAgainWritesNothing) {
  ASSERT_EQ(saver_.save("UTF-8"), "");
  EXPECT_EQ(readFile(file()), kTwoEntriesUtf8);
  EXPECT_EQ(saver_.writes(), 1u);
  EXPECT_EQ(saver_.bytesWritten(), kTwoEntriesUtf8.size());
  const auto written = stampOf(file());
  ASSERT_TRUE(written);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(saver_.save("UTF-8"), "");
  // The same file, untouched: a write would have put a new one in its place.
  EXPECT_EQ(stampOf(file()), written);
  EXPECT_EQ(saver_.writes(), 1u);
  EXPECT_EQ(saver_.bytesWritten(), kTwoEntriesUtf8.size());
  EXPECT_EQ(readFile(file()), kTwoEntriesUtf8);
}

// Right after a save a same-size edit in the same tick of the file system's
// clock would leave the stamp as it was, so until the stamp has settled the
// bytes are compared; from then on the stamp alone decides.
TEST_F(Saver, TheBytesAreComparedUntilTheStampHasSettled) {
  auto now = std::chrono::system_clock::now();
  saver_.setClock([&now] { return now; });
  ASSERT_EQ(saver_.save("UTF-8"), "");
  const std::uint64_t size = kTwoEntriesUtf8.size();
  EXPECT_EQ(saver_.bytesRead(), 0u);
  ASSERT_EQ(saver_.save("UTF-8"), "");
  EXPECT_EQ(saver_.bytesRead(), size);
  now += kCoarsestFileTimeTick + std::chrono::seconds(1);
  ASSERT_EQ(saver_.save("UTF-8"), "");
  EXPECT_EQ(saver_.bytesRead(), 2 * size);
  for (int i = 0; i < 3; ++i) ASSERT_EQ(saver_.save("UTF-8"), "");
  EXPECT_EQ(saver_.bytesRead(), 2 * size);
  EXPECT_EQ(saver_.writes(), 1u);
  // A settled stamp still shows an edit.
  ASSERT_TRUE(writeFile(file(), "edited\r\n"));
  ASSERT_EQ(saver_.save("UTF-8"), "");
  EXPECT_EQ(saver_.writes(), 2u);
  EXPECT_EQ(readFile(file()), kTwoEntriesUtf8);
}

TEST(FileStampTick, FineTimesSettleWithinTheKernelsTickCoarseOnesAfterTwoSeconds) {
  using namespace std::chrono;
  const auto at = [](time_t sec, long nsec) {
    FileStamp s;
    s.changed = {sec, nsec};
    return s;
  };
  const auto time = [](time_t sec, long nsec) { return system_clock::time_point(seconds(sec) + nanoseconds(nsec)); };
  const struct {
    const char* what;
    FileStamp stamp;
    bool fine;
  } cases[] = {
      {"nanoseconds", at(1000, 123456789), true},
      {"whole seconds", at(1000, 0), false},
      {"on the 10 ms grid", at(1000, 990000000), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto changed = time(c.stamp.changed.tv_sec, c.stamp.changed.tv_nsec);
    EXPECT_EQ(c.stamp.tick() < nanoseconds(kCoarsestFileTimeTick), c.fine);
    EXPECT_GE(c.stamp.tick(), nanoseconds(kFineFileTimeGrid));
    EXPECT_FALSE(c.stamp.settledBy(changed));
    EXPECT_FALSE(c.stamp.settledBy(changed + c.stamp.tick() - nanoseconds(1)));
    EXPECT_TRUE(c.stamp.settledBy(changed + c.stamp.tick()));
    EXPECT_TRUE(c.stamp.settledBy(changed + kCoarsestFileTimeTick));
  }
}

TEST(FileDigest, TellsTheBytesOfTheStampedFileApart) {
  TempDir dir;
  ASSERT_TRUE(dir.valid());
  const std::string a = dir.file("a");
  ASSERT_TRUE(writeFile(a, kTwoEntriesUtf8));
  const auto stamp = stampOf(a);
  ASSERT_TRUE(stamp);
  std::uint64_t read = 0;
  EXPECT_EQ(fileDigest(AT_FDCWD, a.c_str(), *stamp, read), digestOf(kTwoEntriesUtf8));
  EXPECT_EQ(read, kTwoEntriesUtf8.size());
  // One byte changed, anywhere, in the words or the tail.
  for (const std::size_t at : {std::size_t{0}, std::size_t{9}, kTwoEntriesUtf8.size() - 1}) {
    std::string other = kTwoEntriesUtf8;
    other[at] = static_cast<char>(other[at] ^ 1);
    EXPECT_NE(digestOf(other), digestOf(kTwoEntriesUtf8)) << at;
  }
  EXPECT_NE(digestOf(std::string(8, '\0')), digestOf(std::string(16, '\0')));
  // Not the stamped file: another size, another file, a link.
  ASSERT_TRUE(writeFile(a, kTwoEntriesUtf8 + "x"));
  EXPECT_EQ(fileDigest(AT_FDCWD, a.c_str(), *stamp, read), std::nullopt);
  ASSERT_TRUE(writeFile(dir.file("b"), kTwoEntriesUtf8));
  ASSERT_EQ(::rename(dir.file("b").c_str(), a.c_str()), 0);
  EXPECT_EQ(fileDigest(AT_FDCWD, a.c_str(), *stamp, read), std::nullopt);
  ASSERT_EQ(::symlink(a.c_str(), dir.file("link").c_str()), 0);
  EXPECT_EQ(fileDigest(AT_FDCWD, dir.file("link").c_str(), *stampOf(a), read), std::nullopt);
}

// What another program may do to the file between two selections.
TEST_F(Saver, AFileAnotherProgramChangedIsWrittenAgain) {
  const struct {
    const char* what;
    std::function<void(const std::string&)> change;
  } cases[] = {
      {"edited to another size", [](const std::string& f) { writeFile(f, "edited\r\n"); }},
      {"edited in place to the same size, its time put back",
       [](const std::string& f) {
         struct stat before {};
         ::stat(f.c_str(), &before);
         const int fd = ::open(f.c_str(), O_WRONLY | O_CLOEXEC);
         ASSERT_GE(fd, 0);
         ASSERT_EQ(::pwrite(fd, "X", 1, 3), 1);
         ::close(fd);
         const timespec times[2] = {before.st_atim, before.st_mtim};
         ASSERT_EQ(::utimensat(AT_FDCWD, f.c_str(), times, 0), 0);
       }},
      {"replaced by another file with the same bytes",
       [](const std::string& f) {
         writeFile(f + ".new", readFile(f));
         ASSERT_EQ(::rename((f + ".new").c_str(), f.c_str()), 0);
       }},
      {"removed", [](const std::string& f) { ASSERT_EQ(::unlink(f.c_str()), 0); }},
      {"emptied", [](const std::string& f) { ASSERT_EQ(::truncate(f.c_str(), 0), 0); }},
  };
  ASSERT_EQ(saver_.save("UTF-8"), "");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto writes = saver_.writes();
    c.change(file());
    ASSERT_EQ(saver_.save("UTF-8"), "");
    EXPECT_EQ(saver_.writes(), writes + 1);
    EXPECT_EQ(readFile(file()), kTwoEntriesUtf8);
    // And once written, the next selection has nothing to do again.
    ASSERT_EQ(saver_.save("UTF-8"), "");
    EXPECT_EQ(saver_.writes(), writes + 1);
  }
  EXPECT_EQ(folderNames(dir_.path()), Names{"xxx.xxx"});
}

TEST_F(Saver, AListThatGrewBetweenSelectionsWritesTheEntriesSoFar) {
  // As during a run: entries are added between the selections.
  MoveList list;
  MoveListSaver saver(list, file());
  std::string expected;
  for (int step = 1; step <= 4; ++step) {
    list.appendMade(step, 1, 2);
    expected += std::to_string(step) + "\tA ?? B\r\n";
    ASSERT_EQ(saver.save("ISO-8859-1"), "");
    EXPECT_EQ(readFile(file()), expected);
    EXPECT_EQ(saver.writes(), static_cast<std::uint64_t>(step));
  }
}

TEST_F(Saver, AListFilledAnewIsWrittenEvenAtTheSameSize) {
  ASSERT_EQ(saver_.save("UTF-8"), "");
  list_.clear();
  list_.appendMade(1, 1, 2);
  list_.appendMade(2, 1, 3);
  ASSERT_EQ(saver_.save("UTF-8"), "");
  EXPECT_EQ(readFile(file()),
            "\xEF\xBB\xBF"
            "1\tA до B\r\n2\tA до C\r\n");
  list_.clear();
  ASSERT_EQ(saver_.save("UTF-8"), "");
  EXPECT_EQ(readFile(file()), "");
  EXPECT_EQ(saver_.writes(), 3u);
}

// A move taken back and another made in its place: the same size, other entries.
TEST_F(Saver, AListCutAndRefilledIsWrittenEvenAtTheSameSize) {
  ASSERT_EQ(saver_.save("UTF-8"), "");
  list_.truncate(1);
  list_.appendMade(2, 1, 2);
  ASSERT_EQ(saver_.save("UTF-8"), "");
  EXPECT_EQ(readFile(file()),
            "\xEF\xBB\xBF"
            "1\tA до C\r\n2\tA до B\r\n");
  EXPECT_EQ(saver_.writes(), 2u);
}

TEST_F(Saver, AnotherCharacterSetIsWritten) {
  ASSERT_EQ(saver_.save("UTF-8"), "");
  ASSERT_EQ(saver_.save("CP1251"), "");
  EXPECT_EQ(readFile(file()), kTwoEntriesCp1251);
  EXPECT_EQ(saver_.writes(), 2u);
}

TEST_F(Saver, TheLocalesSetIsTheDefault) {
  LocaleScope cp1251(LC_CTYPE_MASK, "ru_RU.CP1251");
  if (!cp1251.ok()) GTEST_SKIP() << "ru_RU.CP1251 not compiled";
  ASSERT_EQ(saver_.save(), "");
  EXPECT_EQ(readFile(file()), kTwoEntriesCp1251);
}

// The skip relies on nothing a failed save may have left: after a failure the
// next save writes whatever the file looks like.
TEST_F(Saver, AFailedSaveForgetsWhatWasWritten) {
  ASSERT_EQ(saver_.save("UTF-8"), "");
  {
    FileSizeLimit limit(16);
    ASSERT_TRUE(limit.ok());
    EXPECT_NE(saver_.save("CP1251"), "");
  }
  EXPECT_EQ(readFile(file()), kTwoEntriesUtf8);  // the old file whole
  ASSERT_EQ(saver_.save("UTF-8"), "");
  EXPECT_EQ(saver_.writes(), 2u);
  EXPECT_EQ(folderNames(dir_.path()), Names{"xxx.xxx"});
}

// What cannot be written is reported at every selection, never skipped.
TEST_F(Saver, AFileMadeUnwritableIsReportedEachTime) {
  ASSERT_EQ(saver_.save("UTF-8"), "");
  ASSERT_EQ(::unlink(file().c_str()), 0);
  ASSERT_EQ(::symlink("/dev/null", file().c_str()), 0);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(saver_.save("UTF-8"),
              "Не удаётся создать файл \"" + file() + "\".\nЭто символическая ссылка, а не обычный файл");
  }
  EXPECT_EQ(saver_.writes(), 1u);
}

TEST_F(Saver, TheDefaultFileIsXxxXxxInTheWorkingFolder) {
  CwdScope cwd(dir_.path());
  ASSERT_TRUE(cwd.ok());
  MoveListSaver saver(list_);
  ASSERT_EQ(saver.save("CP1251"), "");
  EXPECT_EQ(readFile(file()), kTwoEntriesCp1251);
}

}  // namespace
}  // namespace hanoi::test
