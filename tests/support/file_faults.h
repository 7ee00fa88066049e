// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
// Faults a saved file can meet: a lock held by another process, a pipe nobody
// reads, a file-size limit. Each undoes itself when it goes. Paths are the
// file system's bytes (QFile::encodeName of a QString); no Qt here, so the
// leak-checked tests can use them too.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <dirent.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hanoi::test {

// A child process holding flock(LOCK_EX) on a file until released (or, so a
// test that waits for the lock cannot hang, until 10 seconds have passed).
class LockHolder {
 public:
  explicit LockHolder(const std::string& path) {
    const char* name = path.c_str();
    int ready[2], release[2];
    if (::pipe2(ready, O_CLOEXEC) != 0) return;
    if (::pipe2(release, O_CLOEXEC) != 0) {
      ::close(ready[0]);
      ::close(ready[1]);
      return;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
      // Only async-signal-safe calls here: the parent has threads.
      ::close(ready[0]);
      ::close(release[1]);
      const int fd = ::open(name, O_RDONLY | O_CLOEXEC);
      if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(1);
      if (::write(ready[1], "L", 1) != 1) ::_exit(1);
      pollfd p{release[0], POLLIN, 0};
      ::poll(&p, 1, 10000);
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    release_ = release[1];
    char c = 0;
    ok_ = pid_ > 0 && ::read(ready[0], &c, 1) == 1;
    ::close(ready[0]);
  }
  ~LockHolder() {
    if (release_ >= 0) ::close(release_);
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
  }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;

  bool ok() const { return ok_; }
  // The child is still there, waiting for its release, so its lock still holds.
  bool stillHolding() const { return pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0; }

 private:
  pid_t pid_ = -1;
  int release_ = -1;
  bool ok_ = false;
};

// A named pipe at `path`. Should a writer block in opening it, a reader is
// opened after 10 seconds so that the test fails instead of hanging.
class FifoWatchdog {
 public:
  explicit FifoWatchdog(const std::string& path) : name_(path) {
    ok_ = ::mkfifo(name_.c_str(), 0666) == 0;
    if (ok_) thread_ = std::thread([this] { watch(); });
  }
  ~FifoWatchdog() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
    if (reader_ >= 0) ::close(reader_);
  }
  FifoWatchdog(const FifoWatchdog&) = delete;
  FifoWatchdog& operator=(const FifoWatchdog&) = delete;

  bool ok() const { return ok_; }
  bool hadToUnblock() const { return fired_; }

 private:
  void watch() {
    std::unique_lock lock(mutex_);
    if (wake_.wait_for(lock, std::chrono::seconds(10), [this] { return done_; })) return;
    fired_ = true;
    // Kept open until the end, so a late writer gets no SIGPIPE.
    reader_ = ::open(name_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  }

  std::string name_;
  bool ok_ = false;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::atomic<bool> fired_{false};
  int reader_ = -1;
};

// Lets this process write files of at most `bytes` bytes; a longer write
// fails with EFBIG (the signal that would end the process is ignored).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ok_ = ::getrlimit(RLIMIT_FSIZE, &saved_) == 0;
    if (!ok_) return;
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    ok_ = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool ok() const { return ok_; }

 private:
  rlimit saved_{};
  void (*oldHandler_)(int) = SIG_DFL;
  bool ok_ = false;
};

// Every name in a folder, hidden ones included (a leftover new file is
// hidden), sorted; nothing for a folder that cannot be read.
inline std::vector<std::string> folderNames(const std::string& dir) {
  std::vector<std::string> names;
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return names;
  while (const dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(d);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace hanoi::test
