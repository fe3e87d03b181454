// SPDX-License-Identifier: GPL-3.0-or-later
// Running a file dialog through the platform and following the chosen file's folder.
#include "controls/file_dialog.h"

#include "controls/application.h"
#include "controls/form.h"
#include "controls/platform_services.h"
#include "system/current_folder.h"

bool FileDialog::execute() {
  const auto chosen = owner_.application().platform().runFileDialog(*this);
  if (!chosen) return false;
  confirm(chosen->path);
  chosenFilter_ = chosen->filter;
  return true;
}

void FileDialog::confirm(std::filesystem::path fileName) {
  fileName_ = std::move(fileName);
  chosenFilter_.reset();
  changeCurrentFolder(fileName_.parent_path());
}
