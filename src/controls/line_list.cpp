// Reading, editing and writing the lines of a multi-line text without copying each line.
#include "controls/line_list.h"

#include <stdexcept>

std::size_t LoadedText::take(std::string_view bytes) {
  const std::size_t taken = splitter_.take(bytes);
  bytes_.append(bytes.substr(0, taken));
  return taken;
}

void LoadedText::finish() {
  if (finished_) return;
  bytes_.seal();
  lines_ = splitter_.finish();
  // Room for the objects added later: growing the index in the middle of a session would copy all of
  // it at once, a pause the user feels at millions of lines. Room never used is never touched, but
  // what a text far shorter than its file (a NUL ends it early) left unused is given back.
  std::vector<std::uint32_t>& starts = lines_.starts;
  const std::size_t count = starts.size();
  const std::size_t wanted = count + count / 4 + 1024;
  if (starts.capacity() < count + count / 8 + 1024 || starts.capacity() > 4 * wanted) {
    std::vector<std::uint32_t> fitted;
    fitted.reserve(wanted);
    fitted.assign(starts.begin(), starts.end());
    starts = std::move(fitted);
  }
  finished_ = true;
}

std::string_view LineList::line(int k) const {
  if (k < 0 || k >= count()) return {};
  const std::uint32_t ref = refs_[static_cast<std::size_t>(k)];
  if ((ref & kAdded) != 0) return added_[ref & ~kAdded];
  const std::string_view text = loaded_.view();
  const char* const start = text.data() + ref;
  return {start, static_cast<std::size_t>(findBreakOrNul(start, text.data() + text.size()) - start)};
}

std::uint32_t LineList::keep(std::string line) {
  if (added_.size() >= kAdded) throw std::length_error("too many lines added");
  added_.push_back(std::move(line));
  return kAdded | static_cast<std::uint32_t>(added_.size() - 1);
}

void LineList::append(std::string line) {
  // A last line without a break stays so; the new line follows it after a CR LF.
  refs_.push_back(keep(std::move(line)));
  notify(ItemsChange::Kind::Inserted, count() - 1);
}

void LineList::replace(int k, std::string line) {
  if (k < 0 || k >= count()) return;
  refs_[static_cast<std::size_t>(k)] = keep(std::move(line));
  notify(ItemsChange::Kind::Replaced, k);
}

void LineList::remove(int k) {
  if (k < 0 || k >= count()) return;
  // Removing the last line takes the break before it, so the text ends with a break again.
  if (k == count() - 1) endsWithBreak_ = true;
  refs_.erase(refs_.begin() + k);
  notify(ItemsChange::Kind::Removed, k);
}

void LineList::clear() {
  // Fresh containers, not emptied ones: an emptied vector keeps its capacity.
  refs_ = std::vector<std::uint32_t>();
  added_ = std::deque<std::string>();
  loaded_ = TextBuffer();
  loadedOnlyCrLf_ = true;
  endsWithBreak_ = true;
  notify(ItemsChange::Kind::Reset, 0);
}

void LineList::assign(LoadedText text) {
  text.finish();
  refs_ = std::move(text.lines_.starts);
  endsWithBreak_ = text.lines_.endsWithBreak;
  loadedOnlyCrLf_ = text.lines_.onlyCrLf;
  loaded_ = std::move(text.bytes_);
  added_ = std::deque<std::string>();
  notify(ItemsChange::Kind::Reset, 0);
}

void LineList::assignText(std::string_view text) {
  LoadedText loaded;
  loaded.expect(text.size());
  loaded.take(text);
  assign(std::move(loaded));
}

void LineList::writeText(const std::function<void(std::string_view chunk)>& sink) const {
  // Short pieces are gathered into chunks; stretches of the text read that are written back as they
  // stand (lines in their old order, each with its CR LF) go to the sink whole, uncopied.
  constexpr std::size_t kChunk = 1 << 20;
  std::string buffer;
  auto put = [&](std::string_view piece) {
    if (buffer.size() + piece.size() > kChunk && !buffer.empty()) {
      sink(buffer);
      buffer.clear();
    }
    if (piece.size() >= kChunk / 4) {
      sink(piece);
    } else {
      if (buffer.capacity() == 0) buffer.reserve(kChunk);
      buffer.append(piece);
    }
  };
  const std::string_view text = loaded_.view();
  std::size_t stretchStart = 0;
  std::size_t stretchEnd = 0;
  auto putStretch = [&] {
    if (stretchEnd > stretchStart) put(text.substr(stretchStart, stretchEnd - stretchStart));
    stretchStart = stretchEnd = 0;
  };
  for (std::size_t k = 0; k < refs_.size(); ++k) {
    const std::string_view line = this->line(static_cast<int>(k));
    const bool withBreak = k + 1 < refs_.size() || endsWithBreak_;
    const std::size_t start = refs_[k];
    // In a text of CR LF breaks only, a line read that does not end the text is followed by its CR LF.
    if ((start & kAdded) == 0 && withBreak && loadedOnlyCrLf_ && start + line.size() < text.size()) {
      if (stretchEnd == 0 || start != stretchEnd) {
        putStretch();
        stretchStart = start;
      }
      stretchEnd = start + line.size() + 2;
      continue;
    }
    putStretch();
    put(line);
    if (withBreak) put("\r\n");
  }
  putStretch();
  if (!buffer.empty()) sink(buffer);
}

std::string LineList::text() const {
  std::string text;
  writeText([&](std::string_view chunk) { text.append(chunk); });
  return text;
}
