// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/board_metrics.h"
#include "core/constants.h"
#include "core/peg_layout.h"
#include "core/puzzle_state.h"
#include "core/tower.h"

namespace hanoi::test {

inline constexpr unsigned kWhite = 0xFFFFFF;
inline constexpr unsigned kBlack = 0x000000;

inline std::string hex(unsigned rgb) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%06X", rgb & 0xFFFFFFu);
  return buf;
}

inline unsigned rgbAt(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFFu; }

// Every pixel of `r` is `rgb`; otherwise names the first one that is not.
inline ::testing::AssertionResult RegionIs(const QImage& img, const QRect& r, unsigned rgb) {
  if (!img.rect().contains(r)) return ::testing::AssertionFailure() << "region outside the image";
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (rgbAt(img, x, y) != rgb)
        return ::testing::AssertionFailure()
               << "pixel (" << x << ", " << y << ") is " << hex(rgbAt(img, x, y)) << ", expected " << hex(rgb);
  return ::testing::AssertionSuccess();
}

// Every pixel is what `expected(x, y)` says; otherwise names the first one that is not.
inline ::testing::AssertionResult ImageIs(const QImage& img, const std::function<unsigned(int, int)>& expected) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (rgbAt(img, x, y) != expected(x, y))
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << hex(rgbAt(img, x, y))
                                             << ", expected " << hex(expected(x, y));
  return ::testing::AssertionSuccess();
}

// Same size and the same pixels outside `except`; otherwise names the first difference.
inline ::testing::AssertionResult SameImage(const QImage& a, const QImage& b, const QRect& except = QRect()) {
  if (a.size() != b.size()) return ::testing::AssertionFailure() << "sizes differ";
  if (except.isEmpty() && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32))
    return ::testing::AssertionSuccess();
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (!except.contains(x, y) && rgbAt(a, x, y) != rgbAt(b, x, y))
        return ::testing::AssertionFailure()
               << "pixel (" << x << ", " << y << ") is " << hex(rgbAt(a, x, y)) << " against " << hex(rgbAt(b, x, y));
  return ::testing::AssertionSuccess();
}

// Each pixel of `img` as a k x k square.
inline QImage blownUp(const QImage& img, int k) {
  QImage out(img.width() * k, img.height() * k, QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) out.setPixel(x, y, img.pixel(x / k, y / k));
  return out;
}

// `scaled` is `small` blown up k times outside the logical rectangles `except`.
inline ::testing::AssertionResult IsBlownUp(const QImage& scaled, const QImage& small, int k,
                                            const std::vector<QRect>& except = {}) {
  if (scaled.size() != small.size() * k)
    return ::testing::AssertionFailure() << "size " << scaled.width() << "x" << scaled.height();
  for (int y = 0; y < scaled.height(); ++y)
    for (int x = 0; x < scaled.width(); ++x) {
      bool skip = false;
      for (const QRect& r : except) skip = skip || r.contains(x / k, y / k);
      if (!skip && rgbAt(scaled, x, y) != rgbAt(small, x / k, y / k))
        return ::testing::AssertionFailure()
               << "device pixel (" << x << ", " << y << ") is " << hex(rgbAt(scaled, x, y)) << ", the logical one "
               << hex(rgbAt(small, x / k, y / k));
    }
  return ::testing::AssertionSuccess();
}

inline QImage filled(int w, int h, unsigned rgb) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(0xFF000000u | rgb);
  return img;
}

inline bool isDark(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 128; }

// Whether any pixel of `r` (cut to the image) is dark.
inline bool anyDark(const QImage& img, const QRect& r) {
  const QRect c = r & img.rect();
  for (int y = c.top(); y <= c.bottom(); ++y)
    for (int x = c.left(); x <= c.right(); ++x)
      if (isDark(img, x, y)) return true;
  return false;
}

// The state right after a reset with n disks on a stock-wide board `height`
// pixels high: the tower on peg A and the board's metrics.
inline PuzzleState towerOnA(int n, bool fourPegs, int height = kStockBoardHeight) {
  PuzzleState s;
  s.metrics = boardMetricsFor(n, fourPegs, kStockBoardWidth, height);
  placeTower(s.game, s.metrics.layout().pegs, n);
  s.game.DiskCount = n;
  return s;
}

}  // namespace hanoi::test
