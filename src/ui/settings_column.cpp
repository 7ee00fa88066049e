// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "ui/settings_column.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <utility>

#include "core/constants.h"
#include "ui/enter_press.h"
#include "ui/memo_edit.h"
#include "ui/move_list_box.h"
#include "ui/spin_button.h"
#include "ui/value_label.h"
#include "ui/window_layout.h"

namespace hanoi {

namespace {

// A plain child widget does not paint its Window colour unless autoFillBackground is on, so the
// palette alone would have no effect. The parent owns the new widget.
QWidget* panel(QWidget* parent, const QRect& geometry, const QColor& color) {
  auto* w = new QWidget(parent);
  w->setGeometry(geometry);
  w->setAutoFillBackground(true);
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, color);
  w->setPalette(pal);
  w->setFocusPolicy(Qt::NoFocus);
  return w;
}

// Labels size themselves to their text.
void setLabelText(QLabel* label, const QString& text) {
  label->setText(text);
  // No layout manages these labels, so without this a longer text would be cut off at the old
  // size.
  label->adjustSize();
}

// Kind lets the same helper make a plain caption or a ValueLabel. Only the position is given; the
// size follows from the text through setLabelText().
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

// The list is only passed on to the MoveListBox, which keeps a reference to it, so it must outlive
// this column.
SettingsColumn::SettingsColumn(const MoveList& list, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Panel1"));
  setGeometry(0, 0, kPanelWidth, kClientHeight);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(kPanelColor));
  setPalette(pal);
  setFocusPolicy(Qt::NoFocus);
  build(list);
}

// Runs once, from the constructor, and assigns every control pointer; none has an initial value in
// the class, so nothing may use one before its line here. The controls are created first, because
// the connections, tab order and names further down need them to exist.
void SettingsColumn::build(const MoveList& list) {
  const QColor face(kPanelColor);
  const QColor navy(kNavy);
  QWidget* p = settingsPanel_ = panel(this, QRect(0, 0, kPanelWidth, kSettingsPanelHeight), face);

  settingsCaption_ = label(p, {16, 16}, QStringLiteral("Настройки программы"), navy);
  diskCountCaption_ = label(p, {16, 44}, QStringLiteral("Диски"));
  diskCountEdit_ = new QLineEdit(p);
  diskCountEdit_->setGeometry(104, 40, 41, 22);
  // The spin button is given its field, so the field is created first. The two sit edge to edge:
  // the field starts at 104 and is 41 wide, which puts the button at 145. The delay pair below
  // follows the same pattern, 119 + 41 = 160.
  diskCountSpin_ = new SpinButton(kMinDisks, kMaxDisks, kDefaultDisks, diskCountEdit_, p);
  diskCountSpin_->setGeometry(145, 40, 17, 22);
  pegCountCaption_ = label(p, {16, 72}, QStringLiteral("Прутки"));
  threePegsRadio_ = new QRadioButton(QStringLiteral("3 "), p);
  threePegsRadio_->setGeometry(88, 72, 32, 17);
  fourPegsRadio_ = new QRadioButton(QStringLiteral("4 "), p);
  fourPegsRadio_->setGeometry(128, 72, 32, 17);
  threePegsRadio_->setChecked(true);  // before the handlers are connected: the initial choice runs none
  minStepsCaption_ = label(p, {16, 96}, QStringLiteral("Мин. шаги"));
  minStepsLabel_ = label<ValueLabel>(p, {104, 96}, QStringLiteral("..."));
  stepsCaption_ = label(p, {16, 118}, QStringLiteral("Шаги"));
  stepsLabel_ = label<ValueLabel>(p, {104, 118}, QStringLiteral("0"));
  timeCaption_ = label(p, {16, 140}, QStringLiteral("Время"));
  timeLabel_ = label<ValueLabel>(p, {104, 140}, QString());
  percentCaption_ = label(p, {16, 162}, QStringLiteral("Часть в %"));
  percentLabel_ = label<ValueLabel>(p, {104, 162}, QString());
  resetButton_ = new QPushButton(QStringLiteral("Сброс"), p);
  resetButton_->setGeometry(32, 192, 121, 25);
  memo_ = new MemoEdit(p);  // refuses a paste of nothing
  memo_->setGeometry(16, 236, 160, 89);
  memo_->setFrameShape(QFrame::NoFrame);
  // Otherwise Tab would insert a tab character here and the tab order set below would get stuck in
  // the memo.
  memo_->setTabChangesFocus(true);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  {
    QPalette pal = memo_->palette();
    // Text edits fill their background with Base rather than Window, so this is the role that
    // makes the hint blend into the panel.
    pal.setColor(QPalette::Base, face);
    memo_->setPalette(pal);
  }
  memo_->setPlainText(
      QStringLiteral("Чтобы преобразовать \nдиск нажмите то \nпервый столбец \n"
                     "выходного а затем на \nмишень колонка."));
  solveButton_ = new QPushButton(QStringLiteral("Решение"), p);
  solveButton_->setGeometry(32, 331, 121, 25);
  delayCaption_ = label(p, {16, 375}, QStringLiteral("Коэффициент задержки"));
  delayEdit_ = new QLineEdit(p);
  delayEdit_->setGeometry(119, 395, 41, 22);
  delaySpin_ = new SpinButton(kMinDelay, kMaxDelay, kDefaultDelay, delayEdit_, p);
  delaySpin_->setGeometry(160, 395, 16, 22);
  animateCheck_ = new QCheckBox(QStringLiteral("Анимация"), p);
  animateCheck_->setGeometry(16, 416, 145, 17);
  showListCheck_ = new QCheckBox(QStringLiteral("Показать список ходов"), p);
  showListCheck_->setGeometry(16, 434, 171, 17);
  moveListCaption_ = label(p, {16, 459}, QStringLiteral("Список ходов"), navy);

  // The list panel takes whatever height the settings panel leaves, so the two together fill
  // kClientHeight exactly.
  const int listTop = kSettingsPanelHeight, listHeight = kClientHeight - kSettingsPanelHeight;
  listPanel_ = panel(this, QRect(0, listTop, kPanelWidth, listHeight), face);
  listMargin_ = panel(listPanel_, QRect(0, 0, kListMargin, listHeight), face);
  moveListBox_ = new MoveListBox(list, listPanel_);
  {
    QPalette pal = moveListBox_->palette();
    // MoveListBox::paintEvent() fills with Base and writes unselected rows in Text. The highlight
    // roles are left as they are, so the selected row keeps the usual colours.
    pal.setColor(QPalette::Base, face);
    pal.setColor(QPalette::Text, Qt::black);
    moveListBox_->setPalette(pal);
  }
  // The list's height is cut to a whole number of entries.
  const int rows = std::max(1, kListHeight / moveListBox_->rowHeight());
  // The integer division drops the remainder: if kListHeight were 100 and a row 16 high, 6 rows
  // would give a box of 96 and no entry would be cut at the bottom. One row is kept even if it is
  // higher than kListHeight.
  moveListBox_->setGeometry(kListMargin, 0, kPanelWidth - kListMargin, rows * moveListBox_->rowHeight());

  connect(resetButton_, &QPushButton::clicked, this, &SettingsColumn::resetClicked);
  connect(solveButton_, &QPushButton::clicked, this, &SettingsColumn::solveClicked);
  pressOnEnter(resetButton_);  // Enter presses the focused button, as Space does
  pressOnEnter(solveButton_);
  connect(moveListBox_, &MoveListBox::entrySelected, this, &SettingsColumn::listEntrySelected);
  // Both spin buttons raise the same signal, which does not say which one was clicked; a receiver
  // reads diskCount() and delayFactor() to learn the values.
  connect(diskCountSpin_, &SpinButton::clicked, this, &SettingsColumn::spinArrowClicked);
  connect(delaySpin_, &SpinButton::clicked, this, &SettingsColumn::spinArrowClicked);
  // Only the chosen radio button is a Tab stop.
  auto tabStops = [this] {
    threePegsRadio_->setFocusPolicy(threePegsRadio_->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    fourPegsRadio_->setFocusPolicy(fourPegsRadio_->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
  };
  // The first choice was made before any handler was connected, so the focus policies have to be
  // set once by hand.
  tabStops();
  // Changing the choice toggles both buttons, one off and one on. Testing chosen raises
  // pegCountChosen() once per change, from the button that was switched on. The lambda holds
  // tabStops by value, because the local one is gone when build() returns.
  for (QRadioButton* r : {threePegsRadio_, fourPegsRadio_})
    connect(r, &QRadioButton::toggled, this, [this, r, tabStops](bool chosen) {
      tabStops();
      if (chosen) emit pegCountChosen(r == fourPegsRadio_);
    });

  // Tab order: the spin buttons take no focus, and Tab reaches only the chosen radio button.
  QWidget* order[] = {solveButton_, showListCheck_, animateCheck_, threePegsRadio_, fourPegsRadio_,
                      resetButton_, diskCountEdit_, delayEdit_,    memo_,           moveListBox_};
  // Each call places one widget directly after another, so the pairs must be linked from front to
  // back: 10 widgets take 9 calls, and i + 1 stops at the last one.
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

  // Each control's short name, given here only; docs/DEVELOPING.md's table of
  // the controls follows this one (the control_names test compares them).
  const std::pair<QWidget*, const char*> names[] = {
      {settingsPanel_, "Panel2"}, {stepsLabel_, "p2L5"},       {diskCountCaption_, "L1"}, {listPanel_, "Panel3"},
      {listMargin_, "Panel4"},    {moveListBox_, "lb2"},       {moveListCaption_, "L3"},  {showListCheck_, "c12"},
      {timeLabel_, "L4"},         {stepsCaption_, "L5"},       {timeCaption_, "L6"},      {minStepsCaption_, "L2"},
      {minStepsLabel_, "L7"},     {percentCaption_, "Anteil"}, {percentLabel_, "L9"},     {settingsCaption_, "L8"},
      {delayCaption_, "L10"},     {animateCheck_, "CB1"},      {threePegsRadio_, "R1"},   {fourPegsRadio_, "R2"},
      {pegCountCaption_, "L12"},  {resetButton_, "Button1"},   {solveButton_, "Button2"}, {diskCountSpin_, "UpDown1"},
      {diskCountEdit_, "Edit1"},  {delayEdit_, "Edit2"},       {delaySpin_, "UpDown2"},   {memo_, "Memo1"},
  };
  for (const auto& [widget, name] : names) widget->setObjectName(QString::fromLatin1(name));

  // A screen reader reads each value with its caption, and the list by its name.
  labelValue(minStepsCaption_, minStepsLabel_);
  labelValue(stepsCaption_, stepsLabel_);
  labelValue(timeCaption_, timeLabel_);
  labelValue(percentCaption_, percentLabel_);
  // Copies the caption's text as it is now; if the caption were changed later, this name would
  // have to be set again.
  moveListBox_->setAccessibleName(moveListCaption_->text());
}

int SettingsColumn::diskCount() { return diskCountSpin_->position(); }
int SettingsColumn::delayFactor() { return delaySpin_->position(); }
bool SettingsColumn::animate() const { return animateCheck_->isChecked(); }
bool SettingsColumn::showList() const { return showListCheck_->isChecked(); }

// A value outside the four cases gets the minimum steps label, so callers can use the result
// without a null check.
ValueLabel* SettingsColumn::valueLabel(StatLabel which) const {
  switch (which) {
    case StatLabel::MinSteps:
      return minStepsLabel_;
    case StatLabel::Steps:
      return stepsLabel_;
    case StatLabel::Time:
      return timeLabel_;
    case StatLabel::Percent:
      return percentLabel_;
  }
  return minStepsLabel_;
}

// Goes through setLabelText() so that the label is resized with each new value.
void SettingsColumn::setValue(StatLabel which, const QString& text) { setLabelText(valueLabel(which), text); }

void SettingsColumn::setValuesQuiet(bool quiet) {
  for (ValueLabel* label : {minStepsLabel_, stepsLabel_, timeLabel_, percentLabel_}) label->setQuiet(quiet);
}

// Only the text changes. A click raises solveClicked() in both states, so the receiver must know
// for itself whether it means start or stop.
void SettingsColumn::setRunning(bool running) {
  solveButton_->setText(running ? QStringLiteral("Стоп") : QStringLiteral("Решение"));
}

void SettingsColumn::focusFirst() { solveButton_->setFocus(); }

// Null, as when no widget has the focus, gives false. Widgets are compared by identity, so a child
// of a field, such as the memo's viewport, does not count as the field.
bool SettingsColumn::isTextField(const QWidget* w) const {
  return w != nullptr && (w == diskCountEdit_ || w == delayEdit_ || w == memo_);
}

}  // namespace hanoi
