// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <string>

namespace hanoi {

// A positive number as its significant decimal digits.
struct DecimalDigits {
  std::string digits;  // first one non-zero, no trailing zeros
  int exponent = 0;    // power of ten of the first digit
};

// Digits printed beyond the precision on the fast path; see roundSignificant.
inline constexpr int kGuardDigits = 20;

// Rounds `magnitude` (finite, > 0) to `precision` significant digits from its
// exact binary value: only the first dropped digit of the exact decimal
// expansion decides, 5..9 round up with carry, 0..4 down (so ties go up).
// `guardDigits` (at least 1) only tunes speed, never the result. Precision and
// guard digits together stay below 767, the longest exact expansion.
DecimalDigits roundSignificant(double magnitude, int precision, int guardDigits = kGuardDigits);

}  // namespace hanoi
