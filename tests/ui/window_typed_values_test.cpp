// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// Text typed into the disk field, read at the next reset: a whole decimal
// number within 3..36 is the value, leading zeros and all; anything else
// leaves the previous value and stays in the field as typed. Typed with real
// key events, read by a click on «Сброс», seen in the minimum-steps label.
#include <QLabel>
#include <QLineEdit>

#include "gui_fixture.h"

namespace hanoi::test {
namespace {

class TypedDiskCount : public WindowTest {
 protected:
  // Types text over the field's content and presses «Сброс»; returns what L7 shows.
  QString typeAndReset(const QString& text) {
    auto* field = named<QLineEdit>("Edit1");
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    for (QChar c : text) {
      if (c.unicode() < 0x80)
        QTest::keyClick(field, c.toLatin1());
      else  // a character no key of QTest's names: the key event carries it as its text
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    EXPECT_EQ(field->text(), text);
    QTest::mouseClick(named("Button1"), Qt::LeftButton);
    EXPECT_EQ(field->text(), text);  // the field keeps what was typed
    return named<QLabel>("L7")->text();
  }
};

TEST_F(TypedDiskCount, WholeNumbersWithLeadingZerosAreValues) {
  const std::pair<const char*, const char*> cases[] = {
      {"0000000012", "4095"},  // longer than nine characters
      {"03", "7"},
      {"0000000000000000000000000000000000000000000010", "1023"},
      {"0016", "65535"},
      {"12", "4095"},
  };
  for (const auto& [typed, minSteps] : cases)
    EXPECT_EQ(typeAndReset(QString::fromUtf8(typed)), QString::fromUtf8(minSteps)) << typed;
}

TEST_F(TypedDiskCount, AnythingElseKeepsThePreviousValue) {
  ASSERT_EQ(typeAndReset(QStringLiteral("0000000012")), QStringLiteral("4095"));
  const char* const cases[] = {
      "0000000037",                  // past the range, after the zeros
      "00000000002",                 // below it
      "000000000000",                // zero
      "99999999999999999999999999",  // far past any integer
      "4294967308",                  // 12 more than 2^32
      "18446744073709551628",        // 12 more than 2^64
      "",
      "+12",
      "-12",
      " 12",
      "12 ",
      "1 2",
      "12.0",
      "0x0C",
      "1e1",
      "１２",  // full-width digits
      "١٢",    // Arabic-Indic digits
  };
  for (const char* typed : cases) EXPECT_EQ(typeAndReset(QString::fromUtf8(typed)), QStringLiteral("4095")) << typed;
}

}  // namespace
}  // namespace hanoi::test
