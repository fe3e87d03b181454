// SPDX-License-Identifier: GPL-3.0-or-later
// Ending on SIGTERM, SIGHUP (through the signal pipe) and on the session's logout request.
#include "qt/program_end.h"

#include <QGuiApplication>
#include <QSessionManager>

#include "shell/form1.h"

ProgramEnd::ProgramEnd(TForm1& form) : form_(form) {
  if (signals_.valid()) {
    notifier_ = std::make_unique<QSocketNotifier>(signals_.readEnd(), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, &context_, [this] {
      signals_.drain();
      end();
    });
  }
  if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    // The session manager waits for the answer to this request: the event loop ends only after it.
    QObject::connect(application, &QGuiApplication::commitDataRequest, &context_, [this](QSessionManager&) {
      QMetaObject::invokeMethod(
          &context_, [this] { end(); }, Qt::QueuedConnection);
    });
  }
}

void ProgramEnd::end() {
  requested_ = true;
  // Every event's changes are in the journal already; this writes what a handler still had open.
  form_.journal.commit(form_.journalState());
  // Ends every event loop, a modal dialog's too; unlike quit(), it asks no window to close.
  QCoreApplication::exit(0);
}
