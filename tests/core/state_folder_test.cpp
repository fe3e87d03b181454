// SPDX-License-Identifier: GPL-3.0-or-later
// Where the recovery journals live, from the environment's variables and the user database.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "shell/recovery.h"

namespace {

using std::nullopt;

// One row gives the three sources and the folder expected from them. An absolute state home wins;
// next comes an absolute home with .local/state below it, then the home from the user database,
// and the root if that has none.
struct Case {
  const char* what;
  std::optional<std::string> stateHome;  // $XDG_STATE_HOME
  std::optional<std::string> home;       // $HOME
  std::optional<std::filesystem::path> homeOfUser;
  std::filesystem::path folder;
  // True only where neither variable holds an absolute path: the database must not be asked
  // needlessly.
  bool databaseAsked;
};

TEST(StateFolder, FollowsTheVariablesWhereTheyAreAbsolutePaths) {
  const std::vector<Case> cases = {
      {"the state home", "/var/state", "/home/anna", "/home/db", "/var/state/pinwerk", false},
      {"the state home with a slash at its end", "/var/state/", "/home/anna", nullopt, "/var/state/pinwerk", false},
      {"the root as state home", "/", "/home/anna", nullopt, "/pinwerk", false},
      {"a relative state home", "state", "/home/anna", "/home/db", "/home/anna/.local/state/pinwerk", false},
      {"a state home from the home", "~/state", "/home/anna", nullopt, "/home/anna/.local/state/pinwerk", false},
      {"an empty state home", "", "/home/anna", nullopt, "/home/anna/.local/state/pinwerk", false},
      {"no state home", nullopt, "/home/anna", "/home/db", "/home/anna/.local/state/pinwerk", false},
      {"no home", nullopt, nullopt, "/home/db", "/home/db/.local/state/pinwerk", true},
      {"a relative home", nullopt, "anna", "/home/db", "/home/db/.local/state/pinwerk", true},
      {"an empty home", "", "", "/home/db", "/home/db/.local/state/pinwerk", true},
      {"no home anywhere", nullopt, nullopt, nullopt, "/.local/state/pinwerk", true},
  };
  for (const Case& c : cases) {
    bool asked = false;
    // Passed as a callable, so the test can tell whether the lookup ran at all.
    const auto database = [&] {
      asked = true;
      return c.homeOfUser;
    };
    EXPECT_EQ(stateFolderOf(c.stateHome, c.home, database), c.folder) << c.what;
    EXPECT_EQ(asked, c.databaseAsked) << c.what;
  }
}

TEST(StateFolder, IsReadFromTheEnvironment) {
  const char* before = std::getenv("XDG_STATE_HOME");
  // Copied, because setenv may invalidate the pointer that getenv returned.
  const std::optional<std::string> saved = before ? std::optional<std::string>(before) : nullopt;
  ::setenv("XDG_STATE_HOME", "/var/state", 1);
  // An expectation, not an assertion: the old value below must be restored even when this fails.
  EXPECT_EQ(recoveryStateFolder(), std::filesystem::path("/var/state/pinwerk"));
  if (saved) {
    ::setenv("XDG_STATE_HOME", saved->c_str(), 1);
  } else {
    ::unsetenv("XDG_STATE_HOME");
  }
}

}  // namespace
