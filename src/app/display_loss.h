#pragma once
#include <QString>
#include <QtGlobal>
#include <string>

namespace hanoi {

// When the connection to the X server breaks (the server ended, the network to
// it went down), Qt's X11 platform ends the program with status 1 and says so
// in English. While this object lives, that message is replaced by one line in
// the program's language naming the display; every other message goes on to
// the handler that was installed before. Make it once the application object
// is built (after DisplayGuard has let go).
class DisplayLossReport {
 public:
  DisplayLossReport();
  // Puts the handler that was there before back.
  ~DisplayLossReport();
  DisplayLossReport(const DisplayLossReport&) = delete;
  DisplayLossReport& operator=(const DisplayLossReport&) = delete;
};

// Whether a message is the X11 platform's word that the connection broke.
bool isDisplayLossMessage(QtMsgType type, const char* category, const QString& text);

// The line printed instead, for the value of DISPLAY (null when unset).
std::string displayLostLine(const char* display);

}  // namespace hanoi
