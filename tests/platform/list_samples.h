// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
// The list from the window's own example and its bytes in the character sets
// the tests use, worked out from the code tables.
#include <string>
#include <vector>

namespace hanoi::test {

// A made move and a refused one (the "O" of "Oшибка" is a Latin capital).
inline const std::vector<std::string> kTwoEntries = {"1\tA до C",
                                                     "O"
                                                     "шибка: A до A"};

// UTF-8 д=D0 B4, о=D0 BE, ш=D1 88, и=D0 B8, б=D0 B1, к=D0 BA, а=D0 B0.
inline const std::string kTwoEntriesUtf8 =
    "\xEF\xBB\xBF"
    "1\tA \xD0\xB4\xD0\xBE C\r\n"
    "O\xD1\x88\xD0\xB8\xD0\xB1\xD0\xBA\xD0\xB0: A \xD0\xB4\xD0\xBE A\r\n";
// CP1251 puts А..я at C0..FF.
inline const std::string kTwoEntriesCp1251 =
    "1\tA \xE4\xEE C\r\n"
    "O\xF8\xE8\xE1\xEA\xE0: A \xE4\xEE A\r\n";
// A set without Cyrillic: one "?" per letter, not per UTF-8 byte.
inline const std::string kTwoEntriesNoCyrillic = "1\tA ?? C\r\nO?????: A ?? A\r\n";

}  // namespace hanoi::test
