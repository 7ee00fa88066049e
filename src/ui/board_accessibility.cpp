// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "ui/board_accessibility.h"

#include <QWidget>

#include "core/board_description.h"

namespace hanoi {

bool describeBoard(QWidget* board, const PuzzleState& s) {
  static const QString name = QStringLiteral("Доска");
  // Setting the name does not affect the result, which follows the description alone.
  if (board->accessibleName() != name) board->setAccessibleName(name);
  const QString text = QString::fromStdString(boardDescription(s.game, s.selection, s.metrics.layout().pegs));
  // The widget's own description serves as the record of the last text, so nothing is cached here.
  if (board->accessibleDescription() == text) return false;
  board->setAccessibleDescription(text);
  return true;
}

}  // namespace hanoi
