// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QString>
#include <cstdint>

#include "core/move_list.h"

namespace hanoi {

// The move list box: one text line per entry with tab stops every 8 average
// character widths, single selection, vertical scrolling by whole entries.
//
// It reads the entries straight from a MoveList and paints only the visible
// ones, so a run can list 262,143 moves at full speed: the solver appends to
// the list, and sync() publishes what was appended (or that the list was
// emptied) in constant time.
//
// entrySelected() is raised each time the user selects an entry: a mouse press
// on an entry (the selected one too) or a keyboard move of the selection
// (arrows, page keys, Home, End, typed initial letters). Changes made by the
// program raise nothing.
//
// For observers such as the accessibility interface, currentRowChanged() is
// raised whenever the selected row changes (by the user, or to -1 when its
// entry went), and synced() once per sync() that changed what is shown.
//
// A take-back shortens the list: the entries before it keep their lines and
// the selection, so the box does not jump back to the top.
class MoveListBox : public QAbstractScrollArea {
  Q_OBJECT
 public:
  MoveListBox(const MoveList& list, QWidget* parent);

  void sync();
  int rowCount() const { return shown_; }
  int currentRow() const { return current_; }
  int topRow() const;
  int rowHeight() const;
  // The rectangle of an entry in viewport coordinates.
  QRect rowRect(int row) const;
  QString rowText(int row) const;

 signals:
  void entrySelected();
  void currentRowChanged(int row);
  // previousRows entries were shown before; the first keptRows of them are
  // still there as they were, the rest went (the list was shortened or
  // emptied since), and every row from keptRows on is new.
  void synced(int previousRows, int keptRows);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  int visibleRows() const;
  void updateScrollRange();
  void ensureVisible(int row);
  void pressAt(int y);
  void selectByKey(int row);
  int findByPrefix(const QString& prefix, int from) const;

  const MoveList& list_;
  int shown_ = 0;
  std::uint64_t generation_;
  int current_ = -1;
  QString search_;
  QElapsedTimer searchClock_;
};

}  // namespace hanoi
