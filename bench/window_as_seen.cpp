// SPDX-License-Identifier: GPL-3.0-or-later
// window_as_seen <programs folder> <pinwerk> <category file> <objects> <rounds>: times what a user sees of the real
// program on the X server, in interleaved rounds beside its references, and prints each target's ratio.
//
// A window counts as showing something once its pixels, read back from the server after each drawing
// into it, equal (up to a blinking text cursor) the window as it settles in a first, untimed run of the
// same command. Clicks and keys are real X events; a click counts from the release, when a button acts.
#include <X11/keysym.h>
#include <sys/inotify.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "memory_held.h"
#include "page_cache.h"
#include "x_session.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// A blinking text cursor is a line of one or two pixels by the height of a field.
constexpr std::size_t kCursorPixels = 64;
constexpr auto kPatience = 60s;

// Where the main window has what the benchmark clicks and watches, in its own coordinates.
constexpr PixelRect kKommentarField{96, 47, 337, 21};
constexpr PixelRect kAendernButton{216, 240, 105, 25};
constexpr PixelRect kSpeichernButton{8, 264, 105, 25};
// Inside its border, which the focus frame of the button beside it touches.
constexpr PixelRect kSpeichernFace{kSpeichernButton.x + 3, kSpeichernButton.y + 3, kSpeichernButton.width - 6,
                                   kSpeichernButton.height - 6};

double msBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

bool looksLike(const Frame& frame, const Frame& reference) {
  return !frame.pixels.empty() && differingPixels(frame, reference) <= kCursorPixels;
}

// The first frame of `window` from now on for which `wanted` holds.
std::optional<Frame> frameWhen(XSession& x, Window window, const std::function<bool(const Frame&)>& wanted,
                               Clock::time_point deadline) {
  while (std::optional<Frame> frame = x.nextFrame(window, deadline)) {
    if (wanted(*frame)) return frame;
  }
  return std::nullopt;
}

// Drawn into at all: a window the program has not painted yet is of one colour.
bool painted(const Frame& frame) {
  return std::any_of(frame.pixels.begin(), frame.pixels.end(),
                     [&](std::uint32_t pixel) { return ((pixel ^ frame.pixels.front()) & 0xffffffu) != 0; });
}

// The painted window once nothing but a text cursor has changed in it for `quiet`.
std::optional<Frame> settledFrame(XSession& x, Window window, Clock::duration quiet, Clock::time_point deadline) {
  Frame last = x.grab(window);
  for (;;) {
    std::optional<Frame> frame = x.nextFrame(window, painted(last) ? std::min(deadline, last.at + quiet) : deadline);
    if (!frame) return painted(last) && Clock::now() < deadline ? std::optional<Frame>(std::move(last)) : std::nullopt;
    if (differingPixels(*frame, last) > kCursorPixels) last = std::move(*frame);
  }
}

// A reference program for the open, and how it is started on a file.
struct Reference {
  std::string name;
  std::string program;
  std::vector<std::string> arguments;  // after the file
  std::vector<std::string> command(const fs::path& programs, const fs::path& file) const {
    std::vector<std::string> command{(programs / program).string(), file.string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
  }
};

// As many parts as Pinwerk reads a long file in: one a core, at most eight.
unsigned partsRead() { return std::clamp(std::thread::hardware_concurrency(), 1u, 8u); }

// The limit and the floor, which the targets name, and the limit read in as many parts side by side as
// Pinwerk reads, printed beside them.
const std::vector<Reference>& references() {
  static const std::vector<Reference> all{{"limit", "reference_limit", {}},
                                          {"floor", "reference_floor", {}},
                                          {"limit in parts", "reference_limit", {std::to_string(partsRead())}}};
  return all;
}

// One start of a windowed program with a folder and recovery state of its own, ended and removed after.
class StartedProgram {
 public:
  StartedProgram(XSession& x, const fs::path& work, std::vector<std::string> arguments, const fs::path& category = {})
      : x_(x), folder_(work / "run") {
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "state");
    fs::permissions(folder_ / "state", fs::perms::owner_all);
    // A link, so that a save's new file takes the name and leaves the category itself as it was.
    if (!category.empty()) {
      fs::create_hard_link(category, folder_ / category.filename());
      arguments.push_back((folder_ / category.filename()).string());
    }
    started = Clock::now();
    pid = startProgram(arguments, folder_, {{"XDG_STATE_HOME", (folder_ / "state").string()}});
  }
  ~StartedProgram() {
    endProgram(pid);
    x_.forgetWindows();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  std::optional<Window> window() { return x_.mappedWindow(pid, Clock::now() + kPatience); }
  const fs::path& folder() const { return folder_; }

  Clock::time_point started;
  pid_t pid = 0;

 private:
  XSession& x_;
  fs::path folder_;
};

class Figures {
 public:
  void add(const std::string& name, double value) { values_[name].push_back(value); }
  void fail(const std::string& name, const char* why) {
    std::fprintf(stderr, "%s: %s\n", name.c_str(), why);
    ++failures_[name];
  }
  std::vector<double> sorted(const std::string& name) const {
    auto found = values_.find(name);
    std::vector<double> values = found == values_.end() ? std::vector<double>{} : found->second;
    std::sort(values.begin(), values.end());
    return values;
  }
  double median(const std::string& name) const {
    const std::vector<double> values = sorted(name);
    if (values.empty()) return 0;
    const std::size_t half = values.size() / 2;
    return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
  }
  double slowest(const std::string& name) const {
    const std::vector<double> values = sorted(name);
    return values.empty() ? 0 : values.back();
  }
  // Measured, and in every run.
  bool complete(const std::string& name) const { return values_.count(name) != 0 && failures(name) == 0; }
  int failures(const std::string& name) const {
    auto found = failures_.find(name);
    return found == failures_.end() ? 0 : found->second;
  }
  // "median 12.3 ms (min-max 11.0-15.2, 7 runs)"
  std::string summary(const std::string& name, const char* unit = "ms") const {
    const std::vector<double> values = sorted(name);
    char text[160];
    if (values.empty()) {
      std::snprintf(text, sizeof text, "no run succeeded");
    } else {
      std::snprintf(text, sizeof text, "median %.1f %s (min-max %.1f-%.1f, %zu runs)", median(name), unit,
                    values.front(), values.back(), values.size());
    }
    std::string summary = text;
    if (failures(name) > 0) summary += ", " + std::to_string(failures(name)) + " FAILED";
    return summary;
  }

 private:
  std::map<std::string, std::vector<double>> values_;
  std::map<std::string, int> failures_;
};

struct References {
  Frame bare;
  Frame empty;
  Frame opened;
};

class Bench {
 public:
  Bench(fs::path programs, fs::path pinwerk, fs::path category, fs::path work)
      : programs_(std::move(programs)),
        pinwerk_(std::move(pinwerk)),
        category_(std::move(category)),
        work_(std::move(work)) {
    // Out of the way of every window, so that no tool tip covers what is watched.
    x_.park();
  }

  bool calibrate() {
    readThrough(category_);
    std::optional<Frame> bare = settledOf({(programs_ / "startup_window").string(), "bare", "stay"}, {});
    std::optional<Frame> empty = settledOf({pinwerk_.string()}, {});
    std::optional<Frame> opened = settledOf({pinwerk_.string()}, category_);
    if (!bare || !empty || !opened) return false;
    // Showing a category must look different from the empty window: its name, its first object.
    if (differingPixels(*opened, *empty) < 200) {
      std::fprintf(stderr, "the opened category does not show in the window\n");
      return false;
    }
    references_ = {std::move(*bare), std::move(*empty), std::move(*opened)};
    return true;
  }

  void round(int number) {
    startUp("bare", {(programs_ / "startup_window").string(), "bare", "stay"}, references_.bare);
    startUp("pinwerk", {pinwerk_.string()}, references_.empty);
    const fs::path nothing = work_ / "leer.csv";
    for (const Reference& reference : references()) {
      figures_.add(reference.name + " start", 1000 * timedRun(reference.command(programs_, nothing)));
    }
    for (const bool cold : {false, true}) {
      const std::string temperature = cold ? " cold" : " warm";
      for (const Reference& reference : references()) {
        prepareCache(cold);
        figures_.add(reference.name + temperature, 1000 * timedRun(reference.command(programs_, category_)));
      }
      prepareCache(cold);
      openChangeAndSave(temperature, kDelays[static_cast<std::size_t>(number * 2 + (cold ? 1 : 0)) % 3]);
      copyAndSync();
    }
  }

  void report(std::size_t bytes, int objects) const;

 private:
  static constexpr double kDelays[] = {0.0, 0.5, 2.0};

  std::optional<Frame> settledOf(std::vector<std::string> arguments, const fs::path& category) {
    const std::string name = arguments.front() + (arguments.size() > 1 ? " " + arguments[1] : "");
    StartedProgram program(x_, work_, std::move(arguments), category);
    const std::optional<Window> window = program.window();
    std::optional<Frame> settled;
    if (window) settled = settledFrame(x_, *window, 3s, Clock::now() + kPatience);
    if (!settled) std::fprintf(stderr, "%s: %s\n", name.c_str(), window ? "its window did not settle" : "no window");
    return settled;
  }

  void prepareCache(bool cold) {
    if (cold) {
      dropFromPageCache(category_);
      residentAfterDrop_ = std::max(residentAfterDrop_, residentShare(category_));
    } else if (residentShare(category_) < 1.0) {
      readThrough(category_);
    }
  }

  void startUp(const std::string& name, std::vector<std::string> arguments, const Frame& reference) {
    StartedProgram program(x_, work_, std::move(arguments));
    const std::optional<Window> window = program.window();
    std::optional<Frame> shown;
    if (window) {
      shown = frameWhen(
          x_, *window, [&](const Frame& frame) { return looksLike(frame, reference); }, program.started + kPatience);
    }
    if (!shown) return figures_.fail(name + " start", window ? "not shown" : "no window");
    figures_.add(name + " start", msBetween(program.started, shown->at));
    if (name == "pinwerk") figures_.add("memory start", static_cast<double>(peakHeldKib(std::to_string(program.pid))));
  }

  // A click as a user makes it: pressed, seen pressed, released; the release time is returned.
  Clock::time_point click(Window window, PixelRect target) {
    const int x = target.x + target.width / 2;
    const int y = target.y + target.height / 2;
    x_.button(window, x, y, true);
    x_.nextFrame(window, Clock::now() + 300ms);
    std::this_thread::sleep_for(20ms);
    const Clock::time_point released = Clock::now();
    x_.button(window, x, y, false);
    return released;
  }

  void openChangeAndSave(const std::string& temperature, double delay) {
    StartedProgram program(x_, work_, {pinwerk_.string()}, category_);
    const std::optional<Window> window = program.window();
    const Frame& empty = references_.empty;
    const Frame& opened = references_.opened;
    const std::size_t half = empty.pixels.size() / 2;
    // Painted: the window's widgets are there (most of it looks like the empty window) or the category shows.
    std::optional<Frame> painted;
    if (window) {
      painted = frameWhen(
          x_, *window,
          [&](const Frame& frame) {
            return !frame.pixels.empty() && (differingPixels(frame, empty) <= half || looksLike(frame, opened));
          },
          program.started + kPatience);
    }
    if (!painted) return figures_.fail("open" + temperature, window ? "not painted" : "no window");
    figures_.add("painted", msBetween(program.started, painted->at));
    std::optional<Frame> shown = looksLike(*painted, opened)
                                     ? painted
                                     : frameWhen(
                                           x_, *window, [&](const Frame& frame) { return looksLike(frame, opened); },
                                           program.started + kPatience);
    if (!shown) return figures_.fail("open" + temperature, "the category did not show");
    figures_.add("open" + temperature, msBetween(program.started, shown->at));
    figures_.add("memory open", static_cast<double>(peakHeldKib(std::to_string(program.pid))));

    // The first change: a character typed into the comment, then "Ändern".
    char delayName[32];
    std::snprintf(delayName, sizeof delayName, "change %.1f", delay);
    std::this_thread::sleep_until(shown->at +
                                  std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(delay)));
    click(*window, {kKommentarField.x + kKommentarField.width - 20, kKommentarField.y, 10, kKommentarField.height});
    x_.park();
    x_.nextFrame(*window, Clock::now() + 300ms);
    const Clock::time_point typed = Clock::now();
    x_.key(XK_x, true);
    x_.key(XK_x, false);
    if (const auto frame = x_.nextFrame(*window, typed + 10s)) figures_.add("key", msBetween(typed, frame->at));
    const Frame beforeChange = x_.grab(*window);
    const Clock::time_point released = click(*window, kAendernButton);
    const std::optional<Frame> changed = frameWhen(
        x_, *window, [&](const Frame& frame) { return differingPixels(frame, beforeChange, kSpeichernFace) > 0; },
        released + kPatience);
    x_.park();
    if (!changed) return figures_.fail(delayName, "\"Speichern\" did not change");
    figures_.add(delayName, msBetween(released, changed->at));

    // The save: "Speichern", and in the save dialog, its name proposed, Return.
    if (!settledFrame(x_, *window, 300ms, Clock::now() + kPatience)) return figures_.fail("save", "no quiet window");
    click(*window, kSpeichernButton);
    x_.park();
    const std::optional<Window> dialog = program.window();
    if (!dialog || !settledFrame(x_, *dialog, 500ms, Clock::now() + kPatience)) {
      return figures_.fail("save", "no save dialog");
    }
    const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    ::inotify_add_watch(watch, program.folder().c_str(), IN_MOVED_TO | IN_CREATE);
    const Clock::time_point confirmed = Clock::now();
    x_.key(XK_Return, true);
    x_.key(XK_Return, false);
    // Saved: "Speichern" is offered no more, as before the change, and the file has its new name.
    const std::optional<Frame> saved = frameWhen(
        x_, *window, [&](const Frame& frame) { return differingPixels(frame, opened, kSpeichernFace) == 0; },
        confirmed + kPatience);
    const std::optional<Clock::time_point> renamed =
        namedInFolder(watch, category_.filename().string(), confirmed + kPatience);
    ::close(watch);
    std::error_code error;
    const bool oneByteMore =
        fs::file_size(program.folder() / category_.filename(), error) == fs::file_size(category_) + 1;
    if (!saved) return figures_.fail("save", "\"Speichern\" is still offered");
    if (!renamed) return figures_.fail("save", "the file was not renamed");
    if (!oneByteMore) return figures_.fail("save", "the saved file is not the one typed character longer");
    figures_.add("save", msBetween(confirmed, std::max(saved->at, *renamed)));
  }

  // When the file was seen to get its name in the watched folder: a name given before the last frame is
  // seen at once.
  static std::optional<Clock::time_point> namedInFolder(int watch, const std::string& name,
                                                        Clock::time_point deadline) {
    alignas(inotify_event) char events[4096];
    for (;;) {
      const ssize_t got = ::read(watch, events, sizeof events);
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        if (event->len > 0 && name == event->name) return Clock::now();
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
      if (Clock::now() > deadline) return std::nullopt;
      if (got <= 0) std::this_thread::sleep_for(1ms);
    }
  }

  void copyAndSync() {
    prepareCache(false);
    const fs::path copy = work_ / "Kopie.csv";
    const auto start = Clock::now();
    figures_.add("cp", 1000 * timedRun({"/bin/cp", category_.string(), copy.string()}));
    timedRun({"/bin/sync", copy.string()});
    figures_.add("cp and sync", msBetween(start, Clock::now()));
    fs::remove(copy);
  }

  XSession x_;
  fs::path programs_;
  fs::path pinwerk_;
  fs::path category_;
  fs::path work_;
  References references_;
  Figures figures_;
  double residentAfterDrop_ = 0;
};

std::string verdict(bool met) { return met ? "met" : "MISSED"; }

void Bench::report(std::size_t bytes, int objects) const {
  const Figures& f = figures_;
  std::printf(
      "Cold runs: the category dropped from the page cache before each (posix_fadvise after fdatasync);"
      " at most %.1f %% of it was still cached after a drop.\n\n",
      100 * residentAfterDrop_);

  std::printf("1. Start-up to the painted window (target: at most 1.25 x a bare Qt window with the same widgets)\n");
  std::printf("   bare window      %s\n", f.summary("bare start").c_str());
  std::printf("   Pinwerk, empty   %s\n", f.summary("pinwerk start").c_str());
  const double startRatio = f.median("pinwerk start") / f.median("bare start");
  std::printf("   ratio %.2f: %s\n", startRatio,
              verdict(startRatio <= 1.25 && f.complete("bare start") && f.complete("pinwerk start")).c_str());

  std::printf("\n2. The window painted with a file named (target: within 150 ms of the start, every run)\n");
  std::printf("   painted          %s: %s\n", f.summary("painted").c_str(),
              verdict(f.slowest("painted") <= 150 && f.complete("painted") &&
                      f.failures("open warm") + f.failures("open cold") == 0)
                  .c_str());

  std::printf(
      "\n3. Open and show the first object, less the same program's start-up to its empty window\n"
      "   (targets: at most 2 x the limit, one read() pass counting lines, and at most 1.0 x the floor,\n"
      "   mmap and a memchr split into 4-byte offsets; each reference less its own start-up on an empty file)\n");
  const double pinwerkStart = f.median("pinwerk start");
  for (const char* temperature : {"warm", "cold"}) {
    const std::string t = temperature;
    const double open = f.median("open " + t) - pinwerkStart;
    const double limit = f.median("limit " + t) - f.median("limit start");
    const double floor = f.median("floor " + t) - f.median("floor start");
    std::printf("   %s: Pinwerk open and show %s, less start-up %.1f ms\n", temperature, f.summary("open " + t).c_str(),
                open);
    std::printf("   %s: limit %s, less start-up %.1f ms\n", temperature, f.summary("limit " + t).c_str(), limit);
    std::printf("   %s: floor %s, less start-up %.1f ms\n", temperature, f.summary("floor " + t).c_str(), floor);
    const double parts = f.median("limit in parts " + t) - f.median("limit in parts start");
    std::printf("   %s: the limit read in %u parts side by side %s, less start-up %.1f ms; ratio %.2f (no target)\n",
                temperature, partsRead(), f.summary("limit in parts " + t).c_str(), parts, open / parts);
    const bool complete = f.complete("open " + t) && f.complete("limit " + t) && f.complete("floor " + t);
    std::printf("   %s: ratio to the limit %.2f (target 2): %s; to the floor %.2f (target 1.0): %s\n", temperature,
                open / limit, verdict(complete && open <= 2 * limit).c_str(), open / floor,
                verdict(complete && open <= floor).c_str());
  }

  const double frame = objects >= 10000000 ? 50 : 16;
  std::printf(
      "\n4. The first change, a character typed into \"Kommentar\" and the click on \"Aendern\", from the\n"
      "   release until \"Speichern\" shows the change (target: the slowest under %.0f ms)\n",
      frame);
  for (const double delay : kDelays) {
    char name[32];
    std::snprintf(name, sizeof name, "change %.1f", delay);
    std::printf("   %.1f s after the category shows: %s, slowest %.1f ms: %s\n", delay, f.summary(name).c_str(),
                f.slowest(name), verdict(f.complete(name) && f.slowest(name) < frame).c_str());
  }
  std::printf("   the key typed before it, until the window changed: %s\n", f.summary("key").c_str());

  std::printf(
      "\n5. Save after that change: Return in the save dialog until the file has its name and \"Speichern\"\n"
      "   is offered no more (target: at most 1.2 x cp and sync of the same file)\n");
  std::printf("   cp               %s\n", f.summary("cp").c_str());
  std::printf("   cp and sync      %s\n", f.summary("cp and sync").c_str());
  std::printf("   Pinwerk          %s\n", f.summary("save").c_str());
  const double saveRatio = f.median("save") / f.median("cp and sync");
  std::printf("   ratio %.2f: %s\n", saveRatio, verdict(f.complete("save") && saveRatio <= 1.2).c_str());

  const double fileKib = static_cast<double>(bytes) / 1024;
  const double held = f.median("memory open") - f.median("memory start");
  std::printf(
      "\n6. Memory held while opening: the program's peak once the category shows, less its peak at start-up\n"
      "   (target: at most 1.1 x the file)\n");
  std::printf("   file %.0f KiB; Pinwerk %.0f KiB at most once shown, %.0f KiB at start-up: %.0f KiB for the open\n",
              fileKib, f.median("memory open"), f.median("memory start"), held);
  std::printf("   ratio %.2f: %s\n", held / fileKib,
              verdict(f.complete("memory open") && held <= 1.1 * fileKib).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: window_as_seen <programs folder> <pinwerk> <category file> <objects> <rounds>\n");
    return 2;
  }
  const fs::path category = fs::absolute(argv[3]);
  const int objects = std::atoi(argv[4]);
  const int rounds = std::max(1, std::atoi(argv[5]));
  const fs::path work = category.parent_path() / "as-seen";
  fs::create_directories(work);
  // The references' own start-up is timed on an empty file.
  if (std::FILE* empty = std::fopen((work / "leer.csv").c_str(), "wb")) std::fclose(empty);
  try {
    Bench bench(fs::absolute(argv[1]), fs::absolute(argv[2]), category, work);
    if (!bench.calibrate()) {
      std::fprintf(stderr, "the windows did not settle\n");
      return 1;
    }
    for (int round = 0; round < rounds; ++round) bench.round(round);
    bench.report(fs::file_size(category), objects);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
  }
  fs::remove_all(work);
  return 0;
}
