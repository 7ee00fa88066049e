// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "app/desktop_scale.h"

#include <gtest/gtest.h>
#include <QByteArray>
#include <QtGlobal>

#include "ui/window_layout.h"

namespace hanoi {
namespace {

const QSize kWindow(kClientWidth, kClientHeight);

struct ScaleCase {
  double factor;
  QSize available;  // empty: unknown
  int scale;
};

const ScaleCase kScales[] = {
    {1.0, QSize(3840, 2160), 1},
    {1.25, QSize(3840, 2160), 1},  // rounded to the nearest
    {1.49, QSize(3840, 2160), 1},
    {1.5, QSize(3840, 2160), 2},  // halves up
    {1.75, QSize(3840, 2160), 2},
    {2.0, QSize(3840, 2160), 2},
    {1.5, QSize(1920, 1080), 1},  // 2016 x 1368 would not fit
    {2.0, QSize(2048, 1463), 1},  // the frame's title bar would not fit
    {2.0, QSize(2048, 1464), 2},  // the framed window just fits
    {3.0, QSize(3840, 2160), 2},  // the largest whole scale that fits
    {2.5, QSize(3840, 2160), 2},
    {0.5, QSize(3840, 2160), 1},  // never below 1
    {0.2, QSize(3840, 2160), 1},
    {2.0, QSize(800, 600), 1},    // not even scale 1 fits: still 1
    {5.0, QSize(), 5},            // no area known: the factor alone
    {1e300, QSize(), kMaxScale},  // absurd factors are bounded
    {1e300, QSize(3840, 2160), 2},
};

TEST(WholeScale, RoundsHalvesUpAndTakesTheLargestThatFits) {
  for (const ScaleCase& c : kScales)
    EXPECT_EQ(wholeScale(c.factor, c.available, kWindow), c.scale)
        << c.factor << " on " << c.available.width() << "x" << c.available.height();
}

TEST(DesktopFactor, MultipliesTheGlobalFactorByTheScreensOwn) {
  EXPECT_DOUBLE_EQ(desktopFactor(nullptr, nullptr, 0), 1.0);
  EXPECT_DOUBLE_EQ(desktopFactor("2", nullptr, 0), 2.0);
  EXPECT_DOUBLE_EQ(desktopFactor(nullptr, nullptr, 192), 2.0);
  EXPECT_DOUBLE_EQ(desktopFactor(nullptr, nullptr, 144), 1.5);
  EXPECT_DOUBLE_EQ(desktopFactor("2", nullptr, 144), 3.0);
  // The screens' factors take the place of Xft.dpi, as in Qt.
  EXPECT_DOUBLE_EQ(desktopFactor(nullptr, "1.25", 192), 1.25);
  EXPECT_DOUBLE_EQ(desktopFactor("2", "HDMI-1=1.5;DP-1=1", 96), 3.0);
}

TEST(DesktopFactor, GarbageCountsAsUnset) {
  for (const char* bad : {"", " ", "abc", "0", "-1", "2x", "1,5", "nan", "inf", "-inf", "1e999", "0x"})
    EXPECT_DOUBLE_EQ(desktopFactor(bad, bad, 0), 1.0) << '"' << bad << '"';
  EXPECT_DOUBLE_EQ(desktopFactor("abc", nullptr, 192), 2.0);
  EXPECT_DOUBLE_EQ(desktopFactor(" 2 ", "=;", 0), 2.0);
}

TEST(OnX, TheFirstPlatformQtTries) {
  EXPECT_TRUE(onX("", ""));
  EXPECT_TRUE(onX("", "x11"));
  EXPECT_FALSE(onX("", "wayland"));
  EXPECT_TRUE(onX("xcb", "wayland"));
  EXPECT_TRUE(onX("xcb:nograb", ""));
  EXPECT_TRUE(onX("xcb;wayland", ""));
  EXPECT_FALSE(onX("wayland;xcb", ""));  // X only if Wayland fails
  EXPECT_FALSE(onX("offscreen", ""));
  EXPECT_FALSE(onX("wayland", "x11"));
}

TEST(XftDpi, ReadFromTheResourceText) {
  EXPECT_EQ(xftDpiOf("Xft.dpi:\t192\n"), 192);
  EXPECT_EQ(xftDpiOf("Xcursor.size:\t24\nXft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n"), 144);
  EXPECT_EQ(xftDpiOf("Xft.dpi: 120"), 120);  // no final newline
  EXPECT_EQ(xftDpiOf("Xft.dpi:\t96.4\n"), 96);
  EXPECT_EQ(xftDpiOf(""), 0);
  EXPECT_EQ(xftDpiOf("Xft.antialias:\t1\n"), 0);
  EXPECT_EQ(xftDpiOf("Xft.dpi:\tlarge\n"), 0);
  EXPECT_EQ(xftDpiOf("Xft.dpi:\t-96\n"), 0);
  EXPECT_EQ(xftDpiOf("Xft.dpi:\t1e300\n"), 0);
  EXPECT_EQ(xftDpiOf("  Xft.dpi:\t192\n"), 0);  // a resource name begins its line
}

// What Qt is handed. No X server here (the platform is not X), so only the
// variables count.
class UseDesktopScale : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kNames) saved_.push_back(qgetenv(name));
    for (const char* name : kNames) qunsetenv(name);
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  void TearDown() override {
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
      if (saved_[i].isNull())
        qunsetenv(kNames[i]);
      else
        qputenv(kNames[i], saved_[i]);
    }
  }
  static constexpr const char* kNames[] = {"QT_SCALE_FACTOR",           "QT_SCREEN_SCALE_FACTORS",
                                           "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI",
                                           "QT_QPA_PLATFORM",           "QT_SCALE_FACTOR_ROUNDING_POLICY"};
  std::vector<QByteArray> saved_;
};

TEST_F(UseDesktopScale, AtScaleOneQtGetsNoFactor) {
  qputenv("QT_SCREEN_SCALE_FACTORS", "1.25");
  qputenv("QT_SCALE_FACTOR_ROUNDING_POLICY", "PassThrough");
  useDesktopScale();
  EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
  EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS"));
  EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR_ROUNDING_POLICY"));
  EXPECT_FALSE(qEnvironmentVariableIsSet("QT_FONT_DPI"));
  EXPECT_EQ(qgetenv("QT_ENABLE_HIGHDPI_SCALING"), "0");
}

TEST_F(UseDesktopScale, QtGetsTheWholeFactorAndTheTextKeepsItsSize) {
  qputenv("QT_SCALE_FACTOR", "1.5");
  useDesktopScale();
  EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), "2");
  EXPECT_EQ(qgetenv("QT_FONT_DPI"), "72");  // 1.5 x 96 dots per inch on the screen, at scale 2
  EXPECT_EQ(qgetenv("QT_ENABLE_HIGHDPI_SCALING"), "0");
}

TEST_F(UseDesktopScale, GarbageLeavesScaleOne) {
  for (const char* bad : {"abc", "0", "-2", "nan", "1e999"}) {
    qputenv("QT_SCALE_FACTOR", bad);
    useDesktopScale();
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) << bad;
  }
}

TEST_F(UseDesktopScale, ARequestedTextResolutionStays) {
  qputenv("QT_SCALE_FACTOR", "2");
  qputenv("QT_FONT_DPI", "110");
  useDesktopScale();
  EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), "2");
  EXPECT_EQ(qgetenv("QT_FONT_DPI"), "110");
}

}  // namespace
}  // namespace hanoi
