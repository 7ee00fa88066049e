// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "app/desktop_scale.h"

#include <xcb/xcb.h>
#include <QByteArray>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ui/window_layout.h"

namespace hanoi {

namespace {

constexpr double kBaseDpi = 96.0;  // the resolution of scale 1

std::string_view trimmed(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// What the X server says of its first screen: Xft.dpi and the available area.
struct XDesktop {
  int xftDpi = 0;
  QSize available;
};

// A property of the root window as raw bytes (empty when missing).
std::vector<char> rootProperty(xcb_connection_t* c, xcb_window_t root, const char* name, std::uint32_t maxWords) {
  std::vector<char> bytes;
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  if (atom == nullptr) return bytes;
  const xcb_atom_t a = atom->atom;
  std::free(atom);
  if (a == XCB_ATOM_NONE) return bytes;
  xcb_get_property_reply_t* reply =
      xcb_get_property_reply(c, xcb_get_property(c, 0, root, a, XCB_GET_PROPERTY_TYPE_ANY, 0, maxWords), nullptr);
  if (reply == nullptr) return bytes;
  const auto* v = static_cast<const char*>(xcb_get_property_value(reply));
  const int n = xcb_get_property_value_length(reply);
  if (n > 0) bytes.assign(v, v + n);
  std::free(reply);
  return bytes;
}

// Read on a connection of its own, closed again before Qt makes its own: an
// unreachable server gives nothing, and Qt then reports it as always.
XDesktop readXDesktop() {
  XDesktop d;
  int screenNumber = 0;
  xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(c) == 0) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
    // Qt reads the resources from the first screen's root; the area is that
    // of the screen the program is shown on.
    const xcb_window_t firstRoot = it.rem > 0 ? it.data->root : 0;
    for (int i = 0; i < screenNumber && it.rem > 0; ++i) xcb_screen_next(&it);
    if (it.rem > 0 && firstRoot != 0) {
      const std::vector<char> res = rootProperty(c, firstRoot, "RESOURCE_MANAGER", 1U << 18);
      d.xftDpi = xftDpiOf(std::string_view(res.data(), res.size()));
      d.available = QSize(it.data->width_in_pixels, it.data->height_in_pixels);
      // The desktop's work area, without the panels, where a manager says so.
      const std::vector<char> area = rootProperty(c, it.data->root, "_NET_WORKAREA", 4);
      if (area.size() == 16) {
        std::uint32_t v[4];
        std::memcpy(v, area.data(), sizeof v);
        if (v[2] > 0 && v[3] > 0 && v[2] <= 1U << 16 && v[3] <= 1U << 16)
          d.available = QSize(static_cast<int>(v[2]), static_cast<int>(v[3]));
      }
    }
  }
  xcb_disconnect(c);
  return d;
}

}  // namespace

bool onX(std::string_view platform, std::string_view sessionType) {
  if (platform.empty()) return sessionType != "wayland";
  const std::string_view first = platform.substr(0, platform.find(';'));
  return first.substr(0, first.find(':')) == "xcb";
}

std::optional<double> factorOf(std::string_view text) {
  // With a point whatever the locale, as Qt reads it.
  bool ok = false;
  const std::string_view t = trimmed(text);
  const double v = QByteArray(t.data(), static_cast<qsizetype>(t.size())).toDouble(&ok);
  if (!ok || !std::isfinite(v) || v <= 0.0) return std::nullopt;
  return v;
}

std::optional<double> firstScreenFactor(std::string_view spec) {
  std::string_view first = spec.substr(0, spec.find(';'));
  if (const std::size_t eq = first.find('='); eq != std::string_view::npos) first.remove_prefix(eq + 1);
  return factorOf(first);
}

int xftDpiOf(std::string_view resources) {
  constexpr std::string_view kName = "Xft.dpi:";
  while (!resources.empty()) {
    const std::size_t end = resources.find('\n');
    const std::string_view line = resources.substr(0, end);
    if (line.substr(0, kName.size()) == kName) {
      const std::optional<double> dpi = factorOf(line.substr(kName.size()));
      return dpi && *dpi < 1e6 ? static_cast<int>(std::lround(*dpi)) : 0;
    }
    if (end == std::string_view::npos) break;
    resources.remove_prefix(end + 1);
  }
  return 0;
}

double desktopFactor(const char* scaleFactor, const char* screenFactors, int xftDpi) {
  const double global = factorOf(scaleFactor ? scaleFactor : "").value_or(1.0);
  std::optional<double> screen = firstScreenFactor(screenFactors ? screenFactors : "");
  if (!screen && xftDpi > 0) screen = xftDpi / kBaseDpi;
  return global * screen.value_or(1.0);
}

int wholeScale(double factor, QSize available, QSize window) {
  if (!std::isfinite(factor)) return 1;
  // Halves up; the bound first, so no factor overflows.
  int k = static_cast<int>(std::floor(std::clamp(factor, 0.0, double(kMaxScale)) + 0.5));
  const QSize framed = window.grownBy(kFrameAllowance);
  if (!available.isEmpty())
    while (k > 1 && (framed.width() * k > available.width() || framed.height() * k > available.height())) --k;
  return std::max(k, 1);
}

void useDesktopScale() {
  XDesktop x;
  if (onX(qgetenv("QT_QPA_PLATFORM").toStdString(), qgetenv("XDG_SESSION_TYPE").toStdString())) x = readXDesktop();
  const QByteArray scaleFactor = qgetenv("QT_SCALE_FACTOR"), screenFactors = qgetenv("QT_SCREEN_SCALE_FACTORS");
  const double factor = desktopFactor(scaleFactor.constData(), screenFactors.constData(), x.xftDpi);
  const int k = wholeScale(factor, x.available, QSize(kClientWidth, kClientHeight));
  // Qt's own reading of the desktop is replaced by the one factor: Xft.dpi
  // no longer scales by itself, and no variable multiplies or rounds again.
  for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                           "QT_DEVICE_PIXEL_RATIO", "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_USE_PHYSICAL_DPI"})
    qunsetenv(name);
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  if (k == 1) return;
  qputenv("QT_SCALE_FACTOR", QByteArray::number(k));
  // Text as large as the desktop's factor makes it, measured at the whole
  // scale: Xft.dpi 192 at scale 2 is 96 logical dots per inch. A resolution
  // the user chose stays.
  if (!qEnvironmentVariableIsSet("QT_FONT_DPI"))
    qputenv("QT_FONT_DPI", QByteArray::number(std::lround(kBaseDpi * factor / k)));
}

}  // namespace hanoi
