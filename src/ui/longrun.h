#pragma once
// The Progress of the program's long runs: a status label, a progress bar
// and the Esc key, on the GUI thread that the computation holds.
//
// While a run lasts (begin() to end()):
// - Esc only notes a stop request; every other input (keys, mouse, wheel,
//   the window's close button) is dropped, so no second computation can
//   start on the same work tables. A question the run itself asks gets its
//   input as usual.
// - keepGoing() lets paints and Esc through at most every pollInterval
//   milliseconds (timers wait until the run ends) and, after an Esc, asks
//   "Are you sure you want to stop the process?" unless confirmations are
//   off. Several presses before one check give one question.
// - The bar runs 0..max (max at least 1) and never shows a value outside
//   it; after the run it stands at 0.
// - Status texts and bar values are shown at most every pollInterval too,
//   and always the last ones at end(), so a loop over 800,000 records does
//   not spend its time painting.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

#include "platform/services.h"

class QLabel;
class QProgressBar;
class QWidget;

namespace zelkor::ui {

class LongRun : public QObject, public Progress {
  Q_OBJECT

 public:
  // `confirmationsOn` is read at each stop request: true asks the question,
  // false stops at once.
  LongRun(QLabel* status, QProgressBar* bar, Prompter& prompter,
          std::function<bool()> confirmationsOn, QObject* parent = nullptr);
  LongRun(QLabel* status, QProgressBar* bar, Prompter& prompter, bool confirmationsOn,
          QObject* parent = nullptr);
  ~LongRun() override;

  // ---- Progress ----
  void begin(int maximum) override;
  void step(int value) override;
  void status(std::string_view text, bool bold = false) override;
  std::string statusText() const override;
  bool keepGoing() override;
  void end() override;

  // The busy indicator of a transfer that tells no progress: the bar counts
  // 0..1000 and starts again (after begin(1000)).
  void pulse();

  bool running() const { return depth_ > 0; }
  int pollInterval() const { return interval_; }
  void setPollInterval(int ms) { interval_ = ms < 0 ? 0 : ms; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void show(bool paintNow);
  bool belongsToNewModal(QObject* watched) const;

  QPointer<QLabel> label_;
  QPointer<QProgressBar> bar_;
  Prompter& prompter_;
  std::function<bool()> confirmationsOn_;

  int depth_ = 0;
  bool stopRequested_ = false;  // Esc since the last check
  bool stopped_ = false;        // the user confirmed the stop
  bool asking_ = false;
  QPointer<QWidget> modalAtBegin_;

  QString text_;
  bool bold_ = false;
  int maximum_ = 1;
  int value_ = 0;
  bool dirty_ = false;
  // What the controls show was painted by show(true).
  bool labelPainted_ = false, barPainted_ = false;
  int interval_ = 20;
  QElapsedTimer sincePoll_;
  QElapsedTimer sinceShow_;
};

}  // namespace zelkor::ui
