// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <string>

namespace hanoi {

// Watches the construction of the application object. When the windowing
// platform cannot start (no X display, say), Qt would print its advice to
// reinstall and abort; instead the program prints one line naming the display
// and ends with status 1. A display that goes away while the platform is
// connecting to it ends the program as a display lost later does
// (endForLostDisplay). Messages logged during a successful start are held
// back and passed on by release(), which also puts Qt's own handling back;
// Qt's notice that it switched to a UTF-8 locale is dropped
// (isUtf8SwitchNotice), since the program sets the user's locale right after.
class DisplayGuard {
 public:
  DisplayGuard();
  ~DisplayGuard();
  DisplayGuard(const DisplayGuard&) = delete;
  DisplayGuard& operator=(const DisplayGuard&) = delete;

  void release();

 private:
  bool active_ = true;
};

// The line printed when the platform cannot start, for the values of
// QT_QPA_PLATFORM and DISPLAY (null when unset).
std::string platformFailureLine(const char* platform, const char* display);

}  // namespace hanoi
