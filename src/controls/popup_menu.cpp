// SPDX-License-Identifier: GPL-3.0-or-later
// Context menu semantics: prepared by the window before it shows, an entry's click as one window event.
#include "controls/popup_menu.h"

#include "controls/application.h"
#include "controls/form.h"

std::vector<MenuItem*> PopupMenu::visibleItems() const {
  std::vector<MenuItem*> shown;
  for (MenuItem* item : items_) {
    if (item->visible()) shown.push_back(item);
  }
  return shown;
}

void PopupMenu::popUp() {
  owner_.application().dispatch([&] {
    if (OnPopup) OnPopup();
  });
}

void PopupMenu::choose(MenuItem& item) {
  if (!item.visible()) return;
  owner_.application().dispatch([&] {
    if (item.OnClick) item.OnClick();
  });
}
