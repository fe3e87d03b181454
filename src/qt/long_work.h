// SPDX-License-Identifier: GPL-3.0-or-later
// Long work on a thread of its own while the window keeps painting, with its progress and "Abbrechen".
#pragma once

#include <functional>
#include <string>

#include "controls/progress.h"

class QWidget;

// Runs `work` on a thread of its own and the event loop meanwhile, so that the windows keep painting
// but take no input. Work that is not done after a moment shows `text`, a progress bar and
// "Abbrechen" in `window`; Escape cancels too. False when cancelled; what the work throws is thrown
// here, on the window's thread.
bool runBesideEventLoop(QWidget* window, const std::string& text, const std::function<void(Progress&)>& work);
