#include "app/display_loss.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace hanoi {

namespace {

QtMessageHandler previousHandler = nullptr;

void report(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (isDisplayLossMessage(type, context.category, text)) {
    // The platform ends the program (status 1) right after saying this.
    const std::string line = displayLostLine(std::getenv("DISPLAY")) + '\n';
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    return;
  }
  previousHandler(type, context, text);
}

}  // namespace

bool isDisplayLossMessage(QtMsgType type, const char* category, const QString& text) {
  // Qt says it as a plain warning; later versions log it under the platform's
  // own category: "The X11 connection broke (error 1). Did the X11 server
  // die?", "The X11 connection broke: ... (code 1)".
  if (type != QtWarningMsg && type != QtCriticalMsg) return false;
  if (category != nullptr && std::strcmp(category, "default") != 0 && std::strcmp(category, "qt.qpa.xcb") != 0)
    return false;
  return text.startsWith(QLatin1String("The X11 connection broke"));
}

std::string displayLostLine(const char* display) {
  if (display == nullptr || *display == '\0') return "Потеряно соединение с дисплеем.";
  return "Потеряно соединение с дисплеем \"" + std::string(display) + "\".";
}

DisplayLossReport::DisplayLossReport() { previousHandler = qInstallMessageHandler(report); }

DisplayLossReport::~DisplayLossReport() { qInstallMessageHandler(previousHandler); }

}  // namespace hanoi
