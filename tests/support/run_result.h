// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
// What a whole run leaves behind, for the tests that check that pausing,
// advancing or running to a call's end never changes it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/game.h"
#include "support/recording_host.h"

namespace hanoi::test {

struct RunResult {
  std::vector<std::string> list;
  decltype(Game::PegTable) table;
  std::int64_t moves;
};

inline RunResult resultOf(const Puzzle& p) { return {p.listTexts(), p.s.game.PegTable, p.s.game.MoveCount}; }

// A run ended as `plain` did: the same list, board and step count.
inline void expectSameResult(const RunResult& got, const RunResult& plain) {
  EXPECT_EQ(got.list, plain.list);
  EXPECT_EQ(got.table, plain.table);
  EXPECT_EQ(got.moves, plain.moves);
}
inline void expectSameResult(const Puzzle& p, const RunResult& plain) { expectSameResult(resultOf(p), plain); }

}  // namespace hanoi::test
