// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up's offer of an ended program's unsaved category, and where the journals live.
#include "shell/recovery.h"

#include <algorithm>
#include <new>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "category/object_line.h"
#include "controls/application.h"
#include "controls/platform_services.h"
#include "shell/form1.h"
#include "symbol/bmp_file.h"
#include "system/environment.h"
#include "system/own_folder.h"
#include "system/user_home.h"
#include "text/failure.h"
#include "text/file_names.h"
#include "text/messages.h"

namespace {

std::string whatHappened(const std::string& categoryName) {
  if (categoryName.empty()) return messages::kRecoverUnnamed;
  return fillMessage(messages::kRecoverNamed, categoryName);
}

std::string question(const JournalReading& reading) {
  std::string text = whatHappened(reading.state.name) + "\n\n";
  if (reading.problem != JournalProblem::Damaged) {
    return text + std::string(messages::kRestoreChanges);
  }
  text += reading.lostChanges == 1 ? std::string(messages::kJournalDamagedOne)
                                   : fillMessage(messages::kJournalDamagedMany, std::to_string(reading.lostChanges));
  return text + "\n\n" + std::string(messages::kRestoreUpToDamage);
}

std::string reasonOf(const JournalReading& reading) {
  switch (reading.problem) {
    case JournalProblem::BaseDamaged:
      return messages::kJournalReasonBase;
    case JournalProblem::FilesMissing:
      return fillMessage(messages::kJournalReasonMissing, reading.problemFile);
    case JournalProblem::NotAFile:
      return fillMessage(messages::kJournalReasonNotAFile, reading.problemFile);
    case JournalProblem::Empty:
      return messages::kJournalReasonEmpty;
    case JournalProblem::TooLarge:
      return messages::kJournalReasonTooLarge;
    case JournalProblem::UnknownVersion:
      return messages::kJournalReasonVersion;
    default:
      return messages::kJournalReasonDamaged;
  }
}

// The window as after opening the category the ended program would have saved, its lines already
// in place.
void showRecovered(TForm1& form, RecoveredState state) {
  form.ObjektCB.setItemIndex(-1);
  form.ObjektCB.setText({});
  form.neuObjBtn.setEnabled(true);
  form.notationPanels().showPanel(Notation::Decimal);
  form.KategorieEd.setText(state.name);
  form.ObjektCB.setText(ZeileAnzeigen(form.objectLineFields(), form.Memo.lines().line(0)));
  form.loeschenBtn.setEnabled(true);
  form.aendernBtn.setVisible(true);
  if (form.Memo.lines().count() > 0) form.ObjektCB.setItemIndex(1);
  BmpPicture symbol = decodeBmp(state.symbol);
  form.symbol.setPicture(std::move(symbol.image), std::move(state.symbol));
  form.speichernBtn.setEnabled(state.modified);
}

// Offers the newest journal whose every byte checks out; one that does not joins the unreadable
// ones. True when its category is now in the window and its journal carried on.
bool offerNewest(TForm1& form, FoundJournals& found) {
  Application& application = form.application();
  LineList& lines = form.Memo.lines();
  for (LeftJournal& left : found.offerable) {
    if (!left.replay(lines)) {
      found.unreadable.push_back(std::move(left));
      continue;
    }
    if (!application.platform().askYesNo(application.title(), question(left.reading()),
                                         PlatformServices::DefaultAnswer::Yes)) {
      lines.clear();
      left.remove();
      return false;
    }
    bool shown = false;
    application.dispatch([&] {
      showRecovered(form, left.state());
      shown = true;
    });
    if (!shown) {
      lines.clear();
      return false;
    }
    form.journal.adopt(std::move(left), form.journalState());
    return true;
  }
  return false;
}

// One question for every journal that cannot be read, unless each was kept for later already.
void askAboutUnreadable(TForm1& form, std::vector<LeftJournal>& unreadable) {
  if (std::all_of(unreadable.begin(), unreadable.end(), [](const LeftJournal& left) { return left.kept(); })) return;
  std::string named;
  for (const LeftJournal& left : unreadable) {
    if (!named.empty()) named += "\n";
    named += shownName(left.folder()) + ": " + reasonOf(left.reading());
  }
  const std::string_view pattern =
      unreadable.size() == 1 ? std::string_view(messages::kUnreadableJournal) : messages::kUnreadableJournals;
  const std::string text = fillMessage(pattern, named);
  Application& application = form.application();
  // Enter keeps them: deleting is the step that cannot be undone.
  const bool remove = application.platform().askYesNo(application.title(), text, PlatformServices::DefaultAnswer::No);
  for (LeftJournal& left : unreadable) {
    if (remove) {
      left.remove();
    } else {
      left.keep();
    }
  }
}

}  // namespace

std::filesystem::path stateFolderOf(const std::optional<std::string>& stateHome, const std::optional<std::string>& home,
                                    const std::function<std::optional<std::filesystem::path>()>& homeOfUser) {
  // Only an absolute path counts; a relative one is to be ignored.
  const auto absolute = [](const std::optional<std::string>& path) { return path && path->starts_with('/'); };
  if (absolute(stateHome)) return std::filesystem::path(*stateHome) / "pinwerk";
  std::filesystem::path folder = "/";
  if (absolute(home)) {
    folder = *home;
  } else if (std::optional<std::filesystem::path> fromDatabase = homeOfUser()) {
    folder = *fromDatabase;
  }
  return folder / ".local" / "state" / "pinwerk";
}

std::filesystem::path recoveryStateFolder() {
  return stateFolderOf(environmentVariable("XDG_STATE_HOME"), environmentVariable("HOME"), homeFolderOfUser);
}

void startRecovery(TForm1& form, const std::filesystem::path& stateFolder) {
  Application& application = form.application();
  form.journal.setLostHandler([&application, stateFolder] {
    std::string notice = fillMessage(messages::kJournalLost, shownName(stateFolder));
    // The journal refuses such a folder before anything else, so this is why it cannot be written.
    const FolderOwner owner = folderOwner(stateFolder);
    if (owner == FolderOwner::OtherUser) notice += " " + std::string(messages::kStateFolderOfOtherUser);
    if (owner == FolderOwner::WritableByOthers) notice += " " + std::string(messages::kStateFolderWritableByOthers);
    application.platform().showMessage(application.title(), notice);
  });
  bool adopted = false;
  try {
    FoundJournals found = LeftJournal::find(stateFolder);
    adopted = offerNewest(form, found);
    askAboutUnreadable(form, found.unreadable);
  } catch (const std::bad_alloc&) {
    // Every journal stays as it was, to be offered at a start with more memory to spare.
    if (!adopted) form.Memo.lines().clear();
    application.reportFailure(std::string(messages::kRecoveryOutOfMemory));
  } catch (const std::system_error&) {
    // A memory file the system refuses, or a journal file it cannot read: the program still starts.
    if (!adopted) form.Memo.lines().clear();
    application.reportFailure(std::string(messages::kRecoverySystemFailure));
  }
  if (!adopted) form.journal.start(stateFolder, form.journalState());
}

void endRecovery(TForm1& form) {
  if (!form.speichernBtn.enabled()) form.journal.discard();
}
