#pragma once
#include <QRect>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>

#include "core/move_list.h"
#include "core/puzzle_state.h"
#include "solver/solver_host.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace hanoi {

class BoardPainter;
class BoardView;
class MoveListBox;
class SpinButton;

// The main window. Its controls and handlers carry the program's own names;
// it is also the host through which the puzzle and the solve runs reach the
// controls, the board and the message loop.
class Tfhano : public QWidget, public SolverHost {
  Q_OBJECT
 public:
  explicit Tfhano(QWidget* parent = nullptr);
  ~Tfhano() override;

  // Controls, in their declared order.
  BoardView* PB1;
  QWidget* p1;
  QWidget* Panel1;
  QWidget* Panel2;
  QLabel* p2L5;
  QLabel* L1;
  QWidget* Panel3;
  QWidget* Panel4;
  MoveListBox* lb2;
  QLabel* L3;
  QCheckBox* c12;
  QLabel* L4;
  QLabel* L5;
  QLabel* L6;
  QLabel* L2;
  QLabel* L7;
  QLabel* Anteil;
  QLabel* L9;
  QLabel* L8;
  QLabel* L10;
  QCheckBox* CB1;
  QRadioButton* R1;
  QRadioButton* R2;
  QLabel* L12;
  QPushButton* Button1;
  QPushButton* Button2;
  SpinButton* UpDown1;
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  SpinButton* UpDown2;
  QPlainTextEdit* Memo1;

  // Handlers.
  void FormCreate();
  void D1Click();
  void PB1Paint();
  void PB1MouseDown(int x);
  void FormActivate();
  void FormClose(QCloseEvent* event);
  void D2Click();
  void d2click4();
  void R1Click();
  void UpDown1Click();
  void lb2Click();

  PuzzleState& state() { return state_; }
  const MoveList& moveEntries() const { return list_; }
  bool bitmapsAlive() const { return painter_ != nullptr; }
  bool runActive() const { return runDepth_ > 0; }

  // How often a fast run really processes messages: pump() returns at once
  // until this much time has passed since the last pass. Zero processes them
  // at every call. A person cannot tell a few milliseconds apart, and a pass
  // that finds nothing still costs more than a whole move.
  void setPumpInterval(std::chrono::microseconds interval) { pumpInterval_ = interval; }
  // Called at the start of every pass of pump() that processes messages (tests
  // use it to click at a chosen move).
  void setPumpHook(std::function<void()> hook) { pumpHook_ = std::move(hook); }

  // SolverHost.
  int diskCountSetting() override;
  bool fourPegsChosen() const override;
  int boardWidth() const override;
  int boardHeight() const override;
  MoveList& moveList() override { return list_; }
  void setMinStepsText(const std::string& text) override;
  void setStepsText(const std::string& text) override;
  void setPercentText(const std::string& text) override;
  void repaint() override { PB1Paint(); }
  std::string decimalSeparator() const override;
  bool animateChecked() override;
  bool listChecked() override;
  int delaySetting() override;
  void setSolveCaption(const std::string& caption) override;
  void setSecondsText(const std::string& text) override;
  void drawFrame(const PuzzleState& s, bool fourPegs, int peg, int slot, int x, int h) override;
  void drawDirectMove(const PuzzleState& s, bool fourPegs, int from, int fromSlot, int to, int toSlot,
                      int disk) override;
  void pump() override;
  std::uint64_t tickCount() override;
  void pause(int ms) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildControls();
  void startRun();
  QRect showDirect();  // draws the deferred direct moves; returns the changed area
  void syncList();

  PuzzleState state_;
  MoveList list_;
  std::unique_ptr<BoardPainter> painter_;
  bool activated_ = false;
  int runDepth_ = 0;          // solve-button handlers on the stack
  bool closePending_ = false; // closed while a run was on the stack
  bool startPending_ = false; // solve clicked while a stopped run unwound
  std::chrono::microseconds pumpInterval_{5000};
  std::chrono::steady_clock::time_point lastPump_{};
  static constexpr unsigned kPumpClockEvery = 256;
  unsigned pumpCalls_ = 0;
  bool pumpDue_ = false;  // the next pump() processes messages whatever the clock says
  std::function<void()> pumpHook_;
};

}  // namespace hanoi
