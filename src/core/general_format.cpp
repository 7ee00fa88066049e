// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "core/general_format.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/decimal_digits.h"

namespace hanoi {

namespace {

// The run-time library writes at most 17 significant digits, enough to tell
// every double apart.
constexpr int kMaxPrecision = 17;

}  // namespace

std::string formatGeneral(double value, int precision, int expDigits, const std::string& decimalSep) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0.0) return "0";  // -0.0 as well

  if (precision < 1) precision = 1;
  if (precision > kMaxPrecision) precision = kMaxPrecision;

  const DecimalDigits d = roundSignificant(std::fabs(value), precision);
  const int kept = static_cast<int>(d.digits.size());
  std::string out = value < 0 ? "-" : "";

  // A non-zero rounded value is at least 0.0001 exactly when its first digit's
  // power of ten is at least -4; it has exponent + 1 integer digits.
  if (d.exponent >= -4 && d.exponent < precision) {
    if (d.exponent >= 0) {
      const int intDigits = d.exponent + 1;
      for (int i = 0; i < intDigits; ++i) out.push_back(i < kept ? d.digits[static_cast<std::size_t>(i)] : '0');
      if (kept > intDigits) {
        out += decimalSep;
        out.append(d.digits, static_cast<std::size_t>(intDigits), std::string::npos);
      }
    } else {
      out += "0";
      out += decimalSep;
      out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
      out += d.digits;
    }
    return out;
  }

  out.push_back(d.digits[0]);
  if (kept > 1) {
    out += decimalSep;
    out.append(d.digits, 1, std::string::npos);
  }
  out += 'E';
  if (d.exponent < 0) out += '-';
  std::string exp = std::to_string(std::abs(d.exponent));
  const std::size_t width = static_cast<std::size_t>(expDigits < 1 ? 1 : expDigits);
  if (exp.size() < width) exp.insert(0, width - exp.size(), '0');
  out += exp;
  return out;
}

std::string localeDecimalSeparator() {
  const std::lconv* lc = std::localeconv();
  if (lc == nullptr || lc->decimal_point == nullptr || lc->decimal_point[0] == '\0') return ".";
  return lc->decimal_point;
}

}  // namespace hanoi
