// SPDX-License-Identifier: GPL-3.0-or-later
// The test window in real widgets: the main window shown on the offscreen platform, the help window beside it.
#pragma once

#include <QTest>
#include <stdexcept>

#include "qt/window_view.h"
#include "support/test_window.h"

struct ShownWindow : TestWindow {
  ShownWindow() {
    view.window()->show();
    if (!QTest::qWaitForWindowExposed(view.window())) throw std::runtime_error("the main window was not shown");
  }

  WindowView view{form};
  WindowView helpView{hilfe};
};
