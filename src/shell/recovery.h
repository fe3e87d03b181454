// Offering back at start-up what an ended program left unsaved, and starting this program's journal.
#pragma once

#include <filesystem>

class TForm1;

// Where the journals live: $XDG_STATE_HOME/pinwerk, or ~/.local/state/pinwerk where that is not set.
std::filesystem::path recoveryStateFolder();

// Offers the newest journal that an ended program left with unsaved changes, with one question:
// "Ja" shows that category in the window, modified, and carries its journal on; "Nein" removes it.
// Then the window's journal runs.
void startRecovery(TForm1& form, const std::filesystem::path& stateFolder);
