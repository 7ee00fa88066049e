// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include "gui_fixture.h"
#include "ui/memo_edit.h"

namespace hanoi::test {
namespace {

// What the clipboard holds before a paste.
enum class Clip { Cleared, NoFormats, OtherFormat, EmptyText };

// Puts the clipboard into the state named by clip. NoFormats matches neither of the later
// conditions, so it sets a data object that offers no format.
void fill(Clip clip) {
  QClipboard* board = QGuiApplication::clipboard();
  board->clear(QClipboard::Clipboard);
  // A middle click pastes from the selection where the platform has one, so text left there by
  // something else would spoil the test.
  if (board->supportsSelection()) board->clear(QClipboard::Selection);
  if (clip == Clip::Cleared) return;
  auto* data = new QMimeData;  // nothing at all: what crashes the bare text control
  if (clip == Clip::OtherFormat) data->setData(QStringLiteral("application/octet-stream"), "\x01\x02");
  if (clip == Clip::EmptyText) data->setText(QString());
  // The clipboard takes ownership of data; the Cleared case returns before the object is created.
  board->setMimeData(data, QClipboard::Clipboard);
}

// WithParamInterface adds only the parameter, since WindowTest already brings the ::testing::Test
// base.
class PasteTest : public WindowTest, public ::testing::WithParamInterface<Clip> {
 protected:
  MemoEdit* memo() { return w().findChild<MemoEdit*>(); }
};

TEST_P(PasteTest, PasteOfNothingChangesNoField) {
  ASSERT_NE(memo(), nullptr);
  QList<QWidget*> fields{memo()};
  for (QLineEdit* edit : w().findChildren<QLineEdit*>()) fields << edit;
  // The memo and two line edits; a field added to the window changes this count and makes the test
  // fail here.
  ASSERT_EQ(fields.size(), 3);
  for (QWidget* field : fields) {
    fill(GetParam());
    auto text = [field] {
      if (auto* m = qobject_cast<QPlainTextEdit*>(field)) return m->toPlainText();
      return static_cast<QLineEdit*>(field)->text();
    };
    const QString before = text();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
    // The memo is a scroll area, which gets its mouse events through its viewport; a line edit
    // takes them itself.
    QWidget* target = field == memo() ? memo()->viewport() : field;
    QTest::mouseClick(target, Qt::MiddleButton, {}, QPoint(5, 5));
    EXPECT_EQ(text(), before) << field->metaObject()->className();
  }
}

// Indexed by the value of Clip, so the order must match the enum.
const char* const kClipNames[] = {"Cleared", "NoFormats", "OtherFormat", "EmptyText"};
// GoogleTest finds this by argument lookup and prints the name instead of raw bytes.
void PrintTo(Clip c, std::ostream* os) { *os << kClipNames[static_cast<int>(c)]; }
std::string clipName(const ::testing::TestParamInfo<Clip>& info) { return kClipNames[static_cast<int>(info.param)]; }

INSTANTIATE_TEST_SUITE_P(Clipboards, PasteTest,
                         ::testing::Values(Clip::Cleared, Clip::NoFormats, Clip::OtherFormat, Clip::EmptyText),
                         clipName);

// The counterpart to PasteOfNothingChangesNoField, which would also pass if pasting never worked.
TEST_F(WindowTest, PasteOfTextGoesIntoTheMemo) {
  auto* memo = w().findChild<MemoEdit*>();
  ASSERT_NE(memo, nullptr);
  memo->setFocus();
  memo->moveCursor(QTextCursor::End);
  const QString before = memo->toPlainText();
  QGuiApplication::clipboard()->setText(QStringLiteral("ход\nдва"));
  QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(memo->toPlainText(), before + QStringLiteral("ход\nдва"));
  // The selection is replaced, as by any paste.
  memo->selectAll();
  // The clipboard still holds the same text, so replacing everything leaves exactly one copy.
  QTest::keyClick(memo, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(memo->toPlainText(), QStringLiteral("ход\nдва"));
}

}  // namespace
}  // namespace hanoi::test
