// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
// Switching a test to one of the locales the build compiles, and back.
#include <locale.h>

#include <cstdlib>
#include <string>

namespace hanoi::test {

// Switches this thread to a locale for the given categories (LC_NUMERIC_MASK,
// LC_CTYPE_MASK, LC_ALL_MASK; the rest stay "C"), found among the ones
// scripts/locales.sh compiles (HANOI_LOCALE_DIR, else the build's folder),
// and back when the scope ends, whatever the test did. LOCPATH is set only
// while the locale loads and is then as it was. ok() is false when the locale
// is not there; nothing is switched then.
class LocaleScope {
 public:
  LocaleScope(int mask, const char* name) {
    const char* dir = std::getenv("HANOI_LOCALE_DIR");
    if (dir == nullptr) dir = HANOI_TEST_LOCALE_DIR;
    const char* oldPath = std::getenv("LOCPATH");
    const std::string saved = oldPath ? oldPath : "";
    if (dir && *dir) setenv("LOCPATH", dir, 1);
    locale_ = newlocale(mask, name, static_cast<locale_t>(nullptr));
    if (oldPath)
      setenv("LOCPATH", saved.c_str(), 1);
    else
      unsetenv("LOCPATH");
    if (locale_) previous_ = uselocale(locale_);
  }
  ~LocaleScope() {
    if (locale_) {
      uselocale(previous_);
      freelocale(locale_);
    }
  }
  LocaleScope(const LocaleScope&) = delete;
  LocaleScope& operator=(const LocaleScope&) = delete;
  bool ok() const { return locale_ != nullptr; }

 private:
  locale_t locale_ = nullptr;
  locale_t previous_ = nullptr;
};

}  // namespace hanoi::test
