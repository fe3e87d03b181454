// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file whole so that it is never left half-written and no temporary file outlives the program.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "system/text_buffer.h"

using ChunkSink = std::function<void(std::string_view chunk)>;

// Where the bytes of a file being written go: pieces at hand, and stretches of a text read, which the
// system copies from the text's memory files without their passing through the program.
struct FileSink {
  ChunkSink put;
  std::function<void(const TextBuffer& text, std::size_t offset, std::size_t size)> send;
};

// Creates or replaces the file at `path` with the chunks that `produce` hands to its sink.
// Afterwards the file is either the new one, whole and on the disk, or the one that was there
// before, also when the program is killed on the way. A file that existed keeps its permissions; a
// read-only one is not replaced. A symbolic link stays a link and the file it points to is replaced,
// except for a link in a sticky folder that anyone may write to (like the system's temporary
// folder): anyone could have planted it there, so it is followed only when it belongs to the user
// or to the folder's owner, the rule the system itself applies with fs.protected_symlinks.
// Fails with "Datei %s kann nicht erstellt werden" (%s the path as passed) when the file cannot be
// made there (folder missing or not writable, read-only file, a folder of that name, a name the file
// system refuses, a link not followed), and with "Stream-Schreibfehler" when writing fails on the way
// (disk full).
void writeFileAtomically(const std::filesystem::path& path, const std::function<void(const ChunkSink& sink)>& produce);
// The same, for a producer that hands over stretches of a text read too.
void writeTextFileAtomically(const std::filesystem::path& path,
                             const std::function<void(const FileSink& sink)>& produce);
