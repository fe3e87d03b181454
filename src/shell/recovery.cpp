// Start-up's offer of an ended program's unsaved category, and where the journals live.
#include "shell/recovery.h"

#include <cstdlib>
#include <optional>

#include "category/object_line.h"
#include "controls/application.h"
#include "controls/platform_services.h"
#include "shell/form1.h"
#include "symbol/bmp_file.h"
#include "system/user_home.h"
#include "text/failure.h"
#include "text/literal.h"
#include "text/messages.h"

using windows1252::Literal;

namespace {

std::string question(const std::string& categoryName) {
  if (categoryName.empty()) {
    return Literal(
        "Beim letzten Lauf wurde das Programm beendet, ohne die Änderungen an einer Kategorie ohne Namen "
        "zu speichern.\n\nSollen diese Änderungen wiederhergestellt werden?");
  }
  return fillMessage(Literal("Beim letzten Lauf wurde das Programm beendet, ohne die Änderungen an der Kategorie "
                             "„%s“ zu speichern.\n\nSollen diese Änderungen wiederhergestellt werden?"),
                     categoryName);
}

// The window as after opening the category the ended program would have saved, modified.
void showRecovered(TForm1& form, const LeftJournal& left) {
  form.ObjektCB.setItemIndex(-1);
  form.ObjektCB.setText({});
  RecoveredState state;
  if (!left.replay(form.Memo.lines(), state)) {
    throw Failure(messages::kCannotRecover);
  }
  form.neuObjBtn.setEnabled(true);
  form.Standort1GB.setVisible(true);
  form.Standort2GB.setVisible(false);
  form.Standort3GB.setVisible(false);
  form.RadioButton1.setChecked(true);
  form.KategorieEd.setText(state.name);
  form.ObjektCB.setText(ZeileAnzeigen(form, form.Memo.lines().line(0)));
  form.loeschenBtn.setEnabled(true);
  form.aendernBtn.setVisible(true);
  if (form.Memo.lines().count() > 0) form.ObjektCB.setItemIndex(1);
  BmpPicture symbol = decodeBmp(state.symbol);
  form.symbol.setPicture(std::move(symbol.image), std::move(state.symbol));
  form.speichernBtn.setEnabled(state.modified);
}

}  // namespace

std::filesystem::path recoveryStateFolder() {
  // Only an absolute path counts; a relative one is to be ignored.
  if (const char* state = std::getenv("XDG_STATE_HOME"); state && state[0] == '/') {
    return std::filesystem::path(state) / "pinwerk";
  }
  std::filesystem::path home = "/";
  if (const char* fromEnvironment = std::getenv("HOME"); fromEnvironment && fromEnvironment[0] == '/') {
    home = fromEnvironment;
  } else if (std::optional<std::filesystem::path> fromDatabase = homeFolderOfUser()) {
    home = *fromDatabase;
  }
  return home / ".local" / "state" / "pinwerk";
}

void startRecovery(TForm1& form, const std::filesystem::path& stateFolder) {
  if (std::optional<LeftJournal> left = LeftJournal::findNewest(stateFolder)) {
    Application& application = form.application();
    if (application.platform().askYesNo(application.title(), question(left->state().name),
                                        PlatformServices::DefaultAnswer::Yes)) {
      bool shown = false;
      application.dispatch([&] {
        showRecovered(form, *left);
        shown = true;
      });
      if (shown) {
        form.journal.adopt(std::move(*left), form.journalState());
        return;
      }
    } else {
      left->remove();
    }
  }
  form.journal.start(stateFolder, form.journalState());
}
