// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_stamp.h"
#include "platform/temp_file.h"

namespace hanoi {

// Why a file could not be replaced.
enum class ReplaceFailure {
  None,
  Create,  // the file could not be made ready: nothing was written
  Write,   // writing the new content failed: the old file is as it was
};

// What stopped it, when not an operating-system error number alone.
enum class ReplaceCause {
  System,          // `err` holds the errno
  LockedByOther,   // another program holds a lock on the file
  SymbolicLink,    // the name is a symbolic link (followed nowhere)
  NotRegularFile,  // a pipe, socket or device: opening it could block or reach hardware
  HardLink,        // written in place, the file would change under its other names too
  NameChanged,     // the name led to another file by the time it was opened or written
};

struct ReplaceOutcome {
  ReplaceFailure failure = ReplaceFailure::None;
  ReplaceCause cause = ReplaceCause::System;
  int err = 0;
  // After a replacement: the new file as it was left in place, unless another
  // program got there first.
  std::optional<FileStamp> written;
  bool ok() const { return failure == ReplaceFailure::None; }
};

struct ReplaceOptions {
  TempKind temp = TempKind::Unnamed;
};

// The options the program saves with. HANOI_NAMED_TEMP_FILE=1 in the
// environment makes every new file named from the start, the way a file
// system without unnamed files (vfat, NFS, CIFS) takes, so that the tests and
// the monkey can take that way on any disk.
ReplaceOptions programReplaceOptions();

// Replaces the file at `path` by one holding exactly `bytes`, without ever
// blocking: the last name component is taken as it is in its folder (a
// symbolic link, folder, pipe, socket or device there is refused), a file
// another program has locked is refused at once, and a file this user may not
// write is refused as before. The new content goes to a fresh file beside the
// old one and is renamed over it only when complete and on disk, so a failed
// save leaves the previous file whole and removes its own leftovers; it first
// removes those of saves to `path` that were killed (see temp_file.h).
//
// Where the folder refuses the fresh file or the rename (no right to change
// the folder, or a sticky folder and the file someone else's) but the old
// file may be written, that file is emptied and written over, still opened
// without following a link or waiting, under the lock taken at once; what
// could not be written then stays in it. A file with other names (hard links)
// is then refused: writing it would change the file under those names too,
// which a rename never does.
//
// The file opened is checked to be the one looked at (device and inode), and
// before it is written in place, to be still at the name with one link.
ReplaceOutcome replaceFile(const std::string& path, std::string_view bytes, ReplaceOptions options = {});

// The folder `path` lies in, and the name in it.
struct PathParts {
  std::string folder;
  std::string name;
};
PathParts splitPath(const std::string& path);

}  // namespace hanoi
