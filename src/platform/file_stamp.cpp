// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "platform/file_stamp.h"

#include <algorithm>
#include <ctime>

#include <fcntl.h>

namespace hanoi {

// Turns stat results into comparable stamps and judges when one is old enough to rely on. Stamps
// taken by name or by descriptor both pass through of(), so they compare field by field. Equality
// alone can miss a same-size edit until settledBy(), which adds tick() to the change time, holds.
FileStamp FileStamp::of(const struct stat& st) { return {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim}; }

std::chrono::nanoseconds FileStamp::tick() const {
  using std::chrono::nanoseconds;
  // 120000000 ns is on the 10 ms grid and gets 2 s; 123456789 ns is not and gets the kernel tick.
  // A fine time on the grid by chance only waits longer.
  if (changed.tv_nsec % nanoseconds(kFineFileTimeGrid).count() == 0) return kCoarsestFileTimeTick;
  // The tick of the clock the kernel stamps files with, known once.
  static const nanoseconds kernelTick = [] {
    timespec res{};
    if (::clock_getres(CLOCK_REALTIME_COARSE, &res) != 0) return nanoseconds(kCoarsestFileTimeTick);
    // Never below 10 ms: a 4 ms clock resolution still yields 10 ms.
    return std::max(nanoseconds(res.tv_nsec) + std::chrono::seconds(res.tv_sec), nanoseconds(kFineFileTimeGrid));
  }();
  return kernelTick;
}

bool FileStamp::settledBy(std::chrono::system_clock::time_point now) const {
  const auto time =
      std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
          std::chrono::seconds(changed.tv_sec) + std::chrono::nanoseconds(changed.tv_nsec)));
  return time + tick() <= now;
}

bool operator==(const FileStamp& a, const FileStamp& b) {
  const auto same = [](const timespec& x, const timespec& y) { return x.tv_sec == y.tv_sec && x.tv_nsec == y.tv_nsec; };
  return a.device == b.device && a.inode == b.inode && a.size == b.size && same(a.modified, b.modified) &&
         same(a.changed, b.changed);
}

std::optional<FileStamp> regularFileStamp(int dir, const char* name) {
  struct stat st {};
  if (::fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return FileStamp::of(st);
}

// Unlike regularFileStamp(), accepts a descriptor of any file type.
std::optional<FileStamp> openFileStamp(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return std::nullopt;
  return FileStamp::of(st);
}

}  // namespace hanoi
