#include <QApplication>
#include <QIcon>
#include <clocale>

#include "render/app_icon.h"
#include "ui/tfhano.h"
#include "ui/window_layout.h"

int main(int argc, char** argv) {
  // Every size of the window is in physical pixels: no high-DPI scaling.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication app(argc, argv);
  std::setlocale(LC_ALL, "");  // decimal separator and the move-list file's character set
  const QString title = QString::fromUtf8(hanoi::kAppTitle);
  QApplication::setApplicationName(title);
  QApplication::setApplicationDisplayName(title);
  QGuiApplication::setDesktopFileName(QStringLiteral(HANOI_APP_ID));  // the installed menu entry
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(hanoi::makeAppIcon())));
  hanoi::Tfhano fhano;
  fhano.show();
  return app.exec();
}
