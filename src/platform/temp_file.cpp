// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "platform/temp_file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <memory>
#include <random>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hanoi {
namespace {

constexpr std::string_view kSuffixChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kSuffixLength = 6;
// Leaves room for the dot, the second dot and the suffix within a 255-byte name.
constexpr std::size_t kBaseKept = 200;
constexpr int kNameAttempts = 100;

std::string randomSuffix() {
  thread_local std::mt19937_64 gen([] {
    std::random_device rd;
    const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return (static_cast<std::uint64_t>(rd()) << 32) ^ rd() ^ now ^ static_cast<std::uint64_t>(::getpid());
  }());
  std::string out(kSuffixLength, 'X');
  for (char& c : out) c = kSuffixChars[gen() % kSuffixChars.size()];
  return out;
}

// Removes the temporary file `name` in `dir` if its writer is gone. Every
// look is made without following a link, and the name is checked once more
// after the lock was taken, so only the file that was judged goes.
void removeIfLeftover(int dir, const char* name) {
  struct stat seen {};
  if (::fstatat(dir, name, &seen, AT_SYMLINK_NOFOLLOW) != 0) return;
  if (!S_ISREG(seen.st_mode) || seen.st_nlink != 1 || seen.st_uid != ::geteuid()) return;
  const Fd fd(openRetrying(dir, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.valid()) return;
  struct stat opened {};
  if (::fstat(fd.get(), &opened) != 0 || opened.st_dev != seen.st_dev || opened.st_ino != seen.st_ino) return;
  // Held: its writer is still at work. Refused otherwise: no locks here, so
  // there is no telling.
  if (lockNow(fd.get()) != 0) return;
  struct stat again {};
  if (::fstatat(dir, name, &again, AT_SYMLINK_NOFOLLOW) != 0 || again.st_dev != seen.st_dev ||
      again.st_ino != seen.st_ino)
    return;
  ::unlinkat(dir, name, 0);
}

}  // namespace

std::string tempNamePrefix(std::string_view base) {
  std::string prefix(1, '.');
  prefix.append(base.substr(0, kBaseKept));
  prefix += '.';
  return prefix;
}

bool isTempName(std::string_view name, std::string_view base) {
  const std::string prefix = tempNamePrefix(base);
  if (name.size() != prefix.size() + kSuffixLength || name.substr(0, prefix.size()) != prefix) return false;
  const std::string_view suffix = name.substr(prefix.size());
  return std::all_of(suffix.begin(), suffix.end(),
                     [](char c) { return kSuffixChars.find(c) != std::string_view::npos; });
}

void removeLeftoverTempFiles(int dir, std::string_view base) {
  const int listFd = openRetrying(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listFd < 0) return;
  DIR* list = ::fdopendir(listFd);
  if (list == nullptr) {
    ::close(listFd);
    return;
  }
  const std::unique_ptr<DIR, int (*)(DIR*)> closer(list, ::closedir);
  while (const dirent* entry = ::readdir(list)) {
    if (entry->d_type != DT_REG && entry->d_type != DT_UNKNOWN) continue;
    if (isTempName(entry->d_name, base)) removeIfLeftover(dir, entry->d_name);
  }
}

TempFile::~TempFile() {
  // Removed while the lock is still held, so no other save ever finds it unlocked.
  if (!name_.empty()) ::unlinkat(dir_, name_.c_str(), 0);
}

int TempFile::create(mode_t mode, TempKind kind) {
  // Any refusal of an unnamed file (an old kernel, a file system without
  // it) leaves the named one; its error is the one that counts.
  if (kind == TempKind::Unnamed && createUnnamed(mode) == 0) return 0;
  return createNamed(mode);
}

int TempFile::createUnnamed(mode_t mode) {
  const int fd = openRetrying(dir_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
  if (fd < 0) return errno;
  fd_.reset(fd);
  unnamed_ = true;
  const int err = holdLock();
  if (err != 0) {
    fd_.reset();
    unnamed_ = false;
  }
  return err;
}

int TempFile::createNamed(mode_t mode) {
  const std::string prefix = tempNamePrefix(base_);
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string name = prefix + randomSuffix();
    const int fd = openRetrying(dir_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return errno;
    }
    fd_.reset(fd);
    // Until the lock is taken, another save may find the file unlocked and
    // take it for a leftover: then that save holds the lock, or the name is
    // already gone. Either way the file is that save's to remove, and a fresh
    // name is the way on.
    const int err = holdLock();
    if (err == EWOULDBLOCK || (err == 0 && !stillNamed(name))) {
      fd_.reset();
      lock_.reset();
      continue;
    }
    if (err != 0) {
      fd_.reset();
      ::unlinkat(dir_, name.c_str(), 0);
      return err;
    }
    name_ = name;
    return 0;
  }
  return EEXIST;
}

bool TempFile::stillNamed(const std::string& name) const {
  struct stat mine {
  }, named{};
  return ::fstat(fd_.get(), &mine) == 0 && ::fstatat(dir_, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
         mine.st_dev == named.st_dev && mine.st_ino == named.st_ino;
}

int TempFile::holdLock() {
  const int err = lockNow(fd_.get());
  if (err == EWOULDBLOCK) return err;
  // Any other refusal means a file system without locks: no reason to lose
  // the list, and no other save removes what it cannot lock either.
  const int held = ::fcntl(fd_.get(), F_DUPFD_CLOEXEC, 0);
  if (held < 0) return errno;
  lock_.reset(held);
  return 0;
}

int TempFile::linkName() {
  const std::string prefix = tempNamePrefix(base_);
  const std::string self = "/proc/self/fd/" + std::to_string(fd_.get());
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string name = prefix + randomSuffix();
    // Through /proc any user may name an unnamed file; the direct way needs
    // a privilege, but serves where /proc is not mounted.
    int rc = ::linkat(AT_FDCWD, self.c_str(), dir_, name.c_str(), AT_SYMLINK_FOLLOW);
    if (rc != 0 && errno != EEXIST) rc = ::linkat(fd_.get(), "", dir_, name.c_str(), AT_EMPTY_PATH);
    if (rc == 0) {
      name_ = name;
      return 0;
    }
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

int TempFile::finish() {
  if (unnamed_) {
    if (const int err = linkName(); err != 0) return err;
  }
  return fd_.close();
}

int TempFile::renameOver() {
  if (::renameat(dir_, name_.c_str(), dir_, base_.c_str()) != 0) return errno;
  name_.clear();
  return 0;
}

}  // namespace hanoi
