// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <QString>
#include <QtGlobal>
#include <string>

namespace hanoi {

// When the connection to the X server breaks (the server ended, the network to
// it went down), the program ends with status 1 and says so in one line in its
// own language naming the display, and nothing else: not Qt's English
// warning, not Xlib's own "XIO: fatal IO error" or "X connection broken".
//
// While this object lives, the loss is caught where it shows: Qt's warning
// (when Qt's event dispatch finds the connection broken), any message logged
// once the connection is broken (a symptom of the loss), and Xlib's I/O error
// handler. Every other message goes on to the handler installed before. Make
// it once the application object is built (after DisplayGuard has let go);
// while the application object is being built, DisplayGuard sends Qt's word of
// the loss to endForLostDisplay() itself.
class DisplayLossReport {
 public:
  DisplayLossReport();
  // Puts the handlers that were there before back.
  ~DisplayLossReport();
  DisplayLossReport(const DisplayLossReport&) = delete;
  DisplayLossReport& operator=(const DisplayLossReport&) = delete;
};

// Whether a message is the X11 platform's word that the connection broke.
bool isDisplayLossMessage(QtMsgType type, const char* category, const QString& text);

// The line printed instead, for the value of DISPLAY (null when unset).
std::string displayLostLine(const char* display);

// Prints the line (once, whoever else calls this) and ends the program with
// status 1 at once: nothing is left to do without a display, and whatever
// would run on the way out may only talk to the dead connection again.
[[noreturn]] void endForLostDisplay();

}  // namespace hanoi
