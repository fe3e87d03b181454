// SPDX-License-Identifier: GPL-3.0-or-later
// The entries of a combo box: a fixed list, or a view the owner keeps (the object selector's).
#pragma once

#include <string>
#include <vector>

class ItemList {
 public:
  virtual ~ItemList() = default;
  virtual int count() const = 0;
  // The entry's text; the empty text outside 0 .. count()-1.
  virtual std::string text(int index) const = 0;
};

class FixedItems : public ItemList {
 public:
  explicit FixedItems(std::vector<std::string> items) : items_(std::move(items)) {}
  int count() const override { return static_cast<int>(items_.size()); }
  std::string text(int index) const override {
    return index >= 0 && index < count() ? items_[static_cast<std::size_t>(index)] : std::string();
  }

 private:
  std::vector<std::string> items_;
};

// How the entries changed, for a view that mirrors them.
struct ItemsChange {
  enum class Kind { Reset, Inserted, Removed, Replaced };
  Kind kind = Kind::Reset;
  int index = 0;
};
