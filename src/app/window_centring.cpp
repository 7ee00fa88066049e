#include "app/window_centring.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace hanoi {

namespace {

xcb_connection_t* x11Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

}  // namespace

WindowCentring::WindowCentring(QWidget* window) : window_(window) {
  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMs);
  connect(&settle_, &QTimer::timeout, this, [this] {
    done_ = true;
    centre();
  });
  if (xcb_connection_t* c = x11Connection()) {
    static constexpr char kName[] = "_NET_FRAME_EXTENTS";
    const auto cookie = xcb_intern_atom(c, 0, std::strlen(kName), kName);
    if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr)) {
      extentsAtom_ = reply->atom;
      std::free(reply);
    }
  }
  window->installEventFilter(this);
}

WindowCentring::~WindowCentring() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
}

void WindowCentring::firstShown() {
  if (!window_ || sinceShown_.isValid()) return;
  centre();
  sinceShown_.start();
  // Under X11 the manager's own events tell of the frame; elsewhere Qt's
  // move and activation events do.
  if (extentsAtom_ != 0) QCoreApplication::instance()->installNativeEventFilter(this);
  noticeFraming();  // a manager may have framed the window already
}

std::optional<QMargins> WindowCentring::netFrameExtents() const {
  xcb_connection_t* c = x11Connection();
  if (c == nullptr || extentsAtom_ == 0 || !window_ || window_->internalWinId() == 0) return std::nullopt;
  const auto cookie = xcb_get_property(c, 0, static_cast<xcb_window_t>(window_->internalWinId()), extentsAtom_,
                                       XCB_ATOM_CARDINAL, 0, 4);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
  if (reply == nullptr) return std::nullopt;
  std::optional<QMargins> extents;
  // left, right, top, bottom; anything else is not a frame we can trust
  if (reply->type == XCB_ATOM_CARDINAL && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    if (std::all_of(v, v + 4, [](std::uint32_t e) { return e <= 1000; }))
      extents = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
  }
  std::free(reply);
  return extents;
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

bool WindowCentring::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (done_ || !window_ || eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  const WId id = window_->internalWinId();
  switch (event->response_type & ~0x80) {
    case XCB_PROPERTY_NOTIFY: {
      const auto* e = reinterpret_cast<const xcb_property_notify_event_t*>(event);
      if (e->window == id && e->atom == extentsAtom_) noticeFraming();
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
  } else if (extentsAtom_ == 0 && (event->type() == QEvent::Move || event->type() == QEvent::WindowActivate)) {
    noticeFraming();
  }
  return false;
}

}  // namespace hanoi
