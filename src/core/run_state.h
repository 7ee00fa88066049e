#pragma once
#include <cstdint>

namespace hanoi {

// Where the solve run stands. Idle: no run. Running: a run is making moves.
// Stopping: a stop was asked for; the run makes no further move and unwinds
// to its finish step. A close or another start that arrives while a run is on
// the stack is remembered and carried out once the run's handler has returned.
class RunState {
 public:
  enum class Phase : std::uint8_t { Idle, Running, Stopping };

  // True unless a run is making moves: every move and every move routine
  // begun while it holds returns at once.
  bool SolverIdle() const { return phase_ != Phase::Running; }
  // A run's handler is on the stack (running or unwinding).
  bool onStack() const { return phase_ != Phase::Idle; }
  Phase phase() const { return phase_; }

  void begin() { phase_ = Phase::Running; }
  // The one way to ask for a stop; does nothing unless a run is making moves.
  void requestStop() {
    if (phase_ == Phase::Running) phase_ = Phase::Stopping;
  }
  // The run's finish step is done.
  void finish() { phase_ = Phase::Idle; }

  void requestClose() {
    requestStop();
    if (onStack()) closeRequested_ = true;
  }
  void requestRestart() {
    if (onStack()) restartRequested_ = true;
  }
  // Reads and clears a request left for when the run's handler has returned.
  bool takeCloseRequest() { return take(closeRequested_); }
  bool takeRestartRequest() { return take(restartRequested_); }
  // A start waits for the run on the stack to return.
  bool restartRequested() const { return restartRequested_; }

 private:
  static bool take(bool& flag) {
    const bool was = flag;
    flag = false;
    return was;
  }
  Phase phase_ = Phase::Idle;
  bool closeRequested_ = false;
  bool restartRequested_ = false;
};

}  // namespace hanoi
