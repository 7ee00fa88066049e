// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "ui/move_list_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

#include "ui/move_list_box.h"

namespace hanoi {

namespace {

// Presents the move list box to screen readers as a one-column table whose row objects are made on
// demand. The factory gives Qt a MoveListAccessible for the box; its child() makes a
// MoveListItemAccessible for a row, registers it and keeps the id in items_, so that a later
// request gets the same object. An item holds just the box and a row number and reads everything
// else afresh. When the box signals a sync, the items of replaced rows are dropped first and the
// change is announced after, so a reader that asks back meets new items.
class MoveListAccessible;

// One entry of the list. It stands for a row, not for a particular move: the
// text is read from the box each time, and the list drops its items whenever
// the box is emptied.
class MoveListItemAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  MoveListItemAccessible(MoveListBox* box, int row) : box_(box), row_(row) {}

  MoveListBox* box() const { return box_; }
  int row() const { return row_; }

  // An item for row 6 turns invalid once the box has 6 rows or fewer. box_ is a QPointer, so the
  // item also turns invalid when the box is destroyed.
  bool isValid() const override { return box_ && row_ < box_->rowCount(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return box_ ? box_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(box_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name && box_ ? box_->rowText(row_) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect r = box_->rowRect(row_);
    // rowRect() is in viewport coordinates and accessibility wants screen ones; only the corner
    // needs mapping, the size stays.
    return {box_->viewport()->mapToGlobal(r.topLeft()), r.size()};
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State st;
    if (!isValid()) {
      st.invalid = true;
      return st;
    }
    st.selectable = true;
    st.focusable = true;
    st.selected = isSelected();
    st.focused = st.selected && box_->hasFocus();
    const int top = box_->topRow();
    // A row cut by the bottom edge still counts as on screen: only one whose top is at or past the
    // viewport's height is off it.
    st.offscreen = row_ < top || box_->rowRect(row_).top() >= box_->viewport()->height();
    st.invisible = !box_->isVisible();
    return st;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    // The static_cast comes before the conversion to void*: with two base classes, the cell part
    // need not lie at the same address as the object.
    return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
  }

  // QAccessibleTableCellInterface: a table of one column.
  bool isSelected() const override { return box_ && box_->currentRow() == row_; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return 0; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  QPointer<MoveListBox> box_;
  const int row_;
};

// The list: a single-column table, as Qt presents its own list views, whose
// children are the entries shown and nothing else.
class MoveListAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit MoveListAccessible(MoveListBox* box) : QAccessibleWidget(box, QAccessible::List) {
    connections_[0] =
        QObject::connect(box, &MoveListBox::synced, box, [this](int previous, int kept) { synced(previous, kept); });
    connections_[1] =
        QObject::connect(box, &MoveListBox::currentRowChanged, box, [this](int row) { currentRowChanged(row); });
  }
  ~MoveListAccessible() override {
    // The lambdas capture this object but are tied to the box's lifetime, which may be longer, so
    // they are disconnected by hand.
    for (const auto& c : connections_) QObject::disconnect(c);
    dropItems(0);
  }

  MoveListBox* box() const { return static_cast<MoveListBox*>(widget()); }

  int childCount() const override { return box()->rowCount(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= box()->rowCount()) return nullptr;
    // value() gives 0 for a row that has no item yet, which leads on to making one.
    if (const QAccessible::Id id = items_.value(index)) return QAccessible::accessibleInterface(id);
    auto* item = new MoveListItemAccessible(box(), index);
    // Registering hands the item over to Qt; from here on it is deleted through its id, in
    // dropItems(), not directly.
    items_.insert(index, QAccessible::registerAccessibleInterface(item));
    return item;
  }
  int indexOfChild(const QAccessibleInterface* iface) const override {
    const auto* item = dynamic_cast<const MoveListItemAccessible*>(iface);
    if (!item || item->box() != box() || !item->isValid()) return -1;
    return item->row();
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint p = box()->viewport()->mapFromGlobal(QPoint(x, y));
    if (!box()->viewport()->rect().contains(p)) return nullptr;
    // With top row 20, rows 16 pixels high and p.y() at 40, this is 20 + 2 = row 22. A point below
    // the last entry gives null, from the range check in child().
    return child(box()->topRow() + p.y() / box()->rowHeight());
  }
  QAccessibleInterface* focusChild() const override {
    if (box()->hasFocus() && box()->currentRow() >= 0) return child(box()->currentRow());
    return QAccessibleWidget::focusChild();
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  // QAccessibleTableInterface. The selection is the user's to change, with
  // the keyboard or the mouse: a program-made selection would not save the list.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override { return column == 0 ? child(row) : nullptr; }
  int selectedCellCount() const override { return box()->currentRow() >= 0 ? 1 : 0; }
  QList<QAccessibleInterface*> selectedCells() const override {
    if (box()->currentRow() < 0) return {};
    return {child(box()->currentRow())};
  }
  QString columnDescription(int) const override { return {}; }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return selectedCellCount(); }
  int columnCount() const override { return 1; }
  int rowCount() const override { return box()->rowCount(); }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override {
    if (box()->currentRow() < 0) return {};
    return {box()->currentRow()};
  }
  bool isColumnSelected(int) const override { return false; }
  // A negative current row means none, so without the first test a query for a negative row could
  // match it.
  bool isRowSelected(int row) const override { return row >= 0 && row == box()->currentRow(); }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // Qt passes table change events back through here. For those sent by synced() the items are
  // already gone, so nothing is left to drop.
  void modelChange(QAccessibleTableModelChangeEvent* event) override {
    if (event->modelChangeType() == QAccessibleTableModelChangeEvent::ModelReset) dropItems(0);
    if (event->modelChangeType() == QAccessibleTableModelChangeEvent::RowsRemoved) dropItems(event->firstRow());
  }

 private:
  // Rows before `from` keep their items and ids, so what a reader holds for them stays usable.
  void dropItems(int from) const {
    for (auto it = items_.begin(); it != items_.end();) {
      if (it.key() >= from) {
        QAccessible::deleteAccessibleInterface(it.value());
        it = items_.erase(it);
      } else {
        ++it;
      }
    }
  }

  // One event per change of a sync, never one per entry.
  void synced(int previous, int kept) {
    if (kept < previous) dropItems(kept);  // also when no reader listens: the rows are other moves now
    if (!QAccessible::isActive()) return;
    const int rows = box()->rowCount();
    // With nothing kept, a single reset covers the removal and any new rows. A list that was empty
    // before (previous 0) does not come here; its rows are reported as inserted.
    if (kept < previous && kept == 0) {
      QAccessibleTableModelChangeEvent event(box(), QAccessibleTableModelChangeEvent::ModelReset);
      QAccessible::updateAccessibility(&event);
      return;
    }
    // Both ends of a range are inclusive. With previous 10, kept 7 and 9 rows now, rows 7 to 9 are
    // reported removed, then rows 7 to 8 inserted.
    if (kept < previous) tableChange(QAccessibleTableModelChangeEvent::RowsRemoved, kept, previous - 1);
    if (rows > kept) tableChange(QAccessibleTableModelChangeEvent::RowsInserted, kept, rows - 1);
  }
  void tableChange(QAccessibleTableModelChangeEvent::ModelChangeType type, int first, int last) {
    QAccessibleTableModelChangeEvent event(box(), type);
    event.setFirstRow(first);
    event.setLastRow(last);
    event.setFirstColumn(0);
    event.setLastColumn(0);
    QAccessible::updateAccessibility(&event);
  }

  void currentRowChanged(int row) {
    if (row < 0 || !QAccessible::isActive()) return;
    // The focus event is sent only while the box has the keyboard focus, so a row changing in the
    // background does not claim it; the selection event below is sent either way.
    if (box()->hasFocus()) {
      QAccessibleEvent focus(box(), QAccessible::Focus);
      // The event names the box and a child index; Qt finds the item through child(), which makes
      // it if needed.
      focus.setChild(row);
      QAccessible::updateAccessibility(&focus);
    }
    QAccessibleEvent selection(box(), QAccessible::Selection);
    selection.setChild(row);
    QAccessible::updateAccessibility(&selection);
  }

  // Row number to the id of its registered item; mutable because the const child() fills it.
  mutable QHash<int, QAccessible::Id> items_;
  QMetaObject::Connection connections_[2];
};

}  // namespace

// Qt asks with each class name up the object's inheritance chain, and null lets it look further,
// so an exact comparison also serves a class derived from the box.
QAccessibleInterface* moveListAccessibleFactory(const QString& className, QObject* object) {
  if (className != QLatin1String(MoveListBox::staticMetaObject.className())) return nullptr;
  auto* box = qobject_cast<MoveListBox*>(object);
  return box ? new MoveListAccessible(box) : nullptr;
}

}  // namespace hanoi
