// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "core/decimal_digits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace hanoi {

namespace {

// No double's exact decimal expansion has more significant digits than this.
constexpr int kMaxExactDigits = 767;

// The first `count` significant digits of `magnitude`, correctly rounded from
// its exact value; exact digits followed by zeros once `count` covers them all.
// std::to_chars is exact and, unlike printf, ignores the locale.
DecimalDigits printDigits(double magnitude, int count) {
  std::array<char, kMaxExactDigits + 16> buf;
  const auto res =
      std::to_chars(buf.data(), buf.data() + buf.size(), magnitude, std::chars_format::scientific, count - 1);
  // d.ddd...e[+-]XX, or de[+-]XX for a single digit
  DecimalDigits d;
  const char* p = buf.data();
  d.digits.push_back(*p++);
  if (*p == '.') ++p;
  while (*p != 'e') d.digits.push_back(*p++);
  const bool negative = p[1] == '-';
  std::from_chars(p + 2, res.ptr, d.exponent);
  if (negative) d.exponent = -d.exponent;
  return d;
}

// The power of two of the lowest set bit of `magnitude`.
int lowestBit(double magnitude) {
  int exponent = 0;
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(std::frexp(magnitude, &exponent), 53));
  return exponent - 53 + std::countr_zero(mantissa);
}

}  // namespace

DecimalDigits roundSignificant(double magnitude, int precision, int guardDigits) {
  const auto kept = static_cast<std::size_t>(precision);
  DecimalDigits d = printDigits(magnitude, precision + guardDigits);
  // Rounding at the last guard digit can reach the first dropped digit only
  // through a run of nines, which it leaves as zeros; zeros may also be exact.
  // Only then is the exact expansion needed to know the dropped digit. It ends
  // at the place of the lowest set bit (2^-k = 5^k / 10^k has its last digit at
  // 10^-k), and the printed exponent is never below the true one.
  if (d.digits.find_first_not_of('0', kept + 1) == std::string::npos) {
    const int exactDigits = d.exponent + 1 - std::min(lowestBit(magnitude), 0);
    d = printDigits(magnitude, std::clamp(exactDigits, precision + 1, kMaxExactDigits));
  }

  const bool up = d.digits[kept] >= '5';
  d.digits.resize(kept);
  if (up) {
    std::size_t i = kept;
    while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
    if (i > 0) {
      ++d.digits[i - 1];
    } else {
      // Carry out of the first digit: 9.99.. becomes 10.
      d.digits.insert(d.digits.begin(), '1');
      d.digits.pop_back();
      ++d.exponent;
    }
  }
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

}  // namespace hanoi
