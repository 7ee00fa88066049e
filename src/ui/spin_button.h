// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <QLineEdit>
#include <QWidget>

class QToolButton;

namespace hanoi {

// A spin button bound to an edit field that accepts any text. The position is
// read from the field when its text is a whole decimal number within range
// (and then remembered); any other text yields the remembered position and
// stays in the field as typed. An arrow click (mouse on an arrow, or the Up/Down
// key in the field) starts from the field's value when valid, else from the
// remembered position, moves by one without wrapping, writes the result into
// the field, and emits clicked() only when it differs from the position
// remembered before the click.
class SpinButton : public QWidget {
  Q_OBJECT
 public:
  SpinButton(int minimum, int maximum, int position, QLineEdit* buddy, QWidget* parent);

  int position();
  int minimum() const { return min_; }
  int maximum() const { return max_; }
  QLineEdit* buddy() const { return buddy_; }
  // For tests only: the arrows, to click them as a user does.
  QToolButton* upArrow() const { return up_; }
  QToolButton* downArrow() const { return down_; }

  void nudge(int delta);

 signals:
  void clicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool fieldValue(int* value) const;
  int min_, max_, remembered_;
  QLineEdit* buddy_;
  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace hanoi
