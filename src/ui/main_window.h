#pragma once
#include <QWidget>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "core/board_host.h"
#include "core/move_list.h"
#include "core/puzzle_state.h"
#include "solver/solver_host.h"
#include "ui/board_view.h"
#include "ui/value_label.h"  // the value labels' type

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace hanoi {

class BoardPainter;
class MoveListBox;
class SpinButton;

// The main window: the settings column, the move list and the board. It is
// also the host through which the puzzle and the solve runs reach the
// controls, the board and the message loop; a run calls it directly (the
// class is final), so the per-move calls below stay inline.
//
// Every control keeps the name it has always had as its objectName, so
// tests and tools find it by that name.
class MainWindow final : public QWidget, public SolverHost {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // The board and the settings column.
  BoardView* boardView;          // PB1
  QWidget* rootPanel;            // p1
  QWidget* settingsColumn;       // Panel1
  QWidget* settingsPanel;        // Panel2
  ValueLabel* stepsLabel;        // p2L5
  QLabel* diskCountCaption;      // L1
  QWidget* listPanel;            // Panel3
  QWidget* listMargin;           // Panel4
  MoveListBox* moveListBox;      // lb2
  QLabel* moveListCaption;       // L3
  QCheckBox* showListCheck;      // c12
  ValueLabel* timeLabel;         // L4
  QLabel* stepsCaption;          // L5
  QLabel* timeCaption;           // L6
  QLabel* minStepsCaption;       // L2
  ValueLabel* minStepsLabel;     // L7
  QLabel* percentCaption;        // Anteil
  ValueLabel* percentLabel;      // L9
  QLabel* settingsCaption;       // L8
  QLabel* delayCaption;          // L10
  QCheckBox* animateCheck;       // CB1
  QRadioButton* threePegsRadio;  // R1
  QRadioButton* fourPegsRadio;   // R2
  QLabel* pegCountCaption;       // L12
  QPushButton* resetButton;      // Button1
  QPushButton* solveButton;      // Button2
  SpinButton* diskCountSpin;     // UpDown1
  QLineEdit* diskCountEdit;      // Edit1
  QLineEdit* delayEdit;          // Edit2
  SpinButton* delaySpin;         // UpDown2
  QPlainTextEdit* hintMemo;      // Memo1

  // Handlers.
  void reset();                 // the reset button, the spin buttons, the first activation
  void paintBoard();            // full repaint of the board from the state
  void boardPressed(int x);     // a mouse press on the board
  void solveOrStop();           // the solve button
  void pegCountChosen();        // a radio button became the chosen one
  void spinStepped();           // an arrow step changed a spin button
  void saveMoveList();          // the user selected an entry of the move list

  PuzzleState& state() { return state_; }
  const MoveList& moveEntries() const { return list_; }
  bool bitmapsAlive() const { return painter_ != nullptr; }
  // The off-screen bitmap the board is drawn into (null without bitmaps).
  const QImage* backBuffer() const;
  BoardSettings boardSettings() const;

  // How often a fast run really processes messages: a pass happens when this
  // much time has passed since the last one (the clock is read every
  // kPumpClockEvery calls). Zero processes them at every call. A person cannot
  // tell a few milliseconds apart, and a pass that finds nothing still costs
  // more than a whole move.
  void setPumpInterval(std::chrono::microseconds interval);
  // Called at the start of every pass that processes messages (tests use it
  // to act at a chosen move).
  void setPumpHook(std::function<void()> hook) { pumpHook_ = std::move(hook); }

  // BoardHost and SolverHost.
  MoveList& moveList() override { return list_; }
  void setLabel(StatLabel which, const std::string& text) override;
  void repaint() override { paintBoard(); }
  void setRunning(bool running) override;
  void drawFrame(const PuzzleState& s, const PegLayout& layout, int peg, int slot, int x, int h) override;
  void drawDirectMove(int from, int fromSlot, int to, int toSlot) override {
    boardView->markDirectMove(from, fromSlot, to, toSlot);
  }
  void pump() override {
    if (--pumpCountdown_ > 0) return;
    pumpNow();
  }
  std::uint64_t tickCount() override;
  void pause(int ms) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static constexpr int kPumpClockEvery = 256;

  void buildControls();
  void activate();  // the first show: bitmaps, first reset
  void afterRun();  // a close or a start that waited for the run to unwind
  void pumpNow();
  // Calls of pump() between looks at the clock (every call when the interval is zero).
  int pumpStride() const { return pumpInterval_.count() > 0 ? kPumpClockEvery : 1; }
  void passAfterThisMove();  // the next pump() processes messages whatever the clock says
  void showDirect();  // draws the deferred direct moves on the screen image
  void syncList();
  QLabel* valueLabel(StatLabel which) const;
  void showPendingLabels();

  PuzzleState state_;
  MoveList list_;
  std::unique_ptr<BoardPainter> painter_;
  const PegLayout* runLayout_ = nullptr;  // the layout a run plays its moves in
  bool activated_ = false;
  std::chrono::microseconds pumpInterval_{5000};
  std::chrono::steady_clock::time_point lastPump_{};
  int pumpCountdown_ = 1;
  bool pumpDue_ = false;  // the next pass happens whatever the clock says
  std::function<void()> pumpHook_;
  struct PendingLabel {
    std::string text;
    bool pending = false;
  };
  std::array<PendingLabel, 4> pendingLabels_;
};

}  // namespace hanoi
