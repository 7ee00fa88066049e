// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "core/stats_text.h"
#include "core/min_moves.h"

#include <gtest/gtest.h>

#include "support/frame_stewart.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "core/constants.h"

namespace hanoi {
namespace {

using test::frameStewart;
using test::threePegMoves;

TEST(MinMoves, RecurrenceMatchesTheKnownFourPegValues) {
  // Guards the test's own reference against a slip.
  const auto fs = frameStewart();
  EXPECT_EQ(fs[3], 5);
  EXPECT_EQ(fs[4], 9);
  // Worked by hand: three disks go aside and later back over four pegs, 2 * 5 moves, and the other
  // three cross over three pegs in 2^3 - 1 = 7, which makes 17.
  EXPECT_EQ(fs[6], 17);
  EXPECT_EQ(fs[7], 25);
  EXPECT_EQ(fs[11], 65);
  EXPECT_EQ(fs[36], 1793);
}

// Every disk count in both modes.
TEST(MinMoves, AndItsTextForEveryDiskCount) {
  const auto fs = frameStewart();
  // Three pegs above a billion: 2^n - 1 in billions to two digits.
  const char* billions[] = {"1.1 мд", "2.1 мд", "4.3 мд", "8.6 мд", "17 мд", "34 мд", "69 мд"};
  for (bool four : {false, true}) {
    for (int n = kMinDisks; n <= kMaxDisks; ++n) {
      SCOPED_TRACE((four ? "four pegs, n = " : "three pegs, n = ") + std::to_string(n));
      const std::int64_t expected = four ? fs[static_cast<std::size_t>(n)] : threePegMoves(n);
      // Exact comparison is fine here: the largest value, 2^36 - 1, is far below 2^53, up to which
      // a double holds every whole number.
      EXPECT_EQ(minMovesFor(n, four), static_cast<double>(expected));
      // The table starts at n = 30 and has seven entries, up to n = 36, so it must grow if
      // kMaxDisks does. Four-peg counts end at 1793 and stay plain numbers.
      const std::string label = (!four && n >= 30) ? billions[n - 30] : std::to_string(expected);
      EXPECT_EQ(minStepsText(minMovesFor(n, four), "."), label);
    }
  }
}

TEST(MinStepsText, BillionsUseTheGivenSeparatorAndCyrillicUnit) {
  EXPECT_EQ(minStepsText(static_cast<double>(threePegMoves(30)), ","), "1,1 мд");
  EXPECT_EQ(minStepsText(static_cast<double>(threePegMoves(30)), "."), "1.1 \u043C\u0434");
  // 2^29 - 1 is the largest three-peg count still below a billion, so it is written in full and
  // the separator plays no part.
  EXPECT_EQ(minStepsText(static_cast<double>(threePegMoves(29)), ","), "536870911");
  // Exactly a billion is not above it.
  EXPECT_EQ(minStepsText(1e9, "."), "1000000000");
}

TEST(StepsText, WholeDecimalPast32Bits) {
  EXPECT_EQ(stepsText(0), "0");
  EXPECT_EQ(stepsText(31), "31");
  // 2^36 - 1 is well past 4294967295, the largest unsigned 32-bit value, so a narrowing on the way
  // would change the text.
  EXPECT_EQ(stepsText(threePegMoves(36)), "68719476735");
}

struct PercentCase {
  std::int64_t moves;
  std::int64_t minMoves;
  const char* expected;
};

TEST(PercentText, Examples) {
  // Results are rounded to four significant digits: 10 of 7 is 142.857..., shown as 142.9. The 19
  // and 20 disk cases sit on either side of the switch to an exponent for small values, and 1000
  // of 7 shows the switch for large ones.
  const PercentCase cases[] = {
      {7, 31, "22.58"},
      {31, 31, "100"},
      {1, 31, "3.226"},
      {10, 7, "142.9"},
      {1000, 7, "1.429E04"},
      {1, threePegMoves(19), "0.0001907"},
      {1, threePegMoves(20), "9.537E-05"},
      {1, threePegMoves(36), "1.455E-09"},
      {0, 31, "0"},
  };
  for (const PercentCase& c : cases) {
    EXPECT_EQ(percentText(c.moves, static_cast<double>(c.minMoves), "."), c.expected)
        << c.moves << " of " << c.minMoves;
  }
  EXPECT_EQ(percentText(1, 31.0, ","), "3,226");
}

TEST(SecondsText, ExamplesEndInLatinC) {
  // Milliseconds are kept in full, with no rounding to four digits as in percentages, while
  // trailing zeros and a bare separator are dropped: 60000 gives 60.
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0 c"}, {1234, "1.234 c"}, {1, "0.001 c"}, {60000, "60 c"}, {123456789, "123456.789 c"},
  };
  for (const auto& [ms, expected] : cases) EXPECT_EQ(secondsText(ms, "."), expected) << ms << " ms";
  EXPECT_EQ(secondsText(1234, ","), "1,234 c");
  const std::string text = secondsText(0, ".");
  // back() sees only the last byte. In UTF-8 the Cyrillic letter takes two bytes and ends in 0x81,
  // so the two cannot be confused.
  EXPECT_EQ(text.back(), '\x63');  // Latin c, not the Cyrillic one
}

}  // namespace
}  // namespace hanoi
