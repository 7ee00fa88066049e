#include "ui/board_accessibility.h"

#include <QLabel>
#include <QWidget>

#include "core/board_description.h"

namespace hanoi {

void describeBoard(QWidget* board, const PuzzleState& s, int pegsInPlay) {
  static const QString name = QStringLiteral("Доска");
  if (board->accessibleName() != name) board->setAccessibleName(name);
  const QString text = QString::fromStdString(boardDescription(s, pegsInPlay));
  if (board->accessibleDescription() != text) board->setAccessibleDescription(text);
}

// Qt reads a label's buddy as labelled by it; the captions carry no mnemonic,
// so the buddy changes nothing else.
void labelValue(QLabel* caption, QLabel* value) { caption->setBuddy(value); }

}  // namespace hanoi
