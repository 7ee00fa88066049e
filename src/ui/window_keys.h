// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <QKeyEvent>

namespace hanoi {

// True where a key event's native scan code is an X key code (the xcb
// platform): then a key can be known by its place on the keyboard, whatever
// the layout gives.
bool nativeCodesAreXKeyCodes();

// The window's own keys besides those of its controls.
enum class WindowKey {
  None,
  Pause,     // P, or the Pause key
  Step,      // N
  TakeBack,  // Ctrl+Z
  Redo,      // Ctrl+Y, Ctrl+Shift+Z
  Hint,      // H
  Help,      // F1
  Calls,     // R: the calls window opened or closed
};

// The window key an event stands for. Letters count by the key that carries
// the Latin letter, so they work in the Russian layout as well (xKeyCodes:
// see nativeCodesAreXKeyCodes). Shift or Caps Lock make no difference to a
// letter; Alt and Meta make it no window key.
WindowKey windowKeyFor(const QKeyEvent& event, bool xKeyCodes);

// The one window key that also works while a text field has the focus (the
// fields keep every other key): the Pause key, which types nothing.
inline bool worksInTextFields(const QKeyEvent& event) { return event.key() == Qt::Key_Pause; }

}  // namespace hanoi
