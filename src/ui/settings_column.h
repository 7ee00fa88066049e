// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <QString>
#include <QWidget>

#include "core/stat_label.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace hanoi {

class MoveList;
class MoveListBox;
class SpinButton;
class ValueLabel;

// The settings column left of the board: the settings, the value labels, the
// reset and solve buttons, the hint and the move list. It builds the controls
// at their places with their captions and the names they have always had
// (objectName; tests and tools find them by these), reports what the user
// does with them, and shows what it is given.
class SettingsColumn : public QWidget {
  Q_OBJECT
 public:
  SettingsColumn(const MoveList& list, QWidget* parent);

  // The settings, read at the moment they are needed. Reading a spin
  // button's position may adopt the text typed into its field.
  int diskCount();
  int delayFactor();
  bool animate() const;
  bool showList() const;

  void setValue(StatLabel which, const QString& text);
  // The value labels tell a reader nothing while quiet (see ValueLabel).
  void setValuesQuiet(bool quiet);
  // The solve button reads "Стоп" while a run is making moves.
  void setRunning(bool running);
  MoveListBox& moveListBox() const { return *moveListBox_; }
  // The disk field, the delay field and the memo: they keep every key typed
  // into them.
  bool isTextField(const QWidget* w) const;
  // The solve button has the focus when the window opens.
  void focusFirst();

 signals:
  void resetClicked();
  void solveClicked();
  void pegCountChosen(bool fourPegs);  // a radio button became the chosen one
  void spinArrowClicked();             // an arrow click changed a spin button's position
  void listEntrySelected();

 private:
  void build(const MoveList& list);
  ValueLabel* valueLabel(StatLabel which) const;

  // The controls by role; their object names are the table in build().
  QWidget* settingsPanel_;
  QLabel* settingsCaption_;
  QLabel* diskCountCaption_;
  QLineEdit* diskCountEdit_;
  SpinButton* diskCountSpin_;
  QLabel* pegCountCaption_;
  QRadioButton* threePegsRadio_;
  QRadioButton* fourPegsRadio_;
  QLabel* minStepsCaption_;
  ValueLabel* minStepsLabel_;
  QLabel* stepsCaption_;
  ValueLabel* stepsLabel_;
  QLabel* timeCaption_;
  ValueLabel* timeLabel_;
  QLabel* percentCaption_;
  ValueLabel* percentLabel_;
  QPushButton* resetButton_;
  QPlainTextEdit* memo_;
  QPushButton* solveButton_;
  QLabel* delayCaption_;
  QLineEdit* delayEdit_;
  SpinButton* delaySpin_;
  QCheckBox* animateCheck_;
  QCheckBox* showListCheck_;
  QLabel* moveListCaption_;
  QWidget* listPanel_;
  QWidget* listMargin_;
  MoveListBox* moveListBox_;
};

}  // namespace hanoi
