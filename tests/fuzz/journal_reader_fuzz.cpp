// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes as a left journal's log and base, offered at start-up: never a crash, a hang
// or an unbounded allocation; what is restored holds only lines the journal can have written.
#include <string>

#include "fuzz/fuzz_check.h"
#include "shell/recovery.h"
#include "support/temp_folder.h"
#include "support/test_window.h"

// The input: one byte with the answers to the questions (bit 0 the offer, bit 1 the journals that
// cannot be read), two bytes (little-endian) with the log's length, the log, and the base.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  static const TempFolder folder;
  const std::string_view input = bytesOf(data, size);
  const std::size_t logSize = std::min<std::size_t>(
      static_cast<unsigned char>(input[1]) | static_cast<std::size_t>(static_cast<unsigned char>(input[2])) << 8,
      size - 3);
  const std::filesystem::path state = folder.path() / "state";
  std::filesystem::remove_all(state);
  std::filesystem::create_directories(state / "journal-fuzz");
  folder.write("state/journal-fuzz/lock", "");
  folder.write("state/journal-fuzz/log", std::string(input.substr(3, logSize)));
  folder.write("state/journal-fuzz/base-1", std::string(input.substr(3 + logSize)));

  TestWindow window;
  window.platform.answerNextQuestion((input[0] & 1) != 0);
  window.platform.answerNextQuestion((input[0] & 2) != 0);
  startRecovery(window.form, state);

  const LineList& lines = window.form.Memo.lines();
  for (int k = 0; k < lines.count(); ++k) {
    require(lines.line(k).find_first_of(std::string_view("\0\r\n", 3)) == std::string_view::npos,
            "a restored line holds no break and no NUL");
  }
  require(window.platform.questions.size() <= 2, "at most the offer and one question about unreadable journals");
  return 0;
}
