// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "model_texts.h"

#include <cstdlib>

namespace hanoi::test::model {

// Builds expected label and move-list strings by integer arithmetic, so no floating-point rounding
// enters. The three number labels pass a fraction to one formatter, which does long division,
// rounds on the first dropped digit, strips trailing zeros and then picks the notation. The
// denominator must be positive and small enough that ten times a remainder fits 64 bits.
std::string generalFormat(std::uint64_t num, std::uint64_t den, int precision, int expDigits, const std::string& sep) {
  if (num == 0) return "0";
  const auto p = static_cast<std::size_t>(precision);
  // Significant digits by long division; e is the power of ten of the first.
  std::string digits;
  int e = 0;
  std::uint64_t rem = num % den;
  if (const std::uint64_t whole = num / den; whole > 0) {
    digits = std::to_string(whole);
    e = static_cast<int>(digits.size()) - 1;
  } else {
    e = -1;
    // Ends because num is non-zero, so rem is too; each zero digit skipped lowers e.
    for (;;) {
      rem *= 10;
      const auto d = static_cast<char>(rem / den);
      rem %= den;
      if (d != 0) {
        digits.push_back(static_cast<char>('0' + d));
        break;
      }
      --e;
    }
  }
  while (digits.size() < p + 1) {
    rem *= 10;
    digits.push_back(static_cast<char>('0' + rem / den));
    rem %= den;
  }
  const bool up = digits[p] >= '5';
  digits.resize(p);
  if (up) {
    std::size_t i = p;
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    // All kept digits were nines: 99996/1000 at precision 4 becomes 1000 with e going from 1 to 2,
    // and prints as 100.
    if (i == 0) {
      digits.insert(digits.begin(), '1');
      digits.resize(p);
      ++e;
    } else {
      ++digits[i - 1];
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  // Tested after rounding, since a carry can change the notation: 9999.5 at precision 4 gives 1E04
  // with two exponent digits.
  if (e >= -4 && e < precision) {
    std::string out;
    std::string fraction;
    if (e < 0) {
      out = "0";
      fraction = std::string(static_cast<std::size_t>(-e - 1), '0') + digits;
    } else {
      const auto whole = static_cast<std::size_t>(e) + 1;
      out = digits.substr(0, whole);
      // Restores integer zeros stripped above.
      out.append(whole - out.size(), '0');
      if (digits.size() > whole) fraction = digits.substr(whole);
    }
    if (!fraction.empty()) out += sep + fraction;
    return out;
  }
  std::string out(1, digits[0]);
  if (digits.size() > 1) out += sep + digits.substr(1);
  std::string exponent = std::to_string(std::abs(e));
  if (exponent.size() < static_cast<std::size_t>(expDigits))
    exponent.insert(0, static_cast<std::size_t>(expDigits) - exponent.size(), '0');
  return out + "E" + (e < 0 ? "-" : "") + exponent;
}

std::string expectedPercent(std::int64_t moves, std::int64_t minimum, const std::string& sep) {
  // Multiplying first keeps the ratio exact: 2 moves against 3 give 200/3, shown as 66.67.
  return generalFormat(static_cast<std::uint64_t>(moves) * 100, static_cast<std::uint64_t>(minimum), 4, 2, sep);
}

std::string expectedSeconds(std::int64_t ms, const std::string& sep) {
  return generalFormat(static_cast<std::uint64_t>(ms), 1000, 15, 0, sep) + " c";
}

std::string expectedMinSteps(std::int64_t minimum, const std::string& sep) {
  // Exactly 1e9 still prints whole; 68719476735 becomes 69 billions.
  if (minimum > 1'000'000'000)
    return generalFormat(static_cast<std::uint64_t>(minimum), 1'000'000'000, 2, 1, sep) + " мд";
  return std::to_string(minimum);
}

namespace {
std::string letters(int from, int to) {
  // Pegs count from 1, so 1 is A and 4 is D.
  return std::string(1, static_cast<char>('A' + from - 1)) + " до " + static_cast<char>('A' + to - 1);
}
}  // namespace

std::string madeEntry(std::int64_t step, int from, int to) { return std::to_string(step) + "\t" + letters(from, to); }

// Latin capital O, then Cyrillic.
std::string refusedEntry(int from, int to) { return "Oшибка: " + letters(from, to); }

}  // namespace hanoi::test::model
