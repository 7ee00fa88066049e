// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "core/move_list.h"

#include "core/peg_layout.h"

namespace hanoi {

namespace {
// The first letter is the Latin capital O (U+004F), the rest Cyrillic: the
// program has always written it so, and saved lists are compared byte for byte.
constexpr const char* kRefusedPrefix = "O\u0448\u0438\u0431\u043a\u0430: ";
constexpr const char* kJoin = " до ";
constexpr const char* kTooMany = "слишком много ходов";
}  // namespace

std::string entryText(const ListEntry& e) {
  switch (e.kind) {
    case ListEntry::Kind::Made:
      return std::to_string(e.step) + '\t' + pegLetter(e.from) + kJoin + pegLetter(e.to);
    case ListEntry::Kind::Refused:
      return std::string(kRefusedPrefix) + pegLetter(e.from) + kJoin + pegLetter(e.to);
    case ListEntry::Kind::TooMany:
      return kTooMany;
  }
  return {};
}

std::vector<std::string> MoveList::texts() const {
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (const ListEntry& e : entries_) out.push_back(entryText(e));
  return out;
}

}  // namespace hanoi
