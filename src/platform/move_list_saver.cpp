#include "platform/move_list_saver.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/codeset.h"
#include "platform/fd.h"
#include "platform/file_replace.h"

namespace hanoi {

std::string MoveListSaver::save() { return save(localeCodeset()); }

std::string MoveListSaver::save(const std::string& codeset) {
  if (fileAsLeft(codeset)) {
    tidyIfFolderChanged();
    return {};
  }
  last_.reset();
  try {
    const std::string bytes = encodeMoveList(list_, codeset);
    ListFileWrite result = writeMoveListFile(fileName_, bytes, options_);
    if (!result.error.empty()) return std::move(result.error);
    ++writes_;
    bytesWritten_ += bytes.size();
    if (result.written) last_ = Record{list_.generation(), list_.size(), codeset, *result.written, folderStamp()};
    return {};
  } catch (...) {
    // Only running out of memory can throw here; the files are closed and the
    // new one removed by then.
    last_.reset();
    return outOfMemoryMessage(fileName_);
  }
}

bool MoveListSaver::fileAsLeft(const std::string& codeset) const {
  if (!last_ || last_->generation != list_.generation() || last_->size != list_.size() ||
      last_->codeset != codeset)
    return false;
  const auto now = regularFileStamp(AT_FDCWD, fileName_.c_str());
  return now && *now == last_->file;
}

// A save killed in another instance leaves its temporary file beside ours
// and changes the folder; a skipped save clears it away too, at the price of
// one look at the folder's stamp.
void MoveListSaver::tidyIfFolderChanged() {
  const auto now = folderStamp();
  if (now && last_->folder && *now == *last_->folder) return;
  const PathParts parts = splitPath(fileName_);
  const Fd dir(openRetrying(AT_FDCWD, parts.folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!dir.valid()) return;
  removeLeftoverTempFiles(dir.get(), parts.name);
  last_->folder = folderStamp();
}

std::optional<FileStamp> MoveListSaver::folderStamp() const {
  struct stat st{};
  if (::stat(splitPath(fileName_).folder.c_str(), &st) != 0) return std::nullopt;
  return FileStamp::of(st);
}

}  // namespace hanoi
