// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "ui/move_list_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextOption>

namespace hanoi {

namespace {
constexpr int kTextIndent = 2;
constexpr qint64 kSearchPauseMs = 1000;  // typed letters within this form one prefix
}  // namespace

// shown_ starts at 0, so entries already in the list appear only after the first sync() finds the
// sizes differ. The list is held by reference and must outlive the box.
MoveListBox::MoveListBox(const MoveList& list, QWidget* parent)
    : QAbstractScrollArea(parent), list_(list), generation_(list.generation()) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  verticalScrollBar()->setSingleStep(1);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
}

// At least 1, because visibleRows() and pressAt() divide by it.
int MoveListBox::rowHeight() const { return std::max(1, fontMetrics().height()); }
int MoveListBox::visibleRows() const { return std::max(1, viewport()->height() / rowHeight()); }
int MoveListBox::topRow() const { return verticalScrollBar()->value(); }

QRect MoveListBox::rowRect(int row) const {
  return {0, (row - topRow()) * rowHeight(), viewport()->width(), rowHeight()};
}

void MoveListBox::sync() {
  const auto size = static_cast<int>(std::min<std::size_t>(list_.size(), INT32_MAX));
  if (generation_ == list_.generation() && size == shown_) return;
  const int previous = shown_;
  // The leading entries a take-back left in place keep their lines and their
  // selection; after a clear every row is new.
  const int kept =
      std::min({previous, size, static_cast<int>(std::min<std::size_t>(list_.unchangedSince(generation_), INT32_MAX))});
  // Moved on only after unchangedSince() was asked about the old generation. With 10 rows shown
  // before, 8 now and 6 unchanged, kept is 6: a selection on row 5 stays, one on row 6 is dropped.
  generation_ = list_.generation();
  const int hadCurrent = current_;
  if (current_ >= kept) current_ = -1;
  if (kept == 0 && previous > 0) search_.clear();
  shown_ = size;
  // Needs the new shown_. Narrowing the range also pulls the bar's value back inside it when the
  // list got shorter.
  updateScrollRange();
  if (kept == 0) verticalScrollBar()->setValue(0);
  viewport()->update();
  emit synced(previous, kept);
  if (current_ != hadCurrent) emit currentRowChanged(current_);
}

QString MoveListBox::rowText(int row) const {
  // Until the next sync() the list can be shorter than shown_, so both limits are checked; a row
  // outside either gives an empty string.
  if (row < 0 || row >= shown_ || static_cast<std::size_t>(row) >= list_.size()) return {};
  return QString::fromStdString(list_.text(static_cast<std::size_t>(row)));
}

void MoveListBox::updateScrollRange() {
  const int page = visibleRows();
  verticalScrollBar()->setPageStep(page);
  verticalScrollBar()->setRange(0, std::max(0, shown_ - page));
}

void MoveListBox::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  updateScrollRange();
}

// Scrolls no further than needed. With top row 10 and 20 visible rows, row 30 makes the new top 11
// and so becomes the bottom row.
void MoveListBox::ensureVisible(int row) {
  if (row < topRow())
    verticalScrollBar()->setValue(row);
  else if (row >= topRow() + visibleRows())
    verticalScrollBar()->setValue(row - visibleRows() + 1);
}

void MoveListBox::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  const QPalette& pal = palette();
  p.fillRect(viewport()->rect(), pal.base());
  QTextOption opt(Qt::AlignLeft | Qt::AlignVCenter);
  opt.setWrapMode(QTextOption::NoWrap);
  opt.setTabStopDistance(8.0 * fontMetrics().averageCharWidth());
  const int first = topRow();
  // visibleRows() counts whole rows, so one more is painted for a row cut off at the bottom edge.
  const int last = std::min(shown_, first + visibleRows() + 1);
  for (int row = first; row < last; ++row) {
    const QRect r = rowRect(row);
    const bool selected = row == current_;
    if (selected) p.fillRect(r, pal.highlight());
    p.setPen(selected ? pal.highlightedText().color() : pal.text().color());
    if (static_cast<std::size_t>(row) < list_.size()) p.drawText(r.adjusted(kTextIndent, 0, 0, 0), rowText(row), opt);
    if (selected && hasFocus()) {
      p.setPen(QPen(pal.text().color(), 1, Qt::DotLine));
      p.drawRect(r.adjusted(0, 0, -1, -1));
    }
  }
}

void MoveListBox::pressAt(int y) {
  const int row = topRow() + y / rowHeight();
  // Division rounds toward zero, so a small negative y would otherwise hit the top row. A press
  // below the last entry leaves the selection alone.
  if (y < 0 || row >= shown_) return;
  const bool moved = row != current_;
  current_ = row;
  ensureVisible(row);
  viewport()->update();
  if (moved) emit currentRowChanged(row);
  emit entrySelected();  // the entry already selected counts too
}

void MoveListBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  setFocus(Qt::MouseFocusReason);
  pressAt(event->position().toPoint().y());
}

// The second press of a double click selects again.
void MoveListBox::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

// Rows past either end are clamped, so the key handler can pass cur - 1 or cur + page unchecked. A
// key that cannot move the selection raises nothing, yet still scrolls the selected row back into
// view.
void MoveListBox::selectByKey(int row) {
  if (shown_ == 0) return;
  row = std::clamp(row, 0, shown_ - 1);
  ensureVisible(row);
  if (row == current_) return;
  current_ = row;
  viewport()->update();
  emit currentRowChanged(row);
  emit entrySelected();
}

int MoveListBox::findByPrefix(const QString& prefix, int from) const {
  for (int i = 0; i < shown_; ++i) {
    // Wraps around: with 5 rows and from 3, the order is 3, 4, 0, 1, 2. from must not be negative;
    // with no rows the modulo is not reached.
    const int row = (from + i) % shown_;
    if (rowText(row).startsWith(prefix, Qt::CaseInsensitive)) return row;
  }
  return -1;
}

void MoveListBox::keyPressEvent(QKeyEvent* event) {
  // One row less than a full page keeps some context: with 20 visible rows, paging down from
  // bottom row 19 selects row 38 and leaves row 19 at the top.
  const int page = std::max(1, visibleRows() - 1);
  const int cur = current_;
  switch (event->key()) {
    case Qt::Key_Up:
      selectByKey(cur < 0 ? 0 : cur - 1);
      return;
    case Qt::Key_Down:
      selectByKey(cur < 0 ? 0 : cur + 1);
      return;
    case Qt::Key_PageUp:
      selectByKey(cur < 0 ? 0 : cur - page);
      return;
    case Qt::Key_PageDown:
      selectByKey(cur < 0 ? 0 : cur + page);
      return;
    case Qt::Key_Home:
      selectByKey(0);
      return;
    case Qt::Key_End:
      selectByKey(shown_ - 1);
      return;
    default:
      break;
  }
  const QString typed = event->text();
  if (typed.size() == 1 && typed.at(0).isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    // Letters typed in quick succession extend the prefix; a lone letter finds
    // the next entry that starts with it.
    const bool extend = searchClock_.isValid() && searchClock_.elapsed() < kSearchPauseMs && !search_.isEmpty();
    search_ = extend ? search_ + typed : typed;
    searchClock_.restart();
    // A longer prefix may still fit the selected row, so an extended search starts there; a fresh
    // letter starts one below it. From the last of 5 rows that is 5 % 5 = 0, the first row.
    const int from = extend ? std::max(cur, 0) : cur + 1;
    const int row = shown_ > 0 ? findByPrefix(search_, std::max(from, 0) % shown_) : -1;
    if (row >= 0) selectByKey(row);
    return;
  }
  QAbstractScrollArea::keyPressEvent(event);
}

}  // namespace hanoi
