#pragma once
// The live statistics window's refresh (`refreshgames`) as one object the
// window keeps: its timer, buttons and activation call run(); the live
// scores are downloaded on a worker thread while the window paints, then
// every game is refreshed on the window's thread, polling Esc before each.
// The window's labels, bar, grid and timer are reached through
// `LiveRefreshView`, which the window implements and tests fake.
//
//   live::ui::LiveRefreshRunner runner(ctx, engine, view);
//   runner.run();                          // returns at once; finished() at the end
//   runner.applyFilter(lst, lst2, m1, m2); // `zzfilter`
//
// The grid shows its rows through the download (a server that does not
// answer holds a refresh for a minute or more) and is unbound only when
// the games are computed; a list rebuilt first is bound at once. However
// a refresh ends (done, stopped by Esc, failed) the quick filter comes
// back, the labels and the bar are hidden, the grid is bound with the
// game current when the games were computed (one chosen during the
// download too), and the timer is armed with the refresh's length
// (timed from after the list's rebuild and the history's) plus 3 s (auto
// refresh on, nothing stopped) or stopped; a failure is
// told once ("Something happened. Please restart the live module.") and
// switches auto refresh off. The download is tried twice at most; when it
// fails, the last good file (or none) is used and `lblupdatefail` reads
// "Live scores not updated since hh:mm" until a download succeeds (the
// time kept beside the file, so a window opened again says it too, and
// the readings of its games, so it does not tell their goals again); a file
// of more than 20,000 games is read to its 20,000th, and the label reads
// "Live scores: only the first 20,000 games were read.".

#include <QObject>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "data/context.h"
#include "live/live.h"
#include "live/quickfilter.h"
#include "live/refresh.h"
#include "platform/transfer.h"

class QWidget;

namespace zelkor::ui {
class BackgroundTransfer;
}

namespace zelkor::live::ui {

// What a refresh needs of the window.
class LiveRefreshView {
 public:
  virtual ~LiveRefreshView() = default;
  // The option panel's controls as they stand.
  virtual LivePanel panel() = 0;
  virtual bool beepOnGoal() = 0;     // chkbeep
  virtual bool autoRefresh() = 0;    // chkautorefresh
  // chkautorefresh to 0 through its own change (caption, colours, timer).
  virtual void switchAutoRefreshOff() = 0;
  // The game code of the grid's current row; empty for none.
  virtual std::string currentGame() = 0;
  virtual void unbindGrid() = 0;
  // The rows the grid shows, and the one to make current (an index into
  // rows.rows; 0 for the first).
  virtual void bindGrid(const TableView& rows, int current) = 0;
  virtual void showRefreshing(bool shown) = 0;           // lblupdate
  virtual void showUpdateFail(std::string_view text) = 0;  // lblupdatefail; "" hides it
  virtual void showCaptions(const LiveCaptions& captions) = 0;
  // oleprogressbar: shown with 0..maximum, moved, hidden.
  virtual void barBegin(int maximum) = 0;
  virtual void barStep(int value) = 0;
  virtual void barEnd() = 0;
  // Esc was pressed since the last question (asked before each row).
  virtual bool escPressed() = 0;
  // TimerRefresh's interval; 0 stops it.
  virtual void armTimer(int64_t intervalMs) = 0;
};

class LiveRefreshRunner : public QObject {
  Q_OBJECT

 public:
  LiveRefreshRunner(Context& ctx, LiveEngine& engine, LiveRefreshView& view, QObject* parent = nullptr);
  ~LiveRefreshRunner() override;

  // Starts a refresh; false (nothing done) while one runs.
  bool run();
  bool running() const { return running_; }
  // Esc during the download: the transfer stops and so does the refresh.
  void cancel();
  void setEscScope(QWidget* scope);

  // The download's bounds: 60 s to connect, 30 s to answer, 90 s in all,
  // 16 MB at most (tests give shorter ones).
  void setTransferBounds(const TransferOptions& bounds, uint64_t limitKb) {
    bounds_ = bounds;
    limitKb_ = limitKb;
  }

  // `zzfilter`: the entries and the spinners; the grid shows the filtered
  // rows from the first. False (nothing changed) for an idle entry.
  bool applyFilter(int scoreEntry, int favouriteEntry, int spnmin1, int spnmin2);
  LiveQuickFilter& filter() { return filter_; }
  // The grid bound again with the filter in force (after the window
  // changed the list itself).
  void rebind(std::string_view currentGame = {});

  // What the last refresh did.
  const LiveRefreshCounts& lastCounts() const { return counts_; }
  int64_t lastInterval() const { return interval_; }

 signals:
  void finished();

 private:
  void download(int attempt);
  void downloaded(bool ok);
  void compute();
  void end(bool failed);

  Context& ctx_;
  LiveEngine& engine_;
  LiveRefreshView& view_;
  zelkor::ui::BackgroundTransfer* transfer_ = nullptr;
  TransferOptions bounds_;
  uint64_t limitKb_ = 16 * 1024;
  LiveQuickFilter filter_;

  bool running_ = false;
  bool stopped_ = false;
  std::optional<LiveRefresh> refresh_;
  std::string keptGame_;
  std::optional<std::unordered_set<std::string>> downloadedGames_;  // codes of a good download
  int64_t startMs_ = 0;
  LiveRefreshCounts counts_;
  int64_t interval_ = 0;
};

}  // namespace zelkor::live::ui
