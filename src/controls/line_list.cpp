// Reading, editing and writing the lines of a multi-line text without copying each line.
#include "controls/line_list.h"

#include <algorithm>
#include <cstring>

std::string_view LineList::line(int k) const {
  if (k < 0 || k >= count()) return {};
  return lines_[static_cast<std::size_t>(k)];
}

std::string_view LineList::keep(std::string line) {
  edited_.push_back(std::move(line));
  return edited_.back();
}

void LineList::append(std::string line) {
  // A last line without a break stays so; the new line follows it after a CR LF.
  lines_.push_back(keep(std::move(line)));
  notify(ItemsChange::Kind::Inserted, count() - 1);
}

void LineList::replace(int k, std::string line) {
  if (k < 0 || k >= count()) return;
  lines_[static_cast<std::size_t>(k)] = keep(std::move(line));
  notify(ItemsChange::Kind::Replaced, k);
}

void LineList::remove(int k) {
  if (k < 0 || k >= count()) return;
  // Removing the last line takes the break before it, so the text ends with a break again.
  if (k == count() - 1) endsWithBreak_ = true;
  lines_.erase(lines_.begin() + k);
  notify(ItemsChange::Kind::Removed, k);
}

void LineList::clear() {
  // Gives the memory back: a million discarded lines should not stay allocated until the next file.
  lines_ = {};
  edited_ = {};
  loaded_ = {};
  endsWithBreak_ = true;
  notify(ItemsChange::Kind::Reset, 0);
}

void LineList::assignText(std::string text) {
  lines_.clear();
  edited_.clear();
  loaded_ = std::move(text);
  const char* const begin = loaded_.data();
  if (const void* nul = std::memchr(begin, '\0', loaded_.size())) {
    loaded_.resize(static_cast<std::size_t>(static_cast<const char*>(nul) - begin));
  }
  const char* p = loaded_.data();
  const char* const end = p + loaded_.size();
  // One allocation for the index, with room for the objects added later: growing it step by step,
  // or copying it on the first insertion after opening, costs more than counting the breaks first.
  const auto breaks = static_cast<std::size_t>(std::max(std::count(p, end, '\n'), std::count(p, end, '\r')));
  lines_.reserve(breaks + breaks / 8 + 1024);
  const char* start = p;
  while (p != end) {
    const char c = *p;
    if (c != '\r' && c != '\n') {
      ++p;
      continue;
    }
    lines_.emplace_back(start, static_cast<std::size_t>(p - start));
    ++p;
    if (c == '\r' && p != end && *p == '\n') ++p;
    start = p;
  }
  endsWithBreak_ = start == end;
  if (!endsWithBreak_) lines_.emplace_back(start, static_cast<std::size_t>(end - start));
  notify(ItemsChange::Kind::Reset, 0);
}

void LineList::writeText(const std::function<void(std::string_view chunk)>& sink) const {
  constexpr std::size_t kChunk = 1 << 20;
  std::string buffer;
  buffer.reserve(kChunk + 2);
  for (std::size_t k = 0; k < lines_.size(); ++k) {
    const std::string_view line = lines_[k];
    if (buffer.size() + line.size() > kChunk && !buffer.empty()) {
      sink(buffer);
      buffer.clear();
    }
    if (line.size() > kChunk) {
      sink(line);
    } else {
      buffer.append(line);
    }
    if (k + 1 < lines_.size() || endsWithBreak_) buffer.append("\r\n");
  }
  if (!buffer.empty()) sink(buffer);
}

std::string LineList::text() const {
  std::string text;
  writeText([&](std::string_view chunk) { text.append(chunk); });
  return text;
}
