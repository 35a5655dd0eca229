#pragma once
// The live statistics window `frmlivestats` ("Zelkor Live Stats"):
// modeless, opened maximised above the main window that owns it, with the
// page frame `pgflivestats` ("Live Games": the grid `grdmeciurilive` over
// the panel `cntmeciurilive`; "Advanced Live Stats": "Under
// construction").
//
// Its life:
// - Opening: the live tables and variables as the window's load sets them
//   (live/refresh.h `openLive`), the engine's readings of the last good
//   download (LiveEngine::loadReadings), the grid and the panel built,
//   the time-zone caption written once.
// - Activation (`Activate`): the saved defaults into the panel with no
//   change handler running (auto refresh off), the day's list rebuilt and
//   one refresh. It runs on the first show and whenever the window becomes
//   active again coming from outside it: from the main window, from its
//   minimised state, from the team's form dialog (`frmlivestatsform`). A
//   message box, question or file dialog the window or its refresh shows
//   does not count, though its closing activates the window again: the
//   correct-score question would otherwise untick its own box, and every
//   export would rebuild and refresh.
// - One refresh at a time: while a refresh runs or the window shows a box
//   (BoxScope), TimerRefresh pauses and a tick, button, list choice or
//   activation that falls due starts nothing (a choice made meanwhile is
//   kept and read by the next refresh); the refresh re-arms the timer at
//   its end. TimerSave keeps counting; its tick waits for the end.
// - "Team's form" opens `frmlivestatsform` (live/ui/formdialog.h); the
//   export and save controls act through LiveSaving (live/ui/livesaving.h).
// - Closing (Return or the close box): a question first (Yes/No, or the
//   OK/Cancel warning while auto-saved rows were not exported); then both
//   timers stop and the live tables close. The launcher's close callback
//   puts `vplivegames` back to 0.

#include <QDate>
#include <QElapsedTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

#include "data/context.h"
#include "live/live.h"
#include "live/ui/liverefreshrunner.h"
#include "platform/hookstates.h"

class QLabel;
class QTabWidget;
class QTimer;

namespace zelkor::ui {
class GridView;
class LongRun;
}  // namespace zelkor::ui

namespace zelkor::live::ui {

class LiveControls;
class LiveSaving;

// What the window asks of the program around it.
struct LiveWindowHost {
  // The main window's Settings page (`zelkor0.cmdSettings.Click("live")`).
  std::function<void()> showSettings;
};

// Every callback, which the main window fills (platform/hookstates.h).
inline HookStates hookStates(const LiveWindowHost& h) {
  const auto& [showSettings] = h;
  return {ZK_HOOK(showSettings)};
}

struct LiveWindowOptions {
  int pollIntervalMs = 20;  // how often a refresh lets Esc and paints through
};

class LiveWindow : public QWidget, public LiveRefreshView {
  Q_OBJECT

 public:
  LiveWindow(Context& ctx, LiveWindowHost host, QWidget* parent = nullptr, LiveWindowOptions options = {});
  ~LiveWindow() override;

  // ---- life ----
  // `Activate`: defaults, list, refresh; false (nothing done) while busy.
  bool activate();
  // TimerRefresh's action, which the Refresh button, the league list, the
  // date and "Load default" run at once: false while busy.
  bool refreshNow();
  // A refresh runs or a box of the window stands.
  bool busy() const;
  // A tick of TimerRefresh: the refresh, or nothing while busy.
  void tick();
  int activations() const { return activations_; }

  // A box or dialog of the window: TimerRefresh pauses while it stands and
  // resumes after; a tick of either timer due meanwhile runs then.
  class BoxScope {
   public:
    explicit BoxScope(LiveWindow& w);
    ~BoxScope();
    BoxScope(const BoxScope&) = delete;
    BoxScope& operator=(const BoxScope&) = delete;

   private:
    LiveWindow& w_;
    bool wasActive_;
  };

  // ---- timers (intervals in milliseconds, 0 stopped) ----
  int64_t refreshInterval() const { return refreshInterval_; }
  int64_t saveInterval() const { return saveInterval_; }
  // TimerSave at `ms` from now (its count restarted), 0 stopped. Refreshes
  // and boxes do not restart its count: a tick that falls due under them
  // waits for their end.
  void setSaveInterval(int64_t ms);
  // A tick of TimerSave: the timed save and the grid repainted, or, while
  // busy, the same once the refresh or box is over.
  void saveTick();
  // Runs when TimerSave ticks (the auto-save's instant save).
  std::function<void()> onSaveTick;
  // The team's form dialog, opened by "Team's form" with the refresh
  // timer paused; its closing counts as an activation.
  std::function<void(QWidget* owner)> formDialog;

  // ---- parts ----
  LiveRefreshRunner& runner() { return *runner_; }
  LiveControls* controls() const { return controls_; }
  LiveSaving* saving() const { return saving_; }
  zelkor::ui::GridView* grid() const { return grid_; }
  QTabWidget* pages() const { return pgflivestats_; }
  LiveEngine& engine() { return engine_; }
  // The state of the header "A": empty, "All" or "None".
  const char* alertHeaderState() const;

  // ---- actions of the grid ----
  void headerClicked(int column);

  // ---- LiveRefreshView ----
  LivePanel panel() override;
  bool beepOnGoal() override;
  bool autoRefresh() override;
  void switchAutoRefreshOff() override;
  std::string currentGame() override;
  void unbindGrid() override;
  void bindGrid(const TableView& rows, int current) override;
  void showRefreshing(bool shown) override;
  void showUpdateFail(std::string_view text) override;
  void showCaptions(const LiveCaptions& captions) override;
  void barBegin(int maximum) override;
  void barStep(int value) override;
  void barEnd() override;
  bool escPressed() override;
  void armTimer(int64_t intervalMs) override;

 protected:
  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void build();
  void connectControls();
  void applyTimers();

  void refreshEnded();
  void activatedFromOutside();
  void applyFilter();
  void alertHeader();
  void sortBy(int order);
  void formEdited(int rec, int column);
  void teamTextsChanged();
  void hideInfoLines();
  void autoRefreshToggled(bool on);
  void correctScoreToggled(bool on);
  void oddsChanged(int which);
  void dateChanged(QDate d);
  void loadDefaults();
  void saveDefaults();
  void myLeagues();
  void teamForm();
  void help(const char* text);
  bool askToClose();

  Context& ctx_;
  LiveWindowHost host_;
  LiveWindowOptions options_;
  LiveEngine engine_;
  LiveRefreshRunner* runner_ = nullptr;
  std::unique_ptr<zelkor::ui::LongRun> run_;

  QTabWidget* pgflivestats_ = nullptr;
  zelkor::ui::GridView* grid_ = nullptr;
  LiveControls* controls_ = nullptr;
  LiveSaving* saving_ = nullptr;
  QLabel* lblupdate_ = nullptr;
  QLabel* lblupdatefail_ = nullptr;
  QLabel* lblwaiting_ = nullptr;
  QLabel* lblinfotop_ = nullptr;
  QLabel* lbloverunderinfo_ = nullptr;
  QLabel* lbltimezone_ = nullptr;
  QTimer* timerRefresh_ = nullptr;
  QTimer* timerSave_ = nullptr;

  int64_t refreshInterval_ = 0;
  int64_t saveInterval_ = 0;
  int boxes_ = 0;
  bool tickDue_ = false;
  bool saveDue_ = false;
  bool refreshing_ = false;
  bool shownOnce_ = false;
  bool deactivated_ = false;
  bool fromDialog_ = false;  // the window that last took the focus from this one was a box
  QElapsedTimer boxClosed_;  // since a box of the window gave the focus back
  bool closing_ = false;
  int activations_ = 0;
  enum class AlertHeader { Empty, All, None } alertHeader_ = AlertHeader::Empty;
};

// The caption of `lbltimezone` for `vptimezone`.
std::string timeZoneCaption(int vptimezone);

}  // namespace zelkor::live::ui
