#include "ui/board_accessibility.h"

#include <QLabel>
#include <QWidget>

#include "core/board_description.h"

namespace hanoi {

bool describeBoard(QWidget* board, const PuzzleState& s) {
  static const QString name = QStringLiteral("Доска");
  if (board->accessibleName() != name) board->setAccessibleName(name);
  const QString text =
      QString::fromStdString(boardDescription(s.game, s.selection, s.metrics.layout().pegs));
  if (board->accessibleDescription() == text) return false;
  board->setAccessibleDescription(text);
  return true;
}

// Qt reads a label's buddy as labelled by it; the captions carry no mnemonic,
// so the buddy changes nothing else.
void labelValue(QLabel* caption, QLabel* value) { caption->setBuddy(value); }

}  // namespace hanoi
