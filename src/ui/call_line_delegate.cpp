// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "ui/call_line_delegate.h"

#include <QApplication>
#include <QListView>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace hanoi {

namespace {

constexpr int kIndentChars = 2;  // one step of nesting, in the font's average characters
constexpr int kPadding = 3;      // above, below and at either side of a line's text

// Lays `text` out in lines of at most `width` pixels: at word boundaries, and
// inside a word only where the word alone is wider.
void wrap(QTextLayout& layout, int width) {
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  qreal y = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    line.setPosition(QPointF(0, y));
    y += line.height();
  }
  layout.endLayout();
}

}  // namespace

CallLineDelegate::CallLineDelegate(QListView* list) : QStyledItemDelegate(list), list_(list) {}

QFont CallLineDelegate::lineFont(const QModelIndex& index) const {
  QFont f = list_->font();
  // The innermost call, the one that makes the next move.
  if (index.row() == index.model()->rowCount() - 1) f.setBold(true);
  return f;
}

int CallLineDelegate::indentOf(const QModelIndex& index, int width) const {
  const int depth = index.row();
  if (depth == 0) return 0;
  const int step = QFontMetrics(list_->font()).averageCharWidth() * kIndentChars;
  // Deep nesting keeps at least half the width for the text.
  const int deepest = std::max(1, index.model()->rowCount() - 1);
  return depth * std::min(step, width / 2 / deepest);
}

QRect CallLineDelegate::layOut(QTextLayout& layout, const QModelIndex& index, int width) const {
  const int indent = indentOf(index, width);
  const int textWidth = std::max(1, width - indent - 2 * kPadding);
  layout.setText(index.data(Qt::DisplayRole).toString());
  layout.setFont(lineFont(index));
  wrap(layout, textWidth);
  return QRect(indent + kPadding, kPadding, textWidth, qCeil(layout.boundingRect().height()));
}

QRect CallLineDelegate::textRect(const QModelIndex& index, int width) const {
  QTextLayout layout;
  return layOut(layout, index, width);
}

QSize CallLineDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
  const int width = list_->viewport()->width();
  return QSize(width, textRect(index, width).height() + 2 * kPadding);
}

void CallLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  opt.text.clear();  // the background, the selection and the focus only
  const QWidget* widget = opt.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

  QTextLayout layout;
  const QRect r = layOut(layout, index, option.rect.width()).translated(option.rect.topLeft());
  const QPalette::ColorGroup group = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
  painter->save();
  painter->setPen(
      opt.palette.color(group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
  layout.draw(painter, r.topLeft());
  painter->restore();
}

}  // namespace hanoi
