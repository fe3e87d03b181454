// A combo box's entries as a Qt list model that reads each entry when the view asks for it.
#pragma once

#include <QAbstractListModel>

#include "controls/item_list.h"

class ItemListModel : public QAbstractListModel {
 public:
  ItemListModel(const ItemList& items, QObject* parent) : QAbstractListModel(parent), items_(items) {}

  int rowCount(const QModelIndex& parent) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  // The entries changed; with a million of them a reset costs nothing, as rows are read on demand.
  void entriesChanged() {
    beginResetModel();
    endResetModel();
  }

 private:
  const ItemList& items_;
};
