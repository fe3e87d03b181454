// The self-pipe for SIGTERM and SIGHUP, and the session's logout request.
#include "qt/program_end.h"

#include <fcntl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <cerrno>
#include <csignal>

#include "shell/form1.h"

namespace {

volatile std::sig_atomic_t signalPipe = -1;

void onSignal(int number) {
  // Only what is safe in a signal handler: one write, errno left as it was.
  const int savedErrno = errno;
  const char byte = static_cast<char>(number);
  (void)!::write(signalPipe, &byte, 1);
  errno = savedErrno;
}

void setHandler(int number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(number, &action, nullptr);
}

}  // namespace

ProgramEnd::ProgramEnd(TForm1& form) : form_(form) {
  if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) == 0) {
    signalPipe = pipe_[1];
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, &context_, [this] {
      char bytes[16];
      while (::read(pipe_[0], bytes, sizeof bytes) > 0) {
      }
      end();
    });
    setHandler(SIGTERM, onSignal);
    setHandler(SIGHUP, onSignal);
  }
  if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    // The session manager waits for the answer to this request: the event loop ends only after it.
    QObject::connect(application, &QGuiApplication::commitDataRequest, &context_, [this](QSessionManager&) {
      QMetaObject::invokeMethod(
          &context_, [this] { end(); }, Qt::QueuedConnection);
    });
  }
}

ProgramEnd::~ProgramEnd() {
  if (!notifier_) return;
  setHandler(SIGTERM, SIG_DFL);
  setHandler(SIGHUP, SIG_DFL);
  signalPipe = -1;
  notifier_.reset();
  ::close(pipe_[0]);
  ::close(pipe_[1]);
}

void ProgramEnd::end() {
  requested_ = true;
  // Every event's changes are in the journal already; this writes what a handler still had open.
  form_.journal.commit(form_.journalState());
  // Ends every event loop, a modal dialog's too; unlike quit(), it asks no window to close.
  QCoreApplication::exit(0);
}
