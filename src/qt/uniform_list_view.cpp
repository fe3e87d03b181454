// SPDX-License-Identifier: GPL-3.0-or-later
// Painting, scrolling and keyboard moves of a list whose entries all have one height.
#include "qt/uniform_list_view.h"

#include <QPainter>
#include <QScrollBar>
#include <algorithm>

// Shows a list by arithmetic on row numbers: the scroll bar's value is the top row, and a row's
// place is its distance from that row times the common height. Painting, hit testing, scrolling
// and selection all build on topRow() and rowHeight(), so they agree on where an entry stands.
// updateGeometries() sets the scroll bar's range from the row count and the viewport, and this
// range bounds what scrollTo() can reach.
UniformListView::UniformListView(QWidget* parent) : QAbstractItemView(parent) {
  setVerticalScrollMode(ScrollPerItem);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int UniformListView::rows() const { return model() == nullptr ? 0 : model()->rowCount(rootIndex()); }

int UniformListView::rowHeight() const {
  // At least 1 here and below, as indexAt() and visibleRows() divide by it.
  if (rows() == 0) return std::max(1, fontMetrics().height());
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  // The first entry is measured for all of them; one of another height would be painted into the
  // same space.
  return std::max(1, itemDelegate()->sizeHint(option, model()->index(0, 0, rootIndex())).height());
}

// Only rows that fit whole are counted, but at least one, so that paging always moves.
int UniformListView::visibleRows() const { return std::max(1, viewport()->height() / rowHeight()); }

int UniformListView::topRow() const { return verticalScrollBar()->value(); }

int UniformListView::verticalOffset() const { return topRow() * rowHeight(); }

QRect UniformListView::visualRect(const QModelIndex& index) const {
  if (!index.isValid() || index.parent() != rootIndex()) return {};
  const int height = rowHeight();
  // With height 20 and top row 5, row 7 stands at y 40; rows above the top get a negative y.
  return {0, (index.row() - topRow()) * height, viewport()->width(), height};
}

QModelIndex UniformListView::indexAt(const QPoint& point) const {
  if (point.y() < 0) return {};
  const int row = topRow() + point.y() / rowHeight();
  return row < rows() ? model()->index(row, 0, rootIndex()) : QModelIndex();
}

void UniformListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (!index.isValid()) return;
  const int row = index.row();
  const int visible = visibleRows();
  int top = topRow();
  switch (hint) {
    case PositionAtTop:
      top = row;
      break;
    case PositionAtBottom:
      top = row - visible + 1;
      break;
    case PositionAtCenter:
      top = row - visible / 2;
      break;
    // Scrolls only as far as needed: with top row 10 and 8 rows visible, row 20 makes row 13 the
    // top, and rows 13 to 20 show.
    case EnsureVisible:
      if (row < top) top = row;
      if (row >= top + visible) top = row - visible + 1;
      break;
  }
  // The top may be negative or too large here; the scroll bar clamps it to its range.
  verticalScrollBar()->setValue(top);
}

QModelIndex UniformListView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
  const int count = rows();
  if (count == 0) return {};
  // Without a current entry the count starts at -1, so that Down reaches row 0.
  const int current = currentIndex().isValid() ? currentIndex().row() : -1;
  int row = current;
  switch (action) {
    case MoveUp:
    case MovePrevious:
      row = current - 1;
      break;
    case MoveDown:
    case MoveNext:
      row = current + 1;
      break;
    case MovePageUp:
      row = current - visibleRows();
      break;
    case MovePageDown:
      row = current + visibleRows();
      break;
    case MoveHome:
      row = 0;
      break;
    case MoveEnd:
      row = count - 1;
      break;
    case MoveLeft:
    case MoveRight:
      break;
  }
  // Steps past either end stop at the first or last row.
  return model()->index(std::clamp(row, 0, count - 1), 0, rootIndex());
}

void UniformListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
  const QModelIndex first = indexAt(rect.topLeft());
  if (!first.isValid()) return;
  QModelIndex last = indexAt(rect.bottomLeft());
  // A rectangle reaching below the last entry selects up to that entry.
  if (!last.isValid()) last = model()->index(rows() - 1, 0, rootIndex());
  selectionModel()->select(QItemSelection(first, last), command);
}

QRegion UniformListView::visualRegionForSelection(const QItemSelection& selection) const {
  QRegion region;
  for (const QItemSelectionRange& range : selection) {
    // The top and bottom rows span the range, so its length costs nothing; the cut keeps the
    // region within the viewport.
    region += visualRect(model()->index(range.top(), 0, rootIndex()))
                  .united(visualRect(model()->index(range.bottom(), 0, rootIndex())))
                  .intersected(viewport()->rect());
  }
  return region;
}

void UniformListView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  QStyleOptionViewItem base;
  initViewItemOption(&base);
  // A list highlights the whole row of the selected entry, as the toolkit's own list view does.
  base.showDecorationSelected = true;
  const int height = rowHeight();
  const int count = rows();
  // Only rows in sight are visited, the last perhaps cut off by the viewport's edge.
  for (int row = topRow(), y = 0; row < count && y < viewport()->height(); ++row, y += height) {
    const QModelIndex index = model()->index(row, 0, rootIndex());
    QStyleOptionViewItem option = base;
    option.rect = QRect(0, y, viewport()->width(), height);
    if (selectionModel()->isSelected(index)) option.state |= QStyle::State_Selected;
    if (index == currentIndex() && hasFocus()) option.state |= QStyle::State_HasFocus;
    itemDelegate()->paint(&painter, option, index);
  }
}

void UniformListView::updateGeometries() {
  const int visible = visibleRows();
  // With 100 rows and 8 visible the largest top row is 92, which shows rows 92 to 99; a list that
  // fits whole does not scroll.
  verticalScrollBar()->setRange(0, std::max(0, rows() - visible));
  verticalScrollBar()->setPageStep(visible);
  verticalScrollBar()->setSingleStep(1);
  QAbstractItemView::updateGeometries();
}
