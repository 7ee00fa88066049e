// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "app/start_up.h"

#include <QApplication>
#include <QIcon>
#include <clocale>
#include <csignal>
#include <optional>

#include "app/close_to_end.h"
#include "app/desktop_scale.h"
#include "app/display_guard.h"
#include "app/display_loss.h"
#include "app/platform_texts.h"
#include "app/termination_signals.h"
#include "app/window_centring.h"
#include "app/window_loss_watch.h"
#include "app/x_queue_recheck.h"
#include "render/app_icon.h"
#include "ui/accessibility.h"
#include "ui/main_window.h"
#include "ui/window_layout.h"

namespace hanoi {

int runProgram(int argc, char** argv, const StartUpHooks& hooks) {
  // The program takes no command line: Qt's own options (-reverse, -style,
  // -qwindowtitle, ...) must not act either, so Qt sees the program's name alone.
  int qtArgc = argc > 0 ? 1 : 0;
  // A write to a closed pipe or socket fails instead of killing the program:
  // libxcb writes to the X server without MSG_NOSIGNAL, so a write that races
  // the server's end would otherwise end the program without the lost-display
  // line, and so would a message to a standard error whose reader has gone.
  std::signal(SIGPIPE, SIG_IGN);
  TerminationSignals termination;  // SIGTERM, SIGINT, SIGHUP: a close, once there is a window
  useDesktopScale();
  DisplayGuard displayGuard;  // no display: one line and status 1
  QApplication app(qtArgc, argv);
  displayGuard.release();
  DisplayLossReport displayLoss;  // the display lost later: one line and status 1
  // No X event left waiting in Qt's queue while the loop sleeps.
  std::optional<XQueueRecheck> xQueueRecheck;
  if (QGuiApplication::platformName() == QLatin1String("xcb")) xQueueRecheck.emplace(app.eventDispatcher());
  std::setlocale(LC_ALL, "");  // decimal separator and the move-list file's character set
  // The window is Russian: Qt's own texts (edit menus, standard buttons) too.
  loadRussianPlatformTexts(app);
  installAccessibility();
  // The name only: a display name set here would be appended by Qt to every
  // window title that does not end with it («… — пауза — Ханойская башня»,
  // «Клавиши — Ханойская башня»), so X would show no caption as it is given.
  QApplication::setApplicationName(QString::fromUtf8(kAppTitle));
  QGuiApplication::setDesktopFileName(QStringLiteral(HANOI_APP_ID));  // the installed menu entry
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(makeAppIcon())));
  if (hooks.applicationMade) hooks.applicationMade();
  MainWindow window;
  WindowCentring centring(&window);    // the outer frame centred on the desktop
  WindowLossWatch lossWatch(&window);  // destroyed from outside: closed
  termination.closes(&window);         // a termination signal: closed
  endOnClose(&window);                 // closed: the program ends
  if (hooks.windowMade) hooks.windowMade(window);
  window.show();
  const int status = app.exec();
  if (hooks.loopEnded) hooks.loopEnded(window);
  return status;
}

}  // namespace hanoi
