// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// What the calls window is handed: its texts, following a run and with
// play by hand, and where the board is off the solution.
#include "control/calls_text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "solver/solution_way.h"
#include "support/recording_host.h"

namespace hanoi::test {
namespace {

std::vector<std::string> lineTexts(const CallsText& t) {
  std::vector<std::string> out;
  for (const auto& l : t.calls) out.push_back(l.text);
  return out;
}

TEST(CallsText, CountsTakeTheirRussianPluralForm) {
  const std::vector<std::pair<std::uint64_t, std::string>> cases = {
      {0, "0 дисков"},   {1, "1 диск"},       {2, "2 диска"},      {4, "4 диска"},    {5, "5 дисков"},
      {11, "11 дисков"}, {12, "12 дисков"},   {14, "14 дисков"},   {21, "21 диск"},   {22, "22 диска"},
      {25, "25 дисков"}, {111, "111 дисков"}, {112, "112 дисков"}, {101, "101 диск"}, {1001, "1\u00A0001 диск"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(countOf(n, "диск", "диска", "дисков"), text) << n;
}

// Every count a line can hold, 1 to 36, in every phrase that counts with a
// noun: the noun agrees with it (1, 21, 31 one; 2-4, 22-24, 32-34 few; the
// rest many), and one disk above is «верхний диск».
TEST(CallsText, EveryPhraseAgreesWithItsCount) {
  enum Form { One, Few, Many };
  const std::vector<std::pair<int, Form>> table = {
      {1, One},   {2, Few},   {3, Few},   {4, Few},   {5, Many},  {6, Many},  {7, Many},  {8, Many},  {9, Many},
      {10, Many}, {11, Many}, {12, Many}, {13, Many}, {14, Many}, {15, Many}, {16, Many}, {17, Many}, {18, Many},
      {19, Many}, {20, Many}, {21, One},  {22, Few},  {23, Few},  {24, Few},  {25, Many}, {26, Many}, {27, Many},
      {28, Many}, {29, Many}, {30, Many}, {31, One},  {32, Few},  {33, Few},  {34, Few},  {35, Many}, {36, Many},
  };
  const char* disk[] = {"диск", "диска", "дисков"};
  const char* move[] = {"ход", "хода", "ходов"};
  const char* step[] = {"шаг", "шага", "шагов"};
  const auto frame = [](Procedure p, int disks, int split, int stage) {
    CallFrame f = callFrame(p, disks, 1, p == Procedure::MoveTower3 ? 3 : 4, 2, 3, 1, split);
    f.stage = stage;
    f.total = 1;
    return f;
  };
  const auto stageOf = [](const std::string& line) { return line.substr(line.find(": ", line.find("этап")) + 2); };
  for (const auto& [n, form] : table) {
    SCOPED_TRACE(n);
    const std::string count = std::to_string(n) + " ";
    const std::string disks = count + disk[form];
    const std::string upper = n == 1 ? "верхний диск" : "верхние " + disks;
    EXPECT_EQ(diskCountText(n), disks);
    EXPECT_EQ(moveCountText(n), count + move[form]);
    EXPECT_EQ(builtText(3, n, 7), "Башня собрана на C: " + count + step[form] + ", минимум 7");
    EXPECT_EQ(upperDisksText(n), upper);
    // The lines of the calls, each phrase with the count n.
    using P = Procedure;
    if (n >= 2) {
      EXPECT_EQ(callLineText(frame(P::MoveTower3, n, 0, 1), 36).substr(0, disks.size() + 2), disks + ": ");
    }
    EXPECT_EQ(stageOf(callLineText(frame(P::MoveTower3, n + 1, 0, 1), 36)), upper + " на B · 0 из 1");
    EXPECT_EQ(stageOf(callLineText(frame(P::MoveTower3, n + 1, 0, 3), 36)), disks + " с B на C · 0 из 1");
    EXPECT_EQ(stageOf(callLineText(frame(P::MoveTower4, 2 * n, n, 1), 36)), "отложить " + disks + " на B · 0 из 1");
    EXPECT_EQ(stageOf(callLineText(frame(P::FourPegRun, 2 * n, n, 2), 36)),
              disks + " на D тремя прутками через C · 0 из 1");
    EXPECT_EQ(stageOf(callLineText(frame(P::MoveTower4, 2 * n, n, 3), 36)), "вернуть " + disks + " с B на D · 0 из 1");
    EXPECT_EQ(stageOf(callLineText(frame(P::MoveTowerSmall4, n + 2, 0, 1), 36)), upper + " на B · 0 из 1");
    EXPECT_EQ(stageOf(callLineText(frame(P::MoveTowerSmall4, n + 2, 0, 3), 36)), disks + " с B на D · 0 из 1");
  }
  // In a real solution: two disks put their one upper disk aside.
  EXPECT_EQ(callsTextAt(3, 2, 0).calls.front().text, "2 диска: A → C через B · этап 1: верхний диск на B · 0 из 3");
}

TEST(CallsText, NumbersAreGroupedByThousands) {
  EXPECT_EQ(groupedNumber(0), "0");
  EXPECT_EQ(groupedNumber(999), "999");
  EXPECT_EQ(groupedNumber(1234), "1\u00A0234");
  EXPECT_EQ(groupedNumber(262143), "262\u00A0143");
  EXPECT_EQ(groupedNumber(68719476735ULL), "68\u00A0719\u00A0476\u00A0735");
}

TEST(CallsText, ThreePegsNameEachCallItsStageAndCount) {
  // Five disks after 4 moves: the second half of the three-disk call, whose
  // two disks go from B onto C, starting with the narrowest from B to A.
  const CallsText t = callsTextAt(3, 5, 4);
  EXPECT_EQ(t.head, "Ход 4 из 31");
  EXPECT_EQ(t.next, "Следующий ход: диск 1 с B на A");
  EXPECT_EQ(lineTexts(t), (std::vector<std::string>{
                              "5 дисков: A → C через B · этап 1: верхние 4 диска на B · 4 из 31",
                              "4 диска: A → B через C · этап 1: верхние 3 диска на C · 4 из 15",
                              "3 диска: A → C через B · этап 3: 2 диска с B на C · 4 из 7",
                              "2 диска: B → C через A · этап 1: верхний диск на A · 0 из 3",
                              "диск 1: B → A · 0 из 1",
                          }));
  EXPECT_EQ(t.calls.front().endsAt, 31u);
  EXPECT_EQ(t.calls[2].endsAt, 7u);
  EXPECT_EQ(t.calls.back().endsAt, 5u);
}

TEST(CallsText, FourPegsShowTheSplitParkingAndTheSmallTower) {
  // Twenty disks, first move: the run parks k = 14 on B, whose own split
  // parks 9 on C, and so on down to a small tower.
  const CallsText t = callsTextAt(4, 20, 0);
  EXPECT_EQ(t.head, "Ход 0 из 289");
  const auto lines = lineTexts(t);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Решение: 20 дисков: A → D, k = 14 · этап 1: отложить 14 дисков на B · 0 из 289");
  EXPECT_EQ(lines[1], "14 дисков: A → B, k = 9 · этап 1: отложить 9 дисков на C · 0 из 113");
  // Every MoveTower4 line parks on its own `via`; the middle stage goes three-peg.
  const CallsText mid = callsTextAt(4, 20, 129);
  EXPECT_EQ(lineTexts(mid)[0],
            "Решение: 20 дисков: A → D, k = 14 · этап 2: 6 дисков на D тремя прутками через C · "
            "129 из 289");
  const CallsText back = callsTextAt(4, 20, 288);
  EXPECT_EQ(lineTexts(back)[0], "Решение: 20 дисков: A → D, k = 14 · этап 3: вернуть 14 дисков с B на D · 288 из 289");
  // Five disks: the small tower's own scheme.
  EXPECT_EQ(lineTexts(callsTextAt(4, 5, 5))[0],
            "5 дисков: A → D, малая башня · этап 2: два нижних диска через C · 5 из 13");
}

TEST(CallsText, TheEndOfTheSolutionHasNoCalls) {
  const CallsText t = callsTextAt(3, 5, 31);
  EXPECT_EQ(t.head, "Ход 31 из 31");
  EXPECT_EQ(t.next, "Решение закончено: башня на C");
  EXPECT_TRUE(t.calls.empty());
  EXPECT_EQ(callsTextAt(4, 36, 1793).next, "Решение закончено: башня на D");
  EXPECT_EQ(callsTextAt(3, 18, 1234).head, "Ход 1\u00A0234 из 262\u00A0143");
}

// After a move that ends calls, the outermost of them, in its own words,
// until the next move.
TEST(CallsText, AMoveThatEndsCallsNamesTheOutermost) {
  struct Case {
    int pegs, disks;
    std::uint64_t made;
    const char* ended;
  };
  const Case cases[] = {
      {3, 4, 3, "Завершён: 2 диска: A → C через B"},
      {3, 4, 7, "Завершён: 3 диска: A → B через C"},
      {3, 4, 1, "Завершён: диск 1: A → B"},
      {3, 4, 15, "Завершён: 4 диска: A → C через B"},
      // A call's own move (its widest disk) ends no call.
      {3, 4, 2, ""},
      {3, 5, 4, ""},
      // Four pegs: a single move of the small tower's scheme, the scheme,
      // a split's park, the whole run.
      {4, 5, 3, "Завершён: диск 3: A → B"},
      {4, 6, 5, "Завершён: 3 диска: A → B, малая башня"},
      {4, 8, 33, "Завершён: Решение: 8 дисков: A → D, k = 4"},
      {3, 4, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pegs) + " pegs, " + std::to_string(c.disks) + " disks, move " +
                 std::to_string(c.made));
    EXPECT_EQ(callsTextAt(c.pegs, c.disks, c.made).ended, c.ended);
  }
}

// What the window hands on at each of a run's message passes, by move count.
std::map<std::int64_t, CallsText> shownDuringRun(int n, bool four) {
  Puzzle p;
  // Animated: a message pass after every move.
  p.setup(n, four, /*list=*/false, /*delay=*/0, /*animate=*/true);
  p.ctl.toggleCallsWindow();
  std::map<std::int64_t, CallsText> shown;
  p.host.onEveryPass = [&] {
    p.ctl.showCalls();
    shown.emplace(p.s.game.MoveCount, p.host.calls);
  };
  p.solve();
  return shown;
}

// Played by hand along the run's own moves, the window shows after k moves
// what the run showed at its move k.
TEST(CallsText, HandPlayOnTheSolutionShowsTheRunsCalls) {
  for (const auto& [n, four] :
       std::vector<std::pair<int, bool>>{{3, false}, {5, false}, {3, true}, {5, true}, {7, true}}) {
    SCOPED_TRACE(std::to_string(n) + (four ? " disks, four pegs" : " disks, three pegs"));
    const auto run = shownDuringRun(n, four);
    Puzzle p;
    p.setup(n, four);
    p.ctl.toggleCallsWindow();
    EXPECT_TRUE(p.host.callsWindowOpen);
    EXPECT_EQ(p.host.calls, callsTextAt(four ? 4 : 3, n, 0));
    const auto moves = solutionMoves(n, four);
    ASSERT_EQ(run.size(), moves.size());
    for (std::size_t k = 0; k < moves.size(); ++k) {
      p.ctl.pressPeg(moves[k].from);
      p.ctl.pressPeg(moves[k].to);
      p.ctl.showCalls();
      // The last move by hand builds the tower, which has a line of its own.
      if (k + 1 == moves.size()) {
        EXPECT_TRUE(p.host.calls.builtByHand);
        break;
      }
      ASSERT_EQ(p.host.calls, run.at(static_cast<std::int64_t>(k + 1))) << "after move " << k + 1;
    }
  }
}

// Moves of the hint's way from the board to the goal.
int hintedMoves(Puzzle& p, int goal, int n) {
  int moves = 0;
  while (p.s.game.count(goal) != n && moves < 100000) {
    const auto before = p.s.game.MoveCount;
    p.ctl.hint();
    p.ctl.hint();
    if (p.s.game.MoveCount == before) break;
    ++moves;
  }
  return moves;
}

TEST(CallsText, OffTheSolutionTheShortestWayIsTheHintsLength) {
  struct Case {
    int n;
    bool four;
    std::vector<PegMove> detour;  // hand moves that leave the solution
  };
  const std::vector<Case> cases = {
      {5, false, {{1, 2}}},                          // the run's first move is A to C
      {6, false, {{1, 3}, {1, 2}, {3, 2}, {2, 3}}},  // on it, then back a move the long way
      {4, true, {{1, 4}}},
      {8, true, {{1, 2}, {1, 3}}},
      {10, true, {{1, 4}, {1, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + (c.four ? " disks, four pegs" : " disks, three pegs"));
    Puzzle p;
    p.setup(c.n, c.four);
    p.ctl.toggleCallsWindow();
    for (const auto& m : c.detour) {
      p.ctl.pressPeg(m.from);
      p.ctl.pressPeg(m.to);
    }
    p.ctl.showCalls();
    ASSERT_FALSE(movesOnSolution(p.s.game, c.four).has_value());
    EXPECT_EQ(p.host.calls.head, "Позиция вне решения");
    EXPECT_TRUE(p.host.calls.calls.empty());
    const std::string shown = p.host.calls.next;
    const int goal = c.four ? 4 : 3;
    const int way = hintedMoves(p, goal, c.n);
    EXPECT_EQ(shown, "Кратчайший путь к цели: " + countOf(static_cast<std::uint64_t>(way), "ход", "хода", "ходов"));
  }
}

TEST(CallsText, BeyondTenDisksFourPegsOffTheSolutionGiveNoLength) {
  Puzzle p;
  p.setup(11, true);
  p.ctl.toggleCallsWindow();
  p.ctl.pressPeg(1);  // the run's first move is A to B
  p.ctl.pressPeg(3);
  p.ctl.showCalls();
  EXPECT_EQ(p.host.calls.head, "Позиция вне решения");
  EXPECT_EQ(p.host.calls.next, "");
}

TEST(CallsText, AResetOrNewSettingsShowTheStartOfTheNewSolution) {
  Puzzle p;
  p.setup(5, false);
  p.ctl.toggleCallsWindow();
  p.ctl.pressPeg(1);
  p.ctl.pressPeg(3);
  p.ctl.showCalls();
  EXPECT_EQ(p.host.calls.head, "Ход 1 из 31");
  p.ctl.choosePegCount(true);
  p.ctl.showCalls();
  EXPECT_EQ(p.host.calls, callsTextAt(4, 5, 0));
  p.host.disks = 7;
  p.ctl.spinArrow();
  p.ctl.showCalls();
  EXPECT_EQ(p.host.calls, callsTextAt(4, 7, 0));
  p.ctl.pressPeg(1);
  p.ctl.pressPeg(2);
  p.ctl.reset();
  p.ctl.showCalls();
  EXPECT_EQ(p.host.calls, callsTextAt(4, 7, 0));
}

TEST(CallsText, AClosedWindowIsHandedNothing) {
  Puzzle p;
  p.setup(5, false);
  p.ctl.showCalls();
  EXPECT_EQ(p.host.callsShown, 0);
  p.ctl.toggleCallsWindow();
  EXPECT_TRUE(p.host.callsWindowOpen);
  EXPECT_EQ(p.host.callsShown, 1);
  p.ctl.showCalls();  // nothing changed: nothing handed again
  EXPECT_EQ(p.host.callsShown, 1);
  p.ctl.toggleCallsWindow();
  EXPECT_FALSE(p.host.callsWindowOpen);
  p.ctl.pressPeg(1);
  p.ctl.pressPeg(3);
  p.ctl.showCalls();
  EXPECT_EQ(p.host.callsShown, 1);
  // Closed by its own close box: R opens it again.
  p.ctl.toggleCallsWindow();
  p.ctl.callsWindowClosed();
  p.ctl.toggleCallsWindow();
  EXPECT_TRUE(p.host.callsWindowOpen);
  EXPECT_EQ(p.host.calls.head, "Ход 1 из 31");
}

// A tower built by hand says so, with the steps the main window counts and
// the minimum, and a screen reader hears it once; one built by a run keeps
// the run's end.
TEST(CallsText, ATowerBuiltByHandSaysSoOnce) {
  struct Case {
    int n;
    bool four;
    std::vector<PegMove> detour;  // hand moves (and refused tries) before the solution
    std::string built;
  };
  const std::vector<Case> cases = {
      {3, false, {}, "Башня собрана на C: 7 шагов, минимум 7"},
      {3, false, {{1, 2}, {1, 2}, {2, 1}}, "Башня собрана на C: 10 шагов, минимум 7"},  // one refused
      {4, true, {}, "Башня собрана на D: 9 шагов, минимум 9"},
      {4, true, {{1, 3}, {3, 2}, {2, 1}}, "Башня собрана на D: 12 шагов, минимум 9"},
      {5, true, {{1, 2}, {2, 1}, {1, 2}, {2, 1}}, "Башня собрана на D: 17 шагов, минимум 13"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.built);
    Puzzle p;
    p.setup(c.n, c.four);
    p.ctl.toggleCallsWindow();
    std::vector<PegMove> moves = c.detour;
    for (const PegMove& m : solutionMoves(c.n, c.four)) moves.push_back(m);
    for (const PegMove& m : moves) {
      p.ctl.pressPeg(m.from);
      p.ctl.pressPeg(m.to);
      p.ctl.showCalls();
    }
    EXPECT_EQ(p.host.calls.head, c.built);
    EXPECT_EQ(p.host.calls.head,
              builtText(c.four ? 4 : 3, std::stoull(p.host.steps), solutionLength(c.four ? 4 : 3, c.n)));
    EXPECT_TRUE(p.host.calls.builtByHand);
    EXPECT_EQ(p.host.calls.next, "");
    EXPECT_TRUE(p.host.calls.calls.empty());
    EXPECT_EQ(p.host.announced, std::vector<std::string>{c.built});
    // Shown again, or in the window opened again, it is not said again.
    p.ctl.showCalls();
    p.ctl.toggleCallsWindow();
    p.ctl.toggleCallsWindow();
    EXPECT_EQ(p.host.calls.head, c.built);
    EXPECT_EQ(p.host.announced.size(), 1u);
    // Taken back and built again, it is news again.
    p.ctl.takeBack();
    p.ctl.showCalls();
    EXPECT_FALSE(p.host.calls.builtByHand);
    p.ctl.redo();
    p.ctl.showCalls();
    EXPECT_EQ(p.host.announced.size(), 2u);
  }
}

TEST(CallsText, ATowerBuiltByARunKeepsTheRunsEnd) {
  for (const bool four : {false, true}) {
    Puzzle p;
    p.setup(5, four);
    p.ctl.toggleCallsWindow();
    p.solve();
    p.ctl.showCalls();
    EXPECT_EQ(p.host.calls, callsTextAt(four ? 4 : 3, 5, solutionLength(four ? 4 : 3, 5)));
    EXPECT_FALSE(p.host.calls.builtByHand);
    EXPECT_TRUE(p.host.announced.empty());
  }
}

// A paused run shows where it stands, and each N moves it on by one.
TEST(CallsText, APausedRunShowsItsMoveAfterEachAdvance) {
  Puzzle p;
  p.setup(5, false);
  p.ctl.toggleCallsWindow();
  std::vector<std::string> heads;
  p.host.atMove(3, [&] { p.ctl.togglePause(); });
  p.host.whileWaiting = {[&] {
                           p.ctl.showCalls();
                           heads.push_back(p.host.calls.head);
                           p.ctl.advance();
                         },
                         [&] {
                           p.ctl.showCalls();
                           heads.push_back(p.host.calls.head);
                           p.ctl.togglePause();
                         }};
  p.solve();
  EXPECT_EQ(heads, (std::vector<std::string>{"Ход 3 из 31", "Ход 4 из 31"}));
  p.ctl.showCalls();
  EXPECT_EQ(p.host.calls.next, "Решение закончено: башня на C");
}

}  // namespace
}  // namespace hanoi::test
