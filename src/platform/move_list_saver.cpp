// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "platform/move_list_saver.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/codeset.h"
#include "platform/fd.h"
#include "platform/file_digest.h"
#include "platform/file_replace.h"

namespace hanoi {

std::string MoveListSaver::save() { return save(localeCodeset()); }

std::string MoveListSaver::save(const std::string& codeset) {
  try {
    const auto now = clock_();
    if (fileAsLeft(codeset, now)) {
      clearLeftoversIfFolderChanged(now);
      return {};
    }
    last_.reset();
    const std::string bytes = encodeMoveList(list_, codeset);
    ListFileWrite result = writeMoveListFile(fileName_, bytes, options_);
    if (!result.error.empty()) return std::move(result.error);
    ++writes_;
    bytesWritten_ += bytes.size();
    if (result.written) {
      last_ = Record{list_.generation(),
                     list_.size(),
                     codeset,
                     digestOf(bytes),
                     Seen{*result.written, result.written->settledBy(now)},
                     seeFolder(now)};
    }
    return {};
  } catch (...) {
    // Only running out of memory can throw here (the list's text, the file
    // read back); the files are closed and the new one removed by then.
    last_.reset();
    return outOfMemoryMessage(fileName_);
  }
}

bool MoveListSaver::fileAsLeft(const std::string& codeset, std::chrono::system_clock::time_point now) {
  if (!last_ || last_->generation != list_.generation() || last_->size != list_.size() || last_->codeset != codeset)
    return false;
  const auto stamp = regularFileStamp(AT_FDCWD, fileName_.c_str());
  if (!stamp || *stamp != last_->file.stamp) return false;
  if (last_->file.settled) return true;
  // Read after `now`: an edit before it is in these bytes, one after it shows
  // in the stamp once the stamp is settled by `now`.
  const auto digest = fileDigest(AT_FDCWD, fileName_.c_str(), last_->file.stamp, bytesRead_);
  if (!digest || *digest != last_->digest) return false;
  last_->file.settled = last_->file.stamp.settledBy(now);
  return true;
}

// A save killed in another instance leaves its temporary file beside ours
// and changes the folder; a save with nothing to write clears it away too,
// at the price of one look at the folder's stamp.
void MoveListSaver::clearLeftoversIfFolderChanged(std::chrono::system_clock::time_point now) {
  const auto seen = seeFolder(now);
  if (seen && last_->folder && last_->folder->settled && seen->stamp == last_->folder->stamp) return;
  const PathParts parts = splitPath(fileName_);
  const Fd dir(openRetrying(AT_FDCWD, parts.folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (dir.valid()) removeLeftoverTempFiles(dir.get(), parts.name);
  last_->folder = seeFolder(now);
}

std::optional<MoveListSaver::Seen> MoveListSaver::seeFolder(std::chrono::system_clock::time_point now) const {
  struct stat st {};
  if (::stat(splitPath(fileName_).folder.c_str(), &st) != 0) return std::nullopt;
  const FileStamp stamp = FileStamp::of(st);
  return Seen{stamp, stamp.settledBy(now)};
}

}  // namespace hanoi
