// Opening, saving and closing: the category file and the symbol file beside it.
#include "category/category_files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <new>
#include <stdexcept>

#include "category/atomic_file.h"
#include "category/folder_lock.h"
#include "category/object_line.h"
#include "shell/form1.h"
#include "symbol/category_symbol.h"
#include "text/failure.h"
#include "text/file_names.h"
#include "text/messages.h"
#include "text/windows1252.h"

namespace {

// The line list counts its lines, and the selector its entries (one more), in an int; every line
// takes at least one byte, so a text of up to this size always fits. Larger files are no category.
constexpr std::size_t kMaxTextBytes = INT_MAX - 1;

// Another program saving into the same folder is waited for this long; a lock held longer is no save.
constexpr std::chrono::seconds kLockPatience{10};

[[noreturn]] void cannotOpen(const std::filesystem::path& name) {
  throw Failure(fillMessage(messages::kCannotOpen, shownName(name)));
}

[[noreturn]] void tooLarge() { throw Failure(messages::kTextTooLarge); }

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// Reads until `size` bytes are in or the file ends; the count read.
std::size_t readUpTo(int fd, char* into, std::size_t size, const std::filesystem::path& name) {
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::read(fd, into + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) cannotOpen(name);
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return got;
}

// Fresh memory is filled in page by page, one fault per 4 KiB page, and faults are dear (on virtual
// machines above all): for a file of megabytes, huge pages make reading it several times faster. Only
// advice, which the system may ignore.
void adviseHugePages(const char* data, std::size_t size) {
#ifdef MADV_HUGEPAGE
  constexpr std::size_t kWorthIt = 8u << 20;
  if (size < kWorthIt) return;
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto begin = (reinterpret_cast<std::uintptr_t>(data) + page - 1) & ~(page - 1);
  const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(page - 1);
  (void)::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
  (void)data;
  (void)size;
#endif
}

// The whole category file, read before the window is touched: a file that cannot be read changes
// nothing. One buffer of the file's size, which the line list then takes over without a copy.
std::string readCategoryFile(const std::filesystem::path& name) {
  // Not blocking: a pipe chosen in the dialog must not hang the window; it is refused below.
  const FileDescriptor file(::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.get() < 0) cannotOpen(name);
  struct stat status {};
  if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) cannotOpen(name);
  if (static_cast<std::uintmax_t>(status.st_size) > kMaxTextBytes) tooLarge();

  std::string text;
  try {
    text.reserve(static_cast<std::size_t>(status.st_size));
    adviseHugePages(text.data(), text.capacity());
    text.resize(static_cast<std::size_t>(status.st_size));
    text.resize(readUpTo(file.get(), text.data(), text.size(), name));
    if (text.size() == static_cast<std::size_t>(status.st_size)) {
      // The file may have grown since it was measured; what came on top is read too.
      char more[1 << 16];
      while (const std::size_t got = readUpTo(file.get(), more, sizeof more, name)) {
        if (text.size() + got > kMaxTextBytes) tooLarge();
        text.append(more, got);
      }
    }
  } catch (const std::bad_alloc&) {
    tooLarge();
  } catch (const std::length_error&) {
    tooLarge();
  }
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

bool fileExists(const std::filesystem::path& name) {
  struct stat status {};
  return ::stat(name.c_str(), &status) == 0;
}

}  // namespace

void TForm1::ladenBtnClick(Control&) {
  OpenDialog.setFileName({});
  if (!OpenDialog.execute()) return;
  const std::filesystem::path fileName = OpenDialog.fileName();
  const std::string categoryName = categoryNameOf(fileName);
  std::string text = readCategoryFile(fileName);

  Memo.lines().clear();
  ObjektCB.setItemIndex(-1);
  ObjektCB.setText({});
  neuObjBtn.setEnabled(true);
  Standort1GB.setVisible(true);
  Standort2GB.setVisible(false);
  Standort3GB.setVisible(false);
  RadioButton1.setChecked(true);
  Memo.lines().assignText(std::move(text));
  KategorieEd.setText(categoryName);
  ObjektCB.setText(ZeileAnzeigen(*this, Memo.lines().line(0)));
  loeschenBtn.setEnabled(true);
  aendernBtn.setVisible(true);
  // The selector's entries follow the line list on their own; only the selection is left to set.
  if (Memo.lines().count() > 0) ObjektCB.setItemIndex(1);

  // The dialog made the file's folder the current one, so the symbol is looked for beside it.
  const std::filesystem::path symbolName = fileSystemPath(KategorieEd.text() + ".bmp");
  if (fileExists(symbolName)) loadSymbolFile(*this, symbolName);
}

void KategorieSpeichern(TForm1& form) {
  form.SaveDialog.setFileName(fileSystemPath(form.KategorieEd.text()));
  if (!form.SaveDialog.execute()) return;
  const std::filesystem::path fileName =
      withDefaultExtension(form.SaveDialog.fileName(), form.SaveDialog.defaultExtension());
  // Both files are written under one lock on their folder, so that two programs saving the same
  // category at once leave the category file and the symbol file of one of them, never a mix.
  const FolderLock lock(fileName.parent_path(), kLockPatience);
  if (lock.busy()) throw Failure(fillMessage(messages::kCannotCreate, shownName(fileName)));
  writeFileAtomically(fileName, [&](const ChunkSink& sink) { form.Memo.lines().writeText(sink); });
  form.speichernBtn.setEnabled(false);

  // The symbol file goes beside the category file, in the folder the dialog made current; a
  // category name with a folder part would put it somewhere else.
  const std::string symbolName = form.KategorieEd.text() + ".bmp";
  if (symbolName.find_first_of("/\\") != std::string::npos) {
    throw Failure(fillMessage(messages::kCannotCreate, symbolName));
  }
  writeFileAtomically(fileSystemPath(symbolName), [&](const ChunkSink& sink) { sink(form.symbol.fileData()); });
}

void TForm1::speichernBtnClick(Control&) { KategorieSpeichern(*this); }

// The window closes whatever the user answers in the save dialog; only a failing save keeps it open.
void TForm1::FormCloseQuery(Control&, bool&) {
  if (speichernBtn.enabled()) KategorieSpeichern(*this);
}
