// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// The bytes of the move-list file in the user's character set.
#include "platform/codeset.h"
#include "platform/move_list_file.h"

#include "list_samples.h"
#include "platform_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::string_literals;

namespace hanoi::test {
namespace {

struct EncodingCase {
  const char* what;
  std::string codeset;
  std::vector<std::string> entries;
  std::string expected;
};

TEST(MoveListEncoding, EveryEntryEndsWithCrLfInTheGivenSet) {
  const std::string mixed = "\u00e9\u20ac\U0001F600\u0436";  // é € 😀 ж
  const std::vector<EncodingCase> cases = {
      {"UTF-8 gets the mark", "UTF-8", kTwoEntries, kTwoEntriesUtf8},
      {"UTF-8 named in lower case", "utf-8", kTwoEntries, kTwoEntriesUtf8},
      {"UTF-8 named without dash", "utf8", kTwoEntries, kTwoEntriesUtf8},
      {"8-bit Cyrillic", "CP1251", kTwoEntries, kTwoEntriesCp1251},
      {"Western European", "ISO-8859-1", kTwoEntries, kTwoEntriesNoCyrillic},
      {"the C locale's set", "ANSI_X3.4-1968", kTwoEntries, kTwoEntriesNoCyrillic},
      {"a set iconv does not know falls back to ASCII", "NO-SUCH-SET-42", kTwoEntries, kTwoEntriesNoCyrillic},
      {"empty list under UTF-8", "UTF-8", {}, ""},
      {"empty list under CP1251", "CP1251", {}, ""},
      {"empty list under an unknown set", "NO-SUCH-SET-42", {}, ""},
      {"one empty entry still ends its line", "CP1251", {""}, "\r\n"},
      {"one empty entry under UTF-8", "UTF-8", {""}, "\xEF\xBB\xBF\r\n"},
      // é is Latin-1 E9; € is CP1251 88; the emoji (4 UTF-8 bytes) is in neither.
      {"Latin-1 keeps what it holds", "ISO-8859-1", {mixed}, "\xE9???\r\n"},
      {"CP1251 keeps what it holds", "CP1251", {mixed}, "?\x88?\xE6\r\n"},
      {"ASCII fallback, one ? per character", "NO-SUCH-SET-42", {mixed}, "????\r\n"},
      {"a stray byte is one character",
       "CP1251",
       {"a\xFF"
        "b"},
       "a?b\r\n"},
      // UCS-2 has no room for the emoji; the "?" must be in UCS-2 too.
      {"a wide set gets its own ?", "UCS-2LE", {"A\U0001F600"}, "A\0?\0\r\0\n\0"s},
      // Four bytes a character: more output than the converter is first given room for.
      {"a set wider than the text",
       "UTF-32LE",
       {"1\tA до C"},
       "1\0\0\0\t\0\0\0A\0\0\0 \0\0\0\x34\x04\0\0\x3E\x04\0\0 \0\0\0C\0\0\0\r\0\0\0\n\0\0\0"s},
  };
  for (const EncodingCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(encodeMoveList(c.entries, c.codeset), c.expected);
  }
}

TEST(MoveListEncoding, LongListIsConvertedWhole) {
  std::vector<std::string> entries;
  std::string expectedCp1251;
  std::string expectedLatin1;
  for (int i = 1; i <= 5000; ++i) {
    entries.push_back(std::to_string(i) + "\tA до C");
    expectedCp1251 += std::to_string(i) + "\tA \xE4\xEE C\r\n";
    expectedLatin1 += std::to_string(i) + "\tA ?? C\r\n";
  }
  EXPECT_EQ(encodeMoveList(entries, "CP1251"), expectedCp1251);
  EXPECT_EQ(encodeMoveList(entries, "ISO-8859-1"), expectedLatin1);
}

// The saver encodes the list's records directly; the bytes are those of its texts.
TEST(MoveListEncoding, TheListItselfGivesTheBytesOfItsTexts) {
  MoveList list;
  list.appendMade(1, 1, 3);
  list.appendRefused(1, 1);
  list.appendMade(262143, 2, 4);
  list.appendTooMany();
  for (const char* codeset : {"UTF-8", "CP1251", "ISO-8859-1", "NO-SUCH-SET-42"}) {
    SCOPED_TRACE(codeset);
    EXPECT_EQ(encodeMoveList(list, codeset), encodeMoveList(list.texts(), codeset));
  }
  EXPECT_EQ(encodeMoveList(MoveList{}, "UTF-8"), "");
}

TEST(MoveListCodeset, IsTheSetOfTheCurrentLocale) {
  const struct {
    const char* locale;
    const char* codeset;
  } cases[] = {
      {"C", "ANSI_X3.4-1968"},
      {"ru_RU.UTF-8", "UTF-8"},
      {"ru_RU.CP1251", "CP1251"},
      {"de_DE.ISO-8859-1", "ISO-8859-1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    LocaleScope scope(LC_CTYPE_MASK, c.locale);
    if (!scope.ok()) continue;  // not compiled on this machine
    EXPECT_EQ(localeCodeset(), c.codeset);
  }
}

// System texts come in the locale's set and go to the window as UTF-8.
TEST(MoveListCodeset, TextInASetReadsBackAsUtf8) {
  const struct {
    const char* what;
    const char* codeset;
    std::string bytes;
    std::string utf8;
  } cases[] = {
      {"8-bit Cyrillic", "CP1251", "\xCD\xE5\xF2", "Нет"},
      {"a hole in the set", "CP1251", "a\x98z", "a?z"},
      {"Western European", "ISO-8859-1", "caf\xE9", "café"},
      {"a set without a converter is read as Latin-1", "NO-SUCH-SET-42", "caf\xE9", "café"},
      {"UTF-8 is passed on as it is", "UTF-8", "Нет", "Нет"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(toUtf8(c.bytes, c.codeset), c.utf8);
  }
}

}  // namespace
}  // namespace hanoi::test
