// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
// What tells one state of a file from another without reading it: which file
// it is (device, inode), its size, and when its content and its inode last
// changed. The change time cannot be set by any program, so an edit that puts
// the size and the modification time back still shows.
//
// Times are kept in ticks, so an edit in the same tick as the stamp's change
// time, of the same size, leaves the stamp as it was. Once the change time
// lies a whole tick in the past, any later edit shows. A file system that
// keeps times finer than 10 ms stamps with the kernel's clock, whose tick is
// a few milliseconds; one with coarser times (whole seconds, FAT's 2 s) says
// so by change times on a 10 ms grid.
#include <chrono>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <sys/types.h>

namespace hanoi {

// The coarsest tick of a file system's times that the program meets (FAT).
inline constexpr std::chrono::seconds kCoarsestFileTimeTick{2};
// Times off this grid come from a file system with fine times.
inline constexpr std::chrono::milliseconds kFineFileTimeGrid{10};

struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  timespec changed{};

  static FileStamp of(const struct stat& st);
  // How long after the change time a later change surely shows.
  std::chrono::nanoseconds tick() const;
  // Whether every change made from `now` on shows in the stamp.
  bool settledBy(std::chrono::system_clock::time_point now) const;
  bool sameFile(const struct stat& st) const { return st.st_dev == device && st.st_ino == inode; }
  friend bool operator==(const FileStamp& a, const FileStamp& b);
};

// The stamp of the regular file at `name` in `dir` (AT_FDCWD: the working
// directory), the name itself taken as it is: nothing for a link, a folder, a
// pipe or a name that is not there.
std::optional<FileStamp> regularFileStamp(int dir, const char* name);

// The stamp of what an open descriptor refers to.
std::optional<FileStamp> openFileStamp(int fd);

}  // namespace hanoi
