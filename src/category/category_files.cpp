// SPDX-License-Identifier: GPL-3.0-or-later
// Opening, saving and closing: the category file and the symbol file beside it.
#include "category/category_files.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <new>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "category/export_xml.h"
#include "category/import_file.h"
#include "category/notation.h"
#include "category/object_line.h"
#include "controls/application.h"
#include "controls/buttons.h"
#include "controls/combo_box.h"
#include "controls/container.h"
#include "controls/file_dialog.h"
#include "controls/line_list.h"
#include "controls/multi_line_text.h"
#include "controls/platform_services.h"
#include "controls/progress.h"
#include "controls/text_field.h"
#include "controls/text_reading.h"
#include "symbol/category_symbol.h"
#include "system/atomic_file.h"
#include "system/file_descriptor.h"
#include "system/folder_entries.h"
#include "system/folder_lock.h"
#include "text/failure.h"
#include "text/file_names.h"
#include "text/messages.h"
#include "text/windows1252.h"

namespace {

// Another program saving into the same folder is waited for this long; a lock held longer is no save.
constexpr std::chrono::seconds kLockPatience{10};

[[noreturn]] void cannotOpen(const std::filesystem::path& name) {
  throw Failure(fillMessage(messages::kCannotOpen, shownName(name)));
}

[[noreturn]] void tooLarge() { throw Failure(messages::kTextTooLarge); }

// Runs `take`, which fills a LoadedText: running out of memory, or past what the line index can hold,
// refuses the category as too large; the memory file failing otherwise refuses the file.
template <class Take>
void takingText(const std::filesystem::path& name, Take&& take) {
  try {
    take();
  } catch (const std::bad_alloc&) {
    tooLarge();
  } catch (const std::length_error&) {
    tooLarge();
  } catch (const std::system_error&) {
    cannotOpen(name);
  }
}

// The journal's copy of an opened text, where it is still being written, waits while a save writes:
// both would write to the disk at once, and the save, which the user waits for, took twice as long.
class JournalCopyPause {
 public:
  explicit JournalCopyPause(RecoveryJournal& journal) : journal_(journal) { journal_.pauseCopy(true); }
  JournalCopyPause(const JournalCopyPause&) = delete;
  JournalCopyPause& operator=(const JournalCopyPause&) = delete;
  ~JournalCopyPause() { journal_.pauseCopy(false); }

 private:
  RecoveryJournal& journal_;
};

// The whole category file, read and split into lines before the window is touched: a file that cannot
// be read changes nothing; see readText.
LoadedText readCategoryFile(const std::filesystem::path& name, Progress& progress) {
  // Not blocking: a pipe chosen in the dialog must not hang the window; it is refused below.
  const FileDescriptor file(name, FileDescriptor::Access::ReadNoWait);
  if (!file.valid()) cannotOpen(name);
  const std::optional<std::uint64_t> size = file.regularFileSize();
  if (!size) cannotOpen(name);
  // Taken before reading: a file changed while it is read no longer matches it.
  const std::optional<FileIdentity> identity = file.identity();

  LoadedText text;
  takingText(name, [&] {
    std::optional<LoadedText> read = readText(file, *size, progress);
    if (!read) cannotOpen(name);
    text = std::move(*read);
  });
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(name, error);
  if (identity && !error) text.setSource({absolute, *identity});
  return text;
}

// The category made of another program's points; its readers allocate as the content drives them,
// and running out of memory there is refused as for a category file's text.
std::optional<ImportedCategory> importedFrom(const std::filesystem::path& fileName, const LoadedText& text,
                                             std::optional<FileKind> chosen) {
  try {
    return importedCategory(shownName(fileName), text.bytes().view(), chosen);
  } catch (const std::bad_alloc&) {
    tooLarge();
  }
}

// An imported category's lines, taken as a category file's text is.
LoadedText loadedText(std::string_view lines, const std::filesystem::path& fileName) {
  LoadedText text;
  takingText(fileName, [&] { text = LoadedText::whole(lines); });
  return text;
}

// The category name is the file's own name up to its first ".": "Essen.alt.csv" gives "Essen", and a
// name without any "." gives none. It goes into the window and names the symbol file, so unlike the
// folders and the rest of the name it must be Windows-1252 text.
std::string categoryNameOf(const std::filesystem::path& fileName) {
  const std::string ownName = fileName.filename().native();
  const auto dot = ownName.find('.');
  const auto name = windows1252Name(dot == std::string::npos ? std::string() : ownName.substr(0, dot));
  if (!name) {
    throw Failure(fillMessage(messages::kNameOutsideWindows1252, shownName(fileName.filename())));
  }
  return *name;
}

// The save dialog adds the default extension to a name typed without one; this holds also where a
// dialog did not. A tail with a blank, as in "St. Peter", is part of the name, not an extension.
std::filesystem::path withDefaultExtension(const std::filesystem::path& fileName, const std::string& extension) {
  if (extension.empty()) return fileName;
  const std::string ownName = fileName.filename().native();
  const auto dot = ownName.rfind('.');
  if (dot != std::string::npos) {
    const std::string tail = ownName.substr(dot + 1);
    if (!tail.empty() && tail.find(' ') == std::string::npos) return fileName;
  }
  return fileName.native() + "." + windows1252::toUtf8(extension);
}

// Enough of a file's beginning to tell its kind: an XML root element, a table's header line.
constexpr std::size_t kKindHeadBytes = 128 * 1024;

// Whether saving to `fileName` would replace a file the user did not make as a category file: the
// file this category was imported from, or one that the content shows as another program's. A file
// that cannot be read is left to the writing, as any other.
bool replacesOtherFile(const CategoryFileParts& form, const std::filesystem::path& fileName) {
  const FileDescriptor file(fileName, FileDescriptor::Access::ReadNoWait);
  if (!file.valid() || !file.regularFileSize()) return false;
  if (!form.importSource.empty() && sameFile(fileName, form.importSource)) return true;
  std::string head(kKindHeadBytes, '\0');
  std::size_t filled = 0;
  while (filled < head.size()) {
    const std::optional<std::size_t> got = file.read(head.data() + filled, head.size() - filled);
    if (!got || *got == 0) break;
    filled += *got;
  }
  head.resize(filled);
  return isOtherProgramsFile(head);
}

// The lines' text into `sink`, telling the progress every step of the way: a stretch of many lines read
// goes in pieces, so that the bar moves and a cancel comes through while it is written. The runs of
// lines read go as stretches of the text read, copied by the system.
void writeWatched(const LineList& lines, const FileSink& sink, Progress& progress) {
  constexpr std::size_t kStep = std::size_t{1} << 20;
  // Lines edited since may make the text longer than the bytes held; the bar then waits at its end.
  const std::uint64_t total = std::max<std::uint64_t>(lines.heldBytes(), 1);
  std::uint64_t done = 0;
  std::uint64_t told = 0;
  const auto written = [&](std::size_t size) {
    done += size;
    if (done - told >= kStep) {
      told = done;
      progress.advance(std::min(done, total), total);
    }
  };
  progress.advance(0, total);
  lines.writeText(
      [&](std::string_view chunk) {
        while (!chunk.empty()) {
          const std::string_view piece = chunk.substr(0, kStep);
          sink.put(piece);
          chunk.remove_prefix(piece.size());
          written(piece.size());
        }
      },
      [&](const TextBuffer& text, std::size_t offset, std::size_t size) {
        for (std::size_t end = offset + size; offset < end;) {
          const std::size_t piece = std::min(kStep, end - offset);
          sink.send(text, offset, piece);
          offset += piece;
          written(piece);
        }
      });
  progress.advance(total, total);
}

}  // namespace

void KategorieOeffnen(const CategoryFileParts& form) {
  const std::filesystem::path fileName = form.OpenDialog.fileName();
  const std::string categoryName = categoryNameOf(fileName);
  // GPX, KML and tables are read whole before the window changes, so that a bad one changes nothing;
  // so is a cancelled open. The open dialog's category filter reads a category file whatever it holds;
  // the filters of other programs' kinds read only their files; under the filter of all supported
  // files, and for a file named without the dialog, the content decides.
  const std::optional<FileKind> chosen = kindOfFilter(form.OpenDialog.chosenFilter());
  LoadedText text;
  std::optional<ImportedCategory> imported;
  bool looksLikeTableFile = false;
  PlatformServices& platform = form.application.platform();
  const bool read =
      platform.runWithProgress(fillMessage(messages::kOpeningFile, shownName(fileName)), [&](Progress& progress) {
        text = readCategoryFile(fileName, progress);
        imported = importedFrom(fileName, text, chosen);
        if (imported) text = loadedText(imported->text, fileName);
        // Under any other choice a file that looks like a table has been imported as one already.
        looksLikeTableFile = chosen == FileKind::CategoryFile && looksLikeTable(text.bytes().view());
        // The last moment a cancel leaves the window as it was.
        progress.advance(1, 1);
      });
  if (!read) return;

  form.Memo.lines().clear();
  form.ObjektCB.setItemIndex(-1);
  form.ObjektCB.setText({});
  form.neuObjBtn.setEnabled(true);
  form.objectLineFields.panels.showPanel(Notation::Decimal);
  form.Memo.lines().assign(std::move(text));
  form.KategorieEd.setText(categoryName);
  form.ObjektCB.setText(ZeileAnzeigen(form.objectLineFields, form.Memo.lines().line(0)));
  form.loeschenBtn.setEnabled(true);
  form.aendernBtn.setVisible(true);
  // The selector's entries follow the line list on their own; only the selection is left to set.
  if (form.Memo.lines().count() > 0) form.ObjektCB.setItemIndex(1);
  form.importSource = imported ? fileName : std::filesystem::path();

  if (imported) {
    // Points from another program make a category that is not saved yet; they have no symbol file.
    form.speichernBtn.setEnabled(true);
    form.application.platform().showMessage(form.application.title(), importReport(*imported));
    return;
  }

  // Read as it must be, but a spreadsheet's garbage would otherwise come without a word.
  if (looksLikeTableFile) {
    const std::string notice =
        fillMessage(messages::kCategoryLooksLikeTable, std::string(rowOf(FileKind::Table).caption));
    form.application.platform().showMessage(form.application.title(), notice);
  }

  // The dialog made the file's folder the current one, so the symbol is looked for beside it.
  const std::filesystem::path symbolName = fileSystemPath(form.KategorieEd.text() + ".bmp");
  if (existsAt(symbolName)) loadSymbolFile(form.symbol, symbolName);
}

void StartdateiOeffnen(const CategoryFileParts& form, const std::filesystem::path& fileName) {
  form.application.dispatch([&] {
    form.OpenDialog.confirm(fileName);
    KategorieOeffnen(form);
  });
}

bool KategorieSpeichern(const CategoryFileParts& form) {
  form.SaveDialog.setFileName(fileSystemPath(form.KategorieEd.text()));
  std::filesystem::path fileName;
  for (;;) {
    if (!form.SaveDialog.execute()) return true;
    fileName = withDefaultExtension(form.SaveDialog.fileName(), form.SaveDialog.defaultExtension());
    if (!replacesOtherFile(form, fileName)) break;
    Application& application = form.application;
    const std::string question = fillMessage(messages::kReplaceOtherFile, shownName(fileName));
    if (application.platform().askYesNo(application.title(), question, PlatformServices::DefaultAnswer::No)) break;
    // "Nein" goes back to the dialog, with the name just chosen in it.
    form.SaveDialog.setFileName(fileName);
  }
  if (const auto kind = exportKindOf(fileName)) {
    // A copy for other programs: the category itself stays unsaved, and no symbol file goes with it.
    const ExportOutcome outcome = exportCategory(form.Memo.lines(), form.KategorieEd.text(), *kind, fileName);
    if (outcome.anythingToTell()) {
      form.application.platform().showMessage(form.application.title(), exportReport(outcome));
    }
    return true;
  }
  // Both files are written under one lock on their folder, so that two programs saving the same
  // category at once leave the category file and the symbol file of one of them, never a mix.
  const FolderLock lock(fileName.parent_path(), kLockPatience);
  if (lock.busy()) throw Failure(fillMessage(messages::kCannotCreate, shownName(fileName)));
  // A cancel ends the writing before the new file takes the old one's place: the old file stays whole,
  // and the category stays modified.
  const LineList& lines = form.Memo.lines();
  const JournalCopyPause pause(form.journal);
  const bool written = form.application.platform().runWithProgress(
      fillMessage(messages::kSavingFile, shownName(fileName)), [&](Progress& progress) {
        writeTextFileAtomically(fileName, [&](const FileSink& sink) { writeWatched(lines, sink, progress); });
      });
  if (!written) return false;
  form.speichernBtn.setEnabled(false);

  // The symbol file goes beside the category file, in the folder the dialog made current; a
  // category name with a folder part would put it somewhere else.
  const std::string symbolName = form.KategorieEd.text() + ".bmp";
  if (symbolName.find_first_of("/\\") != std::string::npos) {
    throw Failure(fillMessage(messages::kCannotCreate, symbolName));
  }
  writeFileAtomically(fileSystemPath(symbolName), [&](const ChunkSink& sink) { sink(form.symbol.fileData()); });
  return true;
}
