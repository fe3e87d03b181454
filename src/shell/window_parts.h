// SPDX-License-Identifier: GPL-3.0-or-later
// The views of the main window that its subjects below work on.
#pragma once

#include "category/category_files.h"
#include "category/object_commands.h"

class TForm1;

CategoryFileParts categoryFileParts(TForm1& form);
ObjectCommandParts objectCommandParts(TForm1& form);
