// SPDX-License-Identifier: GPL-3.0-or-later
// Long work where nobody watches: it runs at once, and nobody cancels it.
#include "controls/platform_services.h"

namespace {

class Unwatched : public Progress {
 public:
  void advance(std::uint64_t, std::uint64_t) override {}
};

}  // namespace

bool PlatformServices::runWithProgress(const std::string&, const std::function<void(Progress&)>& work) {
  Unwatched progress;
  work(progress);
  return true;
}
