// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// In a real X server with no clipboard owner: pastes into the main window's
// memo and edit fields (Ctrl+V, Shift+Insert, middle click) change nothing and
// the program lives on; a paste of text still goes in.
// Usage: paste_check   (prints "pastes survived" on success)
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <cstdio>

#include "ui/main_window.h"
#include "ui/memo_edit.h"
#include "x_window_start.h"

namespace {

int failures = 0;

void expect(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "FAILED: %s\n", what);
  ++failures;
}

QWidget* clickTarget(QWidget* field) {
  if (auto* memo = qobject_cast<QAbstractScrollArea*>(field)) return memo->viewport();
  return field;
}

QString textOf(QWidget* field) {
  if (auto* memo = qobject_cast<QPlainTextEdit*>(field)) return memo->toPlainText();
  return static_cast<QLineEdit*>(field)->text();
}

// Each way of pasting, sent to a field that has the focus.
void pasteEveryWay(QWidget* field) {
  field->setFocus();
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
  QTest::mouseClick(clickTarget(field), Qt::MiddleButton, {}, QPoint(5, 5));
  QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
  hanoi::test::useScaleOne();
  QApplication app(argc, argv);
  hanoi::MainWindow window;
  if (!hanoi::test::showOnX(window)) return 2;
  // Nobody owns the clipboard or the selection.
  QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
  QGuiApplication::clipboard()->clear(QClipboard::Selection);

  auto* memo = window.findChild<hanoi::MemoEdit*>();
  expect(memo != nullptr, "the window has its memo");
  if (!memo) return 1;
  QList<QWidget*> fields{memo};
  for (QLineEdit* edit : window.findChildren<QLineEdit*>()) fields << edit;
  expect(fields.size() == 3, "the memo and two edit fields");
  for (QWidget* field : fields) {
    const QString before = textOf(field);
    pasteEveryWay(field);
    expect(textOf(field) == before, "an empty paste changes nothing");
  }

  // A paste of text still works.
  memo->setFocus();
  memo->moveCursor(QTextCursor::End);
  const QString before = memo->toPlainText();
  QGuiApplication::clipboard()->setText(QStringLiteral("ход"), QClipboard::Clipboard);
  QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
  expect(memo->toPlainText() == before + QStringLiteral("ход"), "a paste of text is inserted");

  if (failures) return 1;
  std::printf("pastes survived\n");
  return 0;
}
