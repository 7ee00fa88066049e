#pragma once
#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <optional>

namespace hanoi {

// Centres a top-level window's outer frame, the window manager's decorations
// included, on the whole desktop, never left of or above it.
//
// The window is centred as it is first shown (before it is mapped); a window
// manager frames it only afterwards. Under X11 the manager announces its frame in the window's
// _NET_FRAME_EXTENTS property. The extents are read here, not from Qt, whose
// copy is only refreshed by a later configure event that may never come.
// Once the manager has been quiet for kSettleMs (within kFramingMs of the
// first show), the window is centred again, once, with its frame. Later moves
// are the user's.
class WindowCentring : public QObject, public QAbstractNativeEventFilter {
 public:
  // Watches the window for its first show.
  explicit WindowCentring(QWidget* window);
  ~WindowCentring() override;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  static constexpr int kSettleMs = 150;
  static constexpr int kFramingMs = 10000;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The frame's extents around the client area: the manager's own word under
  // X11, otherwise what Qt knows.
  QMargins frameExtents() const;
  std::optional<QMargins> netFrameExtents() const;
  // The window's first show: centre it (its frame unknown yet) and watch for
  // the frame.
  void firstShown();
  void centre();
  void noticeFraming();

  QPointer<QWidget> window_;
  QElapsedTimer sinceShown_;
  QTimer settle_;
  bool done_ = false;
  unsigned extentsAtom_ = 0;  // _NET_FRAME_EXTENTS, 0 off X11
};

}  // namespace hanoi
