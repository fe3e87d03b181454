// SPDX-License-Identifier: GPL-3.0-or-later
// Ending the program by SIGTERM or SIGHUP: the event loop ends, no close query runs, the journal stays.
#include <QApplication>
#include <QTimer>
#include <QtTest>
#include <csignal>
#include <filesystem>

#include "category/recovery_journal.h"
#include "qt/program_end.h"
#include "shell/recovery.h"
#include "support/temp_folder.h"
#include "support/test_window.h"

class ProgramEndTest : public QObject {
  Q_OBJECT

 private slots:
  void signalEndsTheLoopAndKeepsTheUnsavedWork_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
  }

  void signalEndsTheLoopAndKeepsTheUnsavedWork() {
    QFETCH(int, signal);
    TempFolder folder;
    const std::filesystem::path state = folder.path() / "state";
    {
      TestWindow window;
      startRecovery(window.form, state);
      window.form.ObjektCB.typeText("Turm");
      window.form.einfuegenBtn.click();
      const ProgramEnd end(window.form);
      QTimer::singleShot(0, [signal] { std::raise(signal); });
      QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
      QCOMPARE(QCoreApplication::exec(), 0);
      QVERIFY(end.requested());
      QVERIFY(!window.form.closed());
      QVERIFY(window.platform.dialogCalls.empty());
    }
    // Once the program is gone, its journal is there to be offered back.
    const FoundJournals left = LeftJournal::find(state);
    QCOMPARE(left.offerable.size(), 1u);
    QVERIFY(left.offerable[0].state().modified);
  }
};

QTEST_MAIN(ProgramEndTest)
#include "program_end_test.moc"
