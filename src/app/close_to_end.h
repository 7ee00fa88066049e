// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once

class QWidget;

namespace hanoi {

// Closes the program's window for a reason from outside the window (a
// termination signal, the window destroyed by another X client), the way its
// close box does: a solve run under way is stopped and the window closes.
// Message boxes, menus and a drag open at the time are dismissed first: each
// holds an event loop of its own, which the program's end would otherwise wait for.
// From then on the window takes no input, so that no box opened by input
// still queued holds the close up. Once the window's close has gone through,
// the event loop ends even if something else would keep the program alive
// without the window.
void closeToEnd(QWidget* window);

// From now on the event loop ends as soon as `window` is closed, whatever
// else is shown then or afterwards.
void endOnClose(QWidget* window);

}  // namespace hanoi
