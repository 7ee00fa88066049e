#include "ui/board_accessibility.h"

#include <QWidget>

#include "core/board_description.h"

namespace hanoi {

void describeBoard(QWidget* board, const PuzzleState& s, int pegsInPlay) {
  static const QString name = QStringLiteral("Доска");
  if (board->accessibleName() != name) board->setAccessibleName(name);
  const QString text = QString::fromStdString(boardDescription(s, pegsInPlay));
  if (board->accessibleDescription() != text) board->setAccessibleDescription(text);
}

}  // namespace hanoi
