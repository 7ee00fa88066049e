/*
 * Presents a MoveList through Qt's model/view classes: the model hands out the text of an entry, a
 * delegate draws it with its tabs expanded, and the view reports what the user selects. The row
 * count the view sees is shown_, which changes only in sync(), so appended entries stay out of
 * sight until then. The text itself is read from the list on demand, with no copy kept in the
 * model.
 */
#include "ui/move_list_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextOption>

namespace hanoi {

MoveListModel::MoveListModel(const MoveList& list, QObject* parent)
    : QAbstractListModel(parent), list_(list), generation_(list.generation()) {}

int MoveListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shown_; }

QVariant MoveListModel::data(const QModelIndex& index, int role) const {
  // Between syncs the list may have been emptied: never read past its end.
  if (role != Qt::DisplayRole || !index.isValid() || static_cast<std::size_t>(index.row()) >= list_.size())
    return {};
  return QString::fromStdString(list_.text(static_cast<std::size_t>(index.row())));
}

void MoveListModel::sync() {
  // A new generation, or fewer entries than are shown, resets the model, and the view loses its
  // selection with it. Plain growth takes the branch below, which keeps the selection.
  if (generation_ != list_.generation() || static_cast<std::size_t>(shown_) > list_.size()) {
    beginResetModel();
    generation_ = list_.generation();
    shown_ = static_cast<int>(list_.size());
    endResetModel();
  } else if (static_cast<std::size_t>(shown_) < list_.size()) {
    // The last row is inclusive: growing from 5 to 8 entries announces rows 5 to 7. shown_ has to
    // change between the begin and end calls, as Qt requires of a model.
    beginInsertRows(QModelIndex(), shown_, static_cast<int>(list_.size()) - 1);
    shown_ = static_cast<int>(list_.size());
    endInsertRows();
  }
}

namespace {

// Draws an entry as one line with its tab expanded to the next tab stop.
class TabbedDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    if (selected) p->fillRect(option.rect, option.palette.highlight());
    // The view paints its items with one painter, so the font and pen set here must not leak into
    // the next item.
    p->save();
    p->setFont(option.font);
    p->setPen(selected ? option.palette.highlightedText().color() : option.palette.text().color());
    QTextOption to(Qt::AlignLeft | Qt::AlignVCenter);
    to.setWrapMode(QTextOption::NoWrap);
    to.setTabStopDistance(8.0 * option.fontMetrics.averageCharWidth());
    p->drawText(option.rect.adjusted(2, 0, 0, 0), index.data().toString(), to);
    p->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return {option.rect.width(), option.fontMetrics.height()};
  }
};

}  // namespace

MoveListView::MoveListView(const MoveList& list, QWidget* parent)
    : QListView(parent), model_(new MoveListModel(list, this)) {
  setModel(model_);
  setItemDelegate(new TabbedDelegate(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);  // a listed 18-disk run holds 262,143 entries
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int MoveListView::rowHeight() const { return fontMetrics().height(); }

void MoveListView::mousePressEvent(QMouseEvent* event) {
  // The base class goes first, so that the selection is already updated when entrySelected() is
  // raised.
  QListView::mousePressEvent(event);
  if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid()) emit entrySelected();
}

void MoveListView::keyPressEvent(QKeyEvent* event) {
  const QModelIndex before = currentIndex();
  QListView::keyPressEvent(event);
  // Comparing with the index from before the key means that a key which leaves the current entry
  // unchanged, such as Up on the first one, raises nothing.
  if (currentIndex().isValid() && currentIndex() != before) emit entrySelected();
}

}  // namespace hanoi
