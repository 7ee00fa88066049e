// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "model_check.h"

#include <memory>

#include "solver/solution_way.h"
#include "support/recording_host.h"

namespace hanoi::test::model {

namespace {

// Passes one action may take before the check gives up on it: a
// hundred times the longest run the random actions let go to its end.
// Longer runs are a generator's mistake, or a shrunk sequence that lost its stop.
constexpr std::int64_t kPassBudget = std::int64_t{1} << 18;

PuzzleModel::Phase phaseOf(const PuzzleState& s) {
  return s.run.running() ? PuzzleModel::Phase::Running : PuzzleModel::Phase::Idle;
}

const char* phaseName(PuzzleModel::Phase p) { return p == PuzzleModel::Phase::Running ? "running" : "idle"; }

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// One start of the program: the window (its settings and radio buttons),
// the controller with its recording host, and the model beside them.
struct Program {
  Settings settings;
  bool fourChosen = false;
  Puzzle p;
  PuzzleModel model;
  std::size_t shownChecked = 0;
  bool callsOpen = false;  // the calls window, as R leaves it

  explicit Program(const Options& o) : model(settings, o.sep, o.hearsDirectMoves) {
    p.host.sep = o.sep;
    p.host.hearsDirectMoves = o.hearsDirectMoves;
    p.host.clockCheckEveryMoves = o.clockCheckEvery;
    p.host.wholeCalls = true;
    p.host.logEvents = false;
    p.host.disks = settings.disks;
    p.host.delayFactor = settings.delay;
    p.host.animate = settings.animate;
    p.host.list = settings.list;
  }
};

class Checker {
 public:
  Checker(const Options& options, ActionSource& source) : options_(options), source_(source) {}

  Outcome run() {
    startProgram();
    Action a;
    while (out_.failure.empty() && !out_.inconclusive && source_.next(scene(), a)) {
      passes_ = 0;
      waitingAction_ = out_.actions.size() + 1;
      record(a);
      make(a);
      prog_->p.eventLoop();  // the run it began, or its steps left to make
      if (!out_.failure.empty() || out_.inconclusive) break;
      if (std::string e = prog_->model.endOfAction(); !e.empty()) fail(e);
      compare();
      forgetShown();
      if (prog_->model.ended()) startProgram();
    }
    return std::move(out_);
  }

 private:
  Scene scene(bool waiting = false) const {
    const PuzzleState& s = prog_->p.s;
    return Scene{prog_->model,  prog_->settings,         prog_->fourChosen,
                 phaseOf(s),    s.game.MoveCount,        static_cast<std::int64_t>(s.game.MinMoves),
                 out_.programs, prog_->p.host.runsBegun, waiting};
  }

  void startProgram() {
    prog_ = std::make_unique<Program>(options_);
    ++out_.programs;
    prog_->p.host.onEveryPass = [this] { look(false); };
    prog_->p.host.onWait = [this] { return look(true); };
    prog_->p.ctl.reset();  // the window's first showing
    prog_->model.open();
    last_ = "the window's first showing";
    compare();
  }

  // A pass between two steps of a run, or a look of a paused run for its
  // next event (which must bring one: with none left, the run gets a close).
  bool look(bool waiting) {
    ++passes_;
    Program& g = *prog_;
    if (!out_.failure.empty() || out_.inconclusive || passes_ > kPassBudget) {
      if (passes_ > kPassBudget) out_.inconclusive = true;
      // End what is left of the run: no further action is made.
      if (g.p.s.run.running()) g.p.ctl.close();
      return true;
    }
    Action a;
    bool made = false;
    while (!(waiting && made) && source_.inPass(scene(waiting), static_cast<int>(passes_), a)) {
      made = true;
      inPass(a);
      if (!out_.failure.empty()) return true;
    }
    if (waiting && !made) inPass(act::inPass(static_cast<int>(passes_), act::close()));
    return true;
  }

  // An action inside a run, made after the run's moves so far are checked.
  // It is recorded first: a replay then stops at the same pass to look.
  void inPass(const Action& a) {
    Program& g = *prog_;
    record(a);
    last_ = "pass " + std::to_string(passes_) + " of action " + std::to_string(waitingAction_);
    const bool inDelay = g.p.host.stepDue && g.p.host.stepDelayMs > 0;
    if (std::string e = g.model.catchUp(g.p.s.game.MoveCount, g.p.host.runsBegun, inDelay); !e.empty()) return fail(e);
    compare();
    if (!out_.failure.empty()) return;
    ++out_.inRunActions;
    make(a);
  }

  void record(const Action& a) {
    out_.actions.push_back(a);
    ++out_.userActions;
    ++out_.byKind[static_cast<std::size_t>(a.kind)];
  }

  void setDisks(int n) { prog_->settings.disks = prog_->p.host.disks = n; }
  void setDelay(int d) { prog_->settings.delay = prog_->p.host.delayFactor = d; }

  void make(const Action& a) {
    Program& g = *prog_;
    auto& ctl = g.p.ctl;
    auto& m = g.model;
    last_ = "action " + std::to_string(out_.actions.size()) + ", " + toCpp(a);
    const int runsBefore = g.p.host.runsBegun;
    switch (a.kind) {
      case Action::Kind::Reset:
        m.reset();
        ctl.reset();
        break;
      case Action::Kind::PressBoard:
        m.pressAt(a.value);
        ctl.pressBoard(a.value);
        break;
      case Action::Kind::PressPeg:
        m.pressPeg(a.value);
        ctl.pressPeg(a.value);
        break;
      case Action::Kind::SolveOrStop:
        m.solveOrStop();
        ctl.solveOrStop();
        break;
      case Action::Kind::PegCount:
        // The radio button raises its event only when it becomes the chosen one.
        if ((a.value != 0) == g.fourChosen) return compare();
        g.fourChosen = a.value != 0;
        m.choosePegCount(g.fourChosen);
        ctl.choosePegCount(g.fourChosen);
        break;
      case Action::Kind::SpinDisks:
        setDisks(a.value);
        m.spinArrow();
        ctl.spinArrow();
        break;
      case Action::Kind::SpinDelay:
        setDelay(a.value);
        m.spinArrow();
        ctl.spinArrow();
        break;
      case Action::Kind::TypeDisks:
        setDisks(a.value);
        break;
      case Action::Kind::TypeDelay:
        setDelay(a.value);
        break;
      case Action::Kind::Animate:
        g.settings.animate = g.p.host.animate = a.value != 0;
        break;
      case Action::Kind::ShowList:
        g.settings.list = g.p.host.list = a.value != 0;
        break;
      case Action::Kind::SelectEntry: {
        m.selectEntry();
        ctl.selectListEntry();
        auto& saves = g.p.host.saves;
        if (saves.size() != 1) {
          fail("save: " + std::to_string(saves.size()) + " saves for one selection");
        } else if (saves[0] != m.list()) {
          fail("save: the file's lines differ from the model's list (" + std::to_string(saves[0].size()) + " lines, " +
               std::to_string(m.list().size()) + " expected)");
        }
        saves.clear();
        break;
      }
      case Action::Kind::Close:
        m.close();
        ctl.close();
        break;
      case Action::Kind::TakeBack:
        m.takeBack();
        ctl.takeBack();
        break;
      case Action::Kind::Redo:
        m.redo();
        ctl.redo();
        break;
      case Action::Kind::Hint:
        hint();
        break;
      case Action::Kind::Pause:
        m.togglePause();
        ctl.togglePause();
        break;
      case Action::Kind::Advance:
        m.advance();
        ctl.advance();
        break;
      case Action::Kind::Calls:
        g.callsOpen = !g.callsOpen;
        ctl.toggleCallsWindow();
        break;
      case Action::Kind::Questions:
        m.toggleQuestions();
        ctl.toggleQuestions();
        g.callsOpen = true;  // opened if it was closed
        break;
      case Action::Kind::CallEnd:
        m.advanceToCallEnd();
        ctl.advanceToCallEnd();
        break;
      case Action::Kind::ChooseCall: {
        // The window shows where the run stands before a line can be chosen;
        // the line's call end is the program's, which the model checks
        // against its own recursion before it follows it.
        ctl.showCalls();
        const auto& lines = g.p.host.calls.calls;
        const auto line = static_cast<std::size_t>(a.value);
        if (g.callsOpen && line < lines.size() && g.p.s.run.running()) {
          if (std::string e = m.chooseCall(lines[line].endsAt); !e.empty()) fail(e);
        }
        ctl.chooseCall(line);
        break;
      }
    }
    out_.runs += static_cast<std::uint64_t>(g.p.host.runsBegun - runsBefore);
    if (a.pass > 0) compare();
  }

  // The hint may have a choice of moves: the program's answer must be the
  // model's with one of them, which the model then follows.
  void hint() {
    Program& g = *prog_;
    if (g.model.running()) {
      // During a run the hint works only in question mode, on the run's next move.
      g.model.hintAnswer();
      g.p.ctl.hint();
      return;
    }
    const std::vector<PegMove> choices = g.model.hintChoices();
    g.p.ctl.hint();
    if (choices.empty()) return;  // nothing to do: compare() sees anything done
    const PuzzleState& s = g.p.s;
    for (const PegMove& c : choices) {
      PuzzleModel trial = g.model;
      trial.hint(c);
      bool same = trial.moveCount() == s.game.MoveCount && trial.pegSelected() == s.selection.PegSelected &&
                  trial.sourcePeg() == s.selection.SourcePeg;
      for (int p = 1; same && p <= 4; ++p) {
        const auto& want = trial.pegs()[static_cast<std::size_t>(p - 1)];
        same = s.game.count(p) == static_cast<int>(want.size()) && (want.empty() || s.game.top(p) == want.back());
      }
      if (same) {
        g.model = std::move(trial);
        return;
      }
    }
    std::string moves;
    for (const PegMove& c : choices) moves += std::string(" ") + pegLetter(c.from) + pegLetter(c.to);
    fail("hint: the program's answer follows none of the model's moves" + moves);
  }

  void fail(const std::string& what) {
    if (out_.failure.empty()) out_.failure = what + " (after " + last_ + ")";
  }
  template <class T>
  void expectEq(const char* what, const T& program, const T& model) {
    if (!(program == model)) fail(std::string(what) + ": program " + show(program) + ", model " + show(model));
  }
  static std::string show(const std::string& s) { return quoted(s); }
  static std::string show(bool b) { return b ? "true" : "false"; }
  static std::string show(PuzzleModel::Phase p) { return phaseName(p); }
  template <class T>
  static std::string show(const T& v) {
    return std::to_string(v);
  }

  // The open calls window, as the window shows it after an action: on the
  // solution «Ход m из ...» where the run's first m moves lead to the
  // model's board; off it, no calls.
  void checkCalls() {
    Program& g = *prog_;
    g.p.ctl.showCalls();
    const CallsText& t = g.p.host.calls;
    const PuzzleModel& m = g.model;
    if (t.head == "Позиция вне решения") {
      if (!t.calls.empty()) fail("calls window: calls shown off the solution");
      return;
    }
    // A tower built by hand: the whole tower on the goal, with the model's steps.
    if (t.builtByHand) {
      const int goal = m.fourPegs() ? 4 : 3;
      if (m.pegs()[static_cast<std::size_t>(goal - 1)].size() != static_cast<std::size_t>(m.diskCount()))
        return fail("calls window: " + t.head + " but the tower is not on the goal");
      const std::string want =
          builtText(goal, static_cast<std::uint64_t>(m.moveCount()), solutionLength(goal, m.diskCount()));
      if (t.head != want) fail("calls window: " + t.head + ", the model has " + want);
      return;
    }
    const std::string prefix = "Ход ";
    if (t.head.rfind(prefix, 0) != 0) return fail("calls window: head " + t.head);
    std::string digits;
    for (std::size_t i = prefix.size(); i < t.head.size() && t.head[i] != ' '; ++i)
      if (t.head[i] >= '0' && t.head[i] <= '9') digits += t.head[i];
    const auto made = std::stoull(digits);
    const auto moves = solutionMoves(m.diskCount(), m.fourPegs());
    if (made > moves.size()) return fail("calls window: " + t.head);
    std::array<std::vector<int>, 4> pegs;
    for (int d = 1; d <= m.diskCount(); ++d) pegs[0].push_back(d);
    for (std::size_t k = 0; k < made; ++k) {
      auto& from = pegs[static_cast<std::size_t>(moves[k].from - 1)];
      pegs[static_cast<std::size_t>(moves[k].to - 1)].push_back(from.back());
      from.pop_back();
    }
    // Only the pegs in play: a row out of play may keep what a stopped run left there.
    for (int p = 1; p <= (m.fourPegs() ? 4 : 3); ++p)
      if (pegs[static_cast<std::size_t>(p - 1)] != m.pegs()[static_cast<std::size_t>(p - 1)])
        return fail("calls window: " + t.head + " but the board is elsewhere (peg " + std::to_string(p) + " " +
                    std::to_string(m.pegs()[static_cast<std::size_t>(p - 1)].size()) + " disks, " +
                    std::to_string(pegs[static_cast<std::size_t>(p - 1)].size()) + " by the solution, " +
                    std::to_string(m.diskCount()) + " disks)");
  }

  void compare() {
    if (!out_.failure.empty()) return;
    Program& g = *prog_;
    const PuzzleState& s = g.p.s;
    const RecordingHost& h = g.p.host;
    const PuzzleModel& m = g.model;
    if (h.faults != 0) return fail("shadow board: " + h.firstFault);
    expectEq("phase", phaseOf(s), m.phase());
    expectEq("paused", s.run.paused(), m.paused());
    expectEq("question mode", g.p.ctl.questions(), m.questions());
    expectEq("solve button", h.caption, m.caption());
    expectEq("four pegs", s.metrics.FourPegs, m.fourPegs());
    expectEq("disk count", static_cast<std::int64_t>(s.game.DiskCount), static_cast<std::int64_t>(m.diskCount()));
    expectEq("minimum", s.game.MinMoves, static_cast<double>(m.minMoves()));
    expectEq("step count", s.game.MoveCount, m.moveCount());
    for (int p = 1; p <= 4; ++p) {
      const auto& want = m.pegs()[static_cast<std::size_t>(p - 1)];
      bool same = s.game.count(p) == static_cast<int>(want.size());
      for (std::size_t k = 0; same && k < want.size(); ++k) same = s.game.peg(p)[k + 1] == want[k];
      if (!same) {
        std::string have;
        for (int k = 1; k <= std::min(s.game.count(p), 37); ++k)
          have += std::to_string(s.game.peg(p)[static_cast<unsigned>(k)]) + " ";
        std::string model;
        for (const int d : want) model += std::to_string(d) + " ";
        return fail(std::string("board: peg ") + pegLetter(p) + " holds [" + have + "], model [" + model + "]");
      }
    }
    expectEq("calls window", h.callsWindowOpen, g.callsOpen);
    // The score, while a run is paused or over (a fast run's calls are shown now and then).
    if (g.callsOpen && (m.paused() || !s.run.running())) {
      g.p.ctl.showCalls();
      expectEq("score", h.calls.score, m.score());
    }
    // Replayed from the run's moves: small three-peg towers only.
    if (g.callsOpen && !s.run.running() && (m.fourPegs() || m.diskCount() <= 12)) checkCalls();
    expectEq("peg chosen", s.selection.PegSelected, m.pegSelected());
    expectEq("source peg", s.selection.SourcePeg, m.sourcePeg());
    expectEq("target peg", s.selection.TargetPeg, m.targetPeg());
    expectEq("steps label", h.steps, m.steps());
    expectEq("per cent label", h.percent, m.percent());
    expectEq("time label", h.seconds, m.seconds());
    expectEq("minimum label", h.minSteps, m.minSteps());
    expectEq("list clears", h.lines.generation(), m.listClears());
    expectEq("list length", h.lines.size(), m.list().size());
    if (!out_.failure.empty()) return;
    for (std::size_t i = m.listChangedFrom(); i < m.list().size(); ++i) {
      if (h.lines.text(i) != m.list()[i])
        return fail("list entry " + std::to_string(i + 1) + ": program " + quoted(h.lines.text(i)) + ", model " +
                    quoted(m.list()[i]));
    }
    g.model.markListSeen();
    expectEq("saves", h.saves.size(), std::size_t{0});
    expectEq("bitmap releases", h.bitmapReleases, m.bitmapReleases());
    expectEq("disk count reads", h.diskCountReads, m.diskCountReads());
    if (options_.hearsDirectMoves) {
      const auto& want = m.shown();
      for (std::size_t i = g.shownChecked; i < std::min(want.size(), h.moves.size()); ++i) {
        const PlayedMove& got = h.moves[i];
        if (got.from != want[i].from || got.to != want[i].to || got.disk != want[i].disk)
          return fail("run move " + std::to_string(i + 1) + ": program " + pegLetter(got.from) + pegLetter(got.to) +
                      " disk " + std::to_string(got.disk) + ", model " + pegLetter(want[i].from) +
                      pegLetter(want[i].to) + " disk " + std::to_string(want[i].disk));
      }
      expectEq("run moves shown", h.moves.size(), want.size());
      g.shownChecked = want.size();
    }
  }

  // Between actions made while waiting: what the host recorded of runs is
  // checked and can go.
  void forgetShown() {
    Program& g = *prog_;
    out_.runMoves += g.p.host.moves.size();
    g.p.host.moves.clear();
    g.p.host.frames.clear();
    g.p.host.labels.clear();
    g.p.host.delays.clear();
    g.model.forgetShown();
    g.shownChecked = 0;
  }

  const Options& options_;
  ActionSource& source_;
  std::unique_ptr<Program> prog_;
  Outcome out_;
  std::int64_t passes_ = 0;
  std::size_t waitingAction_ = 0;  // the number of the last action made while waiting
  std::string last_;
};

class Replay : public ActionSource {
 public:
  explicit Replay(const std::vector<Action>& actions) : actions_(actions) {}
  bool next(const Scene&, Action& a) override {
    while (i_ < actions_.size() && actions_[i_].pass > 0) ++i_;  // their pass never came
    if (i_ == actions_.size()) return false;
    a = actions_[i_++];
    return true;
  }
  bool inPass(const Scene&, int pass, Action& a) override {
    while (i_ < actions_.size() && actions_[i_].pass > 0 && actions_[i_].pass < pass) ++i_;
    if (i_ == actions_.size() || actions_[i_].pass != pass) return false;
    a = actions_[i_++];
    return true;
  }

 private:
  const std::vector<Action>& actions_;
  std::size_t i_ = 0;
};

}  // namespace

Outcome checkAgainstModel(const Options& options, ActionSource& source) { return Checker(options, source).run(); }

Outcome replayAgainstModel(const Options& options, const std::vector<Action>& actions) {
  Replay replay(actions);
  return checkAgainstModel(options, replay);
}

std::string runAgainstModel(const Options& options, const std::vector<Action>& actions) {
  return replayAgainstModel(options, actions).failure;
}

}  // namespace hanoi::test::model
