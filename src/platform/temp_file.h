// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
// The new content's file beside the file it replaces, and the leftovers of
// saves that were killed before they could tidy up.
//
// A temporary file is ".<name>.XXXXXX" (six letters or digits) beside <name>,
// and it is locked (flock) by its writer from before it has a name until it is
// renamed into place or removed. A file of that pattern that nobody holds a
// lock on is therefore the leftover of a writer that is gone.
#include <string>
#include <string_view>
#include <utility>

#include <sys/types.h>

#include "platform/fd.h"

namespace hanoi {

// How the new file is made.
enum class TempKind {
  // Without a name (O_TMPFILE) while it is written, named only once complete;
  // a file system that cannot do this gets a Named one instead.
  Unnamed,
  // Under its temporary name from the start.
  Named,
};

// The start of every temporary name for `base`: "." + base + ".".
std::string tempNamePrefix(std::string_view base);
// Whether `name` is exactly a temporary name for `base`.
bool isTempName(std::string_view name, std::string_view base);

// Removes, from the folder `dir`, every temporary file for `base` whose writer
// is gone: a regular file of this user with one link, exactly of the pattern,
// on which a lock can be taken. Anything else (a link, a folder, a pipe, a
// file another instance is still writing, a file system without locks) stays.
void removeLeftoverTempFiles(int dir, std::string_view base);

class TempFile {
 public:
  TempFile(int dir, std::string base) : dir_(dir), base_(std::move(base)) {}
  // Removes the file's name unless it was renamed into place, then lets the lock go.
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  // 0, or the errno of the failed creation.
  int create(mode_t mode, TempKind kind);
  int fd() const { return fd_.get(); }
  // The content is complete: an unnamed file gets its temporary name, and the
  // descriptor written through is closed (the lock stays). 0, or the errno.
  int finish();
  // Whether finish() failed only because the file could not be given a name,
  // so a named file would do.
  bool wantsNamedFile() const { return unnamed_ && name_.empty(); }
  // 0, or the errno of the failed rename; afterwards the file is no longer ours to remove.
  int renameOver();
  // The file that was written, also after it was renamed.
  int lockFd() const { return lock_.get(); }

 private:
  int createUnnamed(mode_t mode);
  int createNamed(mode_t mode);
  int linkName();
  bool stillNamed(const std::string& name) const;
  // Locks the new file and keeps a second descriptor for the lock, so the lock
  // lasts until the destructor whatever happens to fd_.
  int holdLock();

  int dir_;
  std::string base_;
  std::string name_;  // set while the file has a name of ours to remove
  bool unnamed_ = false;
  Fd fd_;
  Fd lock_;
};

}  // namespace hanoi
