// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <string>

namespace hanoi {

// The run-time library's general floating-point format: `precision` significant
// digits, exponent written with at least `expDigits` digits, `decimalSep` (UTF-8,
// usually "." or ",") between integer and fraction.
std::string formatGeneral(double value, int precision, int expDigits, const std::string& decimalSep);

// The decimal separator of the user's locale (LC_NUMERIC as set by setlocale),
// read at every call; "." when the locale gives none.
std::string localeDecimalSeparator();

}  // namespace hanoi
