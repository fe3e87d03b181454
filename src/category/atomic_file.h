// Writing a file whole so that it is never left half-written: a temporary file beside it, renamed over it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

using ChunkSink = std::function<void(std::string_view chunk)>;

// Creates or replaces the file `name` (Windows-1252, as the window holds it) with the chunks that
// `produce` hands to its sink. Afterwards the file is either the new one, whole and on the disk, or
// the one that was there before. A file that existed keeps its permissions; a read-only one is not
// replaced.
// Fails with "Datei %s kann nicht erstellt werden" (the name as passed) when the file cannot be made
// there (folder missing or not writable, read-only file, a folder of that name, a name the file
// system refuses), and with "Stream-Schreibfehler" when writing fails on the way (disk full).
void writeFileAtomically(const std::string& name, const std::function<void(const ChunkSink& sink)>& produce);
