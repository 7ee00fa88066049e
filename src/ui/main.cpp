#include <QApplication>
#include <QIcon>
#include <clocale>

#include "ui/app_icon.h"
#include "ui/display_guard.h"
#include "ui/tfhano.h"
#include "ui/window_layout.h"
#include "ui/window_loss_watch.h"

int main(int argc, char** argv) {
  // Every size of the window is in physical pixels: no high-DPI scaling.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  hanoi::DisplayGuard displayGuard;  // no display: one line and status 1
  QApplication app(argc, argv);
  displayGuard.release();
  std::setlocale(LC_ALL, "");  // decimal separator and the move-list file's character set
  const QString title = QString::fromUtf8(hanoi::kAppTitle);
  QApplication::setApplicationName(title);
  QApplication::setApplicationDisplayName(title);
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(hanoi::makeAppIcon())));
  hanoi::Tfhano fhano;
  hanoi::WindowLossWatch lossWatch(&fhano);  // destroyed from outside: closed
  fhano.show();
  return app.exec();
}
