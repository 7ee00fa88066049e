// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "model_actions.h"

namespace hanoi::test::model {

// The strings are more than labels: toCpp pastes them after "act::", so each must match the
// spelling of its builder function in the header, or the printed test will not compile.
const char* kindName(Action::Kind k) {
  switch (k) {
    case Action::Kind::Reset:
      return "reset";
    case Action::Kind::PressBoard:
      return "pressBoard";
    case Action::Kind::PressPeg:
      return "pressPeg";
    case Action::Kind::SolveOrStop:
      return "solveOrStop";
    case Action::Kind::PegCount:
      return "pegCount";
    case Action::Kind::SpinDisks:
      return "spinDisks";
    case Action::Kind::SpinDelay:
      return "spinDelay";
    case Action::Kind::TypeDisks:
      return "typeDisks";
    case Action::Kind::TypeDelay:
      return "typeDelay";
    case Action::Kind::Animate:
      return "animate";
    case Action::Kind::ShowList:
      return "showList";
    case Action::Kind::SelectEntry:
      return "selectEntry";
    case Action::Kind::Close:
      return "close";
    case Action::Kind::TakeBack:
      return "takeBack";
    case Action::Kind::Redo:
      return "redo";
    case Action::Kind::Hint:
      return "hint";
    case Action::Kind::Pause:
      return "pause";
    case Action::Kind::Advance:
      return "advance";
    case Action::Kind::Calls:
      return "calls";
    case Action::Kind::CallEnd:
      return "callEnd";
    case Action::Kind::ChooseCall:
      return "chooseCall";
    case Action::Kind::Questions:
      return "questions";
  }
  // Reached only by a value outside the enumerators, since every kind returns above; with no
  // default label, a compiler's switch warning can point out a kind added later.
  return "?";
}

// Builds the call from the inside out: kind 7 of value 5 in pass 3, a TypeDisks, first becomes
// act::typeDisks(5), then act::inPass(3, act::typeDisks(5)).
std::string toCpp(const Action& a) {
  std::string call = std::string("act::") + kindName(a.kind) + "(";
  switch (a.kind) {
    case Action::Kind::PressBoard:
    case Action::Kind::PressPeg:
    case Action::Kind::SpinDisks:
    case Action::Kind::SpinDelay:
    case Action::Kind::TypeDisks:
    case Action::Kind::TypeDelay:
    case Action::Kind::ChooseCall:
      call += std::to_string(a.value);
      break;
    // These builders take a bool, so any nonzero value prints as true and comes back as 1 when the
    // printed code runs.
    case Action::Kind::PegCount:
    case Action::Kind::Animate:
    case Action::Kind::ShowList:
      call += a.value != 0 ? "true" : "false";
      break;
    // Builders without a parameter: a value set on such an action is dropped. A new kind whose
    // builder takes an argument needs a case above, or its parentheses stay empty.
    default:
      break;
  }
  call += ")";
  // Pass 0 is the builders' own default, so it needs no wrapper.
  if (a.pass > 0) return "act::inPass(" + std::to_string(a.pass) + ", " + call + ")";
  return call;
}

std::string toCpp(const std::vector<Action>& actions, const std::string& indent) {
  std::string out;
  // The last line gets its comma too, which a braced initializer list allows; an empty sequence
  // gives an empty string.
  for (const Action& a : actions) out += indent + toCpp(a) + ",\n";
  return out;
}

}  // namespace hanoi::test::model
