// Reading combo box entries on demand.
#include "qt/item_list_model.h"

#include "qt/qt_text.h"

int ItemListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : items_.count(); }

QVariant ItemListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return toQString(items_.text(index.row()));
}
