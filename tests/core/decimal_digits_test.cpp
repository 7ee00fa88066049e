// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "core/decimal_digits.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <random>
#include <string>

namespace hanoi {
namespace {

struct DigitsCase {
  double value;
  int precision;
  const char* digits;
  int exponent;
  const char* why;
};

// Expected digits worked out from the exact decimal expansion of each double.
const DigitsCase kCases[] = {
    {0.105, 2, "1", -1, "exact 0.10499..96: dropped 4, although 17 digits give 0.105"},
    {10.14715, 6, "101471", 1, "exact 10.14714999..89"},
    {0.125, 2, "13", -1, "exact tie rounds up"},
    {std::nextafter(1.0, 0.0), 2, "1", 0, "0.99..9889: nines carry into a new first digit"},
    {std::nextafter(1.0, 0.0), 16, "9999999999999999", -1, "..98|8 rounds up without reaching the front"},
    {std::nextafter(1.0, 0.0), 17, "99999999999999989", -1, "..988|9"},
    {0.1, 17, "10000000000000001", -1, "0.1000..00|555 rounds up"},
    {1e22, 1, "1", 22, "exactly representable: the expansion ends early"},
    {2.00005e20, 5, "20001", 20, "exact integer tie at P = 5"},
    {9.95e210, 2, "99", 210, "exact 9.9499..: no carry to 1E211"},
    {1e23, 16, "9999999999999999", 22, "exact 99999999999999991611392"},
    {2.5e-300, 1, "2", -300, "exact 2.4999..: its expansion has 749 digits"},
    {std::numeric_limits<double>::denorm_min(), 4, "4941", -324, "smallest subnormal"},
    {DBL_MIN - std::numeric_limits<double>::denorm_min(), 17, "22250738585072009", -308,
     "largest subnormal: 767 significant digits"},
    {DBL_MAX, 17, "17976931348623157", 308, "largest double"},
};

void PrintTo(const DigitsCase& c, std::ostream* os) {
  *os << c.digits << "E" << c.exponent << " (P " << c.precision << ")";
}

class RoundSignificantTable : public ::testing::TestWithParam<DigitsCase> {};

TEST_P(RoundSignificantTable, RoundsFromTheExactValue) {
  const DigitsCase& c = GetParam();
  const DecimalDigits d = roundSignificant(c.value, c.precision);
  EXPECT_EQ(d.digits, c.digits) << c.why;
  EXPECT_EQ(d.exponent, c.exponent) << c.why;
}

// Few guard digits make the printed digits end in a run of zeros, either
// exact or left by a carry; the result must not change.
TEST_P(RoundSignificantTable, SameResultWhateverTheGuardDigits) {
  const DigitsCase& c = GetParam();
  for (int guard = 1; guard <= 30; ++guard) {
    const DecimalDigits d = roundSignificant(c.value, c.precision, guard);
    EXPECT_EQ(d.digits, c.digits) << c.why << ", guard digits " << guard;
    EXPECT_EQ(d.exponent, c.exponent) << c.why << ", guard digits " << guard;
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, RoundSignificantTable, ::testing::ValuesIn(kCases));

// Near-ties of every magnitude: decimal texts d.dd..5 read as doubles land just
// above or below the tie. Printing 767 - P guard digits gives the whole exact
// expansion at once, so it is the reference for the default and for 1 guard digit.
TEST(RoundSignificant, NearTiesAgreeWithTheWholeExpansion) {
  std::mt19937 gen(20240611);
  std::uniform_int_distribution<int> digit(0, 9), exponent(-320, 300), precision(1, 17);
  for (int i = 0; i < 2000; ++i) {
    const int p = precision(gen);
    std::string text = std::to_string(1 + digit(gen) % 9) + ".";
    for (int k = 1; k < p; ++k) text += std::to_string(digit(gen));
    text += "5e" + std::to_string(exponent(gen));
    const double value = std::strtod(text.c_str(), nullptr);
    if (!(value > 0.0)) continue;  // below the smallest subnormal
    const DecimalDigits exact = roundSignificant(value, p, 767 - p);
    for (const int guard : {kGuardDigits, 1}) {
      const DecimalDigits d = roundSignificant(value, p, guard);
      EXPECT_EQ(d.digits, exact.digits) << text << " P " << p << " guard " << guard;
      EXPECT_EQ(d.exponent, exact.exponent) << text << " P " << p << " guard " << guard;
    }
  }
}

}  // namespace
}  // namespace hanoi
