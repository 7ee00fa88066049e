// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "app/window_centring.h"

#include <xcb/xcb.h>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "app/x11_connection.h"

namespace hanoi {

namespace {

// A 32-bit property of a window as a list of values (empty when missing or of another type).
std::vector<std::uint32_t> property32(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name, xcb_atom_t type,
                                      std::uint32_t maxValues) {
  std::vector<std::uint32_t> values;
  // An error (the window is gone) comes back here, not among Qt's events.
  xcb_generic_error_t* error = nullptr;
  xcb_get_property_reply_t* reply =
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, maxValues), &error);
  std::free(error);
  if (reply == nullptr) return values;
  if (reply->type == type && reply->format == 32) {
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    values.assign(v, v + xcb_get_property_value_length(reply) / 4);
  }
  std::free(reply);
  return values;
}

}  // namespace

WindowCentring::WindowCentring(QWidget* window) : window_(window) {
  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMs);
  connect(&settle_, &QTimer::timeout, this, &WindowCentring::settled);
  if (xcb_connection_t* c = x11Connection()) {
    static constexpr const char* kNames[AtomCount] = {"_NET_FRAME_EXTENTS", "_NET_REQUEST_FRAME_EXTENTS",
                                                      "_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED"};
    std::array<xcb_intern_atom_cookie_t, AtomCount> cookies;
    for (int i = 0; i < AtomCount; ++i) cookies[i] = xcb_intern_atom(c, 0, std::strlen(kNames[i]), kNames[i]);
    for (int i = 0; i < AtomCount; ++i) {
      if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookies[i], nullptr)) {
        atoms_[i] = reply->atom;
        std::free(reply);
      }
    }
  }
  window->installEventFilter(this);
}

WindowCentring::~WindowCentring() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
}

void WindowCentring::firstShown() {
  if (!window_ || sinceShown_.isValid()) return;
  announced_ = askFrameExtents();
  centre();
  sinceShown_.start();
  // Under X11 the manager's own events tell of the frame; elsewhere Qt's
  // move and activation events do.
  if (atoms_[FrameExtents] != 0) QCoreApplication::instance()->installNativeEventFilter(this);
  noticeFraming();  // a manager may have framed the window already
}

// A manager that is running and says it takes the request: the root names its
// check window, that window names itself (a manager that has gone leaves the
// root's word behind), and the request is among the root's supported atoms.
bool WindowCentring::managerTakesRequest(unsigned root) const {
  xcb_connection_t* c = x11Connection();
  const auto check = property32(c, root, atoms_[SupportingWmCheck], XCB_ATOM_WINDOW, 1);
  if (check.size() != 1 || check[0] == 0) return false;
  if (property32(c, check[0], atoms_[SupportingWmCheck], XCB_ATOM_WINDOW, 1) != check) return false;
  const auto supported = property32(c, root, atoms_[Supported], XCB_ATOM_ATOM, 4096);
  return std::find(supported.begin(), supported.end(), atoms_[RequestFrameExtents]) != supported.end();
}

std::optional<QMargins> WindowCentring::askFrameExtents() {
  xcb_connection_t* c = x11Connection();
  if (c == nullptr || atoms_[RequestFrameExtents] == 0 || !window_ || window_->internalWinId() == 0)
    return std::nullopt;
  const auto window = static_cast<xcb_window_t>(window_->internalWinId());
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
  if (tree == nullptr) return std::nullopt;
  const xcb_window_t root = tree->root;
  std::free(tree);
  if (!managerTakesRequest(root)) return std::nullopt;

  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = window;
  request.type = atoms_[RequestFrameExtents];
  xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&request));
  xcb_flush(c);
  // The window is not on the screen yet, so nothing waits for this but the
  // show itself. Qt reads the connection's events on a thread of its own: the
  // property is looked at, not waited for as an event.
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    if (std::optional<QMargins> extents = netFrameExtents()) return extents;
    if (waited.elapsed() >= kAnswerMs) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

std::optional<QMargins> WindowCentring::netFrameExtents() const {
  xcb_connection_t* c = x11Connection();
  if (c == nullptr || atoms_[FrameExtents] == 0 || !window_ || window_->internalWinId() == 0) return std::nullopt;
  // left, right, top, bottom; anything else is not a frame we can trust
  const auto v =
      property32(c, static_cast<xcb_window_t>(window_->internalWinId()), atoms_[FrameExtents], XCB_ATOM_CARDINAL, 4);
  if (v.size() != 4 || !std::all_of(v.begin(), v.end(), [](std::uint32_t e) { return e <= 1000; })) return std::nullopt;
  // The manager speaks in the screen's pixels; the window is placed in logical ones.
  const double k = std::max(1.0, window_->devicePixelRatioF());
  const auto logical = [k](std::uint32_t e) { return static_cast<int>(std::lround(e / k)); };
  return QMargins(logical(v[0]), logical(v[2]), logical(v[1]), logical(v[3]));
}

QMargins WindowCentring::frameExtents() const {
  if (!window_) return {};
  if (std::optional<QMargins> net = netFrameExtents()) return *net;
  const QRect frame = window_->frameGeometry(), client = window_->geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

void WindowCentring::centre() {
  if (!window_) return;
  QScreen* sc = window_->screen();
  if (sc == nullptr) return;
  const QRect desk = sc->virtualGeometry();
  const QMargins m = frameExtents();
  const QSize frame = window_->size().grownBy(m);
  const int x = std::max(desk.x(), desk.x() + (desk.width() - frame.width()) / 2);
  const int y = std::max(desk.y(), desk.y() + (desk.height() - frame.height()) / 2);
  const QPoint client(x + m.left(), y + m.top());
  // QWidget::move places the frame by Qt's own idea of it; aim its client at
  // the place computed here.
  window_->move(client - (window_->geometry().topLeft() - window_->pos()));
}

void WindowCentring::noticeFraming() {
  if (done_ || !sinceShown_.isValid() || sinceShown_.elapsed() >= kFramingMs) return;
  if (frameExtents().isNull()) return;  // not framed (yet)
  settle_.start();
}

void WindowCentring::settled() {
  done_ = true;
  // The frame is the one announced before the show: the window is in place.
  if (announced_ && frameExtents() == *announced_) return;
  centre();
}

bool WindowCentring::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (done_ || !window_ || eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  const WId id = window_->internalWinId();
  switch (event->response_type & ~0x80) {
    case XCB_PROPERTY_NOTIFY: {
      const auto* e = reinterpret_cast<const xcb_property_notify_event_t*>(event);
      if (e->window == id && e->atom == atoms_[FrameExtents]) noticeFraming();
      break;
    }
    case XCB_CONFIGURE_NOTIFY:
      if (reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window == id) noticeFraming();
      break;
    case XCB_REPARENT_NOTIFY:
      if (reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window == id) noticeFraming();
      break;
    default:
      break;
  }
  return false;
}

bool WindowCentring::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_) return false;
  // The show event comes before the window is mapped.
  if (event->type() == QEvent::Show && !sinceShown_.isValid()) {
    firstShown();
  } else if (atoms_[FrameExtents] == 0 && (event->type() == QEvent::Move || event->type() == QEvent::WindowActivate)) {
    noticeFraming();
  }
  return false;
}

}  // namespace hanoi
