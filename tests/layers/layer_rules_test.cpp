// The rooms of src/ form a line: each room includes only from the rooms below it, and only one room
// calls the system.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "source_files.h"

namespace {

namespace fs = std::filesystem;

// Which rooms each room may use, besides itself.
const std::map<std::string, std::set<std::string>> kMayUse = {
    {"text", {}},
    {"system", {"text"}},
    {"controls", {"text", "system"}},
    {"symbol", {"text", "system", "controls"}},
    {"category", {"text", "system", "controls", "symbol"}},
    {"coordinates", {"text", "system", "controls", "symbol", "category"}},
    {"shell", {"text", "system", "controls", "symbol", "category", "coordinates"}},
    {"qt", {"text", "system", "controls", "symbol", "category", "coordinates", "shell"}},
};

// The system's own interfaces (POSIX files, locks, memory files, signals, users) stand in one room,
// so that a port to another system rewrites that room alone.
constexpr const char* kSystemRoom = "system";
const std::set<std::string> kSystemHeaders = {"fcntl.h",  "unistd.h", "pwd.h",  "grp.h",
                                              "signal.h", "csignal",  "poll.h", "dirent.h"};

bool isSystemHeader(const std::string& header) { return header.starts_with("sys/") || kSystemHeaders.contains(header); }

// Each handler of the main window, and each routine the handlers share that works on the window's
// fields, stands in its subject's folder and so needs the window's header.
constexpr const char* kHandlerHeader = "shell/form1.h";

bool definesHandlers(const std::string& text) {
  return text.find("TForm1::") != std::string::npos || text.find("(TForm1& ") != std::string::npos;
}

struct Include {
  int line;
  std::string target;  // as written between the quotes: "room/file.h"
};

// The includes written between `open` and `close`: quotes for the program's own headers, angle
// brackets for the system's and the libraries'.
std::vector<Include> includes(const std::string& text, char open, char close) {
  std::vector<Include> found;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    const auto hash = line.find_first_not_of(" \t");
    if (hash == std::string::npos || line.compare(hash, 8, "#include") != 0) continue;
    const auto start = line.find_first_not_of(" \t", hash + 8);
    if (start == std::string::npos || line[start] != open) continue;
    const auto end = line.find(close, start + 1);
    if (end == std::string::npos) continue;
    found.push_back({number, line.substr(start + 1, end - start - 1)});
  }
  return found;
}

std::vector<Include> quotedIncludes(const std::string& text) { return includes(text, '"', '"'); }
std::vector<Include> systemIncludes(const std::string& text) { return includes(text, '<', '>'); }

std::string roomOf(const std::string& includePath) { return includePath.substr(0, includePath.find('/')); }

TEST(LayerRules, EveryRoomIncludesOnlyFromTheRoomsBelowIt) {
  std::vector<std::string> broken;
  for (const SourceFile& file : sourceFiles()) {
    const auto rule = kMayUse.find(file.room);
    if (rule == kMayUse.end()) {
      broken.push_back(file.path + ": the room " + file.room + " is in no line of the table");
      continue;
    }
    const bool handlers = definesHandlers(file.text);
    for (const auto& include : quotedIncludes(file.text)) {
      const std::string used = roomOf(include.target);
      if (used == file.room || rule->second.contains(used)) continue;
      if (include.target == kHandlerHeader && handlers) continue;
      std::string allowed;
      for (const auto& r : rule->second) allowed += (allowed.empty() ? "" : ", ") + r;
      broken.push_back(file.path + ":" + std::to_string(include.line) + ": includes \"" + include.target + "\", but " +
                       file.room + " may use only {" + allowed + "}");
    }
    if (file.room == kSystemRoom) continue;
    for (const auto& include : systemIncludes(file.text)) {
      if (!isSystemHeader(include.target)) continue;
      broken.push_back(file.path + ":" + std::to_string(include.line) + ": includes <" + include.target +
                       ">, but only " + kSystemRoom + " may call the system");
    }
  }
  EXPECT_TRUE(broken.empty()) << reportOf(broken);
}

TEST(LayerRules, TheTableKnowsEveryFolderOfTheSources) {
  for (const auto& entry : fs::directory_iterator(PINWERK_SOURCE_DIR "/src")) {
    if (entry.is_directory()) {
      EXPECT_TRUE(kMayUse.contains(entry.path().filename().string())) << entry.path();
    }
  }
}

TEST(LayerRules, FindsTheSystemsHeadersAmongTheAngledIncludes) {
  const auto found = systemIncludes("#include <vector>\n#include <sys/stat.h>\n#include \"text/failure.h\"\n");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_FALSE(isSystemHeader(found[0].target));
  EXPECT_EQ(found[1].line, 2);
  EXPECT_TRUE(isSystemHeader(found[1].target));
  EXPECT_TRUE(isSystemHeader("unistd.h"));
}

TEST(LayerRules, FindsTheIncludesOfAFile) {
  const auto found =
      quotedIncludes("// one line\n#include <vector>\n#include \"text/failure.h\"\n  #include \"a/b.h\"\n");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].line, 3);
  EXPECT_EQ(found[0].target, "text/failure.h");
  EXPECT_EQ(found[1].line, 4);
  EXPECT_EQ(found[1].target, "a/b.h");
}

}  // namespace
