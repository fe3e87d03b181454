// SPDX-License-Identifier: GPL-3.0-or-later
// The real program's windows for whole-process benchmarks, with file dialogs answered by the benchmark.
#pragma once

#include <stdlib.h>

#include <deque>
#include <filesystem>
#include <string>

#include "controls/application.h"
#include "qt/qt_platform.h"
#include "qt/window_view.h"
#include "shell/form1.h"
#include "shell/hilfe_unit2.h"
#include "shell/recovery.h"

class AnsweringPlatform : public QtPlatform {
 public:
  void answer(std::string path) { answers_.push_back(std::move(path)); }
  std::optional<ChosenFile> runFileDialog(const FileDialog&) override {
    if (answers_.empty()) return std::nullopt;
    std::filesystem::path path = answers_.front();
    answers_.pop_front();
    return ChosenFile{path, std::nullopt};
  }

 private:
  std::deque<std::string> answers_;
};

// A state folder of the benchmark's own for the recovery journal, removed at the end, so that no run
// finds the journal of an earlier one.
struct BenchStateFolder {
  BenchStateFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pinwerk-bench-state-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path = pattern;
  }
  ~BenchStateFolder() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

// Built in the order the program starts: application, main window, help window; then the recovery
// journal runs, as in the program, so that every figure includes what the journal costs.
struct BenchWindow {
  BenchWindow() { startRecovery(form, stateFolder.path); }

  BenchStateFolder stateFolder;
  AnsweringPlatform platform;
  Application application{"Pinwerk", platform};
  THilfeForm hilfeForm{application};
  TForm1 form{application, hilfeForm};
  WindowView mainWindow{form};
  WindowView helpWindow{hilfeForm};
};
