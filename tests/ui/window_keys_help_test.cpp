// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// The F1 box «Клавиши» on the real window: a two-column table (key | action)
// grouped by task, with every key of the window's key table and no other;
// F1 opens it wherever the focus is, the text fields included. And the
// table's own claims: each of its presses is the key it says, and the
// controls' keys do what its lines say.
#include <QApplication>
#include <QMessageBox>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>
#include <set>

#include "gui_fixture.h"
#include "ui/window_keys.h"

namespace hanoi::test {
namespace {

const QString kBoxName = QStringLiteral("keysHelp");

// A line of the box as shown: a group's heading (action empty) or a key and its action.
struct Line {
  QString keys, action;
  bool heading;
  bool operator==(const Line&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Line& l) {
  return os << (l.heading ? "heading " : "") << l.keys.toStdString() << " | " << l.action.toStdString();
}

QString cellText(const QTextTableCell& c) {
  QTextCursor cur = c.firstCursorPosition();
  cur.setPosition(c.lastCursorPosition().position(), QTextCursor::KeepAnchor);
  // A key of two words is joined by a no-break space.
  return cur.selectedText().replace(QChar::Nbsp, u' ');
}

// The lines of the one table in a box's rich text; columns: the table's width.
std::vector<Line> tableLines(const QString& html, int* columns) {
  QTextDocument doc;
  doc.setHtml(html);
  std::vector<Line> out;
  *columns = 0;
  for (QTextFrame* f : doc.rootFrame()->childFrames()) {
    auto* t = qobject_cast<QTextTable*>(f);
    if (!t) continue;
    EXPECT_EQ(*columns, 0) << "more than one table";
    *columns = t->columns();
    for (int r = 0; r < t->rows(); ++r) {
      const QTextTableCell first = t->cellAt(r, 0);
      if (first.columnSpan() == t->columns())
        out.push_back({cellText(first), QString(), true});
      else
        out.push_back({cellText(first), cellText(t->cellAt(r, 1)), false});
    }
  }
  return out;
}

// What the box must show: the key table, a heading before each group.
std::vector<Line> expectedLines() {
  std::vector<Line> out;
  const KeyRow* previous = nullptr;
  for (const KeyRow& row : keyTable()) {
    if (!previous || previous->group != row.group)
      out.push_back({QString::fromUtf8(keyGroupHeading(row.group)), QString(), true});
    out.push_back({QString::fromUtf8(row.keys), QString::fromUtf8(row.action), false});
    previous = &row;
  }
  return out;
}

class KeysHelp : public WindowTest {
 protected:
  struct Shown {
    bool shown = false;
    QString name, title, text;
    QWidget* focusAfter = nullptr;
  };
  // Presses F1 on the focused widget; reads the box that shows and closes it with `close`.
  Shown pressF1(Qt::Key close = Qt::Key_Escape) {
    Shown s;
    QTimer::singleShot(0, &w(), [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      s.shown = true;
      s.name = box->objectName();
      s.title = box->windowTitle();
      s.text = box->text();
      QTest::keyClick(box, close);
    });
    QWidget* target = QApplication::focusWidget();
    EXPECT_NE(target, nullptr);
    QTest::keyClick(target ? target : &w(), Qt::Key_F1);
    // The window active again, as a window manager makes it when the box has
    // gone (the offscreen platform leaves that to the test).
    activate();
    s.focusAfter = QApplication::focusWidget();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the box stayed open";
    return s;
  }
};

TEST_F(KeysHelp, TheBoxIsATwoColumnTableOfEveryKeyOfTheKeyTableAndNoOther) {
  activate();
  for (const Qt::Key close : {Qt::Key_Escape, Qt::Key_Return}) {
    solveButton()->setFocus();
    const Shown s = pressF1(close);
    ASSERT_TRUE(s.shown);
    EXPECT_EQ(s.name, kBoxName);
    EXPECT_EQ(s.title, QStringLiteral("Клавиши"));
    int columns = 0;
    const std::vector<Line> lines = tableLines(s.text, &columns);
    EXPECT_EQ(columns, 2);
    EXPECT_EQ(lines, expectedLines());
  }
  // The groups, each once, in the order of the tasks.
  std::vector<KeyGroup> groups;
  for (const KeyRow& row : keyTable())
    if (groups.empty() || groups.back() != row.group) groups.push_back(row.group);
  EXPECT_EQ(groups, (std::vector<KeyGroup>{KeyGroup::Playing, KeyGroup::Solution, KeyGroup::CallsWindow,
                                           KeyGroup::MoveList, KeyGroup::Window}));
  // The keys a user reads there; none is lost from the table.
  std::set<QString> keys;
  for (const KeyRow& row : keyTable()) keys.insert(QString::fromUtf8(row.keys));
  for (const char* k : {"1, 2, 3, 4", "Ctrl+Z", "Ctrl+Y, Ctrl+Shift+Z", "P, Pause", "N", "H", "F1", "Tab, Shift+Tab",
                        "Пробел", "Enter", "Alt+F4", "Вверх, Вниз, Page Up, Page Down, Home, End"})
    EXPECT_TRUE(keys.count(QString::fromUtf8(k))) << k;
  // «Подсказка» is the H key's alone; the memo is not called so.
  for (const KeyRow& row : keyTable()) {
    const bool hintWord = QString::fromUtf8(row.action).contains(QStringLiteral("подсказк"), Qt::CaseInsensitive);
    EXPECT_EQ(hintWord, row.windowKey == WindowKey::Hint) << row.keys;
  }
}

// Each press the table gives is the key of its line, in the Latin layout and,
// by the key's place on X, in the Russian one; every window key has a line.
TEST(KeyTable, EveryPressIsTheKeyOfItsLine) {
  std::set<WindowKey> lined;
  int pegRows = 0;
  for (const KeyRow& row : keyTable()) {
    SCOPED_TRACE(row.keys);
    if (row.windowKey != WindowKey::None) lined.insert(row.windowKey);
    pegRows += row.pegKeys;
    for (std::size_t i = 0; i < row.presses.size(); ++i) {
      const KeyPress& p = row.presses[i];
      const QKeyEvent e(QEvent::KeyPress, p.key, p.mods, p.xKeyCode, 0, 0);
      EXPECT_EQ(windowKeyFor(e, false), row.windowKey);
      EXPECT_EQ(pegForKey(e, false), row.pegKeys ? static_cast<int>(i) + 1 : 0);
      EXPECT_EQ(windowKeyFor(e, false, true), p.inTextFields ? row.windowKey : WindowKey::None);
      if (p.key >= Qt::Key_A && p.key <= Qt::Key_Z) {
        const QKeyEvent cyrillic(QEvent::KeyPress, 0x0416, p.mods, p.xKeyCode, 0, 0);  // Ж, on that key
        EXPECT_EQ(windowKeyFor(cyrillic, true), row.windowKey);
      }
    }
  }
  EXPECT_EQ(lined, (std::set<WindowKey>{WindowKey::Pause, WindowKey::Advance, WindowKey::AdvanceToCallEnd,
                                        WindowKey::TakeBack, WindowKey::Redo, WindowKey::Hint, WindowKey::Help,
                                        WindowKey::Calls, WindowKey::Questions}));
  EXPECT_EQ(pegRows, 1);
}

// F1 opens the box wherever the focus is in the window: the three text
// fields, which keep every key they type, included. The field keeps its text
// and gets the focus back.
TEST_F(KeysHelp, F1OpensTheBoxInEveryTextField) {
  activate();
  for (QWidget* field : {static_cast<QWidget*>(diskCountEdit()), static_cast<QWidget*>(delayEdit()),
                         static_cast<QWidget*>(memoEdit())}) {
    SCOPED_TRACE(field->objectName().toStdString());
    field->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), field);
    const auto text = [&] {
      if (auto* e = qobject_cast<QLineEdit*>(field)) return e->text();
      return memoEdit()->toPlainText();
    };
    const QString before = text();
    const Shown s = pressF1(Qt::Key_Return);
    EXPECT_TRUE(s.shown);
    EXPECT_EQ(s.name, kBoxName);
    EXPECT_EQ(text(), before);
    EXPECT_EQ(s.focusAfter, field);
  }
}

// The controls' lines: Space ticks a check box and Enter does not; Left and
// Right on «3» or «4» choose the peg count.
TEST_F(KeysHelp, TheControlsDoWhatTheirLinesSay) {
  activate();
  for (QCheckBox* box : {showListCheck(), animateCheck()}) {
    SCOPED_TRACE(box->objectName().toStdString());
    box->setFocus(Qt::TabFocusReason);
    const bool was = box->isChecked();
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(box->isChecked(), was);
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(box->isChecked(), !was);
  }
  threePegsRadio()->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(threePegsRadio()->isChecked());
  // «3» and «4» stand side by side: Up and Down choose nothing.
  for (const auto& [key, four] : {std::pair{Qt::Key_Right, true}, std::pair{Qt::Key_Down, true},
                                  std::pair{Qt::Key_Left, false}, std::pair{Qt::Key_Up, false}}) {
    QTest::keyClick(QApplication::focusWidget(), key);
    EXPECT_EQ(fourPegsRadio()->isChecked(), four) << key;
    EXPECT_EQ(s().metrics.FourPegs, four) << key;
  }
}

}  // namespace
}  // namespace hanoi::test
