// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "core/general_format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>

#include "support/locale_scope.h"

namespace hanoi {
namespace {

using test::LocaleScope;

// One row of the table: a value, the P and D handed to formatGeneral, and the text that must come
// back with a full stop as separator.
struct FormatCase {
  double value;
  // P, the number of significant digits kept. It also limits fixed notation: with P = 4, 9999
  // stays "9999", while 10000 has one integer digit more and turns into "1E04".
  int precision;
  // D, the least number of exponent digits. Shorter exponents are padded with zeros (E5 becomes
  // E05 for D = 2), longer ones are written whole, and 0 gives the same text as 1.
  int expDigits;
  const char* expected;
  // Printed only when the row fails, to tell which rounding or notation rule it stands for.
  const char* why;
};

// Expected texts worked out by hand from the decimal expansion of each value.
const FormatCase kCases[] = {
    {31.0, 15, 0, "31", "whole number, no separator"},
    {700.0 / 31.0, 4, 2, "22.58", "22.58|06.. rounds down"},
    {100.0 / 524287.0, 4, 2, "0.0001907", "1907|35.. just above 0.0001: fixed"},
    {1.073741823, 2, 1, "1.1", "1.0|7 rounds up"},
    {68.719476735, 2, 1, "69", "68|7 rounds up"},
    {0.0, 15, 0, "0", "zero"},
    {-0.0, 4, 2, "0", "negative zero has no sign"},
    {100.0 / 1048575.0, 4, 2, "9.537E-05", "below 0.0001: scientific"},
    {100.0 / 1073741823.0, 4, 2, "9.313E-08", "9313|2 rounds down"},
    {100000.0 / 7.0, 4, 2, "1.429E04", "five integer digits > P"},
    {9.9996, 4, 2, "10", "carry adds a digit in front; zeros dropped"},
    {100.0, 15, 0, "100", "zeros fill the integer places"},
    {120.0, 4, 2, "120", "zeros fill the integer places"},
    {2.5, 1, 2, "3", "5 rounds away from zero, not to even"},
    {-2.5, 1, 2, "-3", "away from zero for negatives too"},
    {0.125, 2, 2, "0.13", "exact binary half rounds up"},
    {1.449, 2, 2, "1.4", "only the first dropped digit decides (no 1.45 -> 1.5)"},
    {1234.5, 4, 2, "1235", "exact half at P integer digits"},
    {0.0001, 4, 2, "0.0001", "exactly the threshold: fixed"},
    {0.000099994, 4, 2, "9.999E-05", "below the threshold after rounding"},
    {0.000099996, 4, 2, "0.0001", "rounds up to the threshold: fixed"},
    {9999.0, 4, 2, "9999", "P integer digits: fixed"},
    {9999.5, 4, 2, "1E04", "rounds to five integer digits: scientific"},
    {10000.0, 4, 2, "1E04", "P + 1 integer digits: scientific, no separator"},
    {99.96, 3, 2, "100", "carry to P integer digits stays fixed"},
    {999.96, 3, 2, "1E03", "carry past P integer digits turns scientific"},
    {123456.0, 4, 0, "1.235E5", "D = 0 still writes one digit"},
    {123456.0, 4, 1, "1.235E5", "D = 1"},
    {123456.0, 4, 2, "1.235E05", "D = 2 pads"},
    {123456.0, 4, 3, "1.235E005", "D = 3 pads"},
    {0.00001234, 4, 0, "1.234E-5", "negative exponent, D = 0"},
    {0.00001234, 4, 2, "1.234E-05", "negative exponent, D = 2"},
    {1.5e10, 2, 1, "1.5E10", "exponent longer than D"},
    {15.0, 1, 2, "2E01", "P = 1: 20 has two integer digits"},
    {0.0012345, 3, 2, "0.00123", "zeros after the separator as the magnitude needs"},
    {-700.0 / 31.0, 4, 2, "-22.58", "negative fixed"},
    {-100.0 / 1048575.0, 4, 2, "-9.537E-05", "negative scientific"},
    {68719476735.0, 15, 0, "68719476735", "2^36 - 1 whole"},
    {1e15, 15, 0, "1E15", "sixteen integer digits > 15"},
    {999999999999999.0, 15, 0, "999999999999999", "fifteen integer digits"},
    {0.1, 15, 0, "0.1", "binary noise beyond 15 digits dropped"},
    {0.1 + 0.2, 15, 0, "0.3", "0.30000000000000004 to 15 digits"},
    {0.1 + 0.2, 17, 0, "0.30000000000000004", "17 digits show the noise"},
    {1e-300, 4, 2, "1E-300", "three-digit exponent"},
    {DBL_MAX, 4, 2, "1.798E308", "largest double"},
    {std::numeric_limits<double>::denorm_min(), 4, 2, "4.941E-324", "smallest subnormal"},
    // Rounded from the exact binary value, not from 17 digits of it.
    {0.105, 2, 2, "0.1", "exact 0.10499..96: dropped digit 4"},
    {10.14715, 6, 2, "10.1471", "exact 10.14714999..89"},
    {0.5, 1, 2, "0.5", "one exact digit: nothing dropped"},
    {1.5, 1, 2, "2", "exact tie rounds up"},
    {0.375, 2, 2, "0.38", "exact tie below one"},
    {-0.125, 2, 2, "-0.13", "negative exact tie rounds away from zero"},
    {std::nextafter(0.125, 0.0), 2, 2, "0.12", "just below a tie"},
    {std::nextafter(2.5, 0.0), 1, 2, "2", "just below a tie"},
    {-std::nextafter(1.5, 0.0), 1, 2, "-1", "negative, just below a tie"},
    {0.99999999999999989, 15, 0, "1", "fifteen nines carry into a new digit"},
    {0.99999999999999989, 16, 0, "0.9999999999999999", "..98|8: the carry stops"},
    {1.2345e-10, 4, 2, "1.234E-10", "tiny: exact 1.23449999.."},
    {2.5e-300, 1, 2, "2E-300", "tiny: exact 2.4999.."},
    {1.5e200, 1, 2, "1E200", "large: exact 1.4999.."},
    {9.95e210, 2, 2, "9.9E210", "large: 17 digits would carry to 1E211"},
    {-6.0005e222, 4, 2, "-6E222", "large negative: exact 6.00049.."},
    {2.00005e20, 5, 2, "2.0001E20", "large exact integer tie"},
    {1e22, 1, 2, "1E22", "large value that is exact"},
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of FormatCase. Without it a failing parameter would be shown as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << c.expected << " (P " << c.precision << ", D " << c.expDigits << ")";
}

// Holds no state; it only ties the parameter type to the tests below.
class GeneralFormatTable : public ::testing::TestWithParam<FormatCase> {};

// Every row runs as a test of its own, so one wrong text does not hide the rows after it.
TEST_P(GeneralFormatTable, MatchesHandWorkedText) {
  const FormatCase& c = GetParam();
  // The separator is passed in, which keeps the expected texts independent of the locale the tests
  // run under.
  EXPECT_EQ(formatGeneral(c.value, c.precision, c.expDigits, "."), c.expected)
      << c.why << " (value " << c.value << ", P " << c.precision << ", D " << c.expDigits << ")";
}

// Makes one test per row; a row added to kCases is picked up without further changes.
INSTANTIATE_TEST_SUITE_P(Examples, GeneralFormatTable, ::testing::ValuesIn(kCases));

// The three values reach the separator by different paths: plain fixed, scientific, and fixed with
// zeros in front of the first significant digit.
TEST(GeneralFormat, SeparatorIsUsedInBothNotations) {
  EXPECT_EQ(formatGeneral(700.0 / 31.0, 4, 2, ","), "22,58");
  // 100 / 1048575 is 0.00009536.., below 0.0001, so the comma lands in the mantissa of the
  // scientific form.
  EXPECT_EQ(formatGeneral(100.0 / 1048575.0, 4, 2, ","), "9,537E-05");
  // 100 / 524287 is 0.00019073.., not below 0.0001, so the notation stays fixed and the comma
  // follows the leading zero.
  EXPECT_EQ(formatGeneral(100.0 / 524287.0, 4, 2, ","), "0,0001907");
  // A multi-byte separator is copied whole.
  EXPECT_EQ(formatGeneral(1.5, 4, 2, "\u066B"), "1\u066B5");
  // No separator when nothing follows it.
  EXPECT_EQ(formatGeneral(31.0, 15, 0, ","), "31");
}

// NaN and the infinities have no digits to round, so a word is returned. Negative infinity keeps
// its sign, unlike negative zero in the table above.
TEST(GeneralFormat, NonFiniteValuesGetWords) {
  EXPECT_EQ(formatGeneral(std::numeric_limits<double>::quiet_NaN(), 4, 2, "."), "NAN");
  EXPECT_EQ(formatGeneral(HUGE_VAL, 4, 2, "."), "INF");
  EXPECT_EQ(formatGeneral(-HUGE_VAL, 4, 2, "."), "-INF");
}

// The separator of the thread's locale, switched by LocaleScope, which puts the
// locale before it back however the test ends.
TEST(LocaleSeparator, FullStopInTheCLocale) {
  // The scope needs a name: an unnamed temporary would be destroyed at the end of the statement,
  // and the locale would be back before the separator is read.
  const LocaleScope c(LC_NUMERIC_MASK, "C");
  ASSERT_TRUE(c.ok());
  EXPECT_EQ(localeDecimalSeparator(), ".");
}

// Reads the separator under nested locales and again after each scope ends. A separator remembered
// from an earlier call would fail at one of the later checks.
TEST(LocaleSeparator, FollowsTheCurrentLocaleAtEveryCall) {
  {
    const LocaleScope de(LC_NUMERIC_MASK, "de_DE.ISO-8859-1");
    // A system need not have this locale installed, so its absence skips the test instead of
    // failing it. The skip returns from the test body, and the scope's destructor still runs.
    if (!de.ok()) GTEST_SKIP() << "test locale de_DE.ISO-8859-1 not compiled";
    EXPECT_EQ(localeDecimalSeparator(), ",");
    {
      const LocaleScope c(LC_NUMERIC_MASK, "C");
      ASSERT_TRUE(c.ok());
      EXPECT_EQ(localeDecimalSeparator(), ".");
    }
    // The inner scope has ended, so the German locale is in force again, not the one the test
    // started with.
    EXPECT_EQ(localeDecimalSeparator(), ",");
  }
  // Both scopes are gone. This expects the test to have started under a locale with a full stop,
  // as a program does until it sets another one.
  EXPECT_EQ(localeDecimalSeparator(), ".");
}

TEST(LocaleSeparator, RussianLocaleUsesComma) {
  // Only the numeric category is switched, which is the one that decides the decimal separator.
  const LocaleScope ru(LC_NUMERIC_MASK, "ru_RU.UTF-8");
  if (!ru.ok()) GTEST_SKIP() << "test locale ru_RU.UTF-8 not compiled";
  EXPECT_EQ(localeDecimalSeparator(), ",");
}

}  // namespace
}  // namespace hanoi
