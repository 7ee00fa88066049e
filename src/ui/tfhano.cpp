#include "ui/tfhano.h"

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

#include "core/general_format.h"
#include "core/manual_play.h"
#include "core/reset.h"
#include "render/board_painter.h"
#include "solver/solve_run.h"
#include "ui/board_view.h"
#include "ui/hint_memo.h"
#include "ui/move_list_file.h"
#include "ui/move_list_box.h"
#include "ui/spin_button.h"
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
void setLabel(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
}

QLabel* label(QWidget* parent, QPoint at, const QString& text, const QColor& color = Qt::black) {
  auto* l = new QLabel(parent);
  l->move(at);
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, color);
  l->setPalette(pal);
  setLabel(l, text);
  return l;
}

}  // namespace

Tfhano::Tfhano(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("fhano"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QString::fromUtf8(kAppTitle));
  setFixedSize(kClientWidth, kClientHeight);
  buildControls();
  FormCreate();
}

Tfhano::~Tfhano() = default;

void Tfhano::buildControls() {
  QFont defaultFont(QStringLiteral("MS Sans Serif"));
  defaultFont.setPixelSize(11);
  setFont(defaultFont);

  p1 = panel(this, rect(), Qt::white);
  QFont verdana(QString::fromLatin1(kUiFont));
  verdana.setPixelSize(kUiFontPixels);
  p1->setFont(verdana);
  QPalette textPal = p1->palette();
  textPal.setColor(QPalette::WindowText, Qt::black);
  textPal.setColor(QPalette::Text, Qt::black);
  textPal.setColor(QPalette::ButtonText, Qt::black);
  p1->setPalette(textPal);

  PB1 = new BoardView(p1);
  PB1->setGeometry(kPanelWidth, 0, kStockBoardWidth, kStockBoardHeight);
  connect(PB1, &BoardView::mouseDown, this, &Tfhano::PB1MouseDown);

  const QColor face(kPanelColor);
  const QColor navy(kNavy);
  Panel1 = panel(p1, QRect(0, 0, kPanelWidth, kClientHeight), face);
  Panel2 = panel(Panel1, QRect(0, 0, kPanelWidth, kPanel2Height), face);

  L8 = label(Panel2, {16, 16}, QStringLiteral("Настройки программы"), navy);
  L1 = label(Panel2, {16, 44}, QStringLiteral("Диски"));
  Edit1 = new QLineEdit(Panel2);
  Edit1->setGeometry(104, 40, 41, 22);
  UpDown1 = new SpinButton(kMinDisks, kMaxDisks, kDefaultDisks, Edit1, Panel2);
  UpDown1->setGeometry(145, 40, 17, 22);
  L12 = label(Panel2, {16, 72}, QStringLiteral("Прутки"));
  R1 = new QRadioButton(QStringLiteral("3 "), Panel2);
  R1->setGeometry(88, 72, 32, 17);
  R2 = new QRadioButton(QStringLiteral("4 "), Panel2);
  R2->setGeometry(128, 72, 32, 17);
  R1->setChecked(true);  // before the handlers are connected: the initial choice runs none
  L2 = label(Panel2, {16, 96}, QStringLiteral("Мин. шаги"));
  L7 = label(Panel2, {104, 96}, QStringLiteral("..."));
  L5 = label(Panel2, {16, 118}, QStringLiteral("Шаги"));
  p2L5 = label(Panel2, {104, 118}, QStringLiteral("0"));
  L6 = label(Panel2, {16, 140}, QStringLiteral("Время"));
  L4 = label(Panel2, {104, 140}, QString());
  Anteil = label(Panel2, {16, 162}, QStringLiteral("Часть в %"));
  L9 = label(Panel2, {104, 162}, QString());
  Button1 = new QPushButton(QStringLiteral("Сброс"), Panel2);
  Button1->setGeometry(32, 192, 121, 25);
  Memo1 = new HintMemo(Panel2);
  Memo1->setGeometry(16, 236, 160, 89);
  Memo1->setFrameShape(QFrame::NoFrame);
  Memo1->setTabChangesFocus(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  {
    QPalette pal = Memo1->palette();
    pal.setColor(QPalette::Base, face);
    Memo1->setPalette(pal);
  }
  Memo1->setPlainText(QStringLiteral("Чтобы преобразовать \nдиск нажмите то \nпервый столбец \n"
                                     "выходного а затем на \nмишень колонка."));
  Button2 = new QPushButton(QStringLiteral("Решение"), Panel2);
  Button2->setGeometry(32, 331, 121, 25);
  L10 = label(Panel2, {16, 375}, QStringLiteral("Коэффициент задержки"));
  Edit2 = new QLineEdit(Panel2);
  Edit2->setGeometry(119, 395, 41, 22);
  UpDown2 = new SpinButton(kMinDelay, kMaxDelay, kDefaultDelay, Edit2, Panel2);
  UpDown2->setGeometry(160, 395, 16, 22);
  CB1 = new QCheckBox(QStringLiteral("Анимация"), Panel2);
  CB1->setGeometry(16, 416, 145, 17);
  c12 = new QCheckBox(QStringLiteral("Показать список ходов"), Panel2);
  c12->setGeometry(16, 434, 171, 17);
  L3 = label(Panel2, {16, 459}, QStringLiteral("Список ходов"), navy);

  Panel3 = panel(Panel1, QRect(0, kPanel2Height, kPanelWidth, kClientHeight - kPanel2Height), face);
  Panel4 = panel(Panel3, QRect(0, 0, kListMargin, kClientHeight - kPanel2Height), face);
  lb2 = new MoveListBox(list_, Panel3);
  {
    QPalette pal = lb2->palette();
    pal.setColor(QPalette::Base, face);
    pal.setColor(QPalette::Text, Qt::black);
    lb2->setPalette(pal);
  }
  // The list's height is cut to a whole number of entries.
  const int rows = std::max(1, kListHeight / lb2->rowHeight());
  lb2->setGeometry(kListMargin, 0, kPanelWidth - kListMargin, rows * lb2->rowHeight());
  connect(lb2, &MoveListBox::entrySelected, this, &Tfhano::lb2Click);

  connect(Button1, &QPushButton::clicked, this, &Tfhano::D1Click);
  connect(Button2, &QPushButton::clicked, this, &Tfhano::D2Click);
  // Only the chosen radio button is a Tab stop.
  auto tabStops = [this] {
    R1->setFocusPolicy(R1->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    R2->setFocusPolicy(R2->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
  };
  tabStops();
  for (QRadioButton* r : {R1, R2})
    connect(r, &QRadioButton::toggled, this, [this, tabStops](bool chosen) {
      tabStops();
      if (chosen) R1Click();
    });
  connect(UpDown1, &SpinButton::clicked, this, &Tfhano::UpDown1Click);
  connect(UpDown2, &SpinButton::clicked, this, &Tfhano::UpDown1Click);

  // Tab order: the spin buttons take no focus, and Tab reaches only the chosen radio button.
  QWidget* order[] = {Button2, c12, CB1, R1, R2, Button1, Edit1, Edit2, Memo1, lb2};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
  for (QWidget* w : {static_cast<QWidget*>(p1), Panel1, Panel2, Panel3, Panel4, static_cast<QWidget*>(PB1)})
    w->setFocusPolicy(Qt::NoFocus);
  Button2->setFocus();
}

void Tfhano::FormCreate() { hanoi::FormCreate(state_); }

void Tfhano::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (activated_) return;
  // Centre the outer frame on the whole desktop, never left of or above it.
  if (QScreen* sc = screen()) {
    const QRect desk = sc->virtualGeometry();
    const QRect frame = frameGeometry();
    const QPoint offset = pos() - frame.topLeft();
    const int x = std::max(desk.x(), desk.x() + (desk.width() - frame.width()) / 2);
    const int y = std::max(desk.y(), desk.y() + (desk.height() - frame.height()) / 2);
    move(QPoint(x, y) + offset);
  }
  FormActivate();
}

// Runs once, when the window is first shown, before the board is first painted.
void Tfhano::FormActivate() {
  if (activated_) return;
  activated_ = true;
  int dpi = 96;
  if (QScreen* sc = screen()) dpi = qRound(sc->logicalDotsPerInchY());
  painter_ = std::make_unique<BoardPainter>(PB1->width(), PB1->height(), dpi);
  D1Click();
}

void Tfhano::closeEvent(QCloseEvent* event) { FormClose(event); }

void Tfhano::FormClose(QCloseEvent* event) {
  if (runDepth_ > 0) {
    // A run (maybe already stopping) is still on the stack: ask it to stop and
    // close once its handler has returned; the finish step still draws.
    state_.SolverIdle = true;
    closePending_ = true;
    event->ignore();
    return;
  }
  painter_.reset();
  event->accept();
}

void Tfhano::D1Click() {
  hanoi::D1Click(state_, *this);
  syncList();
}

void Tfhano::PB1Paint() {
  if (!painter_) return;  // no bitmaps before the first activation or after closing
  painter_->PB1Paint(state_, fourPegsChosen());
  PB1->dropDirect();
  painter_->presentTo(PB1->screenCanvas());
  PB1->update();
}

void Tfhano::PB1MouseDown(int x) {
  // A run relies on the board being its own until it has unwound.
  if (runDepth_ > 0) return;
  hanoi::PB1MouseDown(state_, *this, x);
  syncList();
}

void Tfhano::D2Click() { startRun(); }

void Tfhano::d2click4() { startRun(); }

// Both solve handlers come here; the solver sends a four-peg click on to its
// four-peg run itself.
void Tfhano::startRun() {
  if (runDepth_ > 0 && state_.SolverIdle) {
    // A stopped run is still unwinding: start the new one once it has gone.
    startPending_ = true;
    return;
  }
  ++runDepth_;
  hanoi::D2Click(state_, *this);
  --runDepth_;
  syncList();
  if (runDepth_ > 0) return;
  if (closePending_) {
    closePending_ = false;
    startPending_ = false;
    close();
  } else if (startPending_) {
    startPending_ = false;
    QMetaObject::invokeMethod(this, &Tfhano::D2Click, Qt::QueuedConnection);
  }
}

void Tfhano::R1Click() {
  state_.SolverIdle = true;
  D1Click();
}

void Tfhano::UpDown1Click() { D1Click(); }

void Tfhano::lb2Click() {
  const QString error = saveMoveList(list_.texts());
  if (!error.isEmpty())
    QMessageBox(QMessageBox::Critical, QString::fromUtf8(kAppTitle), error, QMessageBox::Ok, this).exec();
}

void Tfhano::syncList() { lb2->sync(); }

int Tfhano::diskCountSetting() { return UpDown1->position(); }
bool Tfhano::fourPegsChosen() const { return R2->isChecked(); }
int Tfhano::boardWidth() const { return PB1->width(); }
int Tfhano::boardHeight() const { return PB1->height(); }
void Tfhano::setMinStepsText(const std::string& text) { setLabel(L7, fromUtf8(text)); }
void Tfhano::setStepsText(const std::string& text) { setLabel(p2L5, fromUtf8(text)); }
void Tfhano::setPercentText(const std::string& text) { setLabel(L9, fromUtf8(text)); }
void Tfhano::setSecondsText(const std::string& text) { setLabel(L4, fromUtf8(text)); }
std::string Tfhano::decimalSeparator() const { return localeDecimalSeparator(); }
bool Tfhano::animateChecked() { return CB1->isChecked(); }
bool Tfhano::listChecked() { return c12->isChecked(); }
int Tfhano::delaySetting() { return UpDown2->position(); }
void Tfhano::setSolveCaption(const std::string& caption) { Button2->setText(fromUtf8(caption)); }

void Tfhano::drawFrame(const PuzzleState& s, bool fourPegs, int peg, int slot, int x, int h) {
  if (!painter_) return;
  const QRect changed = painter_->DrawFrame(s, fourPegs, peg, slot, x, h);
  // An animated move always ends with a pass over the messages.
  pumpDue_ = true;
  if (changed.isEmpty()) return;  // the same picture again
  painter_->presentTo(PB1->screenCanvas(), changed);
  PB1->repaint(changed);  // shown at once: no messages are processed between frames
}

void Tfhano::drawDirectMove(const PuzzleState&, bool fourPegs, int from, int fromSlot, int to, int toSlot,
                            int) {
  PB1->markDirectMove(fourPegs, from, fromSlot, to, toSlot);
}

QRect Tfhano::showDirect() {
  if (!painter_ || !PB1->directPending()) return {};
  const QRect changed =
      PB1->flushDirect(state_, painter_->eraserStrip(PB1->directFourPegs()), boardHeight() - kBaseOffset);
  if (!changed.isEmpty()) PB1->update(changed);
  return changed;
}

void Tfhano::pump() {
  if (pumpInterval_.count() > 0 && !pumpDue_) {
    // Reading the clock costs more than a move: look at it every few hundred calls.
    if (++pumpCalls_ % kPumpClockEvery != 0) return;
    if (std::chrono::steady_clock::now() - lastPump_ < pumpInterval_) return;
  }
  pumpDue_ = false;
  if (pumpHook_) pumpHook_();
  showDirect();
  syncList();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  lastPump_ = std::chrono::steady_clock::now();
}

std::uint64_t Tfhano::tickCount() {
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::steady_clock::now().time_since_epoch())
                                        .count());
}

void Tfhano::pause(int ms) {
  // Show the move just made before waiting, as a direct draw on the screen would.
  const QRect changed = showDirect();
  if (!changed.isEmpty()) PB1->repaint(changed);
  QThread::msleep(static_cast<unsigned long>(ms));
  pumpDue_ = true;  // a move with a pause is followed by a pass over the messages
}

}  // namespace hanoi
