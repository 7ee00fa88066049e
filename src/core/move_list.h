// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace hanoi {

// One entry of the move list, kept as a record and turned into text on demand:
// an 18-disk run lists 262,143 moves and must stay cheap to append.
struct ListEntry {
  enum class Kind : std::uint8_t { Made, Refused, TooMany };
  Kind kind = Kind::Made;
  std::uint8_t from = 0;
  std::uint8_t to = 0;
  std::int64_t step = 0;  // Made only
};

// «12\tA до C», «Oшибка: B до A» (Latin O), «слишком много ходов».
std::string entryText(const ListEntry& e);

class MoveList {
 public:
  void appendMade(std::int64_t step, int from, int to) {
    entries_.push_back({ListEntry::Kind::Made, static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to), step});
  }
  void appendRefused(int from, int to) {
    entries_.push_back({ListEntry::Kind::Refused, static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to), 0});
  }
  void appendTooMany() { entries_.push_back({ListEntry::Kind::TooMany, 0, 0, 0}); }
  void clear() {
    entries_.clear();
    ++generation_;
    clearedAt_ = generation_;
    kept_.clear();
  }
  // Keeps the first `size` entries (a move taken back).
  void truncate(std::size_t size) {
    if (size >= entries_.size()) return;
    entries_.resize(size);
    kept_.push_back(size);
    ++generation_;
  }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const ListEntry& operator[](std::size_t i) const { return entries_[i]; }
  std::string text(std::size_t i) const { return entryText(entries_[i]); }
  std::vector<std::string> texts() const;
  // Bumped by every clear and every truncation, so a view (and the saver) can
  // tell a shrunk-and-refilled list from a grown one.
  std::uint64_t generation() const { return generation_; }
  // How many leading entries are the same as at `generation`: a view that
  // showed the list then keeps those where they are (0 after a clear).
  std::size_t unchangedSince(std::uint64_t generation) const {
    if (generation < clearedAt_ || generation > generation_) return 0;
    std::size_t same = entries_.size();
    for (auto i = static_cast<std::size_t>(generation - clearedAt_); i < kept_.size(); ++i)
      same = std::min(same, kept_[i]);
    return same;
  }

 private:
  std::vector<ListEntry> entries_;
  std::uint64_t generation_ = 0;
  std::uint64_t clearedAt_ = 0;  // the generation the last clear began
  // The size each truncation since then kept, one per generation after clearedAt_.
  std::vector<std::size_t> kept_;
};

}  // namespace hanoi
