// SPDX-License-Identifier: GPL-3.0-or-later
// A common file dialog as the window holds it: its filter, default extension and file name.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

class Form;

// A file confirmed in a dialog: its full path, and the filter that was chosen when it was confirmed
// (the index of its pair in the dialog's filter), where the platform knows it.
struct ChosenFile {
  std::filesystem::path path;
  std::optional<std::size_t> filter;
};

class FileDialog {
 public:
  enum class Kind { Open, Save, OpenPicture };

  // filter: pairs of a description and its patterns, "Description|*.ext|Other|*.a;*.b"; the first
  // pair is the one chosen when the dialog opens.
  FileDialog(Form& owner, Kind kind, std::string filter, std::string defaultExtension = {})
      : owner_(owner), kind_(kind), filter_(std::move(filter)), defaultExtension_(std::move(defaultExtension)) {}

  Kind kind() const { return kind_; }
  const std::string& filter() const { return filter_; }
  // Without the dot: "csv".
  const std::string& defaultExtension() const { return defaultExtension_; }
  // Pre-fills the dialog's name box; after a confirmation, the chosen file's full path. A path is the
  // system's own name, byte for byte: no code page stands between the dialog and the file.
  const std::filesystem::path& fileName() const { return fileName_; }
  void setFileName(std::filesystem::path fileName) { fileName_ = std::move(fileName); }
  // The filter chosen with the last confirmed file; nothing for a file named without the dialog.
  std::optional<std::size_t> chosenFilter() const { return chosenFilter_; }

  // Shows the dialog modally. On confirmation the file name becomes the chosen file's full path and
  // the process's current folder becomes that file's folder; on cancel nothing changes.
  bool execute();
  // As if the user had confirmed this file in the dialog, with no filter chosen: the file name
  // becomes it and the process's current folder becomes its folder.
  void confirm(std::filesystem::path fileName);

 private:
  Form& owner_;
  Kind kind_;
  std::string filter_;
  std::string defaultExtension_;
  std::filesystem::path fileName_;
  std::optional<std::size_t> chosenFilter_;
};
