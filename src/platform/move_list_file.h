// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
// The move-list file: its bytes, and writing them in place of the old file.
// Texts are UTF-8; the window converts them at its edge.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/move_list.h"
#include "platform/file_replace.h"

namespace hanoi {

// Name of the move-list file, relative to the current working directory.
inline constexpr const char* kMoveListFileName = "xxx.xxx";

// The bytes of the move-list file for the given entries (UTF-8 text) in the
// character set `codeset` (as nl_langinfo(CODESET) names it): every entry
// followed by CR LF; UTF-8 gets the byte-order mark EF BB BF first; any other
// set gets no mark and "?" for each character it cannot hold. No entries, no bytes.
std::string encodeMoveList(const std::vector<std::string>& entries, const std::string& codeset);
std::string encodeMoveList(const MoveList& list, const std::string& codeset);

// What writing the file came to: the message for the user (empty on
// success), and the file as it was left.
struct ListFileWrite {
  std::string error;
  std::optional<FileStamp> written;
};

// Writes `bytes` to `fileName` in place of what was there (see replaceFile),
// always: skipping a save that has nothing new is MoveListSaver's. The message
// names the file's full path and the reason: the system's text in the user's
// language, or one of ours where the system has none.
ListFileWrite writeMoveListFile(const std::string& fileName, std::string_view bytes, ReplaceOptions options = {});

// The message for a save that ran out of memory before it could write.
std::string outOfMemoryMessage(const std::string& fileName);

}  // namespace hanoi
