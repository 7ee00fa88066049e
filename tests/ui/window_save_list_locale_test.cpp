// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// Selecting an entry of the move list under a locale of another character
// set: the file is written in that set.
#include "save_list_fixture.h"
#include "support/locale_scope.h"

namespace hanoi::test {
namespace {

class SaveListLocale : public SaveList {};

// Under an 8-bit Cyrillic locale the file is in that code page, without a mark.
TEST_F(SaveListLocale, EightBitLocaleWritesItsCodePage) {
  const LocaleScope cp1251(LC_ALL_MASK, "ru_RU.CP1251");
  if (!cp1251.ok()) GTEST_SKIP() << "ru_RU.CP1251 not compiled";
  twoEntries();
  QTest::mouseClick(moveListBox()->viewport(), Qt::LeftButton, {}, rowPoint(1));
  // «1\tA до C», «Oшибка: A до A» in CP1251: д = E4, о = EE, ш = F8, и = E8, б = E1, к = EA, а = E0.
  EXPECT_EQ(fileBytes(), QByteArray("1\tA \xE4\xEE C\r\nO\xF8\xE8\xE1\xEA\xE0: A \xE4\xEE A\r\n"));
}

TEST_F(SaveListLocale, WesternLocaleTurnsCyrillicIntoQuestionMarks) {
  const LocaleScope latin1(LC_ALL_MASK, "de_DE.ISO-8859-1");
  if (!latin1.ok()) GTEST_SKIP() << "de_DE.ISO-8859-1 not compiled";
  twoEntries();
  QTest::mouseClick(moveListBox()->viewport(), Qt::LeftButton, {}, rowPoint(0));
  EXPECT_EQ(fileBytes(), QByteArray("1\tA ?? C\r\nO?????: A ?? A\r\n"));
}

}  // namespace
}  // namespace hanoi::test
