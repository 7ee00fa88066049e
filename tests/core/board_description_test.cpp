// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "core/board_description.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hanoi {
namespace {

// A state with the given pegs, each listed bottom-up by table disk number
// (1 = widest); rows not given stay empty.
Game board(int disks, const std::vector<std::vector<int>>& pegs) {
  Game s;
  s.DiskCount = disks;
  for (std::size_t p = 0; p < pegs.size(); ++p) {
    auto& row = s.PegTable[p];
    row[0] = static_cast<std::int32_t>(pegs[p].size());
    for (std::size_t k = 0; k < pegs[p].size(); ++k) row[k + 1] = pegs[p][k];
  }
  return s;
}

struct Case {
  int disks;
  std::vector<std::vector<int>> pegs;
  int inPlay;
  std::string text;
};

TEST(BoardDescription, PegsInPlayBottomUpBySize) {
  const Case cases[] = {
      {5, {{1, 2, 3, 4, 5}}, 3, "A: 5 4 3 2 1; B: пусто; C: пусто"},
      {5, {{1, 2, 3, 4}, {}, {5}}, 3, "A: 5 4 3 2; B: пусто; C: 1"},
      {3, {{}, {}, {1, 2, 3}}, 3, "A: пусто; B: пусто; C: 3 2 1"},
      {4, {{1}, {3}, {2, 4}, {}}, 4, "A: 4; B: 2; C: 3 1; D: пусто"},
      // A fourth row that is not in play is not read out, whatever it holds.
      {3, {{1, 2, 3}, {}, {}, {1}}, 3, "A: 3 2 1; B: пусто; C: пусто"},
      {36, {{1, 2}, {35}, {36}, {}}, 4, "A: 36 35; B: 2; C: 1; D: пусто"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(boardDescription(board(c.disks, c.pegs), Selection{}, c.inPlay), c.text) << c.text;
  }
}

TEST(BoardDescription, OddCountsStayInsideTheTable) {
  Game s;
  s.DiskCount = 3;
  for (auto& row : s.PegTable) row.fill(1);
  s.peg(1)[0] = 1000;                                             // more disks than slots: only the slots there are
  s.peg(2)[0] = -7;                                               // a negative count reads as empty
  const std::string text = boardDescription(s, Selection{}, 99);  // only four pegs exist
  std::string all37 = "A:";
  for (int k = 1; k < kPegSlots; ++k) all37 += " 3";
  EXPECT_EQ(text, all37 + "; B: пусто; C: 3; D: 3");
  EXPECT_EQ(boardDescription(s, Selection{}, 0), "");
  EXPECT_EQ(boardDescription(s, Selection{}, -3), "");
}

// While a move by hand waits for its second choice, the chosen peg is named.
TEST(BoardDescription, NamesThePegChosenToTakeFrom) {
  const Game g = board(5, {{1, 2, 3, 4}, {}, {5}});
  const std::string position = "A: 5 4 3 2; B: пусто; C: 1";
  struct Case {
    Selection sel;
    int inPlay;
    std::string text;
  };
  const Case cases[] = {
      {{true, 1, 0}, 3, position + "; выбран пруток A"},
      {{true, 3, 1}, 3, position + "; выбран пруток C"},
      {{false, 3, 1}, 3, position},  // the last source, no longer pending
      {{true, 4, 0}, 3, position},   // a peg not in play is not named
      {{true, 0, 0}, 3, position},
      {{true, 4, 0}, 4, position + "; D: пусто; выбран пруток D"},
  };
  for (const Case& c : cases) EXPECT_EQ(boardDescription(g, c.sel, c.inPlay), c.text);
}

}  // namespace
}  // namespace hanoi
