// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
// The texts the program shows, written out again for the model check from
// their definitions, over exact fractions: nothing here calls the program's
// own formatting.
#include <cstdint>
#include <string>

namespace hanoi::test::model {

// The general format of num / den (num >= 0, den > 0): `precision`
// significant digits, where only the first dropped digit decides the
// rounding; fixed notation from 0.0001 up to `precision` digits before the
// separator, scientific otherwise with at least `expDigits` exponent digits.
std::string generalFormat(std::uint64_t num, std::uint64_t den, int precision, int expDigits, const std::string& sep);

// The per-cent label: moves as a share of the minimum (4 digits).
std::string expectedPercent(std::int64_t moves, std::int64_t minimum, const std::string& sep);
// The time label: milliseconds as seconds (15 digits) and " c".
std::string expectedSeconds(std::int64_t ms, const std::string& sep);
// The minimum-steps label: the whole number, or billions with " мд" above 1e9.
std::string expectedMinSteps(std::int64_t minimum, const std::string& sep);

// Move-list entries.
std::string madeEntry(std::int64_t step, int from, int to);
std::string refusedEntry(int from, int to);
inline const char* const kTooManyEntry = "слишком много ходов";

}  // namespace hanoi::test::model
