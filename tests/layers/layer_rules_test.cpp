// SPDX-License-Identifier: GPL-3.0-or-later
// The rooms of src/ form a line: each room includes only from the rooms below it, and only one room
// calls the system.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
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

// The system's own interfaces (POSIX files, locks, memory files, signals, users, the processor's
// instructions) stand in one room, so that a port to another system rewrites that room alone. Every
// angle-bracket header that is neither the C++ library's nor Qt's counts as one of them. The C
// library's headers count in their C++ names (<cstdlib>): their ".h" names are where POSIX adds what
// the C++ library does not have (newlocale, strtold_l).
constexpr const char* kSystemRoom = "system";
// The C++ library's headers, each followed by a blank.
constexpr std::string_view kStandardHeaders =
    "algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat charconv chrono "
    "cinttypes climits clocale cmath compare complex concepts condition_variable coroutine csetjmp "
    "cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype deque exception "
    "execution expected filesystem format forward_list fstream functional future initializer_list "
    "iomanip ios iosfwd iostream istream iterator latch limits list locale map memory memory_resource "
    "mutex new numbers numeric optional ostream print queue random ranges ratio regex scoped_allocator "
    "semaphore set shared_mutex source_location span spanstream sstream stack stacktrace stdexcept "
    "stop_token streambuf string string_view syncstream system_error thread tuple type_traits typeindex "
    "typeinfo unordered_map unordered_set utility valarray variant vector version ";
// Standard headers all the same, but what they declare is the system's.
const std::set<std::string_view> kStandardSystemHeaders = {"csignal"};

bool isSystemHeader(const std::string& header) {
  if (kStandardSystemHeaders.contains(header)) return true;
  const bool qt = header.starts_with("Q");
  const bool standard =
      kStandardHeaders.starts_with(header + " ") || kStandardHeaders.find(" " + header + " ") != std::string_view::npos;
  return !qt && !standard;
}

bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// A source text as the compiler reads it: lines joined where a backslash ends one (the lines taken
// stay as empty lines after the joined one, so that every line keeps its number) and every comment
// blanked. `bare` has the insides of string and character literals blanked too.
struct Code {
  std::string text;
  std::string bare;
};

Code codeOf(const std::string& source) {
  Code code;
  int joined = 0;
  for (std::size_t i = 0; i < source.size(); ++i) {
    const bool crLf = source.compare(i, 3, "\\\r\n") == 0;
    if (crLf || source.compare(i, 2, "\\\n") == 0) {
      i += crLf ? 2 : 1;
      ++joined;
      continue;
    }
    code.text += source[i];
    if (source[i] == '\n') code.text.append(static_cast<std::size_t>(joined), '\n');
    if (source[i] == '\n') joined = 0;
  }
  code.bare = code.text;
  const std::string& s = code.text;
  const auto blank = [&](std::size_t from, std::size_t to, bool literal) {
    for (std::size_t k = from; k < to && k < s.size(); ++k) {
      if (s[k] == '\n') continue;
      code.bare[k] = ' ';
      if (!literal) code.text[k] = ' ';
    }
  };
  for (std::size_t i = 0; i < s.size();) {
    if (s.compare(i, 2, "//") == 0) {
      const std::size_t end = std::min(s.find('\n', i), s.size());
      blank(i, end, false);
      i = end;
    } else if (s.compare(i, 2, "/*") == 0) {
      const std::size_t close = s.find("*/", i + 2);
      const std::size_t end = close == std::string::npos ? s.size() : close + 2;
      blank(i, end, false);
      i = end;
    } else if (std::isdigit(static_cast<unsigned char>(s[i])) != 0) {
      // A number, whose digit separators are no character literals.
      while (i < s.size() && (isWordChar(s[i]) || s[i] == '.' || s[i] == '\'')) ++i;
    } else if (isWordChar(s[i])) {
      const std::size_t start = i;
      while (i < s.size() && isWordChar(s[i])) ++i;
      const std::string_view word(s.data() + start, i - start);
      if (i < s.size() && s[i] == '"' &&
          (word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR")) {
        const std::size_t open = s.find('(', i);
        if (open == std::string::npos) break;
        const std::string close = ")" + s.substr(i + 1, open - i - 1) + "\"";
        const std::size_t at = s.find(close, open);
        const std::size_t end = at == std::string::npos ? s.size() : at + close.size();
        blank(i + 1, end - 1, true);
        i = end;
      }
    } else if (s[i] == '"' || s[i] == '\'') {
      std::size_t end = i + 1;
      while (end < s.size() && s[end] != s[i] && s[end] != '\n') end += s[end] == '\\' ? 2 : 1;
      blank(i + 1, end, true);
      i = end + 1;
    } else {
      ++i;
    }
  }
  return code;
}

struct Include {
  int line;
  char open;           // '"' or '<'; 0 where a macro names the header
  std::string target;  // as written between the quotes or brackets: "room/file.h"
};

// The include directives of a file, wherever the compiler sees one: after blanks, after a comment, with
// blanks after the "#".
std::vector<Include> includes(const Code& code) {
  std::vector<Include> found;
  std::istringstream bareLines(code.bare);
  std::istringstream lines(code.text);
  std::string bare;
  std::string line;
  for (int number = 1; std::getline(bareLines, bare) && std::getline(lines, line); ++number) {
    std::size_t at = bare.find_first_not_of(" \t");
    if (at == std::string::npos || bare[at] != '#') continue;
    at = bare.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || bare.compare(at, 7, "include") != 0) continue;
    at += 7;
    while (at < bare.size() && isWordChar(bare[at])) ++at;  // include_next
    at = line.find_first_not_of(" \t", at);
    const char open = at == std::string::npos ? '\0' : line[at];
    const std::size_t end = open == '"'   ? line.find('"', at + 1)
                            : open == '<' ? line.find('>', at + 1)
                                          : std::string::npos;
    if (end == std::string::npos) {
      found.push_back({number, '\0', at == std::string::npos ? std::string() : line.substr(at)});
      continue;
    }
    found.push_back({number, open, line.substr(at + 1, end - at - 1)});
  }
  return found;
}

std::vector<Include> includes(const std::string& text) { return includes(codeOf(text)); }

std::string roomOf(const std::string& includePath) { return includePath.substr(0, includePath.find('/')); }

std::string written(const Include& include) {
  return include.open == '<' ? "<" + include.target + ">" : "\"" + include.target + "\"";
}

// Every rule the file breaks, one message each: the file, the line and the rule.
std::vector<std::string> brokenRules(const SourceFile& file) {
  std::vector<std::string> broken;
  const auto rule = kMayUse.find(file.room);
  if (rule == kMayUse.end()) return {file.path + ": the room " + file.room + " is in no line of the table"};
  const Code code = codeOf(file.text);
  for (const Include& include : includes(code)) {
    const std::string at = file.path + ":" + std::to_string(include.line) + ": ";
    if (include.open == '\0') {
      broken.push_back(at + "includes " + include.target + ", a header no rule can check");
      continue;
    }
    const std::string used = roomOf(include.target);
    if (include.open == '"' || kMayUse.contains(used)) {
      if (used == file.room || rule->second.contains(used)) continue;
      std::string allowed;
      for (const auto& r : rule->second) allowed += (allowed.empty() ? "" : ", ") + r;
      broken.push_back(at + "includes " + written(include) + ", but " + file.room + " may use only {" + allowed + "}");
    } else if (file.room != kSystemRoom && isSystemHeader(include.target)) {
      broken.push_back(at + "includes " + written(include) + ", but only " + kSystemRoom + " may call the system");
    }
  }
  return broken;
}

TEST(LayerRules, EveryRoomIncludesOnlyFromTheRoomsBelowIt) {
  std::vector<std::string> broken;
  for (const SourceFile& file : sourceFiles()) {
    const std::vector<std::string> found = brokenRules(file);
    broken.insert(broken.end(), found.begin(), found.end());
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
  const auto found = includes("#include <vector>\n#include <sys/stat.h>\n#include \"text/failure.h\"\n");
  ASSERT_EQ(found.size(), 3u);
  EXPECT_FALSE(isSystemHeader(found[0].target));
  EXPECT_EQ(found[1].line, 2);
  EXPECT_TRUE(isSystemHeader(found[1].target));
  EXPECT_TRUE(isSystemHeader("unistd.h"));
}

TEST(LayerRules, FindsTheIncludesOfAFile) {
  const auto found = includes("// one line\n#include <vector>\n#include \"text/failure.h\"\n  #include \"a/b.h\"\n");
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[1].line, 3);
  EXPECT_EQ(found[1].target, "text/failure.h");
  EXPECT_EQ(found[2].line, 4);
  EXPECT_EQ(found[2].target, "a/b.h");
}

// Ways around the rules that a reader of includes could miss, each with what the test then says.
TEST(LayerRules, NoWayAroundTheRules) {
  const std::string upward = "src/category/x.cpp:1: includes ";
  const std::string onlyBelow = ", but category may use only {controls, symbol, system, text}";
  const std::string onlySystem = ", but only system may call the system";
  struct Case {
    const char* what;
    const char* source;
    std::vector<std::string> broken;
  };
  const std::vector<Case> cases = {
      {"a project header in angle brackets",
       "#include <qt/window_view.h>\n",
       {upward + "<qt/window_view.h>" + onlyBelow}},
      {"blanks after the #", "# include \"qt/window_view.h\"\n", {upward + "\"qt/window_view.h\"" + onlyBelow}},
      {"a tab after the #", "#\tinclude \"shell/recovery.h\"\n", {upward + "\"shell/recovery.h\"" + onlyBelow}},
      {"a directive joined from two lines",
       "#\\\ninclude \"qt/window_view.h\"\nint x;\n",
       {upward + "\"qt/window_view.h\"" + onlyBelow}},
      {"TForm1:: in a comment",
       "// void TForm1::Click(Control&) {\n#include \"shell/form1.h\"\n",
       {"src/category/x.cpp:2: includes \"shell/form1.h\"" + onlyBelow}},
      {"TForm1:: in a block comment",
       "/* void TForm1::Click(Control&) {} */\n#include \"shell/form1.h\"\n",
       {"src/category/x.cpp:2: includes \"shell/form1.h\"" + onlyBelow}},
      {"TForm1:: in a string",
       "const char* s = \"void TForm1::Click(Control&) {\";\n#include \"shell/form1.h\"\n",
       {"src/category/x.cpp:2: includes \"shell/form1.h\"" + onlyBelow}},
      {"the window's header where a handler is defined",
       "#include \"shell/form1.h\"\nvoid TForm1::Click(Control&) { run(); }\n",
       {upward + "\"shell/form1.h\"" + onlyBelow}},
      {"the window's header where a routine takes the window",
       "#include \"shell/form1.h\"\nvoid show(TForm1& form, int k) { form.run(k); }\n",
       {upward + "\"shell/form1.h\"" + onlyBelow}},
      {"TForm1:: named, nothing defined",
       "#include \"shell/form1.h\"\nauto f = &TForm1::Click;\n",
       {upward + "\"shell/form1.h\"" + onlyBelow}},
      {"an include behind a comment",
       "/* the window */ #include \"qt/window_view.h\"\n",
       {upward + "\"qt/window_view.h\"" + onlyBelow}},
      {"an include behind a comment's end",
       "/* the\n   window */ #include \"qt/window_view.h\"\n",
       {"src/category/x.cpp:2: includes \"qt/window_view.h\"" + onlyBelow}},
      {"a header named by a macro",
       "#define WINDOW \"qt/window_view.h\"\n#include WINDOW\n",
       {"src/category/x.cpp:2: includes WINDOW, a header no rule can check"}},
      {"a system header of no list", "#include <dlfcn.h>\n", {upward + "<dlfcn.h>" + onlySystem}},
      {"a C header where POSIX adds its own", "#include <stdlib.h>\n", {upward + "<stdlib.h>" + onlySystem}},
      {"the processor's instructions", "#include <emmintrin.h>\n", {upward + "<emmintrin.h>" + onlySystem}},
      {"the signals", "#include <csignal>\n", {upward + "<csignal>" + onlySystem}},
      // What the rules allow.
      {"the rooms below, in either quotes", "#include \"symbol/bmp_file.h\"\n#include <controls/form.h>\n", {}},
      {"the C++ library and Qt", "#include <cstdlib>\n#include <string_view>\n#include <QImage>\n", {}},
      {"an include in a comment", "// #include \"qt/window_view.h\"\n/*\n#include <dlfcn.h>\n*/\n", {}},
      {"an include in a raw string", "auto s = R\"x(\n#include \"qt/window_view.h\"\n)x\";\n", {}},
      {"digit separators", "int n = 1'000;\n#include \"text/failure.h\"\n", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(brokenRules({"src/category/x.cpp", "category", c.source}), c.broken) << c.what;
  }
}

}  // namespace
