// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <string>

#include "core/stat_label.h"

namespace hanoi {

class MoveList;

// Where the puzzle's rules write: the move list, the value labels and the
// board; and the one thing they read when they make a text.
class BoardHost {
 public:
  virtual ~BoardHost() = default;
  virtual MoveList& moveList() = 0;
  virtual void setLabel(StatLabel which, const std::string& text) = 0;
  virtual void repaint() = 0;  // a full repaint of the board
  // The decimal separator of the statistics texts (the user's locale's).
  virtual std::string decimalSeparator() = 0;
};

}  // namespace hanoi
