// SPDX-License-Identifier: GPL-3.0-or-later
// The X server as a user meets it: windows as they are mapped, their pixels as they are drawn, and real
// clicks and keys sent through the XTest extension.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

using Clock = std::chrono::steady_clock;

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// A window's pixels as read back from the server, and when the drawing that led to them was announced.
struct Frame {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  Clock::time_point at;
};

// Pixels that differ between two frames, within `rect` where given; every pixel when their sizes differ.
std::size_t differingPixels(const Frame& a, const Frame& b, std::optional<PixelRect> rect = std::nullopt);

class XSession {
 public:
  XSession();  // throws std::runtime_error without a display, XTest or Damage
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  // The next window of process `pid` to be mapped that was not handed out before, tool tips and menus left
  // aside; nothing at the deadline.
  std::optional<Window> mappedWindow(pid_t pid, Clock::time_point deadline);
  // Waits for drawing into `window` (announced since the last frame of it) and reads its pixels.
  std::optional<Frame> nextFrame(Window window, Clock::time_point deadline);
  Frame grab(Window window);
  // Mouse button 1 at a point of the window, as a real pointer would press or release it.
  void button(Window window, int x, int y, bool down);
  void key(unsigned long keysym, bool down);
  // The pointer to the screen's far corner, where no window of the benchmark lies.
  void park();
  // Forgets the windows of a program that has ended.
  void forgetWindows();

 private:
  void handle(XEvent& event);
  bool pump(Clock::time_point deadline);
  std::optional<pid_t> pidOf(Window window);

  Display* display_ = nullptr;
  Window root_ = 0;
  int damageEvents_ = 0;
  Atom pidAtom_ = 0;
  std::vector<Window> mapped_;
  std::set<Window> handedOut_;
  std::map<Window, Damage> damages_;
  std::set<Window> damaged_;
};
