// SPDX-License-Identifier: GPL-3.0-or-later
// What the application needs before its first window: German texts for Qt's own dialogs, no settings
// file, and the style.
#pragma once

class QApplication;

void prepareApplication(QApplication& application);
