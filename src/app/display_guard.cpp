// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "app/display_guard.h"

#include "app/display_loss.h"
#include "app/locale_notice.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <vector>

namespace hanoi {

namespace {

struct HeldMessage {
  QtMsgType type;
  std::string file, function, category;
  int line;
  QString text;
};

std::mutex heldMutex;  // the platform may log from its own threads
std::vector<HeldMessage> held;
QtMessageHandler previousHandler = nullptr;

void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  // The display went away while the platform was connecting to it.
  if (isDisplayLossMessage(type, context.category, text)) endForLostDisplay();
  if (type == QtFatalMsg) {
    // The only fatal message while the application object is built: no platform.
    const std::string line = platformFailureLine(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY")) + '\n';
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
  }
  // Qt's word that it switched to a UTF-8 locale, which the program undoes.
  if (isUtf8SwitchNotice(type, text)) return;
  const std::lock_guard lock(heldMutex);
  held.push_back({type, context.file ? context.file : "", context.function ? context.function : "",
                  context.category ? context.category : "", context.line, text});
}

// True when the names in QT_QPA_PLATFORM (a ';'-separated list, each name
// maybe followed by ':' and options) include the X platform; no value means
// the default platform, which is X.
bool triesX(std::string_view platform) {
  if (platform.empty()) return true;
  while (!platform.empty()) {
    const std::size_t end = platform.find(';');
    std::string_view entry = platform.substr(0, end);
    entry = entry.substr(0, entry.find(':'));
    if (entry == "xcb") return true;
    if (end == std::string_view::npos) break;
    platform.remove_prefix(end + 1);
  }
  return false;
}

}  // namespace

std::string platformFailureLine(const char* platform, const char* display) {
  const std::string_view name = platform ? platform : "";
  if (!triesX(name)) return "Не удаётся запустить графическую платформу \"" + std::string(name) + "\".";
  if (!display || !*display) return "Не удаётся открыть дисплей: переменная DISPLAY не задана.";
  return "Не удаётся открыть дисплей \"" + std::string(display) + "\".";
}

DisplayGuard::DisplayGuard() { previousHandler = qInstallMessageHandler(holdBack); }

DisplayGuard::~DisplayGuard() { release(); }

void DisplayGuard::release() {
  if (!active_) return;
  active_ = false;
  qInstallMessageHandler(previousHandler);
  std::vector<HeldMessage> messages;
  {
    const std::lock_guard lock(heldMutex);
    messages.swap(held);
  }
  for (const HeldMessage& m : messages) {
    const QMessageLogContext context(m.file.empty() ? nullptr : m.file.c_str(), m.line,
                                     m.function.empty() ? nullptr : m.function.c_str(),
                                     m.category.empty() ? nullptr : m.category.c_str());
    previousHandler(m.type, context, m.text);
  }
}

}  // namespace hanoi
