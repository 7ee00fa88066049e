// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
// A 64-bit digest of a file's bytes, to tell whether a file still holds what
// was written to it when its stamp cannot tell (see file_stamp.h).
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/file_stamp.h"

namespace hanoi {

std::uint64_t digestOf(std::string_view bytes);

// The digest of the file at `name` in `dir`, read without following a link or
// waiting, if it is the file of `stamp` (same inode and size); `bytesRead`
// grows by what was read.
std::optional<std::uint64_t> fileDigest(int dir, const char* name, const FileStamp& stamp, std::uint64_t& bytesRead);

}  // namespace hanoi
