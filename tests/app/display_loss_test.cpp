// The X server gone: Qt's English word replaced by one line in Russian; every
// other message passes on untouched.
#include "app/display_loss.h"

#include <QByteArray>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace hanoi {
namespace {

constexpr char kQtLoss[] = "The X11 connection broke (error 1). Did the X11 server die?";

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

const MessageCase kMessages[] = {
    {QtWarningMsg, "default", kQtLoss, true},
    {QtWarningMsg, "default", "The X11 connection broke (error 2). Did the X11 server die?", true},
    {QtWarningMsg, "qt.qpa.xcb", "The X11 connection broke: I/O error (code 1)", true},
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

std::vector<QString> passedOn;
void record(QtMsgType, const QMessageLogContext&, const QString& text) { passedOn.push_back(text); }

class DisplayLossReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (qEnvironmentVariableIsSet("DISPLAY")) display_ = qgetenv("DISPLAY");
    qputenv("DISPLAY", ":5");
    passedOn.clear();
    before_ = qInstallMessageHandler(record);
  }
  void TearDown() override {
    qInstallMessageHandler(before_);
    if (display_) qputenv("DISPLAY", *display_); else qunsetenv("DISPLAY");
  }
  QtMessageHandler before_ = nullptr;
  std::optional<QByteArray> display_;
};

TEST_F(DisplayLossReportTest, SaysTheLossInRussianAndPassesEverythingElseOn) {
  {
    DisplayLossReport report;
    qWarning("QXcbConnection: XCB error: 3 (BadWindow)");
    testing::internal::CaptureStderr();
    qWarning("The X11 connection broke (error %d). Did the X11 server die?", 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Потеряно соединение с дисплеем \":5\".\n");
    qDebug("debug");
  }
  qWarning("after");  // the handler from before is back
  EXPECT_EQ(passedOn, (std::vector<QString>{QStringLiteral("QXcbConnection: XCB error: 3 (BadWindow)"),
                                            QStringLiteral("debug"), QStringLiteral("after")}));
}

}  // namespace
}  // namespace hanoi
