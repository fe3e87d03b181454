// SPDX-License-Identifier: GPL-3.0-or-later
// Reading combo box entries on demand, and telling the views of each change by its rows.
#include "qt/item_list_model.h"

#include "qt/qt_text.h"

// Keeps a flat list whose row count is stored here, while each text is read from the entries only
// when a view asks. follow() changes the stored count between Qt's begin and end calls, so views
// see old and new counts at the right moments.
int ItemListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

QVariant ItemListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return toQString(items_.text(index.row()));
}

void ItemListModel::follow(ItemsChange change) {
  switch (change.kind) {
    case ItemsChange::Kind::Inserted:
      beginInsertRows({}, change.index, change.index);
      ++rows_;
      endInsertRows();
      break;
    case ItemsChange::Kind::Removed:
      beginRemoveRows({}, change.index, change.index);
      --rows_;
      endRemoveRows();
      break;
    case ItemsChange::Kind::Replaced:
      emit dataChanged(index(change.index), index(change.index));
      break;
    case ItemsChange::Kind::Reset:
      beginResetModel();
      // Counted afresh, since a reset may change the number of entries by any amount.
      rows_ = items_.count();
      endResetModel();
      break;
  }
}
