// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "model_hint.h"

#include <cstdint>
#include <map>
#include <memory>

namespace hanoi::test::model {

Position positionOf(const std::array<std::vector<int>, 4>& pegs, int pegsInPlay, int disks) {
  Position p(static_cast<std::size_t>(disks), '?');
  for (int peg = 1; peg <= pegsInPlay; ++peg) {
    for (const int d : pegs[static_cast<std::size_t>(peg - 1)]) {
      if (d >= 1 && d <= disks) p[static_cast<std::size_t>(d - 1)] = static_cast<char>('0' + peg);
    }
  }
  return p;
}

namespace {

constexpr int kExactFourPegDisks = 10;

// The narrowest disk on each peg (0: empty) of a position.
std::array<int, 5> topsOf(const Position& p, int pegsInPlay) {
  std::array<int, 5> tops{};
  for (std::size_t d = 0; d < p.size(); ++d) {
    const int peg = p[d] - '0';
    if (peg >= 1 && peg <= pegsInPlay) tops[static_cast<std::size_t>(peg)] = static_cast<int>(d) + 1;
  }
  return tops;
}

std::vector<PegMove> legalMoves(const Position& p, int pegsInPlay) {
  const auto tops = topsOf(p, pegsInPlay);
  std::vector<PegMove> out;
  for (int from = 1; from <= pegsInPlay; ++from) {
    const int disk = tops[static_cast<std::size_t>(from)];
    if (disk == 0) continue;
    for (int to = 1; to <= pegsInPlay; ++to) {
      const int under = tops[static_cast<std::size_t>(to)];
      if (to != from && (under == 0 || under < disk)) out.push_back({from, to});
    }
  }
  return out;
}

Position after(Position p, const PegMove& m, int pegsInPlay) {
  const int disk = topsOf(p, pegsInPlay)[static_cast<std::size_t>(m.from)];
  p[static_cast<std::size_t>(disk - 1)] = static_cast<char>('0' + m.to);
  return p;
}

// The three-peg way: going from the widest disk down, each disk either lies
// where it must or must go there, the narrower ones then waiting on the third
// peg; the narrowest disk that must still go makes the next move.
PegMove threePegNext(const Position& p) {
  int target = 3;
  PegMove next;
  for (std::size_t d = 0; d < p.size(); ++d) {
    const int at = p[d] - '0';
    if (at != target) {
      next = {at, target};
      target = 6 - at - target;
    }
  }
  return next;
}

// The positions of the four-peg run's way, each with the move that follows it.
const std::map<Position, PegMove>& fourPegPath(int disks) {
  static std::array<std::unique_ptr<std::map<Position, PegMove>>, 37> cache;
  auto& slot = cache[static_cast<std::size_t>(disks)];
  if (!slot) {
    slot = std::make_unique<std::map<Position, PegMove>>();
    Position p(static_cast<std::size_t>(disks), '1');
    for (const PegMove& m : fourPegSolution(disks)) {
      slot->emplace(p, m);
      p = after(p, m, 4);
    }
  }
  return *slot;
}

std::size_t indexOf(const Position& p) {
  std::size_t index = 0;
  for (std::size_t d = p.size(); d-- > 0;) index = index * 4 + static_cast<std::size_t>(p[d] - '1');
  return index;
}

}  // namespace

const std::vector<unsigned char>& fourPegWayLengths(int disks) {
  static std::array<std::unique_ptr<std::vector<unsigned char>>, kExactFourPegDisks + 1> cache;
  auto& slot = cache[static_cast<std::size_t>(disks)];
  if (!slot) {
    constexpr unsigned char kUnseen = 255;
    const std::size_t states = std::size_t{1} << (2 * disks);
    slot = std::make_unique<std::vector<unsigned char>>(states, kUnseen);
    auto& lengths = *slot;
    // Two bits a disk, disk 1 lowest: the tower on D has every bit set.
    std::vector<std::uint32_t> queue{static_cast<std::uint32_t>(states - 1)};
    queue.reserve(states);
    lengths[states - 1] = 0;
    for (std::size_t head = 0; head < queue.size(); ++head) {
      const std::uint32_t at = queue[head];
      std::array<int, 4> tops{};  // the narrowest disk on each peg, 0 when empty
      for (int d = 1; d <= disks; ++d) tops[(at >> (2 * (d - 1))) & 3] = d;
      for (std::uint32_t from = 0; from < 4; ++from) {
        const int disk = tops[from];
        if (disk == 0) continue;
        for (std::uint32_t to = 0; to < 4; ++to) {
          if (to == from || (tops[to] != 0 && tops[to] > disk)) continue;
          const unsigned shift = 2 * static_cast<unsigned>(disk - 1);
          const std::uint32_t next = (at & ~(3u << shift)) | (to << shift);
          if (lengths[next] == kUnseen) {
            lengths[next] = static_cast<unsigned char>(lengths[at] + 1);
            queue.push_back(next);
          }
        }
      }
    }
  }
  return *slot;
}

std::vector<PegMove> hintChoices(const std::array<std::vector<int>, 4>& pegs, int pegsInPlay, int disks,
                                 const std::set<Position>& passed) {
  const Position p = positionOf(pegs, pegsInPlay, disks);
  if (p == Position(static_cast<std::size_t>(disks), static_cast<char>('0' + pegsInPlay))) return {};
  if (pegsInPlay == 3) return {threePegNext(p)};
  const auto& path = fourPegPath(disks);
  if (const auto on = path.find(p); on != path.end()) return {on->second};
  std::vector<PegMove> out;
  if (disks <= kExactFourPegDisks) {
    const auto& lengths = fourPegWayLengths(disks);
    const unsigned here = lengths[indexOf(p)];
    for (const PegMove& m : legalMoves(p, 4))
      if (lengths[indexOf(after(p, m, 4))] + 1u == here) out.push_back(m);
    return out;
  }
  for (const PegMove& m : legalMoves(p, 4))
    if (passed.count(after(p, m, 4)) == 0) out.push_back(m);
  return out;
}

}  // namespace hanoi::test::model
