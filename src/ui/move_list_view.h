#pragma once
#include <QAbstractListModel>
#include <QListView>

#include "core/move_list.h"

namespace hanoi {

// Shows a MoveList. The solver appends to the list at full speed; the model
// publishes what was appended (or that the list was emptied) only in sync(),
// which the window calls when it processes messages and after each handler.
class MoveListModel : public QAbstractListModel {
  Q_OBJECT
 public:
  explicit MoveListModel(const MoveList& list, QObject* parent = nullptr);
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  void sync();

 private:
  const MoveList& list_;
  int shown_ = 0;
  std::uint64_t generation_;
};

// The move list box: single selection, one text line per entry, tab stops
// every 8 average character widths. entrySelected() is raised each time the
// user selects an entry: a mouse press on an entry (the selected one too) or a
// keyboard move of the selection. Changes made by the program raise nothing.
class MoveListView : public QListView {
  Q_OBJECT
 public:
  MoveListView(const MoveList& list, QWidget* parent);
  void sync() { model_->sync(); }
  MoveListModel* listModel() const { return model_; }
  int rowHeight() const;

 signals:
  void entrySelected();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  MoveListModel* model_;
};

}  // namespace hanoi
