#pragma once
#include <string>

#include "core/board_host.h"
#include "core/constants.h"
#include "core/move_list.h"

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

  int diskCountSetting() override {
    ++diskCountReads;
    return diskCount;
  }
  bool fourPegsChosen() const override { return fourPegs; }
  int boardWidth() const override { return width; }
  int boardHeight() const override { return height; }
  MoveList& moveList() override { return list; }
  void setMinStepsText(const std::string& text) override {
    minSteps = text;
    ++minStepsWrites;
  }
  void setStepsText(const std::string& text) override {
    steps = text;
    ++stepsWrites;
  }
  void setPercentText(const std::string& text) override {
    percent = text;
    ++percentWrites;
  }
  void repaint() override { ++repaints; }
  std::string decimalSeparator() const override { return sep; }
};

}  // namespace hanoi::test
