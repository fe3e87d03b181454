// SPDX-License-Identifier: GPL-3.0-or-later
// The list of a combo box with millions of entries of one height: positions computed, never stored.
#pragma once

#include <QAbstractItemView>

// Qt's list view keeps the position of every entry and lays them all out again after each change, in
// batches in the background; with millions of entries that takes seconds, and until it is done the
// end of the list cannot be reached. Here each entry's place follows from its row, so a change or a
// jump to the end costs as little at ten million entries as at ten.
class UniformListView : public QAbstractItemView {
 public:
  explicit UniformListView(QWidget* parent);

  QRect visualRect(const QModelIndex& index) const override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  QModelIndex indexAt(const QPoint& point) const override;

 protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  int horizontalOffset() const override { return 0; }
  int verticalOffset() const override;
  bool isIndexHidden(const QModelIndex&) const override { return false; }
  void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
  QRegion visualRegionForSelection(const QItemSelection& selection) const override;
  void paintEvent(QPaintEvent* event) override;
  void updateGeometries() override;

 private:
  int rows() const;
  int rowHeight() const;
  int visibleRows() const;
  int topRow() const;
};
