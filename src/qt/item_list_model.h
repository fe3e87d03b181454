// SPDX-License-Identifier: GPL-3.0-or-later
// A combo box's entries as a Qt list model that reads each entry when the view asks for it.
#pragma once

#include <QAbstractListModel>

#include "controls/item_list.h"

class ItemListModel : public QAbstractListModel {
 public:
  ItemListModel(const ItemList& items, QObject* parent)
      : QAbstractListModel(parent), items_(items), rows_(items.count()) {}

  int rowCount(const QModelIndex& parent) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  // The entries changed as told. An inserted or removed entry reaches the views as that one row: a
  // reset would make every view forget its layout, which at millions of entries takes longer than a
  // frame. Only a whole new list of entries resets.
  void follow(ItemsChange change);

 private:
  const ItemList& items_;
  // The count the views were last told of; the entries have changed already when the model is told,
  // and the views must see the old count until the change is announced.
  int rows_;
};
