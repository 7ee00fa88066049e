// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// Watches the desktop of a real X server from before the program's window
// exists, and reports where the window's outer frame (the window manager's
// frame, or the window itself when nothing frames it) was at the moment it was
// mapped, and whether it moved afterwards. Everything is read from the
// server's own ordered event stream, never by looking at the screen later, so
// a move right after mapping cannot hide behind a slow look.
//
// Usage: frame_watch [--framed | --silent-manager] WATCH_MS TIMEOUT_MS
//   Prints "ready" once it listens; then waits up to TIMEOUT_MS for a window of
//   1008 x 684 to be created and mapped, and watches its frame WATCH_MS more.
//   --framed: the window must be inside a frame larger than itself.
//   --silent-manager: first poses as a window manager that takes
//   _NET_REQUEST_FRAME_EXTENTS (the root's _NET_SUPPORTING_WM_CHECK and
//   _NET_SUPPORTED say so) but never answers, nor frames anything; the root's
//   word is taken back at the end.
// Exit status 0 when the frame was centred on the screen when mapped (never
// left of or above it) and stayed there; 1 otherwise; 2 when X fails.
#include <poll.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kClientWidth = 1008, kClientHeight = 684;

struct Box {
  int x = 0, y = 0, width = 0, height = 0, border = 0;
  int outerWidth() const { return width + 2 * border; }
  int outerHeight() const { return height + 2 * border; }
};

using Clock = std::chrono::steady_clock;

struct Watch {
  xcb_connection_t* c = nullptr;
  xcb_window_t root = 0;
  int screenWidth = 0, screenHeight = 0;
  std::map<xcb_window_t, Box> tops;  // the root's children as the events tell
  xcb_window_t client = 0;           // the program's window
  xcb_window_t frame = 0;            // what holds it on the root: its frame, or itself
  bool mapped = false;
  Box atMap;
  Clock::time_point createdAt, mappedAt;  // when the events came
  std::string moved;                      // the first move or resize after mapping

  // The root's child that holds w (w itself when it is one).
  xcb_window_t topOf(xcb_window_t w) {
    for (int depth = 0; depth < 64; ++depth) {
      xcb_query_tree_reply_t* r = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
      if (r == nullptr) return 0;
      const xcb_window_t parent = r->parent;
      std::free(r);
      if (parent == root) return w;
      if (parent == 0) return 0;
      w = parent;
    }
    return 0;
  }

  void noticeSize(xcb_window_t w, const Box& b, bool overrideRedirect) {
    if (client == 0 && !overrideRedirect && b.width == kClientWidth && b.height == kClientHeight) {
      client = w;
      frame = w;
      createdAt = Clock::now();
    }
  }

  void handle(const xcb_generic_event_t* e) {
    switch (e->response_type & ~0x80) {
      case XCB_CREATE_NOTIFY: {
        const auto* ev = reinterpret_cast<const xcb_create_notify_event_t*>(e);
        if (ev->parent != root) break;
        const Box b{ev->x, ev->y, ev->width, ev->height, ev->border_width};
        tops[ev->window] = b;
        noticeSize(ev->window, b, ev->override_redirect);
        break;
      }
      case XCB_CONFIGURE_NOTIFY: {
        const auto* ev = reinterpret_cast<const xcb_configure_notify_event_t*>(e);
        if (ev->event != root) break;
        const Box b{ev->x, ev->y, ev->width, ev->height, ev->border_width};
        tops[ev->window] = b;
        if (!mapped) {
          noticeSize(ev->window, b, ev->override_redirect);
        } else if (ev->window == frame && moved.empty() &&
                   (b.x != atMap.x || b.y != atMap.y || b.outerWidth() != atMap.outerWidth() ||
                    b.outerHeight() != atMap.outerHeight())) {
          char text[128];
          std::snprintf(text, sizeof text, "%dx%d at (%d, %d)", b.outerWidth(), b.outerHeight(), b.x, b.y);
          moved = text;
        }
        break;
      }
      case XCB_REPARENT_NOTIFY: {
        const auto* ev = reinterpret_cast<const xcb_reparent_notify_event_t*>(e);
        if (ev->window == client && !mapped) frame = ev->parent == root ? client : topOf(ev->parent);
        break;
      }
      case XCB_MAP_NOTIFY: {
        const auto* ev = reinterpret_cast<const xcb_map_notify_event_t*>(e);
        if (ev->event == root && client != 0 && ev->window == frame && !mapped) {
          mapped = true;
          atMap = tops[frame];
          mappedAt = Clock::now();
        }
        break;
      }
      case XCB_DESTROY_NOTIFY: {
        const auto* ev = reinterpret_cast<const xcb_destroy_notify_event_t*>(e);
        if (ev->event == root) tops.erase(ev->window);
        break;
      }
      default:
        break;
    }
  }

  // Handles the events that come until the deadline, or until done() holds.
  template <class Done>
  bool run(Clock::time_point deadline, Done done) {
    while (!done()) {
      while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
        handle(e);
        std::free(e);
        if (done()) return true;
      }
      if (xcb_connection_has_error(c)) return false;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return true;
      pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
      poll(&p, 1, static_cast<int>(left));
    }
    return true;
  }
};

xcb_atom_t internAtom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
  const xcb_atom_t atom = r ? r->atom : 0;
  std::free(r);
  return atom;
}

// Waits for the window and watches its frame; the exit status.
int watchWindow(Watch& w, bool framed, std::chrono::milliseconds watchFor, std::chrono::milliseconds timeout) {
  if (!w.run(Clock::now() + timeout, [&] { return w.mapped; })) return 2;
  if (!w.mapped) {
    std::printf("no window of %dx%d was mapped\n", kClientWidth, kClientHeight);
    return 1;
  }
  if (!w.run(w.mappedAt + watchFor, [&] { return !w.moved.empty(); })) return 2;

  const Box& b = w.atMap;
  const int wantX = std::max(0, (w.screenWidth - b.outerWidth()) / 2);
  const int wantY = std::max(0, (w.screenHeight - b.outerHeight()) / 2);
  std::printf("mapped: frame %dx%d at (%d, %d), centred is (%d, %d)\n", b.outerWidth(), b.outerHeight(), b.x, b.y,
              wantX, wantY);
  int status = 0;
  if (b.x != wantX || b.y != wantY) {
    std::printf("the frame was not centred when mapped\n");
    status = 1;
  }
  if (framed && (w.frame == w.client || b.outerWidth() <= kClientWidth || b.outerHeight() <= kClientHeight)) {
    std::printf("the window was not framed when mapped\n");
    status = 1;
  }
  if (!w.moved.empty()) {
    std::printf("then the frame moved: %s\n", w.moved.c_str());
    status = 1;
  }
  if (status == 0) std::printf("stayed there for %lld ms\n", static_cast<long long>(watchFor.count()));
  std::printf(
      "mapped %lld ms after the window was created\n",
      static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(w.mappedAt - w.createdAt).count()));
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  int arg = 1;
  bool framed = false;
  if (arg < argc && std::strcmp(argv[arg], "--framed") == 0) {
    framed = true;
    ++arg;
  }
  bool silentManager = false;
  if (!framed && arg < argc && std::strcmp(argv[arg], "--silent-manager") == 0) {
    silentManager = true;
    ++arg;
  }
  if (argc - arg != 2) {
    std::fprintf(stderr, "usage: frame_watch [--framed | --silent-manager] WATCH_MS TIMEOUT_MS\n");
    return 2;
  }
  const auto watchFor = std::chrono::milliseconds(std::atoi(argv[arg]));
  const auto timeout = std::chrono::milliseconds(std::atoi(argv[arg + 1]));

  Watch w;
  w.c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(w.c)) {
    std::fprintf(stderr, "cannot open the display\n");
    return 2;
  }
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(w.c)).data;
  w.root = screen->root;
  w.screenWidth = screen->width_in_pixels;
  w.screenHeight = screen->height_in_pixels;
  const xcb_atom_t checkAtom = internAtom(w.c, "_NET_SUPPORTING_WM_CHECK");
  const xcb_atom_t supportedAtom = internAtom(w.c, "_NET_SUPPORTED");
  if (silentManager) {
    const xcb_window_t check = xcb_generate_id(w.c);
    xcb_create_window(w.c, XCB_COPY_FROM_PARENT, check, w.root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t request = internAtom(w.c, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_change_property(w.c, XCB_PROP_MODE_REPLACE, check, checkAtom, XCB_ATOM_WINDOW, 32, 1, &check);
    xcb_change_property(w.c, XCB_PROP_MODE_REPLACE, w.root, checkAtom, XCB_ATOM_WINDOW, 32, 1, &check);
    xcb_change_property(w.c, XCB_PROP_MODE_REPLACE, w.root, supportedAtom, XCB_ATOM_ATOM, 32, 1, &request);
  }
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_generic_error_t* error =
      xcb_request_check(w.c, xcb_change_window_attributes_checked(w.c, w.root, XCB_CW_EVENT_MASK, &mask));
  if (error != nullptr) {
    std::free(error);
    std::fprintf(stderr, "cannot listen to the root window\n");
    return 2;
  }
  std::printf("ready\n");
  std::fflush(stdout);

  const int status = watchWindow(w, framed, watchFor, timeout);
  if (silentManager) {
    // Checked, so that the server has carried them out before we leave: a
    // server that finds our connection closed while it still has events for
    // us may drop the requests we sent last.
    for (xcb_atom_t atom : {checkAtom, supportedAtom})
      std::free(xcb_request_check(w.c, xcb_delete_property_checked(w.c, w.root, atom)));
  }
  xcb_disconnect(w.c);
  return status;
}
