// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <QStyledItemDelegate>

class QListView;
class QTextLayout;

namespace hanoi {

// Draws the calls window's lines nested: each call one step further in than
// its caller (the line above it), its wrapped lines under its own first word,
// the innermost (the last line) in bold. The indent is drawn only: the line's
// text, which a screen reader reads, has none. Every line takes the list's
// font, so a zoom reaches all of them at once.
class CallLineDelegate final : public QStyledItemDelegate {
  Q_OBJECT
 public:
  explicit CallLineDelegate(QListView* list);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  // Where a line's text goes within the list's width: its indent, and the
  // text's height once wrapped there.
  QRect textRect(const QModelIndex& index, int width) const;

 private:
  // Lays the line's text out in `layout` for the list's width; where it goes.
  QRect layOut(QTextLayout& layout, const QModelIndex& index, int width) const;
  QFont lineFont(const QModelIndex& index) const;
  int indentOf(const QModelIndex& index, int width) const;

  QListView* list_;
};

}  // namespace hanoi
