// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "app/physical_pixels.h"

#include <QByteArray>
#include <QtGlobal>

namespace hanoi {

void usePhysicalPixels() {
  for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                           "QT_DEVICE_PIXEL_RATIO", "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_USE_PHYSICAL_DPI"})
    qunsetenv(name);
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

}  // namespace hanoi
