#pragma once
// Saving the move list each time the user selects an entry, without writing
// the same bytes over and over.
//
// Selecting entries does not change the list, so holding a key down in a
// 262,143-entry list asks for the same 4 MB file a few dozen times a second.
// The saver remembers its last successful save: which filling of the list it
// was (MoveList::generation() changes with every clear, and the list only ever
// grows in between, so the size tells the rest), the character set, and the
// file as the save left it (FileStamp). A save that finds all of them as they
// were has nothing to do: no encoding, no write. Anything else writes as
// always: a list that grew (a run still adding entries) or was filled anew, a
// file that another program edited, replaced or removed, another character
// set, the first save, a save after a failed one.
#include <cstdint>
#include <optional>
#include <string>

#include "core/move_list.h"
#include "platform/file_stamp.h"
#include "platform/move_list_file.h"

namespace hanoi {

class MoveListSaver {
 public:
  explicit MoveListSaver(const MoveList& list, std::string fileName = kMoveListFileName, ReplaceOptions options = {})
      : list_(list), fileName_(std::move(fileName)), options_(options) {}
  MoveListSaver(const MoveListSaver&) = delete;
  MoveListSaver& operator=(const MoveListSaver&) = delete;

  // Makes the file hold the list in the locale's character set. Returns an
  // empty string on success, otherwise the message for the user (see
  // writeMoveListFile).
  std::string save();
  // The same with the character set given instead of taken from the locale.
  std::string save(const std::string& codeset);

  // Files written and their bytes, since the saver was made.
  std::uint64_t writes() const { return writes_; }
  std::uint64_t bytesWritten() const { return bytesWritten_; }

 private:
  struct Record {
    std::uint64_t generation;
    std::size_t size;
    std::string codeset;
    FileStamp file;
    std::optional<FileStamp> folder;  // as last tidied
  };

  bool fileAsLeft(const std::string& codeset) const;
  void tidyIfFolderChanged();
  std::optional<FileStamp> folderStamp() const;

  const MoveList& list_;
  const std::string fileName_;
  const ReplaceOptions options_;
  std::optional<Record> last_;
  std::uint64_t writes_ = 0;
  std::uint64_t bytesWritten_ = 0;
};

}  // namespace hanoi
