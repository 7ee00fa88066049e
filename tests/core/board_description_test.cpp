#include "core/board_description.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/manual_play.h"
#include "core/reset.h"
#include "recording_host.h"

namespace hanoi {
namespace {

// A state with the given pegs, each listed bottom-up by table disk number
// (1 = widest); rows not given stay empty.
PuzzleState board(int disks, const std::vector<std::vector<int>>& pegs) {
  PuzzleState s;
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
    EXPECT_EQ(boardDescription(board(c.disks, c.pegs), c.inPlay), c.text) << c.text;
  }
}

TEST(BoardDescription, OddCountsStayInsideTheTable) {
  PuzzleState s;
  s.DiskCount = 3;
  for (auto& row : s.PegTable) row.fill(1);
  s.peg(1)[0] = 1000;  // more disks than slots: only the slots there are
  s.peg(2)[0] = -7;    // a negative count reads as empty
  const std::string text = boardDescription(s, 99);  // only four pegs exist
  std::string all37 = "A:";
  for (int k = 1; k < kPegSlots; ++k) all37 += " 3";
  EXPECT_EQ(text, all37 + "; B: пусто; C: 3; D: 3");
  EXPECT_EQ(boardDescription(s, 0), "");
  EXPECT_EQ(boardDescription(s, -3), "");
}

// The text follows the real model: a reset and a manual move.
TEST(BoardDescription, FollowsResetAndManualMove) {
  PuzzleState s;
  test::RecordingHost host;
  host.diskCount = 5;
  test::reset(s, host);
  EXPECT_EQ(boardDescription(s, 3), "A: 5 4 3 2 1; B: пусто; C: пусто");
  test::click(s, host, 200);  // peg A
  test::click(s, host, 600);  // peg C
  EXPECT_EQ(boardDescription(s, 3), "A: 5 4 3 2; B: пусто; C: 1");
  host.fourPegs = true;
  host.diskCount = 4;
  test::reset(s, host);
  EXPECT_EQ(boardDescription(s, 4), "A: 4 3 2 1; B: пусто; C: пусто; D: пусто");
}

}  // namespace
}  // namespace hanoi
