// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <QKeyEvent>
#include <span>

namespace hanoi {

// True where a key event's native scan code is an X key code (the xcb
// platform): then a key can be known by its place on the keyboard, whatever
// the layout gives.
bool nativeCodesAreXKeyCodes();

// The window's own keys besides those of its controls.
enum class WindowKey {
  None,
  Pause,             // P, or the Pause key
  Advance,           // N
  AdvanceToCallEnd,  // Shift+N: on to the end of the innermost call under way
  TakeBack,          // Ctrl+Z
  Redo,              // Ctrl+Y, Ctrl+Shift+Z
  Hint,              // H
  Help,              // F1
  Calls,             // R: the calls window opened or closed
  Questions,         // Q: question mode («Проверь себя») on or off
};

// The tasks the keys are grouped by, in the order the F1 box shows them.
enum class KeyGroup { Playing, Solution, CallsWindow, MoveList, Window };

// The group's heading in the F1 box (UTF-8), and in English for the manual page.
const char* keyGroupHeading(KeyGroup group);
const char* keyGroupEnglishHeading(KeyGroup group);

// What the F1 box says below the table (UTF-8), and in English for the manual page.
const char* keyTableNote();
const char* keyTableEnglishNote();

// One way to press a key of the table.
struct KeyPress {
  int key;  // the Qt key; a letter by its Latin letter
  Qt::KeyboardModifiers
      mods;  // Ctrl and Shift as pressed; Shift makes no difference to a letter asked for without Ctrl and Shift
  quint32 xKeyCode;   // the X key code of the key that carries it on a PC keyboard; 0: known by `key` alone
  bool inTextFields;  // also while a text field has the focus (a key that types nothing)
};

// One line of the key table, and of the F1 box.
struct KeyRow {
  KeyGroup group;
  const char* keys;         // the keys as the F1 box names them (UTF-8)
  const char* action;       // what they do (UTF-8)
  const char* englishKeys;  // the same two in English, for the manual page
  const char* englishAction;
  WindowKey windowKey;                // the window's own key; None for the others
  bool pegKeys;                       // the board's keys: the presses stand for pegs 1, 2, ... in turn
  std::span<const KeyPress> presses;  // empty for a control's own keys, which its widget handles
};

// Every key of the window, grouped by task: the window's own keys, the
// board's peg keys and the keys the controls handle themselves. The window,
// the board, the F1 box and the manual page all read it.
std::span<const KeyRow> keyTable();

// The window key an event stands for. Letters count by the key that carries
// the Latin letter, so they work in the Russian layout as well (xKeyCodes:
// see nativeCodesAreXKeyCodes). Shift or Caps Lock make no difference to a
// letter, unless the table has the letter with Shift (Shift+N); Alt and Meta make it no window key. inTextField: a text
// field has the focus, which keeps every key but those that type nothing (Pause, F1).
WindowKey windowKeyFor(const QKeyEvent& event, bool xKeyCodes, bool inTextField = false);

// The peg a key stands for on the board: the digits 1-4 of the main block or
// the keypad, in any keyboard layout; 0 for any other key.
int pegForKey(const QKeyEvent& event, bool xKeyCodes);

}  // namespace hanoi
