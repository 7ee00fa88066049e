/*
 * Lets tests drive the core without a window: a test sets plain fields, calls reset() or click(),
 * then reads back the label texts, the move list and the counters. Both helpers build the board
 * settings from the host's fields at the moment of the call, so a field changed between two calls
 * counts from the second one.
 */
#pragma once
#include <string>

#include "core/board_host.h"
#include "core/constants.h"
#include "core/manual_play.h"
#include "core/move_list.h"
#include "core/reset.h"

namespace hanoi::test {

// A window stand-in: settings the test sets, outputs it records.
class RecordingHost : public BoardHost {
 public:
  int diskCount = kDefaultDisks;
  bool fourPegs = false;
  int width = kStockBoardWidth;
  int height = kStockBoardHeight;
  std::string sep = ".";

  MoveList list;
  std::string minSteps;
  std::string steps;
  std::string percent;
  int minStepsWrites = 0;
  int stepsWrites = 0;
  int percentWrites = 0;
  int repaints = 0;
  int diskCountReads = 0;

  BoardSettings settings() const { return {fourPegs, width, height, sep}; }

  MoveList& moveList() override { return list; }
  void setLabel(StatLabel which, const std::string& text) override {
    switch (which) {
      case StatLabel::MinSteps:
        minSteps = text;
        ++minStepsWrites;
        break;
      case StatLabel::Steps:
        steps = text;
        ++stepsWrites;
        break;
      case StatLabel::Percent:
        percent = text;
        ++percentWrites;
        break;
      // The time text is dropped without a counter, so nothing on this host shows that it was set.
      case StatLabel::Time:
        break;
    }
  }
  void repaint() override { ++repaints; }
};

// The reset and a board click as the window makes them, with the host's settings.
inline void reset(PuzzleState& s, RecordingHost& host) {
  // The disk count goes in as a callable that counts its calls, which shows whether a reset asked
  // for it at all.
  resetPuzzle(s, host, host.settings(), [&host] {
    ++host.diskCountReads;
    return host.diskCount;
  });
}
inline void click(PuzzleState& s, RecordingHost& host, int x) { clickBoard(s, host, host.settings(), x); }

}  // namespace hanoi::test
