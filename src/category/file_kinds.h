// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of file "Öffnen" reads: content test, reader, open-dialog filter and MIME types of each.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "category/imported_object.h"

// The kinds by their row, which is also the place of their filter in the open dialog. The category
// file's own kind comes first; the others are other programs' kinds, tried in this order where the
// content decides.
enum class FileKind : std::size_t { CategoryFile, Gpx, Kml, Table };

struct FileKindRow {
  FileKind kind;
  // The open dialog's filter: its caption and its patterns, "*.csv;*.txt".
  std::string_view caption;
  std::string_view patterns;
  // What the desktop may open with the program, "type/subtype;type/subtype".
  std::string_view mimeTypes;
  // Whether a file beginning with `head` is of this kind; `chosen`: this kind's own filter was chosen.
  // Nothing for the category file, which is what no other kind claims.
  bool (*shows)(std::string_view head, bool chosen);
  // The category made of a file of this kind; fails with a German message naming `fileName`. Nothing
  // for the category file, which is always read by the category reader.
  ImportedCategory (*read)(std::string_view bytes, const std::string& fileName, bool chosen);
  // Why a file chosen under this kind's filter is refused when no other program's kind claims it.
  std::string_view refusal;
};

// Every row, in the order of the kinds.
std::span<const FileKindRow> fileKindRows();
const FileKindRow& rowOf(FileKind kind);

// The place of a kind's filter in the open dialog's list.
constexpr std::size_t filterOf(FileKind kind) { return static_cast<std::size_t>(kind); }
// The place of the filter of all supported files, after the kinds' own.
std::size_t allSupportedFilter();

// The kind whose filter stands at `filter`; nothing for the filter of all supported files and for a
// file named without the dialog, where the content decides.
std::optional<FileKind> kindOfFilter(std::optional<std::size_t> filter);

// The first of other programs' kinds whose content test claims `head`; nothing for a category file.
const FileKindRow* otherProgramsKindOf(std::string_view head, std::optional<FileKind> chosen);

// The open dialog's filter: "Caption|*.a|Other|*.b;*.c", each kind's, then all supported files'.
std::string openDialogFilter();

// The MIME types of all kinds, each once, in the order of the rows.
std::vector<std::string_view> mimeTypes();
