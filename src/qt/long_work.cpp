// SPDX-License-Identifier: GPL-3.0-or-later
// Long work beside the event loop: the worker thread, the panel with the progress bar, the input held back.
#include "qt/long_work.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <chrono>
#include <exception>
#include <thread>

#include "qt/qt_text.h"
#include "text/messages.h"

namespace {

// Work this short ends before anyone would miss the window's answer; longer work shows its panel.
constexpr std::chrono::milliseconds kPanelDelay{300};
constexpr std::chrono::milliseconds kPanelRefresh{50};
constexpr int kBarSteps = 1000;

class WatchedProgress : public Progress {
 public:
  void advance(std::uint64_t done, std::uint64_t total) override {
    done_.store(done, std::memory_order_relaxed);
    total_.store(total, std::memory_order_relaxed);
    if (cancelled_.load(std::memory_order_relaxed)) throw WorkCancelled{};
  }
  void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
  int barValue() const {
    const std::uint64_t total = total_.load(std::memory_order_relaxed);
    const std::uint64_t done = done_.load(std::memory_order_relaxed);
    if (total == 0) return 0;
    return static_cast<int>(static_cast<double>(std::min(done, total)) / static_cast<double>(total) * kBarSteps);
  }

 private:
  std::atomic<std::uint64_t> done_{0};
  std::atomic<std::uint64_t> total_{0};
  std::atomic<bool> cancelled_{false};
};

// While the work runs, no input reaches the model: its handlers would change what the work reads, or
// start other work. Only the panel's button takes clicks, and Escape anywhere cancels.
class InputHold : public QObject {
 public:
  InputHold(QWidget* panel, std::function<void()> cancel) : panel_(panel), cancel_(std::move(cancel)) {
    qApp->installEventFilter(this);
  }
  ~InputHold() override { qApp->removeEventFilter(this); }
  InputHold(const InputHold&) = delete;
  InputHold& operator=(const InputHold&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A shortcut is sent to its QShortcut, not to a widget: none may run a command meanwhile.
    if (event->type() == QEvent::Shortcut) return true;
    // A window of the system hands its events on to its widgets, where they are looked at.
    if (!watched->isWidgetType()) return false;
    switch (event->type()) {
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) cancel_();
        return true;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
        return !insidePanel(watched);
      case QEvent::Close:
        event->ignore();
        return true;
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
      case QEvent::InputMethod:
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::Drop:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
        return true;
      default:
        return false;
    }
  }

 private:
  bool insidePanel(QObject* watched) const {
    for (QObject* object = watched; object != nullptr; object = object->parent()) {
      if (object == panel_) return true;
    }
    return false;
  }

  QWidget* panel_;
  std::function<void()> cancel_;
};

// The text, the bar and "Abbrechen", over the middle of the window.
class ProgressPanel : public QFrame {
 public:
  ProgressPanel(QWidget* window, const std::string& text) : QFrame(window) {
    setObjectName("progressPanel");
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(toQString(text), this));
    bar_ = new QProgressBar(this);
    bar_->setRange(0, kBarSteps);
    layout->addWidget(bar_);
    button_ = new QPushButton(toQString(std::string(messages::kCancelWork)), this);
    button_->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(button_, 0, Qt::AlignRight);
    hide();
  }

  QPushButton* button() const { return button_; }
  void setValue(int value) { bar_->setValue(value); }

  void showOverWindow() {
    const QWidget* window = parentWidget();
    const int width = std::min(window->width() - 20, std::max(320, window->width() * 2 / 3));
    const int height = sizeHint().height();
    setGeometry((window->width() - width) / 2, (window->height() - height) / 2, width, height);
    raise();
    show();
  }

 private:
  QProgressBar* bar_;
  QPushButton* button_;
};

}  // namespace

bool runBesideEventLoop(QWidget* window, const std::string& text, const std::function<void(Progress&)>& work) {
  WatchedProgress progress;
  std::exception_ptr thrown;
  bool cancelled = false;
  QEventLoop loop;

  // The panel stays hidden and held back until the moment passed; without a window nothing shows.
  std::unique_ptr<ProgressPanel> panel;
  if (window != nullptr) panel = std::make_unique<ProgressPanel>(window, text);
  const InputHold hold(panel.get(), [&] { progress.cancel(); });
  if (panel) {
    QObject::connect(panel->button(), &QPushButton::clicked, panel.get(), [&] {
      progress.cancel();
      panel->button()->setEnabled(false);
    });
  }
  QTimer showing;
  showing.setSingleShot(true);
  QObject::connect(&showing, &QTimer::timeout, &loop, [&] {
    if (panel) panel->showOverWindow();
  });
  showing.start(kPanelDelay);
  QTimer refreshing;
  QObject::connect(&refreshing, &QTimer::timeout, &loop, [&] {
    if (panel) panel->setValue(progress.barValue());
  });
  refreshing.start(kPanelRefresh);

  std::thread worker([&] {
    try {
      work(progress);
    } catch (const WorkCancelled&) {
      cancelled = true;
    } catch (...) {
      thrown = std::current_exception();
    }
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  loop.exec();
  // The program asked to end while the work ran: it stops at its next step, and counts as cancelled.
  progress.cancel();
  worker.join();
  if (thrown) std::rethrow_exception(thrown);
  return !cancelled;
}
