// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "ui/window_keys.h"

#include <QGuiApplication>
#include <array>

namespace hanoi {

// Finds out what a key press means by looking it up in one constant table, whose rows also carry
// the Russian and English texts that describe the keys. A window shortcut is sought in two passes
// over the rows, first with Shift taken as pressed, then with Shift ignored for plain letters; a
// peg is sought separately, in the row marked for pegs. Both searches try the key Qt reports
// before its place on the keyboard, and use the place only if the caller says that scan codes are
// X key codes. The rows view the arrays of presses without owning them, so those arrays have to
// live as long as the table. Nothing changes after start-up, so a result depends only on the event
// and the flags passed in.
bool nativeCodesAreXKeyCodes() {
  // Asked once, at the first call, and kept for the rest of the process. The application object
  // has to exist by then: without one the platform name is empty, and the false would stay.
  static const bool x = QGuiApplication::platformName() == QLatin1String("xcb");
  return x;
}

namespace {

// Modifiers are compared for equality, so each of these is the whole set held down, not a minimum:
// Ctrl+Shift+Z does not fit kCtrl.
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// X key codes are the Linux input codes plus 8: those of the keys that carry
// the letters, for layouts whose letters are not Latin, and of the digit row's
// 1-4, for layouts whose digit row gives other characters unshifted (French).
const std::array kPegPresses{KeyPress{Qt::Key_1, kNone, 10, false}, KeyPress{Qt::Key_2, kNone, 11, false},
                             KeyPress{Qt::Key_3, kNone, 12, false}, KeyPress{Qt::Key_4, kNone, 13, false}};
// 52 is the Linux code 44 of the Z key plus 8. Redo uses the same key, so the modifiers alone tell
// the two actions apart.
const std::array kTakeBackPresses{KeyPress{Qt::Key_Z, kCtrl, 52, false}};
// Either press gives the same action, since the lookup returns the row's window key and not the
// press.
const std::array kRedoPresses{KeyPress{Qt::Key_Y, kCtrl, 29, false}, KeyPress{Qt::Key_Z, kCtrlShift, 52, false}};
// The Pause key types nothing: a text field leaves it to the window.
const std::array kPausePresses{KeyPress{Qt::Key_P, kNone, 33, false}, KeyPress{Qt::Key_Pause, kNone, 0, true}};
const std::array kAdvancePresses{KeyPress{Qt::Key_N, kNone, 57, false}};
// Differs from kAdvancePresses in Shift alone. The row for plain N stands earlier in the table, so
// without the exact pass coming first Shift+N would be read as N.
const std::array kCallEndPresses{KeyPress{Qt::Key_N, kShift, 57, false}};
const std::array kHintPresses{KeyPress{Qt::Key_H, kNone, 43, false}};
const std::array kCallsPresses{KeyPress{Qt::Key_R, kNone, 27, false}};
const std::array kQuestionsPresses{KeyPress{Qt::Key_Q, kNone, 24, false}};
// No field uses F1, and help opens wherever the focus is.
const std::array kHelpPresses{KeyPress{Qt::Key_F1, kNone, 0, true}};

using G = KeyGroup;
using W = WindowKey;
// The first matching row wins. A row with W::None gives no window key: it is either the peg row
// or, with empty presses, text only. A letter added here with its X key code also becomes known by
// its place, through latinLetterOfXKeyCode().
const std::array kTable{
    KeyRow{G::Playing, "1, 2, 3, 4",
           "на доске (Tab): прутки A–D, как щелчок по ним: сначала откуда взять диск, потом куда положить; "
           "также на цифровой клавиатуре",
           "1, 2, 3, 4",
           "on the board (reach it with Tab): pegs A–D, as a click on them: first where to take a disk from, then "
           "where to put it; on the keypad too",
           W::None, true, kPegPresses},
    KeyRow{G::Playing, "Ctrl+Z", "взять назад последний ход, сделанный рукой", "Ctrl+Z",
           "take back the last move made by hand", W::TakeBack, false, kTakeBackPresses},
    KeyRow{G::Playing, "Ctrl+Y, Ctrl+Shift+Z", "сделать взятый назад ход снова", "Ctrl+Y, Ctrl+Shift+Z",
           "make a taken-back move again", W::Redo, false, kRedoPresses},
    KeyRow{G::Playing, "H",
           "подсказка: выбрать пруток, с которого идёт следующий ход к цели; нажатая снова, делает этот ход", "H",
           "hint: choose the peg the next move towards the goal starts from; pressed again, make that move", W::Hint,
           false, kHintPresses},
    KeyRow{G::Solution, "P, Pause", "пауза решения и продолжение", "P, Pause", "pause a solution, and go on", W::Pause,
           false, kPausePresses},
    KeyRow{G::Solution, "N", "во время паузы: ещё один ход решения", "N", "while paused: one more move of the solution",
           W::Advance, false, kAdvancePresses},
    KeyRow{G::Solution, "Shift+N", "во время паузы: доиграть текущий вызов до конца и снова ждать", "Shift+N",
           "while paused: play on to the end of the call under way (the innermost one with more than one move "
           "left), then wait again",
           W::AdvanceToCallEnd, false, kCallEndPresses},
    KeyRow{G::Solution, "Q",
           "«Проверь себя»: ходы решения делаете вы (щелчками или 1–4), программа отвечает, верно ли; Q снова или P "
           "— выйти",
           "Q",
           "«Проверь себя» (check yourself): you make each move of the solution (by clicks or 1–4) and the program "
           "answers whether it is right; Q again, or P, leaves it",
           W::Questions, false, kQuestionsPresses},
    KeyRow{G::CallsWindow, "R", "окно «Ход решения»: вызовы решения на этом ходу; открыть и закрыть", "R",
           "the window «Ход решения»: the calls of the program's solution at this move; open and close it", W::Calls,
           false, kCallsPresses},
    KeyRow{G::CallsWindow,
           "Ctrl+Плюс, Ctrl+Минус, Ctrl+0",
           "в окне «Ход решения»: текст крупнее, мельче, обычного размера",
           "Ctrl+Plus, Ctrl+Minus, Ctrl+0",
           "in «Ход решения»: larger, smaller, normal text",
           W::None,
           false,
           {}},
    KeyRow{G::CallsWindow,
           "Escape",
           "в окне «Ход решения»: закрыть его",
           "Escape",
           "in «Ход решения»: close it",
           W::None,
           false,
           {}},
    KeyRow{G::MoveList,
           "Вверх, Вниз, Page Up, Page Down, Home, End",
           "выбрать ход; список ходов записывается в файл xxx.xxx",
           "Up, Down, Page Up, Page Down, Home, End",
           "select a move; the list is written to the file xxx.xxx",
           W::None,
           false,
           {}},
    KeyRow{G::MoveList,
           "цифры",
           "выбрать ход, номер которого начинается с них",
           "digits",
           "select the move whose number starts with them",
           W::None,
           false,
           {}},
    KeyRow{G::Window,
           "Tab, Shift+Tab",
           "к следующему или предыдущему элементу окна",
           "Tab, Shift+Tab",
           "to the next or the previous control",
           W::None,
           false,
           {}},
    KeyRow{G::Window,
           "Пробел",
           "нажать кнопку, поставить или снять флажок",
           "Space",
           "press a button, tick or clear a check box",
           W::None,
           false,
           {}},
    KeyRow{G::Window,
           "Enter",
           "нажать кнопку «Решение» или «Сброс» (флажок не меняет)",
           "Enter",
           "press «Решение» or «Сброс» (a check box stays as it is)",
           W::None,
           false,
           {}},
    KeyRow{G::Window,
           "Вверх, Вниз",
           "в полях дисков и задержки: изменить число, как стрелки поля",
           "Up, Down",
           "in the disk and the delay fields: change the number, as the field's arrows do",
           W::None,
           false,
           {}},
    KeyRow{G::Window,
           "Влево, Вправо",
           "на «3» или «4»: выбрать число прутков",
           "Left, Right",
           "on «3» or «4»: choose the number of pegs",
           W::None,
           false,
           {}},
    KeyRow{G::Window, "F1", "эта таблица клавиш; Escape или Enter закрывает её", "F1",
           "the table of keys, «Клавиши»; Escape or Enter closes it", W::Help, false, kHelpPresses},
    KeyRow{G::Window,
           "Alt+F4",
           "закрыть окно (решение сначала останавливается)",
           "Alt+F4",
           "close the window (a solution stops first)",
           W::None,
           false,
           {}},
};

// Qt numbers A to Z without gaps and reports a letter key by its capital, with or without Shift.
bool isLatinLetter(int key) { return key >= Qt::Key_A && key <= Qt::Key_Z; }

// The Latin letter a key carries on a PC keyboard, by its X key code.
int latinLetterOfXKeyCode(quint32 code) {
  // The table is its own map from places to letters, so a letter that no row uses gives 0. Code 52
  // stands in two rows, but both say Z, so the first hit will do. The digits' codes 10 to 13 fail
  // the letter test.
  for (const KeyRow& row : kTable)
    for (const KeyPress& p : row.presses)
      if (p.xKeyCode == code && isLatinLetter(p.key)) return p.key;
  return 0;
}

// Qt key values below Key_Escape are Unicode characters, and those above 0x7f are outside ASCII.
// The Russian Я arrives as 0x42F with scan code 52, which lies in that range and gives Z; an arrow
// or function key lies above it and is not looked up by place.
int latinLetter(const QKeyEvent& e, bool xKeyCodes) {
  const int key = e.key();
  if (isLatinLetter(key)) return key;
  // Only keys whose letter is not Latin are known by their place: a Latin
  // layout that moves the letters (Dvorak, AZERTY) keeps its own letters.
  if (xKeyCodes && key > 0x7f && key < Qt::Key_Escape) return latinLetterOfXKeyCode(e.nativeScanCode());
  // An ASCII character that is no letter ends here: the semicolon that Dvorak has in the place of
  // Z does not count as Z.
  return 0;
}

// exact: Shift as pressed; otherwise Shift makes no difference to a letter
// asked for without Ctrl and Shift.
bool pressed(const KeyPress& p, const QKeyEvent& event, bool xKeyCodes, bool exact) {
  // The keypad flag tells where a key sits, not what is held with it; left in, it would make the
  // comparisons below fail.
  Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
  // Shift counts in both passes for a key that is no letter, so Shift+F1 does not open help.
  if (!isLatinLetter(p.key)) return event.key() == p.key && mods == p.mods;
  // In the second pass Shift+H becomes H, while for Ctrl+Z the Shift stays in, so Ctrl+Shift+Z is
  // not taken for it.
  if (!exact && !(p.mods & (Qt::ControlModifier | Qt::ShiftModifier))) mods &= ~Qt::ShiftModifier;
  // A result of 0 from latinLetter() cannot match, as p.key is a letter here.
  return mods == p.mods && latinLetter(event, xKeyCodes) == p.key;
}

}  // namespace

namespace {

// Each group's heading, in the order of KeyGroup: in the F1 box, and in English.
struct GroupHeading {
  const char* russian;
  const char* english;
};
constexpr std::array<GroupHeading, 5> kGroupHeadings{{
    {"Игра", "Playing"},
    {"Решение", "Following a solution"},
    {"Ход решения", "The window «Ход решения»"},
    {"Список ходов", "The list"},
    {"Окно", "The window"},
}};
// Window has the value 4, so five headings are needed. The check relies on Window staying the last
// group, and it does not see the order of the headings.
static_assert(static_cast<std::size_t>(KeyGroup::Window) + 1 == kGroupHeadings.size());

}  // namespace

// A value outside the enum makes at() throw instead of reading past the array.
const char* keyGroupHeading(KeyGroup group) { return kGroupHeadings.at(static_cast<std::size_t>(group)).russian; }
const char* keyGroupEnglishHeading(KeyGroup group) {
  return kGroupHeadings.at(static_cast<std::size_t>(group)).english;
}

// The two exceptions named here are the presses with inTextFields set; a change to those flags has
// to be carried into this text and the English one.
const char* keyTableNote() {
  return "Буквы действуют и в русской раскладке. Пока курсор в поле дисков, поле задержки или в памятке, клавиши "
         "остаются им, кроме Pause и F1.";
}

const char* keyTableEnglishNote() {
  return "Letters work in the Russian layout too. While the disk field, the delay field or the memo has the focus, "
         "every key stays theirs but Pause and F1.";
}

std::span<const KeyRow> keyTable() { return kTable; }

WindowKey windowKeyFor(const QKeyEvent& event, bool xKeyCodes, bool inTextField) {
  // A shortcut only: modifiers are compared whole and no press names Alt or Meta, so such an event
  // would match no row anyway.
  if (event.modifiers() & (Qt::AltModifier | Qt::MetaModifier)) return WindowKey::None;
  // A press as it is first (Shift+N), then a letter with Shift as without (Shift+P).
  for (const bool exact : {true, false})
    for (const KeyRow& row : kTable) {
      if (row.windowKey == WindowKey::None) continue;
      // The text field test is made for each press, not for the row: with the focus in a field, P
      // is passed over while Pause in the same row still counts.
      for (const KeyPress& p : row.presses)
        if ((p.inTextFields || !inTextField) && pressed(p, event, xKeyCodes, exact)) return row.windowKey;
    }
  return WindowKey::None;
}

int pegForKey(const QKeyEvent& event, bool xKeyCodes) {
  // Shift is not refused, because a French layout gives its digits only with Shift.
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
  // Keypad keys count by their key value alone: with Num Lock off, the keypad's 1 arrives as End
  // and stands for no peg.
  const bool byPlace = xKeyCodes && !(event.modifiers() & Qt::KeypadModifier);
  for (const KeyRow& row : kTable) {
    if (!row.pegKeys) continue;
    // The key first; by its place only a key that is none of them.
    for (std::size_t i = 0; i < row.presses.size(); ++i)
      if (event.key() == row.presses[i].key) return static_cast<int>(i) + 1;
    // Runs only after the whole row has failed by key, so a key at code 10 that gives 2 is peg 2.
    // On a French layout the unshifted key at code 10 gives an ampersand, which matches here at i
    // = 0 and returns 1.
    for (std::size_t i = 0; byPlace && i < row.presses.size(); ++i)
      if (event.nativeScanCode() == row.presses[i].xKeyCode) return static_cast<int>(i) + 1;
  }
  return 0;
}

}  // namespace hanoi
