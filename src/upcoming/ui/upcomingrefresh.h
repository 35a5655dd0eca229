#pragma once
// The Upcoming page's odds and score tools and its two recalculating
// buttons: the odds refresh `cmdoddsrefresh` with the bookmaker and order
// selectors `cmbbookie` / `cmboddsorder`, the streak threshold
// `spnstreaks`, the market columns' "More markets" (`cmdapplyhome` of
// `cntmarket`), the score refresh `cmdrefreshresults`, "REFRESH!" and the
// enlarged grid's "Refresh" (`cmdrefresh1`), and three "?" notes.
//
// Both downloads run on a worker thread (Esc stops them); the tables are
// touched only on the window's thread once a download has been checked.

#include <QObject>
#include <QPointer>

#include <functional>
#include <string>
#include <vector>

#include "data/context.h"
#include "platform/transfer.h"
#include "upcoming/refresh/refreshsteps.h"

class QComboBox;
class QPushButton;
class QTimer;
class QWidget;

namespace zelkor::ui {
class BackgroundTransfer;
class SpinBox;
}  // namespace zelkor::ui

namespace zelkor::upcoming::ui {

class UpcomingPage;

inline constexpr std::string_view kOddsRefreshTip = "Refresh the odds. Available only once every 5 minutes.";
inline constexpr std::string_view kRefreshTip = "Go to SETTINGS, general tab, to activate or deactivate this button";

class UpcomingRefresh : public QObject {
  Q_OBJECT

 public:
  UpcomingRefresh(Context& ctx, UpcomingPage& page, QPushButton& refreshButton);
  ~UpcomingRefresh() override;

  // The row of the odds tools, for the page's layout.
  QWidget* bar() const { return bar_; }
  QPushButton* shortRefreshButton() const { return cmdrefresh1_; }

  // `cmdoddsrefresh`: normal view, download and checked install, the
  // tables' steps, the row and scroll position back.
  void refreshOdds();
  // `cmdrefreshresults`: the live scores into the list's result column.
  void refreshScores();
  // "REFRESH!" and "Refresh".
  RefreshOutcome refreshAll();
  // REFRESH!'s steps whatever the button's state: the load-and-run of a
  // saved configuration clicks it also while the automatic mode disables it.
  RefreshOutcome runRefreshAll();
  RefreshOutcome refreshShort();
  // The setter of the settings page: with `vpupcomingrefresh` 1 both
  // recalculating buttons are disabled. The page runs it whenever it is
  // shown again, with the notes' visibility (`vphelpbutton`).
  void applyRefreshMode();
  // The enlarged grid shows "Refresh".
  void showShortRefresh(bool on);
  bool busy() const;
  // The selectors' and the threshold's start (their Init): the keys read,
  // a missing one appended; run at the page's first visit, once the
  // settings are open.
  void initSelectors();

  // ---- for tests: bounds and the flash's length ----
  TransferOptions& oddsBounds() { return oddsBounds_; }
  TransferOptions& liveBounds() { return liveBounds_; }
  void setFaceTime(int ms) { faceMs_ = ms; }

 signals:
  void oddsRefreshed(bool ok);
  void scoresRefreshed(bool green);

 private:
  QWidget* buildBar();
  void chooseBookie(int index);
  void chooseOrder(int index);
  void streaksChanged(int value);
  void marketsClicked();
  void finishOdds(const std::shared_ptr<struct OddsJob>& job, std::exception_ptr failure);
  void flash(bool green);
  RefreshSteps steps(bool full);

  Context& ctx_;
  UpcomingPage& page_;
  QPushButton& refresh_;
  QWidget* bar_ = nullptr;
  QPushButton* cmdoddsrefresh_ = nullptr;
  QComboBox* cmbbookie_ = nullptr;
  QComboBox* cmboddsorder_ = nullptr;
  zelkor::ui::SpinBox* spnstreaks_ = nullptr;
  QPushButton* markets_ = nullptr;
  QPushButton* cmdrefreshresults_ = nullptr;
  QPushButton* cmdrefresh1_ = nullptr;
  zelkor::ui::BackgroundTransfer* odds_ = nullptr;
  zelkor::ui::BackgroundTransfer* live_ = nullptr;
  std::vector<QPushButton*> notes_;
  TransferOptions oddsBounds_, liveBounds_;
  int faceMs_ = 1000;
};

}  // namespace zelkor::upcoming::ui
