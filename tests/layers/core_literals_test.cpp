// SPDX-License-Identifier: GPL-3.0-or-later
// The core's strings are Windows-1252 bytes: a literal with a character outside ASCII is written as a
// checked Windows-1252 literal, never as plain UTF-8 bytes that would show as two wrong characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "source_files.h"

namespace {

// The front end speaks Qt's Unicode strings; every other room holds Windows-1252 text.
constexpr const char* kUnicodeRoom = "qt";

bool isIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }
bool isAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Adjacent string literals, which the compiler joins into one, and what stands before the first.
struct LiteralChain {
  int line = 0;
  std::string before;  // the text before the chain, up to the previous literal or the file's start
  std::string prefix;  // of the first literal: u, U, L, u8, R and their mixes, or none
  bool ascii = true;
};

bool onlySpaceAndComments(const std::string& text) {
  for (std::size_t at = 0; at < text.size();) {
    if (std::isspace(static_cast<unsigned char>(text[at])) != 0) {
      ++at;
    } else if (text.compare(at, 2, "//") == 0) {
      at = std::min(text.find('\n', at), text.size());
    } else if (text.compare(at, 2, "/*") == 0) {
      const std::size_t end = text.find("*/", at + 2);
      at = end == std::string::npos ? text.size() : end + 2;
    } else {
      return false;
    }
  }
  return true;
}

class LiteralScanner {
 public:
  explicit LiteralScanner(const std::string& text) : text_(text) {}

  std::vector<LiteralChain> chains() {
    std::vector<LiteralChain> found;
    std::size_t afterLast = 0;
    std::size_t chainEnd = std::string::npos;
    while (at_ < text_.size()) {
      if (skipCommentOrCharacter()) continue;
      if (text_[at_] != '"') {
        if (text_[at_] == '\n') ++line_;
        ++at_;
        continue;
      }
      std::size_t prefixStart = at_;
      while (prefixStart > 0 && isIdentifierChar(text_[prefixStart - 1])) --prefixStart;
      const std::string prefix = text_.substr(prefixStart, at_ - prefixStart);
      const bool joined =
          chainEnd != std::string::npos && onlySpaceAndComments(text_.substr(chainEnd, prefixStart - chainEnd));
      if (!joined) found.push_back({line_, text_.substr(afterLast, prefixStart - afterLast), prefix, true});
      const std::string body = prefix.find('R') != std::string::npos ? rawBody() : quotedBody();
      found.back().ascii = found.back().ascii && isAscii(body);
      chainEnd = at_;
      afterLast = at_;
    }
    return found;
  }

 private:
  bool skipCommentOrCharacter() {
    if (text_.compare(at_, 2, "//") == 0) {
      at_ = std::min(text_.find('\n', at_), text_.size());
      return true;
    }
    if (text_.compare(at_, 2, "/*") == 0) {
      const std::size_t end = text_.find("*/", at_ + 2);
      skipTo(end == std::string::npos ? text_.size() : end + 2);
      return true;
    }
    // A quote after a digit separates digits (1'000); any other opens a character literal.
    if (text_[at_] == '\'' && (at_ == 0 || !std::isxdigit(static_cast<unsigned char>(text_[at_ - 1])))) {
      ++at_;
      while (at_ < text_.size() && text_[at_] != '\'') at_ += text_[at_] == '\\' ? 2 : 1;
      ++at_;
      return true;
    }
    return false;
  }
  std::string quotedBody() {
    const std::size_t start = ++at_;
    while (at_ < text_.size() && text_[at_] != '"') at_ += text_[at_] == '\\' ? 2 : 1;
    return text_.substr(start, at_++ - start);
  }
  std::string rawBody() {
    const std::size_t open = text_.find('(', at_);
    const std::string close = ")" + text_.substr(at_ + 1, open - at_ - 1) + "\"";
    const std::size_t end = text_.find(close, open);
    const std::string body = text_.substr(open + 1, end - open - 1);
    skipTo(end + close.size());
    return body;
  }
  void skipTo(std::size_t end) {
    line_ += static_cast<int>(std::count(text_.begin() + static_cast<std::ptrdiff_t>(at_),
                                         text_.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
    at_ = end;
  }

  const std::string& text_;
  std::size_t at_ = 0;
  int line_ = 1;
};

// Whether the chain stands in `Literal(…)`, `Literal{…}` or `Literal name{…}`.
bool isCheckedLiteral(const std::string& before) {
  std::string rest = before.substr(0, before.find_last_not_of(" \t\r\n") + 1);
  if (rest.empty() || (rest.back() != '(' && rest.back() != '{')) return false;
  rest.pop_back();
  rest.erase(rest.find_last_not_of(" \t\r\n") + 1);
  for (int word = 0; word < 2; ++word) {
    std::size_t start = rest.size();
    while (start > 0 && isIdentifierChar(rest[start - 1])) --start;
    if (rest.compare(start, std::string::npos, "Literal") == 0) return true;
    rest.erase(start);
    rest.erase(rest.find_last_not_of(" \t\r\n") + 1);
  }
  return false;
}

// A literal outside ASCII is either a wide one (converted by the compiler) or a checked one.
bool keepsTheCodePage(const LiteralChain& chain) {
  const bool wide = chain.prefix.find_first_of("uUL") != std::string::npos;
  return chain.ascii || wide || isCheckedLiteral(chain.before);
}

TEST(CoreLiterals, EveryLiteralOutsideAsciiIsACheckedWindows1252Literal) {
  std::vector<std::string> broken;
  for (const SourceFile& file : sourceFiles()) {
    if (file.room == kUnicodeRoom) continue;
    for (const LiteralChain& chain : LiteralScanner(file.text).chains()) {
      if (keepsTheCodePage(chain)) continue;
      broken.push_back(file.path + ":" + std::to_string(chain.line) +
                       ": a literal outside ASCII that is no windows1252::Literal");
    }
  }
  EXPECT_TRUE(broken.empty()) << reportOf(broken);
}

TEST(CoreLiterals, TellsCheckedLiteralsFromPlainOnes) {
  struct Case {
    const char* source;
    bool kept;
  };
  const Case cases[] = {
      {"f(\"plain\");", true},
      {"f(\"Gr\xC3\xB6\xC3\x9F"
       "e\");",
       false},
      {"f(Literal(\"Gr\xC3\xB6\xC3\x9F"
       "e\"));",
       true},
      {"f(windows1252::Literal(\"a\"\n    // why\n    \"\xC3\xB6\"));", true},
      {"inline constexpr Literal kText{\"\xC3\xBC\"};", true},
      {"columnOf(h, {u\"l\xC3\xA4nge\"});", true},
      {"// \"\xC3\xB6\" in a comment\nint n = 1'000; f('\"', \"\xC3\xB6\");", false},
      {"f(R\"(\xC3\xB6)\");", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const auto chains = LiteralScanner(c.source).chains();
    ASSERT_FALSE(chains.empty());
    EXPECT_EQ(std::all_of(chains.begin(), chains.end(), keepsTheCodePage), c.kept);
  }
}

}  // namespace
