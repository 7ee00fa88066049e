// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include <gtest/gtest.h>

#include "app/display_guard.h"

namespace hanoi {
namespace {

// Checks the text platformFailureLine gives for pairs of QT_QPA_PLATFORM and DISPLAY values. Each
// table row holds both inputs and the exact line expected, and one test walks the table, so a new
// case is one more row.
struct LineCase {
  const char* platform;  // QT_QPA_PLATFORM, null when unset
  const char* display;   // DISPLAY, null when unset
  const char* line;
};

// An unset or empty platform counts like xcb. "wayland;xcb" still names the display, while
// "wayland" alone names the platform even though DISPLAY is ":3".
const LineCase kLines[] = {
    {nullptr, nullptr, "Не удаётся открыть дисплей: переменная DISPLAY не задана."},
    {"", "", "Не удаётся открыть дисплей: переменная DISPLAY не задана."},
    {nullptr, ":7", "Не удаётся открыть дисплей \":7\"."},
    {"xcb", "host:0.1", "Не удаётся открыть дисплей \"host:0.1\"."},
    {"xcb:nograb", ":3", "Не удаётся открыть дисплей \":3\"."},
    {"wayland;xcb", ":3", "Не удаётся открыть дисплей \":3\"."},
    {"wayland", ":3", "Не удаётся запустить графическую платформу \"wayland\"."},
    {"eglfs:/dev/fb1", nullptr, "Не удаётся запустить графическую платформу \"eglfs:/dev/fb1\"."},
};

TEST(PlatformFailureLine, NamesTheDisplayOrThePlatform) {
  for (const LineCase& c : kLines)
    EXPECT_EQ(platformFailureLine(c.platform, c.display), c.line)
        << (c.platform ? c.platform : "(unset)") << " / " << (c.display ? c.display : "(unset)");
}

}  // namespace
}  // namespace hanoi
