#include "ui/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QThread>
#include <QWindow>
#include <utility>

#include "core/general_format.h"
#include "core/manual_play.h"
#include "core/reset.h"
#include "core/stats_text.h"
#include "render/board_painter.h"
#include "solver/solve_run.h"
#include "ui/board_accessibility.h"
#include "ui/board_view.h"
#include "ui/enter_press.h"
#include "ui/hint_memo.h"
#include "platform/move_list_file.h"
#include "ui/move_list_box.h"
#include "ui/spin_button.h"
#include "ui/value_label.h"
#include "ui/window_layout.h"

namespace hanoi {

namespace {

QString fromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QWidget* panel(QWidget* parent, const QRect& geometry, const QColor& color) {
  auto* w = new QWidget(parent);
  w->setGeometry(geometry);
  w->setAutoFillBackground(true);
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, color);
  w->setPalette(pal);
  return w;
}

// Labels size themselves to their text.
void setLabelText(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
}

template <class Kind = QLabel>
Kind* label(QWidget* parent, QPoint at, const QString& text, const QColor& color = Qt::black) {
  auto* l = new Kind(parent);
  l->move(at);
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, color);
  l->setPalette(pal);
  setLabelText(l, text);
  return l;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("fhano"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QString::fromUtf8(kAppTitle));
  setFixedSize(kClientWidth, kClientHeight);
  buildControls();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls() {
  QFont defaultFont(QStringLiteral("MS Sans Serif"));
  defaultFont.setPixelSize(11);
  setFont(defaultFont);

  rootPanel = panel(this, rect(), Qt::white);
  QFont verdana(QString::fromLatin1(kUiFont));
  verdana.setPixelSize(kUiFontPixels);
  rootPanel->setFont(verdana);
  QPalette textPal = rootPanel->palette();
  textPal.setColor(QPalette::WindowText, Qt::black);
  textPal.setColor(QPalette::Text, Qt::black);
  textPal.setColor(QPalette::ButtonText, Qt::black);
  rootPanel->setPalette(textPal);

  boardView = new BoardView(rootPanel);
  boardView->setGeometry(kPanelWidth, 0, kStockBoardWidth, kStockBoardHeight);
  connect(boardView, &BoardView::mouseDown, this, &MainWindow::boardPressed);

  const QColor face(kPanelColor);
  const QColor navy(kNavy);
  settingsColumn = panel(rootPanel, QRect(0, 0, kPanelWidth, kClientHeight), face);
  settingsPanel = panel(settingsColumn, QRect(0, 0, kPanelWidth, kSettingsPanelHeight), face);

  settingsCaption = label(settingsPanel, {16, 16}, QStringLiteral("Настройки программы"), navy);
  diskCountCaption = label(settingsPanel, {16, 44}, QStringLiteral("Диски"));
  diskCountEdit = new QLineEdit(settingsPanel);
  diskCountEdit->setGeometry(104, 40, 41, 22);
  diskCountSpin = new SpinButton(kMinDisks, kMaxDisks, kDefaultDisks, diskCountEdit, settingsPanel);
  diskCountSpin->setGeometry(145, 40, 17, 22);
  pegCountCaption = label(settingsPanel, {16, 72}, QStringLiteral("Прутки"));
  threePegsRadio = new QRadioButton(QStringLiteral("3 "), settingsPanel);
  threePegsRadio->setGeometry(88, 72, 32, 17);
  fourPegsRadio = new QRadioButton(QStringLiteral("4 "), settingsPanel);
  fourPegsRadio->setGeometry(128, 72, 32, 17);
  threePegsRadio->setChecked(true);  // before the handlers are connected: the initial choice runs none
  minStepsCaption = label(settingsPanel, {16, 96}, QStringLiteral("Мин. шаги"));
  minStepsLabel = label<ValueLabel>(settingsPanel, {104, 96}, QStringLiteral("..."));
  stepsCaption = label(settingsPanel, {16, 118}, QStringLiteral("Шаги"));
  stepsLabel = label<ValueLabel>(settingsPanel, {104, 118}, QStringLiteral("0"));
  timeCaption = label(settingsPanel, {16, 140}, QStringLiteral("Время"));
  timeLabel = label<ValueLabel>(settingsPanel, {104, 140}, QString());
  percentCaption = label(settingsPanel, {16, 162}, QStringLiteral("Часть в %"));
  percentLabel = label<ValueLabel>(settingsPanel, {104, 162}, QString());
  resetButton = new QPushButton(QStringLiteral("Сброс"), settingsPanel);
  resetButton->setGeometry(32, 192, 121, 25);
  hintMemo = new HintMemo(settingsPanel);  // refuses a paste of nothing
  hintMemo->setGeometry(16, 236, 160, 89);
  hintMemo->setFrameShape(QFrame::NoFrame);
  hintMemo->setTabChangesFocus(true);
  hintMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  hintMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  {
    QPalette pal = hintMemo->palette();
    pal.setColor(QPalette::Base, face);
    hintMemo->setPalette(pal);
  }
  hintMemo->setPlainText(QStringLiteral("Чтобы преобразовать \nдиск нажмите то \nпервый столбец \n"
                                     "выходного а затем на \nмишень колонка."));
  solveButton = new QPushButton(QStringLiteral("Решение"), settingsPanel);
  solveButton->setGeometry(32, 331, 121, 25);
  delayCaption = label(settingsPanel, {16, 375}, QStringLiteral("Коэффициент задержки"));
  delayEdit = new QLineEdit(settingsPanel);
  delayEdit->setGeometry(119, 395, 41, 22);
  delaySpin = new SpinButton(kMinDelay, kMaxDelay, kDefaultDelay, delayEdit, settingsPanel);
  delaySpin->setGeometry(160, 395, 16, 22);
  animateCheck = new QCheckBox(QStringLiteral("Анимация"), settingsPanel);
  animateCheck->setGeometry(16, 416, 145, 17);
  showListCheck = new QCheckBox(QStringLiteral("Показать список ходов"), settingsPanel);
  showListCheck->setGeometry(16, 434, 171, 17);
  moveListCaption = label(settingsPanel, {16, 459}, QStringLiteral("Список ходов"), navy);

  listPanel = panel(settingsColumn, QRect(0, kSettingsPanelHeight, kPanelWidth, kClientHeight - kSettingsPanelHeight), face);
  listMargin = panel(listPanel, QRect(0, 0, kListMargin, kClientHeight - kSettingsPanelHeight), face);
  moveListBox = new MoveListBox(list_, listPanel);
  {
    QPalette pal = moveListBox->palette();
    pal.setColor(QPalette::Base, face);
    pal.setColor(QPalette::Text, Qt::black);
    moveListBox->setPalette(pal);
  }
  // The list's height is cut to a whole number of entries.
  const int rows = std::max(1, kListHeight / moveListBox->rowHeight());
  moveListBox->setGeometry(kListMargin, 0, kPanelWidth - kListMargin, rows * moveListBox->rowHeight());
  connect(moveListBox, &MoveListBox::entrySelected, this, &MainWindow::saveMoveList);

  connect(resetButton, &QPushButton::clicked, this, &MainWindow::reset);
  connect(solveButton, &QPushButton::clicked, this, &MainWindow::solveOrStop);
  pressOnEnter(resetButton);  // Enter presses the focused button, as Space does
  pressOnEnter(solveButton);
  // Only the chosen radio button is a Tab stop.
  auto tabStops = [this] {
    threePegsRadio->setFocusPolicy(threePegsRadio->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    fourPegsRadio->setFocusPolicy(fourPegsRadio->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
  };
  tabStops();
  for (QRadioButton* r : {threePegsRadio, fourPegsRadio})
    connect(r, &QRadioButton::toggled, this, [this, tabStops](bool chosen) {
      tabStops();
      if (chosen) pegCountChosen();
    });
  connect(diskCountSpin, &SpinButton::clicked, this, &MainWindow::spinStepped);
  connect(delaySpin, &SpinButton::clicked, this, &MainWindow::spinStepped);

  // Tab order: the spin buttons take no focus, and Tab reaches only the chosen radio button.
  QWidget* order[] = {solveButton, showListCheck, animateCheck, threePegsRadio, fourPegsRadio, resetButton, diskCountEdit, delayEdit, hintMemo, moveListBox};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
  for (QWidget* w : {static_cast<QWidget*>(rootPanel), settingsColumn, settingsPanel, listPanel, listMargin, static_cast<QWidget*>(boardView)})
    w->setFocusPolicy(Qt::NoFocus);
  solveButton->setFocus();

  // The names the controls have always had: Qt's tools and the tests find them by these.
  const std::pair<QWidget*, const char*> names[] = {
      {boardView, "PB1"},         {rootPanel, "p1"},           {settingsColumn, "Panel1"},
      {settingsPanel, "Panel2"},  {stepsLabel, "p2L5"},        {diskCountCaption, "L1"},
      {listPanel, "Panel3"},      {listMargin, "Panel4"},      {moveListBox, "lb2"},
      {moveListCaption, "L3"},    {showListCheck, "c12"},      {timeLabel, "L4"},
      {stepsCaption, "L5"},       {timeCaption, "L6"},         {minStepsCaption, "L2"},
      {minStepsLabel, "L7"},      {percentCaption, "Anteil"},  {percentLabel, "L9"},
      {settingsCaption, "L8"},    {delayCaption, "L10"},       {animateCheck, "CB1"},
      {threePegsRadio, "R1"},     {fourPegsRadio, "R2"},       {pegCountCaption, "L12"},
      {resetButton, "Button1"},   {solveButton, "Button2"},    {diskCountSpin, "UpDown1"},
      {diskCountEdit, "Edit1"},   {delayEdit, "Edit2"},        {delaySpin, "UpDown2"},
      {hintMemo, "Memo1"},
  };
  for (const auto& [widget, name] : names) widget->setObjectName(QString::fromLatin1(name));

  // A screen reader reads each value with its caption, and the list by its name.
  labelValue(minStepsCaption, minStepsLabel);
  labelValue(stepsCaption, stepsLabel);
  labelValue(timeCaption, timeLabel);
  labelValue(percentCaption, percentLabel);
  moveListBox->setAccessibleName(moveListCaption->text());
}


const QImage* MainWindow::backBuffer() const { return painter_ ? &painter_->BackBuffer() : nullptr; }

BoardSettings MainWindow::boardSettings() const {
  return {fourPegsRadio->isChecked(), boardView->width(), boardView->height(), localeDecimalSeparator()};
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (activated_) {
    paintBoard();  // shown again: the platform asks for a repaint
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
    paintBoard();
  return done;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // A repaint the platform asks for is a full repaint from the state, during
  // a run too; the widget then shows the new picture.
  if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
    paintBoard();
  }
  return QWidget::eventFilter(watched, event);
}

// Runs once, when the window is first shown, before the board is first painted.
void MainWindow::activate() {
  if (activated_) return;
  activated_ = true;
  int dpi = 96;
  if (QScreen* sc = screen()) dpi = qRound(sc->logicalDotsPerInchY());
  const QRgb text = QGuiApplication::palette().color(QPalette::WindowText).rgb();
  painter_ = std::make_unique<BoardPainter>(boardView->width(), boardView->height(), dpi, text & 0xFFFFFFu);
  reset();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (state_.Run.onStack()) {
    // A run (maybe already stopping) is still on the stack: ask it to stop and
    // close once its handler has returned; the finish step still draws.
    state_.Run.requestClose();
    event->ignore();
    return;
  }
  painter_.reset();
  event->accept();
}

void MainWindow::reset() {
  resetPuzzle(state_, *this, boardSettings(), [this] { return diskCountSpin->position(); });
  syncList();
}

void MainWindow::paintBoard() {
  if (!painter_) return;  // no bitmaps before the first activation or after closing
  const PegLayout& layout = layoutFor(fourPegsRadio->isChecked());
  painter_->paintFull(state_, layout);
  boardView->dropDirect();
  painter_->presentTo(boardView->screenCanvas());
  boardView->update();
}

void MainWindow::boardPressed(int x) {
  // A run relies on the board being its own until it has unwound.
  if (state_.Run.onStack()) return;
  clickBoard(state_, *this, boardSettings(), x);
  syncList();
}

void MainWindow::solveOrStop() {
  const bool ran = hanoi::solveOrStop(state_, *this, [this] {
    SolveContext ctx = makeSolveContext(boardSettings(), diskCountSpin->position(), animateCheck->isChecked(),
                                        std::clamp(delaySpin->position(), kMinDelay, kMaxDelay),
                                        showListCheck->isChecked());
    runLayout_ = &ctx.Board.layout();
    pumpDue_ = false;
    pumpCountdown_ = pumpStride();
    return ctx;
  });
  if (!ran) return;
  runLayout_ = nullptr;
  showPendingLabels();
  syncList();
  afterRun();
}

void MainWindow::afterRun() {
  if (state_.Run.takeCloseRequest()) {
    state_.Run.takeRestartRequest();
    close();
  } else if (state_.Run.takeRestartRequest()) {
    QMetaObject::invokeMethod(this, &MainWindow::solveOrStop, Qt::QueuedConnection);
  }
}

void MainWindow::pegCountChosen() {
  state_.Run.requestStop();
  reset();
}

void MainWindow::spinStepped() { reset(); }

void MainWindow::saveMoveList() {
  const QString error = hanoi::saveMoveList(list_.texts());
  if (!error.isEmpty())
    QMessageBox(QMessageBox::Critical, QString::fromUtf8(kAppTitle), error, QMessageBox::Ok, this).exec();
}

// The list box and the board's description follow the state; during a run
// only at its message passes, never per move.
void MainWindow::syncList() {
  moveListBox->sync();
  describeBoard(boardView, state_, fourPegsRadio->isChecked() ? 4 : 3);
}

QLabel* MainWindow::valueLabel(StatLabel which) const {
  switch (which) {
    case StatLabel::MinSteps: return minStepsLabel;
    case StatLabel::Steps: return stepsLabel;
    case StatLabel::Time: return timeLabel;
    case StatLabel::Percent: return percentLabel;
  }
  return minStepsLabel;
}

void MainWindow::setLabel(StatLabel which, const std::string& text) {
  if (runLayout_ == nullptr) {
    setLabelText(valueLabel(which), fromUtf8(text));
    return;
  }
  // During a run a label is seen only when messages are processed: its text
  // is kept until then, as a label's layout costs more than a thousand moves.
  auto& slot = pendingLabels_[static_cast<std::size_t>(which)];
  slot.text = text;
  slot.pending = true;
}

void MainWindow::showPendingLabels() {
  for (std::size_t i = 0; i < pendingLabels_.size(); ++i) {
    auto& slot = pendingLabels_[i];
    if (!slot.pending) continue;
    slot.pending = false;
    setLabelText(valueLabel(static_cast<StatLabel>(i)), fromUtf8(slot.text));
  }
}

void MainWindow::setRunning(bool running) {
  solveButton->setText(running ? QStringLiteral("Стоп") : QStringLiteral("Решение"));
}

void MainWindow::drawFrame(const PuzzleState& s, const PegLayout& layout, int peg, int slot, int x, int h) {
  if (!painter_) return;
  // Every frame redraws the whole board and shows the whole bitmap at once:
  // the time this takes is the animation's speed.
  painter_->DrawFrame(s, layout, peg, slot, x, h);
  painter_->presentTo(boardView->screenCanvas());
  boardView->repaint();
  passAfterThisMove();  // an animated move always ends with a pass over the messages
}

void MainWindow::showDirect() {
  if (!painter_ || !boardView->directPending() || runLayout_ == nullptr) return;
  const BoardGeometry g(state_, *runLayout_, boardView->width(), boardView->height());
  const QRect changed = boardView->flushDirect(state_, g, painter_->eraserStrip(*runLayout_));
  if (!changed.isEmpty()) boardView->update(changed);
}

void MainWindow::setPumpInterval(std::chrono::microseconds interval) {
  pumpInterval_ = interval;
  pumpCountdown_ = 1;
}

void MainWindow::passAfterThisMove() {
  pumpDue_ = true;
  pumpCountdown_ = 1;
}

void MainWindow::pumpNow() {
  pumpCountdown_ = pumpStride();
  if (pumpInterval_.count() > 0 && !pumpDue_ && std::chrono::steady_clock::now() - lastPump_ < pumpInterval_) return;
  pumpDue_ = false;
  showPendingLabels();
  if (pumpHook_) pumpHook_();
  showDirect();
  syncList();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  lastPump_ = std::chrono::steady_clock::now();
}

std::uint64_t MainWindow::tickCount() {
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::steady_clock::now().time_since_epoch())
                                        .count());
}

void MainWindow::pause(int ms) {
  // Show the move just made before waiting, as a direct draw on the screen would.
  showPendingLabels();
  showDirect();
  boardView->repaint();
  QThread::msleep(static_cast<unsigned long>(ms));
  passAfterThisMove();  // a move with a pause is followed by a pass over the messages
}

}  // namespace hanoi
