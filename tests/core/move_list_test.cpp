// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "core/move_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace hanoi {
namespace {

// The fields are the kind, the source peg, the target peg and the step; pegs 1 to 4 are written as
// the letters A to D.
TEST(EntryText, MadeMoveIsStepTabAndLetters) {
  EXPECT_EQ(entryText({ListEntry::Kind::Made, 1, 3, 1}), "1\tA до C");
  EXPECT_EQ(entryText({ListEntry::Kind::Made, 2, 4, 262143}), "262143\tB до D");
  // Steps past 2^31 - 1 stay whole.
  EXPECT_EQ(entryText({ListEntry::Kind::Made, 3, 1, (std::int64_t{1} << 36) - 1}), "68719476735\tC до A");
}

TEST(EntryText, RefusedMoveStartsWithLatinO) {
  const std::string text = entryText({ListEntry::Kind::Refused, 2, 1, 0});
  EXPECT_EQ(text, "Oшибка: B до A");
  // Stops the test when the text is too short, since the bytes at 1 and 2 are read below.
  ASSERT_GE(text.size(), 3u);
  EXPECT_EQ(text[0], '\x4F');  // Latin capital O
  // Then Cyrillic ш (U+0448), not another Latin letter.
  EXPECT_EQ(static_cast<unsigned char>(text[1]), 0xD1);
  // U+0448 is the two bytes D1 88 in UTF-8. The cast is needed because char may be signed, and
  // then a byte above 7F would compare as a negative number.
  EXPECT_EQ(static_cast<unsigned char>(text[2]), 0x88);
  // The escapes spell out each Cyrillic letter, so a Latin look-alike in the text cannot pass
  // unnoticed.
  EXPECT_EQ(text, "\x4F\u0448\u0438\u0431\u043A\u0430: B \u0434\u043E A");
}

// This kind has a fixed text, so the pegs and the step are left at 0.
TEST(EntryText, SuppressedList) { EXPECT_EQ(entryText({ListEntry::Kind::TooMany, 0, 0, 0}), "слишком много ходов"); }

TEST(MoveList, TextsInOrderAndClearStartsAnew) {
  MoveList list;
  list.appendMade(1, 1, 3);
  list.appendRefused(1, 3);
  // The caller supplies the step number; the list does not count by itself, and a refused entry is
  // given none.
  list.appendMade(3, 1, 2);
  EXPECT_EQ(list.texts(), (std::vector<std::string>{"1\tA до C", "Oшибка: A до C", "3\tA до B"}));
  EXPECT_EQ(list.text(1), "Oшибка: A до C");

  const auto before = list.generation();
  list.clear();
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(list.texts().empty());
  // Clearing raises the generation by one, which tells a refilled list from one that merely grew.
  EXPECT_EQ(list.generation(), before + 1);
  list.appendTooMany();
  EXPECT_EQ(list.texts(), std::vector<std::string>{"слишком много ходов"});
}

TEST(MoveList, TruncateKeepsTheFirstEntriesAsANewFilling) {
  MoveList list;
  list.appendMade(1, 1, 3);
  list.appendRefused(1, 3);
  list.appendMade(3, 1, 2);
  const auto before = list.generation();
  // A limit above the size must not raise the generation either, or an observer would take the
  // unchanged list for a new one.
  list.truncate(5);  // no shorter: nothing changes
  EXPECT_EQ(list.size(), 3u);
  EXPECT_EQ(list.generation(), before);
  list.truncate(1);
  EXPECT_EQ(list.texts(), std::vector<std::string>{"1\tA до C"});
  // Whoever watched the list grow must see it start anew.
  EXPECT_EQ(list.generation(), before + 1);
  // Truncating to nothing is allowed and leaves an empty list.
  list.truncate(0);
  EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace hanoi
