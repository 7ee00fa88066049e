// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
// Character sets as the C library names them (nl_langinfo(CODESET)): the
// user's, and text converted between UTF-8 and any of them.
#include <string>
#include <string_view>

namespace hanoi {

// The character set of the user's locale (LC_CTYPE as set by setlocale or uselocale).
std::string localeCodeset();

// Whether `codeset` names UTF-8, however it is spelt.
bool isUtf8Codeset(std::string_view codeset);

// UTF-8 `text` in `codeset`, with the set's own "?" for every character it
// cannot hold (one for each, however many bytes it took); a set the system
// has no converter for keeps the ASCII part, which every locale's set shares.
std::string fromUtf8(std::string_view text, const std::string& codeset);

// Text in `codeset` as UTF-8, "?" for what does not decode; a set the system
// has no converter for is read as Latin-1.
std::string toUtf8(std::string_view text, const std::string& codeset);

}  // namespace hanoi
