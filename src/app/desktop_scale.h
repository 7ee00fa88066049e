// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <QMargins>
#include <QSize>
#include <optional>
#include <string_view>

namespace hanoi {

// The window follows the desktop's scale as Qt reads it (QT_SCALE_FACTOR,
// QT_SCREEN_SCALE_FACTORS, and Xft.dpi under X11), rounded to a whole number
// so that every pixel of the window is a whole square of device pixels.
//
// Qt is then handed that one whole factor and nothing else: its own scaling
// variables are replaced, and the logical resolution fonts are measured in
// (QT_FONT_DPI) keeps the text as large on the screen as the desktop asked.
// At scale 1 Qt is set up as it always was: no factor at all. Call before the
// application object is made. The choice of platform (DISPLAY,
// QT_QPA_PLATFORM) is left alone.
void useDesktopScale();

// The room a window manager's frame usually takes around the window, in
// logical pixels: a scale is only taken when the framed window fits.
inline constexpr QMargins kFrameAllowance{8, 40, 8, 8};
// No larger scale is ever taken, whatever a variable says.
inline constexpr int kMaxScale = 8;

// Whether Qt starts on X for the values of QT_QPA_PLATFORM (its first
// choice) and XDG_SESSION_TYPE (when no platform is named: a Wayland session
// starts on Wayland). Xft.dpi and the screen's area are X's alone.
bool onX(std::string_view platform, std::string_view sessionType);

// A factor as Qt reads it from a variable: a finite number above 0.
std::optional<double> factorOf(std::string_view text);
// The first screen's factor in QT_SCREEN_SCALE_FACTORS ("2;1" or
// "HDMI-1=2;DP-1=1"); X11 gives the program one scale for all its screens.
std::optional<double> firstScreenFactor(std::string_view spec);
// Xft.dpi in the X server's resources (the RESOURCE_MANAGER text), 0 when
// missing or not a positive number.
int xftDpiOf(std::string_view resources);

// The desktop's factor as Qt would take it: QT_SCALE_FACTOR times the
// screen's own (from QT_SCREEN_SCALE_FACTORS, else Xft.dpi / 96, else 1).
// Values that are no factor count as unset.
double desktopFactor(const char* scaleFactor, const char* screenFactors, int xftDpi);

// The whole scale for a factor: rounded, halves up, then lowered until the
// framed window fits the screen's available area (device pixels; empty when
// unknown), and at least 1.
int wholeScale(double factor, QSize available, QSize window);

}  // namespace hanoi
