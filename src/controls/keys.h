// SPDX-License-Identifier: GPL-3.0-or-later
// The typed characters that are no text: what a key press hands to a field for the editing keys.
#pragma once

namespace keys {

constexpr char kNone = 0;       // a key press handler sets this to drop the key
constexpr char kCopy = 3;       // Ctrl+C
constexpr char kBackspace = 8;  // Backspace
constexpr char kTab = 9;        // Tab, which belongs to the window's focus keys
constexpr char kPaste = 22;     // Ctrl+V
constexpr char kCut = 24;       // Ctrl+X
constexpr char kRedo = 25;      // Ctrl+Y
constexpr char kUndo = 26;      // Ctrl+Z

}  // namespace keys
