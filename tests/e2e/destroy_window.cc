// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// Destroys an X window as another client would (no close request).
// Usage: destroy_window WINDOW_ID
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: destroy_window WINDOW_ID\n");
    return 2;
  }
  const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "cannot connect to the X server\n");
    return 2;
  }
  xcb_generic_error_t* error = xcb_request_check(c, xcb_destroy_window_checked(c, window));
  if (error) {
    std::fprintf(stderr, "destroying window 0x%x failed: X error %d\n", window, error->error_code);
    std::free(error);
    xcb_disconnect(c);
    return 1;
  }
  xcb_disconnect(c);
  return 0;
}
