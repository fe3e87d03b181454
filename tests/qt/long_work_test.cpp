// SPDX-License-Identifier: GPL-3.0-or-later
// Long work beside the event loop: the panel with its bar appears, "Abbrechen" ends the work, input waits.
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "qt/long_work.h"

namespace {

// Work that reports its steps until it is cancelled, or gives up after a while.
void workUntilCancelled(Progress& progress) {
  // 1000 steps of 10 ms take at least ten seconds. The loop checks no flag and ignores what
  // advance might return, so it can end early only by an exception coming out of advance.
  for (int step = 0; step < 1000; ++step) {
    progress.advance(static_cast<std::uint64_t>(step), 1000);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// Gives null while there is no panel, which the tests use both to wait for it and to show that it
// is gone.
QWidget* panelOf(const QWidget& window) { return window.findChild<QWidget*>("progressPanel"); }

}  // namespace

class LongWorkTest : public QObject {
  Q_OBJECT

 private slots:
  // The field gets the focus so that it would receive any key let through during the work.
  void init() {
    window_ = std::make_unique<QWidget>();
    window_->resize(500, 400);
    field_ = new QLineEdit(window_.get());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    field_->setFocus();
  }

  void cleanup() { window_.reset(); }

  void abbrechenShowsAfterAMomentAndCancels() {
    bool panelShown = false;
    int barValue = -1;
    QTimer watcher;
    // The timer fires inside the event loop that runs during the work. It polls because the panel
    // comes only after a delay; until then the early return leaves everything untouched.
    connect(&watcher, &QTimer::timeout, [&] {
      QWidget* panel = panelOf(*window_);
      if (panel == nullptr || !panel->isVisible()) return;
      panelShown = true;
      barValue = panel->findChild<QProgressBar*>()->value();
      // Typing meanwhile reaches nothing of the window.
      QTest::keyClicks(field_, "x");
      auto* button = panel->findChild<QPushButton*>();
      QCOMPARE(button->text(), QString("Abbrechen"));
      QTest::mouseClick(button, Qt::LeftButton);
      // Stopped after one round, so the button is not clicked a second time.
      watcher.stop();
    });
    watcher.start(20);
    const auto started = std::chrono::steady_clock::now();
    // The call blocks until the work has ended; false means it was cancelled.
    QVERIFY(!runBesideEventLoop(window_.get(), "Datei wird gelesen", workUntilCancelled));
    QVERIFY(panelShown);
    // A value above zero shows that progress reported by the work has reached the bar.
    QVERIFY(barValue > 0);
    // Uncancelled work needs ten seconds or more, so staying below five shows that the click cut
    // it short.
    QVERIFY(std::chrono::steady_clock::now() - started < std::chrono::seconds(5));
    QCOMPARE(field_->text(), QString());
    // The panel must be removed from the window, not merely hidden, since a hidden child would
    // still be found.
    QCOMPARE(panelOf(*window_), nullptr);
  }

  void escapeCancels() {
    // The key goes to the field, not to the panel, so Escape has to work wherever the focus was
    // when the work began.
    QTimer::singleShot(400, [this] { QTest::keyClick(field_, Qt::Key_Escape); });
    QVERIFY(!runBesideEventLoop(window_.get(), "Datei wird gelesen", workUntilCancelled));
  }

  void shortcutsDoNotRunMeanwhile() {
    QShortcut shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), window_.get());
    int fired = 0;
    connect(&shortcut, &QShortcut::activated, [&] { ++fired; });
    // A trial before the work starts: the shortcut does fire normally, so the unchanged count
    // afterwards means it was held back.
    QTest::keyClick(field_, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(fired, 1);
    QTimer::singleShot(400, [this] {
      QTest::keyClick(field_, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
      // Ends the work; otherwise the call would run to its last step and return true.
      QTest::keyClick(field_, Qt::Key_Escape);
    });
    QVERIFY(!runBesideEventLoop(window_.get(), "Datei wird gelesen", workUntilCancelled));
    QCOMPARE(fired, 1);
  }

  void shortWorkShowsNothingAndItsFailureComesOut() {
    // Atomic, because it may be set on a different thread from the one that reads it.
    std::atomic<bool> ran = false;
    QVERIFY(runBesideEventLoop(window_.get(), "kurz", [&](Progress& progress) {
      progress.advance(1, 1);
      ran = true;
    }));
    QVERIFY(ran);
    // An exception thrown by the work reaches the caller with its type intact, and is not reported
    // as a cancel.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, runBesideEventLoop(window_.get(), "kurz", [](Progress&) {
                               throw std::runtime_error("kaputt");
                             }));
    QCOMPARE(panelOf(*window_), nullptr);
  }

 private:
  std::unique_ptr<QWidget> window_;
  // Owned by the window as its child, so it is destroyed along with window_ in cleanup and set
  // again by the next init.
  QLineEdit* field_ = nullptr;
};

QTEST_MAIN(LongWorkTest)
#include "long_work_test.moc"
