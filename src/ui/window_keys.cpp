// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "ui/window_keys.h"

#include <QGuiApplication>

namespace hanoi {

bool nativeCodesAreXKeyCodes() {
  static const bool x = QGuiApplication::platformName() == QLatin1String("xcb");
  return x;
}

namespace {
// The Latin letter a key carries on a PC keyboard, by its X key code (the
// Linux input code plus 8): for layouts whose letters are not Latin.
int latinLetterOfXKeyCode(quint32 code) {
  switch (code) {
    case 33:
      return Qt::Key_P;
    case 57:
      return Qt::Key_N;
    case 52:
      return Qt::Key_Z;
    case 29:
      return Qt::Key_Y;
    case 43:
      return Qt::Key_H;
    case 27:
      return Qt::Key_R;
    default:
      return 0;
  }
}

int latinLetter(const QKeyEvent& e, bool xKeyCodes) {
  const int key = e.key();
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
  // Only keys whose letter is not Latin are known by their place: a Latin
  // layout that moves the letters (Dvorak, AZERTY) keeps its own letters.
  if (xKeyCodes && key > 0x7f && key < Qt::Key_Escape) return latinLetterOfXKeyCode(e.nativeScanCode());
  return 0;
}
}  // namespace

WindowKey windowKeyFor(const QKeyEvent& event, bool xKeyCodes) {
  const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
  if (mods & (Qt::AltModifier | Qt::MetaModifier)) return WindowKey::None;
  if (event.key() == Qt::Key_Pause) return mods == Qt::NoModifier ? WindowKey::Pause : WindowKey::None;
  if (event.key() == Qt::Key_F1) return mods == Qt::NoModifier ? WindowKey::Help : WindowKey::None;
  const int letter = latinLetter(event, xKeyCodes);
  if (mods & Qt::ControlModifier) {
    const bool shift = mods & Qt::ShiftModifier;
    if (letter == Qt::Key_Z) return shift ? WindowKey::Redo : WindowKey::TakeBack;
    if (letter == Qt::Key_Y && !shift) return WindowKey::Redo;
    return WindowKey::None;
  }
  switch (letter) {
    case Qt::Key_P:
      return WindowKey::Pause;
    case Qt::Key_N:
      return WindowKey::Step;
    case Qt::Key_H:
      return WindowKey::Hint;
    case Qt::Key_R:
      return WindowKey::Calls;
    default:
      return WindowKey::None;
  }
}

}  // namespace hanoi
