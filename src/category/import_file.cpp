// SPDX-License-Identifier: GPL-3.0-or-later
// Telling other programs' files from category files by the table of file kinds, and reading them.
#include "category/import_file.h"

#include "category/import_xml.h"
#include "text/failure.h"
#include "text/messages.h"

namespace {

// Far above any file of points a person keeps; what lies beyond is refused before any parsing, so
// that a single line of a gigabyte never reaches the readers.
constexpr std::size_t kMaxImportBytes = 64u << 20;

}  // namespace

std::optional<ImportedCategory> importedCategory(const std::string& fileName, std::string_view bytes,
                                                 std::optional<FileKind> chosen) {
  if (chosen == FileKind::CategoryFile) return std::nullopt;
  const FileKindRow* kind = otherProgramsKindOf(bytes, chosen);
  if (!kind) {
    if (!chosen) return std::nullopt;
    throw Failure(fillMessage(rowOf(*chosen).refusal, fileName));
  }
  if (bytes.size() > kMaxImportBytes) throw Failure(fillMessage(messages::kTooLargeToImport, fileName));
  return kind->read(bytes, fileName, kind->kind == chosen);
}

bool looksLikeTable(std::string_view bytes) { return rowOf(FileKind::Table).shows(bytes, false); }

bool isOtherProgramsFile(std::string_view head) {
  return !xmlRootName(head).isEmpty() || otherProgramsKindOf(head, std::nullopt) != nullptr;
}
