// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// Qt's notice that it switched the character set to UTF-8 (Qt 6.8 and later,
// when the locale is not UTF-8) is not shown: the program sets the user's
// locale again itself. Every other message, Qt's word that it failed to switch
// included, is shown as before.
#include "app/locale_notice.h"

#include <gtest/gtest.h>
#include <QString>
#include <vector>

#include "app/display_guard.h"

namespace hanoi {
namespace {

// Qt's notice, word for word, for the locale, its character set and the locale switched to.
QString switchNotice(const char* locale, const char* codeset, const char* switchedTo) {
  return QStringLiteral(
             "Detected locale \"%1\" with character encoding \"%2\", which is not UTF-8.\n"
             "Qt depends on a UTF-8 locale, and has switched to \"%3\" instead.\n"
             "If this causes problems, reconfigure your locale. See the locale(1) manual\n"
             "for more information.")
      .arg(QLatin1String(locale), QLatin1String(codeset), QLatin1String(switchedTo));
}

const QString kFailedNotice = QStringLiteral(
    "Detected locale \"C\" with character encoding \"ANSI_X3.4-1968\", which is not UTF-8.\n"
    "Qt depends on a UTF-8 locale, but has failed to switch to one.\n"
    "If this causes problems, reconfigure your locale. See the locale(1) manual\n"
    "for more information.");

struct NoticeCase {
  QtMsgType type;
  QString text;
  bool notice;
};

TEST(Utf8SwitchNotice, IsQtsNoticeWordForWordOnly) {
  const QString cNotice = switchNotice("C", "ANSI_X3.4-1968", "C.UTF-8");
  const NoticeCase cases[] = {
      {QtWarningMsg, cNotice, true},
      {QtWarningMsg, switchNotice("ru_RU.CP1251", "CP1251", "ru_RU.UTF-8"), true},
      {QtWarningMsg, switchNotice("LC_CTYPE=de_DE@euro;LC_NUMERIC=C", "ISO-8859-15", "de_DE.UTF-8"), true},
      {QtWarningMsg, switchNotice("", "", ""), true},
      {QtWarningMsg, kFailedNotice, false},  // the locale may really be wrong: said
      {QtInfoMsg, cNotice, false},
      {QtDebugMsg, cNotice, false},
      {QtCriticalMsg, cNotice, false},
      {QtWarningMsg, QStringLiteral("Note: ") + cNotice, false},
      {QtWarningMsg, cNotice + QStringLiteral("\nQXcbConnection: XCB error: 3 (BadWindow)"), false},
      {QtWarningMsg, cNotice.first(cNotice.indexOf(QLatin1Char('\n'))), false},
      {QtWarningMsg, switchNotice("C\"\nQFont", "ANSI_X3.4-1968", "C.UTF-8"), false},
      {QtWarningMsg, QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set"), false},
      {QtWarningMsg, QString(), false},
  };
  for (const NoticeCase& c : cases)
    EXPECT_EQ(isUtf8SwitchNotice(c.type, c.text), c.notice) << c.type << ": " << c.text.toStdString();
}

std::vector<QString> passedOn;
void record(QtMsgType, const QMessageLogContext&, const QString& text) { passedOn.push_back(text); }

// While the application object is built, the notice is dropped and the other
// messages are held back and passed on, in their order.
TEST(Utf8SwitchNotice, DroppedWhileTheApplicationStartsOthersPassOn) {
  passedOn.clear();
  const QtMessageHandler before = qInstallMessageHandler(record);
  {
    DisplayGuard guard;
    qWarning("first");
    qWarning("%s", qPrintable(switchNotice("C", "ANSI_X3.4-1968", "C.UTF-8")));
    qWarning("%s", qPrintable(kFailedNotice));
    qWarning("%s", qPrintable(switchNotice("ru_RU.CP1251", "CP1251", "ru_RU.UTF-8")));
    qInfo("last");
    guard.release();
  }
  qInstallMessageHandler(before);
  EXPECT_EQ(passedOn, (std::vector<QString>{QStringLiteral("first"), kFailedNotice, QStringLiteral("last")}));
}

}  // namespace
}  // namespace hanoi
