// The test window in real widgets: shown on the offscreen platform, the help window beside it.
#pragma once

#include "qt/window_view.h"
#include "support/test_window.h"

struct ShownWindow : TestWindow {
  WindowView view{form};
  WindowView helpView{hilfe};
};
