// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "platform/file_replace.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/fd.h"

namespace hanoi {
namespace {

ReplaceOutcome createFailure(int err, ReplaceCause cause = ReplaceCause::System) {
  return {ReplaceFailure::Create, cause, err, std::nullopt};
}
ReplaceOutcome writeFailure(int err) { return {ReplaceFailure::Write, ReplaceCause::System, err, std::nullopt}; }

// What the thing found at a name amounts to, before anything is opened.
ReplaceOutcome refuseKind(mode_t mode) {
  if (S_ISLNK(mode)) return createFailure(ELOOP, ReplaceCause::SymbolicLink);
  if (S_ISDIR(mode)) return createFailure(EISDIR);
  return createFailure(ENXIO, ReplaceCause::NotRegularFile);
}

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

// The file now at `name`, if it is still the one that was renamed there.
std::optional<FileStamp> stampIfOurs(int dir, const std::string& name, int ours) {
  const auto mine = openFileStamp(ours);
  const auto there = regularFileStamp(dir, name.c_str());
  if (!mine || !there || mine->device != there->device || mine->inode != there->inode) return std::nullopt;
  return there;
}

// Whether a refusal to make or rename a file in the folder leaves writing
// the old file itself: the folder is not this user's to change (read-only, or
// sticky with the file someone else's), while the file may be.
bool folderRefuses(int err) { return err == EACCES || err == EPERM; }

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Empties the open, locked file and writes `bytes` into it: the way left
// where the folder takes no new file. Only a file that is still at the name
// and has no other name is written: through a second name the save would
// change another file of the user's. A failure once it is emptied leaves in
// it what was written.
ReplaceOutcome overwriteInPlace(int dir, const std::string& name, int fd, std::string_view bytes) {
  struct stat opened {
  }, there{};
  if (::fstat(fd, &opened) != 0) return createFailure(errno);
  if (opened.st_nlink > 1) return createFailure(EMLINK, ReplaceCause::HardLink);
  if (opened.st_nlink == 0 || ::fstatat(dir, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0 ||
      !sameFile(opened, there))
    return createFailure(ESTALE, ReplaceCause::NameChanged);
  int rc;
  do {
    rc = ::ftruncate(fd, 0);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) return createFailure(errno);
  if (const int err = writeAll(fd, bytes); err != 0) return writeFailure(err);
  if (const int err = syncFile(fd); err != 0) return writeFailure(err);
  return {ReplaceFailure::None, ReplaceCause::System, 0, stampIfOurs(dir, name, fd)};
}

}  // namespace

ReplaceOptions programReplaceOptions() {
  const char* named = std::getenv("HANOI_NAMED_TEMP_FILE");
  return {named != nullptr && std::strcmp(named, "1") == 0 ? TempKind::Named : TempKind::Unnamed};
}

PathParts splitPath(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

ReplaceOutcome replaceFile(const std::string& path, std::string_view bytes, ReplaceOptions options) {
  if (path.empty()) return createFailure(ENOENT);
  const PathParts parts = splitPath(path);
  const std::string& base = parts.name;

  // The folder is fixed once, so the name is looked up in it and nowhere else.
  const Fd dir(openRetrying(AT_FDCWD, parts.folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!dir.valid()) return createFailure(errno);
  if (base.empty() || base == "." || base == "..") return createFailure(EISDIR);

  struct stat found {};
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
    if (!old.valid()) {
      if (errno == ELOOP) return createFailure(ELOOP, ReplaceCause::SymbolicLink);
      if (errno == ENXIO) return createFailure(ENXIO, ReplaceCause::NotRegularFile);
      return createFailure(errno);
    }
    struct stat opened {};
    if (::fstat(old.get(), &opened) != 0) return createFailure(errno);
    if (!S_ISREG(opened.st_mode)) return refuseKind(opened.st_mode);
    if (!sameFile(opened, found)) return createFailure(ESTALE, ReplaceCause::NameChanged);
    found = opened;
    if (lockNow(old.get()) == EWOULDBLOCK) return createFailure(EWOULDBLOCK, ReplaceCause::LockedByOther);
    // Any other refusal means a file system without locks: no reason to lose the list.
  }

  removeLeftoverTempFiles(dir.get(), base);

  TempKind kind = options.temp;
  for (;;) {
    TempFile temp(dir.get(), base);
    // A new file gets the usual 0666 less the umask; a replacement starts
    // private and takes the old file's owner and mode before it is renamed.
    if (const int err = temp.create(exists ? 0600 : 0666, kind); err != 0) {
      if (exists && folderRefuses(err)) return overwriteInPlace(dir.get(), base, old.get(), bytes);
      return createFailure(err);
    }
    if (exists) {
      // Best effort: only root may give a file away, and the content matters more.
      if ((found.st_uid != ::geteuid() || found.st_gid != ::getegid()) &&
          ::fchown(temp.fd(), found.st_uid, found.st_gid) != 0) {
      }
      ::fchmod(temp.fd(), found.st_mode & 07777);
    }
    if (const int err = writeAll(temp.fd(), bytes); err != 0) return writeFailure(err);
    if (const int err = syncFile(temp.fd()); err != 0) return writeFailure(err);
    if (const int err = temp.finish(); err != 0) {
      // An unnamed file this system will not name: the content once more, named from the start.
      if (temp.wantsNamedFile() && kind == TempKind::Unnamed) {
        kind = TempKind::Named;
        continue;
      }
      return writeFailure(err);
    }
    if (const int err = temp.renameOver(); err != 0) {
      if (exists && folderRefuses(err)) return overwriteInPlace(dir.get(), base, old.get(), bytes);
      return writeFailure(err);
    }

    // The rename itself lasts only once the folder is on disk; failing that, the
    // content is still safe in one of the two files.
    const Fd sync(openRetrying(dir.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (sync.valid()) ::fsync(sync.get());
    return {ReplaceFailure::None, ReplaceCause::System, 0, stampIfOurs(dir.get(), base, temp.lockFd())};
  }
}

}  // namespace hanoi
