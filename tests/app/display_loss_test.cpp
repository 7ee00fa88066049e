// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// The X server gone: one line in Russian naming the display and status 1,
// whichever way the loss shows (Qt's warning, Xlib's I/O error, during or after
// the platform's start); every other message passes on untouched.
#include "app/display_loss.h"

#include <gtest/gtest.h>
#include <QByteArray>
#include <thread>
#include <vector>

#include "app/display_guard.h"

#include <X11/Xlib.h>

namespace hanoi {
namespace {

// Checks the loss of the display at two levels. Plain tests call displayLostLine and
// isDisplayLossMessage with fixed inputs; the fixture's tests build a DisplayLossReport or a
// DisplayGuard and send it messages through Qt's handler. The fixture sets DISPLAY and installs
// record first, so that messages passed on land in passedOn. Cases that end the program run in a
// child process and are judged by its exit status and standard error.
constexpr char kQtLoss[] = "The X11 connection broke (error 1). Did the X11 server die?";
constexpr char kQtXlibLoss[] = "The X11 connection broke: I/O error (code 1)";
// All that the program says: the one line (a regular expression over its whole standard error).
constexpr char kLine[] = "^Потеряно соединение с дисплеем \":5\"\\.\n$";

TEST(DisplayLostLine, NamesTheDisplay) {
  EXPECT_EQ(displayLostLine(":0"), "Потеряно соединение с дисплеем \":0\".");
  EXPECT_EQ(displayLostLine("host:10.1"), "Потеряно соединение с дисплеем \"host:10.1\".");
  EXPECT_EQ(displayLostLine(""), "Потеряно соединение с дисплеем.");
  EXPECT_EQ(displayLostLine(nullptr), "Потеряно соединение с дисплеем.");
}

struct MessageCase {
  QtMsgType type;
  const char* category;
  const char* text;
  bool loss;
};

// Type, category and text all count: kQtLoss is a loss as a warning or critical message, but not
// as debug or info, nor under "hanoi.save". The last row shows that the phrase must open the text.
const MessageCase kMessages[] = {
    {QtWarningMsg, "default", kQtLoss, true},
    {QtWarningMsg, "default", "The X11 connection broke (error 2). Did the X11 server die?", true},
    {QtWarningMsg, "default", kQtXlibLoss, true},
    {QtWarningMsg, "qt.qpa.xcb", kQtXlibLoss, true},
    {QtCriticalMsg, "default", kQtLoss, true},
    {QtWarningMsg, nullptr, kQtLoss, true},
    {QtDebugMsg, "default", kQtLoss, false},
    {QtInfoMsg, "qt.qpa.xcb", kQtLoss, false},
    {QtWarningMsg, "qt.qpa.xcb", "QXcbConnection: XCB error: 3 (BadWindow), sequence: 1234", false},
    {QtWarningMsg, "default", "QStandardPaths: XDG_RUNTIME_DIR not set", false},
    {QtWarningMsg, "hanoi.save", kQtLoss, false},  // someone else's words
    {QtWarningMsg, "default", "Note: The X11 connection broke", false},
};

TEST(DisplayLossMessage, IsTheX11PlatformsWarningOnly) {
  for (const MessageCase& c : kMessages)
    EXPECT_EQ(isDisplayLossMessage(c.type, c.category, QString::fromLatin1(c.text)), c.loss)
        << c.type << " " << (c.category ? c.category : "(none)") << ": " << c.text;
}

// Global because Qt takes a plain function pointer as its handler, which cannot carry a pointer to
// the fixture.
std::vector<QString> passedOn;
void record(QtMsgType, const QMessageLogContext&, const QString& text) { passedOn.push_back(text); }

class DisplayLossReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The child runs the test binary afresh instead of going on from a fork, so SetUp runs there
    // too and gives it the same DISPLAY and handler.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    if (qEnvironmentVariableIsSet("DISPLAY")) display_ = qgetenv("DISPLAY");
    // Kept apart from the value so that a DISPLAY set to an empty string comes back empty, not
    // unset.
    hadDisplay_ = qEnvironmentVariableIsSet("DISPLAY");
    qputenv("DISPLAY", ":5");
    passedOn.clear();
    // Must come before the test builds its report, which then finds record as the handler from
    // before.
    before_ = qInstallMessageHandler(record);
  }
  void TearDown() override {
    qInstallMessageHandler(before_);
    if (hadDisplay_)
      qputenv("DISPLAY", display_);
    else
      qunsetenv("DISPLAY");
  }
  QtMessageHandler before_ = nullptr;
  QByteArray display_;
  bool hadDisplay_ = false;
};

// Serves only as an address to recognise; no test makes Xlib call it.
int earlierXlibHandler(Display*) { return 0; }

TEST_F(DisplayLossReportTest, OtherMessagesPassOnAndTheHandlersFromBeforeComeBack) {
  const XIOErrorHandler xlibDefault = XSetIOErrorHandler(earlierXlibHandler);
  {
    DisplayLossReport report;
    qWarning("QXcbConnection: XCB error: 3 (BadWindow)");
    qDebug("%s", kQtLoss);
  }
  qWarning("after");
  EXPECT_EQ(passedOn, (std::vector<QString>{QStringLiteral("QXcbConnection: XCB error: 3 (BadWindow)"),
                                            QString::fromLatin1(kQtLoss), QStringLiteral("after")}));
  // XSetIOErrorHandler returns the handler it replaces, so this one call checks that the earlier
  // one is back and also restores Xlib's default.
  EXPECT_EQ(XSetIOErrorHandler(xlibDefault), earlierXlibHandler);
}

TEST_F(DisplayLossReportTest, QtsWarningEndsTheProgramWithTheLine) {
  for (const char* word : {kQtLoss, kQtXlibLoss}) {
    EXPECT_EXIT(
        {
          DisplayLossReport report;
          qWarning("%s", word);
        },
        testing::ExitedWithCode(1), kLine)
        << word;
  }
}

TEST_F(DisplayLossReportTest, XlibsIoErrorEndsTheProgramWithTheLine) {
  // The installed handler can only be read by replacing it, hence the swap with null and back
  // before it is called.
  EXPECT_EXIT(
      {
        DisplayLossReport report;
        XIOErrorHandler installed = XSetIOErrorHandler(nullptr);
        XSetIOErrorHandler(installed);
        installed(nullptr);  // as Xlib calls it when its connection fails
      },
      testing::ExitedWithCode(1), kLine);
}

// The join makes the order certain: the thread's warning is done before the main thread's starts.
// A second copy of the line would not match kLine, which is anchored at both ends.
TEST_F(DisplayLossReportTest, TheLineIsSaidOnceWhenAnotherThreadSaidItFirst) {
  EXPECT_EXIT(
      {
        DisplayLossReport report;
        std::thread([] { qWarning("%s", kQtXlibLoss); }).join();  // says the line, ends nothing
        qWarning("%s", kQtLoss);
      },
      testing::ExitedWithCode(1), kLine);
}

// No DisplayLossReport here: the guard alone must end the program, without release() having been
// called.
TEST_F(DisplayLossReportTest, ALossWhileThePlatformStartsEndsTheProgramWithTheLine) {
  EXPECT_EXIT(
      {
        DisplayGuard guard;
        qWarning("held back until the start is done");
        qWarning("%s", kQtXlibLoss);
      },
      testing::ExitedWithCode(1), kLine);
}

}  // namespace
}  // namespace hanoi
