#pragma once
#include <QString>
#include <QWidget>

#include "core/board_host.h"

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
  void spinStepped();                  // an arrow step changed a spin button's position
  void listEntrySelected();

 private:
  void build(const MoveList& list);
  ValueLabel* valueLabel(StatLabel which) const;

  QWidget* settingsPanel_;        // Panel2
  QLabel* settingsCaption_;       // L8
  QLabel* diskCountCaption_;      // L1
  QLineEdit* diskCountEdit_;      // Edit1
  SpinButton* diskCountSpin_;     // UpDown1
  QLabel* pegCountCaption_;       // L12
  QRadioButton* threePegsRadio_;  // R1
  QRadioButton* fourPegsRadio_;   // R2
  QLabel* minStepsCaption_;       // L2
  ValueLabel* minStepsLabel_;     // L7
  QLabel* stepsCaption_;          // L5
  ValueLabel* stepsLabel_;        // p2L5
  QLabel* timeCaption_;           // L6
  ValueLabel* timeLabel_;         // L4
  QLabel* percentCaption_;        // Anteil
  ValueLabel* percentLabel_;      // L9
  QPushButton* resetButton_;      // Button1
  QPlainTextEdit* hintMemo_;      // Memo1
  QPushButton* solveButton_;      // Button2
  QLabel* delayCaption_;          // L10
  QLineEdit* delayEdit_;          // Edit2
  SpinButton* delaySpin_;         // UpDown2
  QCheckBox* animateCheck_;       // CB1
  QCheckBox* showListCheck_;      // c12
  QLabel* moveListCaption_;       // L3
  QWidget* listPanel_;            // Panel3
  QWidget* listMargin_;           // Panel4
  MoveListBox* moveListBox_;      // lb2
};

}  // namespace hanoi
