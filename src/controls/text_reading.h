// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a file's text whole, split into lines on the way, in parts side by side where it is long.
#pragma once

#include <cstdint>
#include <optional>

#include "controls/line_list.h"
#include "controls/progress.h"
#include "system/file_descriptor.h"

// Reads the regular file `file`, `size` bytes long when reading begins, to its end or its first NUL,
// and tells `progress` how far it is (a cancel there ends the reading, WorkCancelled passing on).
// Nothing when reading fails; throws std::bad_alloc when the text cannot be held and std::length_error
// when it is too long for a line list.
std::optional<LoadedText> readText(const FileDescriptor& file, std::uint64_t size, Progress& progress);
