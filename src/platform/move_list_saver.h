// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
// Saving the move list each time the user selects an entry, without writing
// the same bytes over and over.
//
// Selecting entries does not change the list, so holding a key down in a
// 262,143-entry list asks for the same 4 MB file a few dozen times a second.
// The saver remembers its last successful save: which filling of the list it
// was (MoveList::generation() changes with every clear and every truncation,
// and the list only ever grows in between, so the size tells the rest), the character set, and the
// file as the save left it (FileStamp, and a digest of its bytes). A save that
// finds all of them as they were has nothing to do: no encoding, no write.
// Anything else writes as always: a list that grew (a run still adding
// entries) or was filled anew, a file that another program edited, replaced
// or removed, another character set, the first save, a save after a failed one.
//
// While the file's change time is too recent for a same-size edit to show in
// its stamp (a tick of the file system's times, see file_stamp.h: some
// milliseconds, or 2 s on coarse ones), its bytes are read back and compared
// by digest; the first comparison after that tick trusts the stamp from then on.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/move_list.h"
#include "platform/file_stamp.h"
#include "platform/move_list_file.h"

namespace hanoi {

class MoveListSaver {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  // Saves `list` to `fileName` (relative to the working directory, looked up
  // anew at each save). The list must outlive the saver.
  explicit MoveListSaver(const MoveList& list, std::string fileName = kMoveListFileName, ReplaceOptions options = {})
      : list_(list), fileName_(std::move(fileName)), options_(options) {}
  MoveListSaver(const MoveListSaver&) = delete;
  MoveListSaver& operator=(const MoveListSaver&) = delete;

  // Makes the file hold the list in the locale's character set, writing it
  // only when something changed. Returns an empty string on success,
  // otherwise the message for the user, as the free writeMoveListFile() of
  // move_list_file.h words it.
  std::string save();
  // The same with the character set given instead of taken from the locale.
  std::string save(const std::string& codeset);

  // For tests: files written and their bytes, and bytes read back to
  // compare, since the saver was made.
  std::uint64_t writes() const { return writes_; }
  std::uint64_t bytesWritten() const { return bytesWritten_; }
  std::uint64_t bytesRead() const { return bytesRead_; }

  // For tests: the clock the file's times are judged by (the system's unless
  // a test moves it on).
  void setClock(Clock clock) { clock_ = std::move(clock); }

 private:
  // Something seen as it was at a moment, and whether that moment came late
  // enough for every later change to show in its stamp.
  struct Seen {
    FileStamp stamp;
    bool settled = false;
  };
  struct Record {
    std::uint64_t generation;
    std::size_t size;
    std::string codeset;
    std::uint64_t digest;
    Seen file;
    std::optional<Seen> folder;  // as last cleared of leftovers
  };

  bool fileAsLeft(const std::string& codeset, std::chrono::system_clock::time_point now);
  void clearLeftoversIfFolderChanged(std::chrono::system_clock::time_point now);
  std::optional<Seen> seeFolder(std::chrono::system_clock::time_point now) const;

  const MoveList& list_;
  const std::string fileName_;
  const ReplaceOptions options_;
  Clock clock_ = [] { return std::chrono::system_clock::now(); };
  std::optional<Record> last_;
  std::uint64_t writes_ = 0;
  std::uint64_t bytesWritten_ = 0;
  std::uint64_t bytesRead_ = 0;
};

}  // namespace hanoi
