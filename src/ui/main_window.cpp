// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "ui/main_window.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QWindow>

#include "core/board_geometry.h"
#include "ui/announcer.h"
#include "ui/board_view.h"
#include "ui/calls_window.h"
#include "ui/keys_help.h"
#include "ui/move_list_box.h"
#include "ui/settings_column.h"
#include "ui/window_keys.h"
#include "ui/window_layout.h"

namespace hanoi {

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("fhano"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QString::fromUtf8(kAppTitle));
  setFixedSize(kClientWidth, kClientHeight);
  QFont defaultFont(QStringLiteral("MS Sans Serif"));
  defaultFont.setPixelSize(11);
  setFont(defaultFont);

  // The white panel that fills the window brings the font and colours of
  // everything on it.
  rootPanel_ = new QWidget(this);
  rootPanel_->setObjectName(QStringLiteral("p1"));
  rootPanel_->setGeometry(rect());
  rootPanel_->setAutoFillBackground(true);
  rootPanel_->setFocusPolicy(Qt::NoFocus);
  QFont verdana(QString::fromLatin1(kFontName));
  verdana.setPixelSize(kUiFontPixels);
  rootPanel_->setFont(verdana);
  QPalette pal = rootPanel_->palette();
  pal.setColor(QPalette::Window, Qt::white);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    pal.setColor(role, Qt::black);
  rootPanel_->setPalette(pal);

  boardView_ = new BoardView(rootPanel_);
  boardView_->setObjectName(QStringLiteral("PB1"));
  boardView_->setGeometry(kPanelWidth, 0, kStockBoardWidth, kStockBoardHeight);
  state_.metrics.Width = boardView_->width();
  state_.metrics.Height = boardView_->height();

  column_ = new SettingsColumn(list_, rootPanel_);
  // The board follows the move list in the Tab order.
  setTabOrder(&column_->moveListBox(), boardView_);
  column_->focusFirst();

  announcer_ = new Announcer(this);

  host_ = std::make_unique<WindowHost>(state_, list_, *column_, *boardView_, *this);
  host_->setAnnounce([this](const QString& text) { announcer_->say(text); });
  controller_ = std::make_unique<Controller<WindowHost>>(state_, *host_);
  Controller<WindowHost>& c = *controller_;
  host_->setStepper([&c] {
    c.stepRun();
    return c.runWaits();
  });

  callsWindow_ = new CallsWindow(this);
  host_->setCallsWindow(callsWindow_);
  // Where it must cover this window, it hides least of the board's disks,
  // then of the controls.
  callsWindow_->setKeepClear([this] {
    const Box b = BoardGeometry(state_.metrics).diskReach(state_.game.DiskCount);
    const QRect board = boardView_->rect();
    const QRect disks = QRect(QPoint(int(b.x1), int(b.y1)), QPoint(int(b.x2) - 1, int(b.y2) - 1)).intersected(board);
    return QList<QRect>{disks.translated(boardView_->mapToGlobal(QPoint(0, 0))),
                        QRect(column_->mapToGlobal(QPoint(0, 0)), column_->size())};
  });
  host_->setAfterShow([&c] { c.showCalls(); });
  connect(callsWindow_, &CallsWindow::closedByUser, this, [&c] { c.callsWindowClosed(); });
  connect(callsWindow_, &CallsWindow::callChosen, this,
          [this, &c](int line) { act([&c, line] { c.chooseCall(static_cast<std::size_t>(line)); }); });

  connect(column_, &SettingsColumn::resetClicked, this, [this, &c] { act([&c] { c.reset(); }); });
  connect(column_, &SettingsColumn::solveClicked, this, [this, &c] { act([&c] { c.solveOrStop(); }); });
  connect(column_, &SettingsColumn::pegCountChosen, this,
          [this, &c](bool four) { act([&c, four] { c.choosePegCount(four); }); });
  connect(column_, &SettingsColumn::spinArrowClicked, this, [this, &c] { act([&c] { c.spinArrow(); }); });
  connect(column_, &SettingsColumn::listEntrySelected, this, [&c] { c.selectListEntry(); });
  connect(boardView_, &BoardView::mouseDown, this, [this, &c](int x) { act([&c, x] { c.pressBoard(x); }); });
  connect(boardView_, &BoardView::pegKey, this, &MainWindow::pegKeyPressed);
  connect(boardView_, &BoardView::scaleChanged, this, [this] { host_->followScale(); });

  // The window's own keys reach it before any control, wherever the focus is.
  qApp->installEventFilter(this);
}

MainWindow::~MainWindow() { qApp->removeEventFilter(this); }

bool MainWindow::windowKeyPressed(const QKeyEvent& event) {
  const WindowKey key =
      windowKeyFor(event, nativeCodesAreXKeyCodes(), column_->isTextField(QApplication::focusWidget()));
  if (key == WindowKey::None) return false;
  if (event.isAutoRepeat()) return true;  // a held key is one press
  const Announcer::Input input(announcer_);
  Controller<WindowHost>& c = *controller_;
  switch (key) {
    case WindowKey::Pause: {
      // Said before the window shows the change, so that a reader hears it
      // before it is told of the labels.
      act([this, &c] {
        const bool wasPaused = state_.run.paused();
        c.togglePause();
        if (state_.run.paused() != wasPaused)
          announcer_->say(QString::fromUtf8(state_.run.paused() ? "Пауза" : "Продолжение"));
      });
      break;
    }
    case WindowKey::Advance:
      act([&c] { c.advance(); });
      break;
    case WindowKey::AdvanceToCallEnd:
      act([&c] { c.advanceToCallEnd(); });
      break;
    case WindowKey::Help:
      host_->holdStepsFor([this] { showKeysHelp(this); });
      break;
    case WindowKey::Calls:
      act([&c] { c.toggleCallsWindow(); });
      break;
    case WindowKey::Questions:
      act([&c] { c.toggleQuestions(); });
      break;
    case WindowKey::TakeBack:
    case WindowKey::Redo: {
      const auto table = state_.game.PegTable;
      act([&c, key] { key == WindowKey::TakeBack ? c.takeBack() : c.redo(); });
      // A reader hears the position the board went back or on to; the
      // focused board's new description it hears already.
      if (state_.game.PegTable != table && !boardView_->hasFocus())
        announcer_->say(boardView_->accessibleDescription());
      break;
    }
    case WindowKey::Hint: {
      // A hinted move is heard as its list entry, before what the window
      // then shows (a tower built by it); a hinted choice of a peg as the
      // board's description, which names the chosen peg.
      act([this, &c] {
        const std::int64_t moves = state_.game.MoveCount;
        c.hint();
        if (state_.game.MoveCount != moves && !list_.empty())
          announcer_->say(QString::fromStdString(list_.text(list_.size() - 1)));
      });
      break;
    }
    case WindowKey::None:
      break;
  }
  return true;
}

void MainWindow::pegKeyPressed(int peg) {
  const Announcer::Input input(announcer_);
  controller_->pressPeg(peg);
  // A screen reader hears the board after every key, also when the press
  // changed nothing it could see.
  if (!host_->showState() && QAccessible::isActive()) {
    QAccessibleEvent ev(boardView_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&ev);
  }
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (activated_) {
    host_->repaint();  // shown again: the platform asks for a repaint
    return;
  }
  // The platform's requests to repaint (uncovered, shown again, restored)
  // arrive as exposures of the native window.
  if (QWindow* native = windowHandle()) native->installEventFilter(this);
  activate();
}

bool MainWindow::event(QEvent* event) {
  const bool done = QWidget::event(event);
  // Restored from the task bar: the platform asks for a repaint.
  if (event->type() == QEvent::WindowStateChange &&
      (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized) && !isMinimized())
    host_->repaint();
  return done;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // A key for a control of this window or of the calls window (not of a
  // message box above them).
  if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
    const QWidget* w = static_cast<QWidget*>(watched)->window();
    if ((w == this || w == callsWindow_) && windowKeyPressed(*static_cast<QKeyEvent*>(event))) return true;
  }
  // A repaint the platform asks for is a full repaint from the state, during
  // a run too; the widget then shows the new picture.
  if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) host_->repaint();
  return QWidget::eventFilter(watched, event);
}

// Runs once, when the window is first shown, before the board is first painted.
void MainWindow::activate() {
  if (activated_) return;
  activated_ = true;
  host_->createBitmaps();
  act([this] { controller_->reset(); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // A run stopped by the close shows its finish, as any stop does.
  act([this] { controller_->close(); });
  event->accept();
  // The calls window goes with the main window.
  callsWindow_->setOpen(false);
  controller_->callsWindowClosed();
}

}  // namespace hanoi
