// SPDX-License-Identifier: GPL-3.0-or-later
// Offering back at start-up what an ended program left unsaved, and starting this program's journal.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class TForm1;

// Where the journals live: $XDG_STATE_HOME/pinwerk, or ~/.local/state/pinwerk where that is not set.
std::filesystem::path recoveryStateFolder();
// The same rule on the variables' values (nothing where one is not set), asking the user database for
// the home folder only where $HOME does not name it: a value counts only as an absolute path, and
// without any home the folder is under "/".
std::filesystem::path stateFolderOf(const std::optional<std::string>& stateHome, const std::optional<std::string>& home,
                                    const std::function<std::optional<std::filesystem::path>()>& homeOfUser);

// Offers the newest journal that an ended program left with unsaved changes, with one question:
// "Ja" shows that category in the window, modified, and carries its journal on; "Nein" removes it.
// A damaged journal is offered up to the damage, the question saying how many changes are lost.
// Journals that cannot be read are named in one more question, to be deleted or kept for later.
// Then the window's journal runs; when it cannot be written the user is told once a session.
void startRecovery(TForm1& form, const std::filesystem::path& stateFolder);
// The user closed the window: its journal goes, unless the close left changes unsaved (the save
// dialog cancelled, or the save failed), which the next start then offers back.
void endRecovery(TForm1& form);
