// SPDX-License-Identifier: GPL-3.0-or-later
// The X server as a user meets it: mapped windows, drawn pixels, XTest clicks and keys.
#include "x_session.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

// A window may go away between an event and the request about it: that is an answer, not an end.
int ignoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

// The rectangle is clipped to the frame, so it may hang over an edge: x = -5 with width 10
// compares columns 0 to 4.
std::size_t differingPixels(const Frame& a, const Frame& b, std::optional<PixelRect> rect) {
  if (a.width != b.width || a.height != b.height)
    return static_cast<std::size_t>(std::max(a.pixels.size(), b.pixels.size()));
  const PixelRect r = rect.value_or(PixelRect{0, 0, a.width, a.height});
  std::size_t count = 0;
  for (int y = std::max(0, r.y); y < std::min(a.height, r.y + r.height); ++y) {
    for (int x = std::max(0, r.x); x < std::min(a.width, r.x + r.width); ++x) {
      const std::size_t at =
          static_cast<std::size_t>(y) * static_cast<std::size_t>(a.width) + static_cast<std::size_t>(x);
      // The mask drops the top byte, which holds no colour: 0xff102030 and 0x00102030 count as
      // equal.
      if (((a.pixels[at] ^ b.pixels[at]) & 0xffffffu) != 0) ++count;
    }
  }
  return count;
}

XSession::XSession() {
  display_ = XOpenDisplay(nullptr);
  if (display_ == nullptr) throw std::runtime_error("no X display");
  // Xlib's default handler would end the process. This one is set for the whole process, and
  // failed requests then show up as zero or null results, which the methods below check.
  XSetErrorHandler(ignoreError);
  ::fcntl(ConnectionNumber(display_), F_SETFD, FD_CLOEXEC);
  int event = 0;
  int error = 0;
  int major = 0;
  int minor = 0;
  if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) throw std::runtime_error("no XTest");
  if (!XDamageQueryExtension(display_, &damageEvents_, &error)) throw std::runtime_error("no Damage");
  XDamageQueryVersion(display_, &major, &minor);
  root_ = DefaultRootWindow(display_);
  pidAtom_ = XInternAtom(display_, "_NET_WM_PID", False);
  // Reports the creation and mapping of the root's direct children. The sync makes sure the server
  // has this selection before a caller can start a program.
  XSelectInput(display_, root_, SubstructureNotifyMask);
  XSync(display_, False);
}

XSession::~XSession() { XCloseDisplay(display_); }

std::optional<pid_t> XSession::pidOf(Window window) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::optional<pid_t> pid;
  if (XGetWindowProperty(display_, window, pidAtom_, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
          Success &&
      data != nullptr && format == 32 && count == 1) {
    // Xlib hands out format 32 data as longs, even where a long has 64 bits, hence the cast
    // through unsigned long.
    pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
  }
  if (data != nullptr) XFree(data);
  return pid;
}

void XSession::handle(XEvent& event) {
  if (event.type == CreateNotify && event.xcreatewindow.parent == root_) {
    // A program's top-level window: its own map is seen even once the window manager has framed it.
    const Window window = event.xcreatewindow.window;
    // Selected before the map state is read: a window mapped earlier is found by the attributes,
    // one mapped later by its MapNotify. The other order would leave a gap between the two.
    XSelectInput(display_, window, StructureNotifyMask);
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display_, window, &attributes) && attributes.map_state == IsViewable) {
      mapped_.push_back(window);
    }
  } else if (event.type == MapNotify) {
    if (std::find(mapped_.begin(), mapped_.end(), event.xmap.window) == mapped_.end()) {
      mapped_.push_back(event.xmap.window);
    }
  } else if (event.type == damageEvents_ + XDamageNotify) {
    damaged_.insert(reinterpret_cast<XDamageNotifyEvent&>(event).drawable);
  }
}

// True means "look again", not that a wanted event came; false means the deadline passed with
// nothing to handle.
bool XSession::pump(Clock::time_point deadline) {
  // Events Xlib has already read from the socket would not wake poll, so its own queue is asked
  // first.
  if (XPending(display_) == 0) {
    // The cast cuts off fractions, so one is added below: 2.7 ms left gives 2 and a wait of 3,
    // which avoids spinning through the last millisecond.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left < 0) return false;
    pollfd connection{ConnectionNumber(display_), POLLIN, 0};
    // Whole milliseconds at most: the events wake the wait, the timeout only ends it.
    if (::poll(&connection, 1, static_cast<int>(std::min<long long>(left + 1, 1000))) <= 0)
      return Clock::now() < deadline;
  }
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    handle(event);
  }
  return true;
}

std::optional<Window> XSession::mappedWindow(pid_t pid, Clock::time_point deadline) {
  for (;;) {
    // Each pass asks about the windows again, so one whose process id was not readable earlier can
    // still match after later events.
    for (const Window window : mapped_) {
      if (handedOut_.count(window) != 0) continue;
      XWindowAttributes attributes{};
      if (!XGetWindowAttributes(display_, window, &attributes) || attributes.override_redirect) continue;
      if (pidOf(window) == pid) {
        handedOut_.insert(window);
        return window;
      }
    }
    if (!pump(deadline)) return std::nullopt;
  }
}

std::optional<Frame> XSession::nextFrame(Window window, Clock::time_point deadline) {
  if (damages_.count(window) == 0) {
    damages_[window] = XDamageCreate(display_, window, XDamageReportNonEmpty);
    XSync(display_, False);
    // What was drawn before the watch began is there already.
    damaged_.insert(window);
  }
  for (;;) {
    if (damaged_.erase(window) != 0) {
      const Clock::time_point announced = Clock::now();
      // With XDamageReportNonEmpty the server announces again only after the damage has been
      // emptied. Emptying it before the grab means that drawing in between causes one more frame;
      // emptying it afterwards could lose that drawing.
      XDamageSubtract(display_, damages_[window], None, None);
      Frame frame = grab(window);
      // Replaces the time set by grab, so that a frame's time does not include reading the pixels
      // back.
      frame.at = announced;
      return frame;
    }
    if (!pump(deadline)) return std::nullopt;
  }
}

Frame XSession::grab(Window window) {
  Frame frame;
  frame.at = Clock::now();
  XWindowAttributes attributes{};
  // XGetImage fails on a window that is not viewable. Callers then get a frame of size 0 x 0
  // without pixels.
  if (!XGetWindowAttributes(display_, window, &attributes) || attributes.map_state != IsViewable) return frame;
  XImage* image = XGetImage(display_, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (image == nullptr) return frame;
  frame.width = attributes.width;
  frame.height = attributes.height;
  frame.pixels.resize(static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height));
  for (int y = 0; y < frame.height; ++y) {
    std::uint32_t* row = frame.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width);
    if (image->bits_per_pixel == 32) {
      // Copied row by row, since the image's rows may be padded beyond width * 4 bytes.
      std::memcpy(row, image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line,
                  static_cast<std::size_t>(frame.width) * 4);
    } else {
      for (int x = 0; x < frame.width; ++x) row[x] = static_cast<std::uint32_t>(XGetPixel(image, x, y));
    }
  }
  XDestroyImage(image);
  return frame;
}

void XSession::button(Window window, int x, int y, bool down) {
  int rootX = 0;
  int rootY = 0;
  Window child = 0;
  // XTest moves the pointer in root coordinates: point (10, 20) of a window at (100, 50) becomes
  // (110, 70).
  XTranslateCoordinates(display_, window, root_, x, y, &rootX, &rootY, &child);
  XTestFakeMotionEvent(display_, -1, rootX, rootY, CurrentTime);
  XTestFakeButtonEvent(display_, 1, down ? True : False, CurrentTime);
  XFlush(display_);
}

// Sends the bare keycode without modifiers, so a shifted symbol needs Shift pressed by a call of
// its own. Each press needs a matching release.
void XSession::key(unsigned long keysym, bool down) {
  XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, keysym), down ? True : False, CurrentTime);
  XFlush(display_);
}

void XSession::park() {
  XTestFakeMotionEvent(display_, -1, DisplayWidth(display_, DefaultScreen(display_)) - 1,
                       DisplayHeight(display_, DefaultScreen(display_)) - 1, CurrentTime);
  XFlush(display_);
}

void XSession::forgetWindows() {
  for (const auto& [window, damage] : damages_) XDamageDestroy(display_, damage);
  // Waits until the server has answered everything sent so far, so that the events left over are
  // in the queue for the loop below.
  XSync(display_, False);
  damages_.clear();
  damaged_.clear();
  mapped_.clear();
  // The server may reuse window ids, and a stale entry here would hide a later program's window
  // from mappedWindow.
  handedOut_.clear();
  // Events about the ended program's windows that are still queued.
  while (XPending(display_) > 0) {
    // Dropped without handle, which would fill the lists again. This also drops events of a
    // program already started, so call it before starting the next one.
    XEvent event;
    XNextEvent(display_, &event);
  }
}
