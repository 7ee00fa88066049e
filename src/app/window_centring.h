// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <optional>

namespace hanoi {

// Centres a top-level window's outer frame, the window manager's decorations
// included, on the whole desktop of the screen it is shown on, never left of
// or above it. Everything is in logical pixels, the frame's extents too.
//
// The window is centred as it is first shown, before it is mapped. Under X11
// a window manager frames it only once it is mapped, so first the manager is
// asked for the frame it will draw (_NET_REQUEST_FRAME_EXTENTS): when it says
// so in the window's _NET_FRAME_EXTENTS within kAnswerMs, the first frame on
// the screen is already in place. Without a manager, or with one that does not
// take the request, nothing is asked and nothing waits.
//
// As a fallback for managers that do not answer, or answer otherwise than they
// then frame, the frame is watched after the show: the extents are read here,
// not from Qt, whose copy is only refreshed by a later configure event that
// may never come. Once the manager has been quiet for kSettleMs (within
// kFramingMs of the first show), the window is centred again, once, with its
// frame. Later moves are the user's.
class WindowCentring : public QObject, public QAbstractNativeEventFilter {
 public:
  // Watches the window for its first show.
  explicit WindowCentring(QWidget* window);
  ~WindowCentring() override;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  static constexpr int kAnswerMs = 500;  // longest wait for the manager's answer, before the window shows
  static constexpr int kSettleMs = 150;
  static constexpr int kFramingMs = 10000;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum Atom { FrameExtents, RequestFrameExtents, SupportingWmCheck, Supported, AtomCount };

  // The frame's extents around the client area: the manager's own word under
  // X11, otherwise what Qt knows.
  QMargins frameExtents() const;
  std::optional<QMargins> netFrameExtents() const;
  // Under X11 with a manager that takes the request: asks for the frame's
  // extents and waits, at most kAnswerMs, until they are announced.
  std::optional<QMargins> askFrameExtents();
  bool managerTakesRequest(unsigned root) const;
  // The window's first show: centre it (with the frame the manager announced,
  // if it did) and watch for the frame.
  void firstShown();
  void centre();
  void noticeFraming();
  void settled();

  QPointer<QWidget> window_;
  QElapsedTimer sinceShown_;
  QTimer settle_;
  bool done_ = false;
  std::array<unsigned, AtomCount> atoms_{};  // all 0 off X11
  std::optional<QMargins> announced_;        // the manager's answer before the show
};

}  // namespace hanoi
