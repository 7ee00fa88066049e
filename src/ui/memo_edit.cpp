// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "ui/memo_edit.h"

#include <QMimeData>

namespace hanoi {

namespace {

// Only text can be pasted into the memo; anything else inserts nothing.
bool holdsText(const QMimeData* source) { return source && source->hasText() && !source->text().isEmpty(); }

}  // namespace

MemoEdit::MemoEdit(QWidget* parent) : QPlainTextEdit(parent) {}

bool MemoEdit::canInsertFromMimeData(const QMimeData* source) const {
  return holdsText(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void MemoEdit::insertFromMimeData(const QMimeData* source) {
  if (holdsText(source)) QPlainTextEdit::insertFromMimeData(source);
}

}  // namespace hanoi
