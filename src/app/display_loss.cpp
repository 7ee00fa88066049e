// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "app/display_loss.h"

#include <xcb/xcb.h>
#include <QGuiApplication>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "app/x11_connection.h"

// Last: Xlib's macros (Bool, Status, None, ...) would clash with Qt's headers.
#include <X11/Xlib.h>

namespace hanoi {

namespace {

std::atomic_flag lineSaid;  // the line is printed once, from whichever path comes first
QtMessageHandler previousHandler = nullptr;
XIOErrorHandler previousXlibHandler = nullptr;
xcb_connection_t* connection = nullptr;  // Qt's connection to the X server
std::thread::id mainThread;

void sayLost() {
  if (lineSaid.test_and_set()) return;
  const std::string line = displayLostLine(std::getenv("DISPLAY")) + '\n';
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
}

bool connectionBroken() { return connection != nullptr && xcb_connection_has_error(connection) != 0; }

void report(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (isDisplayLossMessage(type, context.category, text) || connectionBroken()) {
    // Another thread says the line only: the interface thread may be in the
    // middle of a save, and ends the program when it next looks at the
    // connection.
    if (std::this_thread::get_id() == mainThread) endForLostDisplay();
    sayLost();
    return;
  }
  previousHandler(type, context, text);
}

// Xlib calls this when its side of the connection fails; it must not return.
int onXlibIoError(Display*) { endForLostDisplay(); }

}  // namespace

bool isDisplayLossMessage(QtMsgType type, const char* category, const QString& text) {
  // Qt says it as a plain warning: "The X11 connection broke (error 1). Did
  // the X11 server die?" from its event dispatch, "The X11 connection broke:
  // I/O error (code 1)" from its Xlib I/O error handler; later versions may
  // log it under the platform's own category.
  if (type != QtWarningMsg && type != QtCriticalMsg) return false;
  if (category != nullptr && std::strcmp(category, "default") != 0 && std::strcmp(category, "qt.qpa.xcb") != 0)
    return false;
  return text.startsWith(QLatin1String("The X11 connection broke"));
}

std::string displayLostLine(const char* display) {
  if (display == nullptr || *display == '\0') return "Потеряно соединение с дисплеем.";
  return "Потеряно соединение с дисплеем \"" + std::string(display) + "\".";
}

void endForLostDisplay() {
  sayLost();
  std::fflush(nullptr);
  std::_Exit(1);
}

DisplayLossReport::DisplayLossReport() {
  mainThread = std::this_thread::get_id();
  connection = x11Connection();
  previousHandler = qInstallMessageHandler(report);
  // Qt installs its own handler while it connects; it prints Qt's warning and
  // then Xlib's text.
  previousXlibHandler = XSetIOErrorHandler(onXlibIoError);
}

DisplayLossReport::~DisplayLossReport() {
  XSetIOErrorHandler(previousXlibHandler);
  qInstallMessageHandler(previousHandler);
  connection = nullptr;
}

}  // namespace hanoi
