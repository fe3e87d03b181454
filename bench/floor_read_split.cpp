// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for opening a category: read the whole file and split it into lines and names, nothing more.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// Loads the file with a single read, then walks it once from break to break, recording a view of
// each line and of its part before the first comma. The views point into the loaded text, which
// must stay unchanged while they are used. The printed count and first name come from those
// results.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: floor_read_split <file>\n");
    return 2;
  }
  std::FILE* file = std::fopen(argv[1], "rb");
  if (file == nullptr) return 1;
  std::fseek(file, 0, SEEK_END);
  std::string text(static_cast<std::size_t>(std::ftell(file)), '\0');
  std::fseek(file, 0, SEEK_SET);
  const std::size_t read = std::fread(text.data(), 1, text.size(), file);
  std::fclose(file);
  if (read != text.size()) return 1;

  std::vector<std::string_view> lines;
  std::vector<std::string_view> names;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // A last line without a break ends with the text; start then passes the size and the loop
    // stops.
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    // Without a comma, find gives npos and substr takes the whole line as the name.
    names.push_back(line.substr(0, line.find(',')));
    start = end + 1;
  }
  std::printf("%zu lines, first name %.*s\n", lines.size(), static_cast<int>(names.front().size()),
              names.front().data());
  return 0;
}
