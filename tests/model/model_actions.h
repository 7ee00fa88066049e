// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
// What a user can do to the program, as data: a sequence of these is what the
// model check runs, records, shrinks and prints as a test.
#include <cstdint>
#include <string>
#include <vector>

namespace hanoi::test::model {

struct Action {
  enum class Kind : std::uint8_t {
    Reset,        // the reset button
    PressBoard,   // a mouse press on the board at x = value
    PressPeg,     // the board's key for peg `value` (any number: the keys 1-4, or none)
    SolveOrStop,  // the solve button
    PegCount,     // a peg-count radio button: four pegs if value != 0 (nothing when already chosen)
    SpinDisks,    // an arrow click of the disk count to `value`
    SpinDelay,    // an arrow click of the delay factor to `value`
    TypeDisks,    // `value` typed into the disk field (read at the next reset)
    TypeDelay,    // `value` typed into the delay field (read at the next start)
    Animate,      // the animation box ticked (value != 0) or not
    ShowList,     // the move-list box ticked or not
    SelectEntry,  // an entry of the move list selected
    Close,        // the window's close box
    TakeBack,     // Ctrl+Z: the last move by hand taken back
    Redo,         // Ctrl+Y: the move taken back last made again
    Hint,         // H: the hint
    Pause,        // P: a run paused or resumed
    Advance,      // N: one more move of a paused run
    Calls,        // R: the calls window opened or closed
    CallEnd,      // Shift+N: a paused run on to the end of the innermost call
    ChooseCall,   // line `value` of the calls window chosen (0: the outermost)
    Questions,    // Q: question mode on or off
  };
  Kind kind = Kind::Reset;
  int value = 0;
  // 0: made while the program waits for input. n > 0: made inside the n-th
  // pass of the last action made while waiting (between a solve run's steps; each
  // look of a paused run for its next event counts as a pass); an action
  // whose pass never comes is left out. A paused run that finds no action
  // for its look gets a close.
  int pass = 0;

  bool operator==(const Action&) const = default;
};

inline constexpr int kActionKinds = 22;
const char* kindName(Action::Kind k);

// The same actions as C++ (act::reset(), act::inPass(3, act::solveOrStop()), ...).
std::string toCpp(const Action& a);
std::string toCpp(const std::vector<Action>& actions, const std::string& indent);

namespace act {
inline Action make(Action::Kind k, int value = 0) { return {k, value, 0}; }
inline Action reset() { return make(Action::Kind::Reset); }
inline Action pressBoard(int x) { return make(Action::Kind::PressBoard, x); }
inline Action pressPeg(int peg) { return make(Action::Kind::PressPeg, peg); }
inline Action solveOrStop() { return make(Action::Kind::SolveOrStop); }
inline Action pegCount(bool four) { return make(Action::Kind::PegCount, four ? 1 : 0); }
inline Action spinDisks(int n) { return make(Action::Kind::SpinDisks, n); }
inline Action spinDelay(int d) { return make(Action::Kind::SpinDelay, d); }
inline Action typeDisks(int n) { return make(Action::Kind::TypeDisks, n); }
inline Action typeDelay(int d) { return make(Action::Kind::TypeDelay, d); }
inline Action animate(bool on) { return make(Action::Kind::Animate, on ? 1 : 0); }
inline Action showList(bool on) { return make(Action::Kind::ShowList, on ? 1 : 0); }
inline Action selectEntry() { return make(Action::Kind::SelectEntry); }
inline Action close() { return make(Action::Kind::Close); }
inline Action takeBack() { return make(Action::Kind::TakeBack); }
inline Action redo() { return make(Action::Kind::Redo); }
inline Action hint() { return make(Action::Kind::Hint); }
inline Action pause() { return make(Action::Kind::Pause); }
inline Action advance() { return make(Action::Kind::Advance); }
inline Action calls() { return make(Action::Kind::Calls); }
inline Action callEnd() { return make(Action::Kind::CallEnd); }
inline Action chooseCall(int line) { return make(Action::Kind::ChooseCall, line); }
inline Action questions() { return make(Action::Kind::Questions); }
inline Action inPass(int pass, Action a) {
  a.pass = pass;
  return a;
}
}  // namespace act

}  // namespace hanoi::test::model
