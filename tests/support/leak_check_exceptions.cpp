// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// What the leak check of a test binary is told to pass over (read by
// LeakSanitizer in the sanitizer build, unused otherwise); every test binary
// has it.
//
// glibc (2.36) never frees the directory list newlocale() builds from
// LOCPATH; LocaleScope sets LOCPATH to reach the locales the build compiles
// (scripts/locales.sh). The program itself never sets it.
extern "C" const char* __lsan_default_suppressions() { return "leak:argz_add_sep\n"; }
