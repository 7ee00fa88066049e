#include "platform/file_replace.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <memory>
#include <random>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hanoi {
namespace {

class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  void reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  // Closes now and gives the errno of a failed close (0 if none): a network
  // file system may report a failed write only here.
  int close() {
    const int rc = ::close(fd_);
    fd_ = -1;
    // On Linux the descriptor is gone even after EINTR; that is no write error.
    return (rc != 0 && errno != EINTR) ? errno : 0;
  }

 private:
  int fd_;
};

ReplaceOutcome createFailure(int err, ReplaceCause cause = ReplaceCause::System) {
  return {ReplaceFailure::Create, cause, err};
}
ReplaceOutcome writeFailure(int err) { return {ReplaceFailure::Write, ReplaceCause::System, err}; }

// What the thing found at a name amounts to, before anything is opened.
ReplaceOutcome refuseKind(mode_t mode) {
  if (S_ISLNK(mode)) return createFailure(ELOOP, ReplaceCause::SymbolicLink);
  if (S_ISDIR(mode)) return createFailure(EISDIR);
  return createFailure(ENXIO, ReplaceCause::NotRegularFile);
}

int openRetrying(int dir, const char* name, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::openat(dir, name, flags, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

std::string randomSuffix() {
  static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937_64 gen([] {
    std::random_device rd;
    const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return (static_cast<std::uint64_t>(rd()) << 32) ^ rd() ^ now ^ static_cast<std::uint64_t>(::getpid());
  }());
  std::string out(6, 'X');
  for (char& c : out) c = kChars[gen() % (sizeof kChars - 1)];
  return out;
}

// The new file beside the old one, removed again unless it was renamed into place.
class TempFile {
 public:
  TempFile(int dir, const std::string& base) : dir_(dir), base_(base) {}
  ~TempFile() {
    if (!name_.empty()) ::unlinkat(dir_, name_.c_str(), 0);
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  // 0, or the errno of the failed creation.
  int create(mode_t mode) {
    // A hidden name that keeps the folder listing tidy and says whose it is.
    std::string stem(1, '.');
    stem.append(base_, 0, 200);
    stem += '.';
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::string name = stem + randomSuffix();
      const int fd = openRetrying(dir_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
      if (fd >= 0) {
        name_ = name;
        fd_ = std::make_unique<Fd>(fd);
        return 0;
      }
      if (errno != EEXIST) return errno;
    }
    return EEXIST;
  }
  int fd() const { return fd_->get(); }
  int close() { return fd_->close(); }
  // 0, or the errno of the failed rename; afterwards the file is no longer ours to remove.
  int renameOver() {
    if (::renameat(dir_, name_.c_str(), dir_, base_.c_str()) != 0) return errno;
    name_.clear();
    return 0;
  }

 private:
  int dir_;
  std::string base_;
  std::string name_;
  std::unique_ptr<Fd> fd_;
};

int writeAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return EIO;
    p += n;
    left -= static_cast<size_t>(n);
  }
  return 0;
}

int syncFile(int fd) {
  while (::fsync(fd) != 0) {
    if (errno == EINTR) continue;
    // A file system that has nothing to flush says so with EINVAL.
    return errno == EINVAL ? 0 : errno;
  }
  return 0;
}

}  // namespace

ReplaceOutcome replaceFile(const std::string& path, std::string_view bytes) {
  if (path.empty()) return createFailure(ENOENT);
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);

  // The folder is fixed once, so the name is looked up in it and nowhere else.
  const Fd dir(openRetrying(AT_FDCWD, folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) return createFailure(errno);
  if (base.empty() || base == "." || base == "..") return createFailure(EISDIR);

  struct stat found{};
  const bool exists = ::fstatat(dir.get(), base.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0;
  if (!exists && errno != ENOENT) return createFailure(errno);
  if (exists && !S_ISREG(found.st_mode)) return refuseKind(found.st_mode);

  // The old file stays open and locked until the new one has taken its place.
  // Opening it for writing (without emptying it) is the test of the right to
  // write it: a rename would replace a read-only file as well.
  Fd old;
  if (exists) {
    // The flags guard against the name having changed since the look: no
    // link is followed, and a pipe put there cannot make the open wait.
    old.reset(openRetrying(dir.get(), base.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (old.get() < 0) {
      if (errno == ELOOP) return createFailure(ELOOP, ReplaceCause::SymbolicLink);
      if (errno == ENXIO) return createFailure(ENXIO, ReplaceCause::NotRegularFile);
      return createFailure(errno);
    }
    if (::fstat(old.get(), &found) != 0) return createFailure(errno);
    if (!S_ISREG(found.st_mode)) return refuseKind(found.st_mode);
    int rc;
    do {
      rc = ::flock(old.get(), LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0 && errno == EWOULDBLOCK) return createFailure(EWOULDBLOCK, ReplaceCause::LockedByOther);
    // Any other refusal means a file system without locks: no reason to lose the list.
  }

  TempFile temp(dir.get(), base);
  // A new file gets the usual 0666 less the umask; a replacement starts
  // private and takes the old file's owner and mode before it is renamed.
  if (const int err = temp.create(exists ? 0600 : 0666); err != 0) return createFailure(err);
  ::flock(temp.fd(), LOCK_EX | LOCK_NB);
  if (exists) {
    // Best effort: only root may give a file away, and the content matters more.
    if ((found.st_uid != ::geteuid() || found.st_gid != ::getegid()) &&
        ::fchown(temp.fd(), found.st_uid, found.st_gid) != 0) {
    }
    ::fchmod(temp.fd(), found.st_mode & 07777);
  }
  if (const int err = writeAll(temp.fd(), bytes); err != 0) return writeFailure(err);
  if (const int err = syncFile(temp.fd()); err != 0) return writeFailure(err);
  if (const int err = temp.close(); err != 0) return writeFailure(err);
  if (const int err = temp.renameOver(); err != 0) return writeFailure(err);

  // The rename itself lasts only once the folder is on disk; failing that, the
  // content is still safe in one of the two files.
  const Fd sync(openRetrying(dir.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (sync.get() >= 0) ::fsync(sync.get());
  return {};
}

}  // namespace hanoi
