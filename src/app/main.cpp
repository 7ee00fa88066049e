#include <QApplication>
#include <QIcon>
#include <clocale>

#include "app/display_guard.h"
#include "app/physical_pixels.h"
#include "app/platform_texts.h"
#include "app/window_centring.h"
#include "app/window_loss_watch.h"
#include "render/app_icon.h"
#include "ui/main_window.h"
#include "ui/move_list_accessible.h"
#include "ui/window_layout.h"

int main(int argc, char** argv) {
  // The program takes no command line: Qt's own options (-reverse, -style,
  // -qwindowtitle, ...) must not act either, so Qt sees the program's name alone.
  int qtArgc = argc > 0 ? 1 : 0;
  hanoi::usePhysicalPixels();
  hanoi::DisplayGuard displayGuard;  // no display: one line and status 1
  QApplication app(qtArgc, argv);
  displayGuard.release();
  std::setlocale(LC_ALL, "");  // decimal separator and the move-list file's character set
  // The window is Russian: Qt's own texts (edit menus, standard buttons) too.
  hanoi::loadRussianPlatformTexts(app);
  hanoi::installAccessibility();
  const QString title = QString::fromUtf8(hanoi::kAppTitle);
  QApplication::setApplicationName(title);
  QApplication::setApplicationDisplayName(title);
  QGuiApplication::setDesktopFileName(QStringLiteral(HANOI_APP_ID));  // the installed menu entry
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(hanoi::makeAppIcon())));
  hanoi::MainWindow window;
  hanoi::WindowCentring centring(&window);    // the outer frame centred on the desktop
  hanoi::WindowLossWatch lossWatch(&window);  // destroyed from outside: closed
  window.show();
  return app.exec();
}
