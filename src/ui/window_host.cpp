// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "ui/window_host.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPalette>
#include <QScreen>
#include <utility>

#include "core/general_format.h"
#include "render/board_painter.h"
#include "ui/board_accessibility.h"
#include "ui/calls_window.h"
#include "ui/move_list_box.h"
#include "ui/settings_column.h"
#include "ui/spoken_text.h"
#include "ui/window_layout.h"

namespace hanoi {

WindowHost::WindowHost(PuzzleState& s, MoveList& list, SettingsColumn& column, BoardView& board, QWidget& window)
    : s_(s), column_(column), board_(board), window_(&window), list_(list), pacer_(s.run.pacer()) {
  stepTimer_.setSingleShot(true);
  // A move's delay is 20 ms a unit: a coarse timer would stretch it.
  stepTimer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&stepTimer_, &QTimer::timeout, &stepTimer_, [this] { step(); });
}

WindowHost::~WindowHost() = default;

void WindowHost::createBitmaps() {
  int dpi = 96;
  if (QScreen* sc = window_ ? window_->screen() : nullptr) dpi = qRound(sc->logicalDotsPerInchY());
  const QRgb text = QGuiApplication::palette().color(QPalette::WindowText).rgb();
  // At the device's resolution: each logical pixel a whole square of the screen's.
  const int scale = board_.deviceScale();
  board_.setScale(scale);
  painter_ = std::make_unique<BoardPainter>(board_.width(), board_.height(), dpi, text & 0xFFFFFFu, scale);
}

void WindowHost::followScale() {
  if (!painter_) return;  // the next bitmaps are made at the scale then
  createBitmaps();
  repaint();
}

void WindowHost::releaseBitmaps() { painter_.reset(); }

const QImage* WindowHost::backBuffer() const { return painter_ ? &painter_->BackBuffer() : nullptr; }

int WindowHost::diskCountSetting() { return column_.diskCount(); }
int WindowHost::delaySetting() { return column_.delayFactor(); }
bool WindowHost::animateSetting() { return column_.animate(); }
bool WindowHost::showListSetting() { return column_.showList(); }
std::string WindowHost::decimalSeparator() { return localeDecimalSeparator(); }

void WindowHost::saveMoveList() {
  // The box is shown before the next selection is handled: the error it
  // reports is that of this selection's save.
  const std::string error = listSaver_.save();
  if (error.empty()) return;
  holdStepsFor([&] {
    QMessageBox(QMessageBox::Critical, QString::fromUtf8(kAppTitle), QString::fromStdString(error), QMessageBox::Ok,
                window_)
        .exec();
  });
}

void WindowHost::holdStepsFor(const std::function<void()>& box) {
  ++boxesOpen_;
  box();
  if (--boxesOpen_ == 0 && std::exchange(stepHeld_, false)) stepTimer_.start(0);
}

void WindowHost::scheduleStep(int ms) { stepTimer_.start(ms); }

void WindowHost::cancelStep() {
  stepTimer_.stop();
  stepHeld_ = false;
}

void WindowHost::step() {
  if (boxesOpen_ > 0) {
    stepHeld_ = true;
    return;
  }
  stepBegan_ = std::chrono::steady_clock::now();
  if (stepper_) stepper_();
  showState();
  if (passHook_) {
    passHook_();
    showState();
  }
  // N's move, now on the screen; a move that waits for its delay is not yet
  // made in full (its labels come after the delay), and the run not yet waiting.
  const bool inDelay = stepTimer_.isActive() && stepTimer_.interval() > 0;
  if (s_.run.running() && pacer_.mustWait(s_.game.MoveCount) && !inDelay) announceReleasedMove();
}

void WindowHost::repaint() {
  if (!painter_) return;  // no bitmaps before the first showing or after closing
  painter_->paintFull(s_);
  painter_->presentTo(board_.screenCanvas());
  board_.pictureShown(s_);
  board_.update();
}

bool WindowHost::showState() {
  if (window_) {
    // The title tells that a run is paused, and goes back when it goes on or ends.
    const char* title = s_.run.paused() ? kPausedTitle : kAppTitle;
    if (window_->windowTitle() != QString::fromUtf8(title)) window_->setWindowTitle(QString::fromUtf8(title));
  }
  // A run making its moves changes the labels and the board at every pass;
  // a screen reader that were told of each would fall behind and drop what
  // the window announces. It is told once the run pauses or ends.
  const bool moving = s_.run.running() && !s_.run.paused();
  column_.setValuesQuiet(moving && QAccessible::isActive());
  showPendingLabels();
  showDirect();
  column_.moveListBox().sync();
  const bool described = !moving && describeBoard(&board_, s_);
  if (afterShow_) afterShow_();
  return described;
}

void WindowHost::setCallsWindowOpen(bool open) {
  if (callsWindow_) callsWindow_->setOpen(open);
}

void WindowHost::showCalls(const CallsText& text) {
  if (callsWindow_) callsWindow_->showText(text);
}

void WindowHost::announce(const std::string& text) {
  if (announce_) announce_(spokenText(QString::fromStdString(text)));
}

void WindowHost::setLabel(StatLabel which, const std::string& text) {
  if (!s_.run.running()) {
    column_.setValue(which, QString::fromStdString(text));
    return;
  }
  // During a run a label is seen only when messages are processed: its text
  // is kept until then, as a label's layout costs more than a thousand moves.
  auto& slot = pendingLabels_[static_cast<std::size_t>(which)];
  slot.text = text;
  slot.pending = true;
  slot.fromNumbers = false;
}

void WindowHost::setRunLabel(StatLabel which, const RunLabelNumbers& n) {
  if (!s_.run.running()) {
    SolverHost::setRunLabel(which, n);
    return;
  }
  // A fast run reaches many label points between two message passes: only the
  // last one's numbers are ever seen, and only they are made into text.
  auto& slot = pendingLabels_[static_cast<std::size_t>(which)];
  slot.numbers = n;
  slot.pending = true;
  slot.fromNumbers = true;
}

void WindowHost::showPendingLabels() {
  for (std::size_t i = 0; i < pendingLabels_.size(); ++i) {
    auto& slot = pendingLabels_[i];
    if (!slot.pending) continue;
    slot.pending = false;
    const auto which = static_cast<StatLabel>(i);
    const std::string text = slot.fromNumbers ? runLabelText(which, slot.numbers, decimalSeparator()) : slot.text;
    column_.setValue(which, QString::fromStdString(text));
  }
}

void WindowHost::setRunning(bool running) { column_.setRunning(running); }

void WindowHost::drawFrame(const PuzzleState& s, const BoardGeometry& g, int peg, int slot, int x, int h) {
  if (!painter_) return;
  // Every frame redraws the whole board and shows the whole bitmap at once:
  // the time this takes is the animation's speed.
  painter_->DrawFrame(s, g, peg, slot, x, h);
  painter_->presentTo(board_.screenCanvas());
  // The table already holds the move; the last frame shows it so, and no
  // message is processed before that frame.
  board_.pictureShown(s);
  board_.repaint();
}

void WindowHost::showDirect() {
  if (!painter_ || !s_.run.running()) return;  // moves are drawn directly only during a run
  const BoardGeometry g(s_.metrics);
  const QRect changed = board_.flushDirect(s_, g, painter_->eraserStrip(g.layout()));
  if (!changed.isEmpty()) board_.update(changed);
}

void WindowHost::announceReleasedMove() {
  const PegMove m = pacer_.releasedMove(s_.game.MoveCount);
  if (m.from == 0 || !announce_) return;
  const ListEntry made{ListEntry::Kind::Made, static_cast<std::uint8_t>(m.from), static_cast<std::uint8_t>(m.to),
                       s_.game.MoveCount};
  // Then the call now under way, the innermost: where N left the recursion.
  const CallsText calls =
      callsTextAt(s_.metrics.layout().pegs, s_.game.DiskCount, static_cast<std::uint64_t>(s_.game.MoveCount));
  std::string text = entryText(made);
  if (!calls.calls.empty()) text += ". " + calls.calls.back().text;
  announce(text);
}

std::uint64_t WindowHost::tickCount() {
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

}  // namespace hanoi
