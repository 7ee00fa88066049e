// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <QPlainTextEdit>

namespace hanoi {

// The memo under the reset button: an ordinary editable plain-text field that
// refuses a paste of nothing. Qt 6.4's text control crashes when it is handed
// clipboard data without any format, which is what the X clipboard gives when
// no program owns it.
class MemoEdit : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit MemoEdit(QWidget* parent = nullptr);

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace hanoi
