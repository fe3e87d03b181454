// The real program's windows for whole-process benchmarks, with file dialogs answered by the benchmark.
#pragma once

#include <deque>
#include <filesystem>
#include <string>

#include "controls/application.h"
#include "qt/qt_platform.h"
#include "qt/window_view.h"
#include "shell/form1.h"
#include "shell/hilfe_unit2.h"

class AnsweringPlatform : public QtPlatform {
 public:
  void answer(std::string path) { answers_.push_back(std::move(path)); }
  std::optional<std::filesystem::path> runFileDialog(const FileDialog&) override {
    if (answers_.empty()) return std::nullopt;
    std::filesystem::path path = answers_.front();
    answers_.pop_front();
    return path;
  }

 private:
  std::deque<std::string> answers_;
};

// Built in the order the program starts: application, main window, help window, shown main window.
struct BenchWindow {
  AnsweringPlatform platform;
  Application application{"Pinwerk", platform};
  THilfeForm hilfeForm{application};
  TForm1 form{application, hilfeForm};
  WindowView mainWindow{form};
  WindowView helpWindow{hilfeForm};
};
