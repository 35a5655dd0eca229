#pragma once
// The alert check window `frmearlyalertcheck` ("Early alerts!"): every
// saved alert over the coming matches (check.h), run once when the window
// is first shown, the found matches listed until "Return ". Modal, on top,
// centred, without minimise and maximise. Its source (1 the next three
// days of the current season, 2 the upcoming list) goes into
// `vpsourcecheck`.
//
// While the check runs: the wait window (a pause of a second first), the
// progress bar `oleprogressbar`, Esc through the window's LongRun (asked
// as `vphelpconfirm` says); each row that fails its alert leaves the grid
// at once. The check table keeps the found rows after the window closes:
// the upcoming page reads it. The alerts whose stored scope the check
// refuses are left out, and named with each refusal in one box (error
// icon, "Early alerts!") once the others are checked; a refusal of the
// whole check is told in its own words (ui/refusals.h). Neither reaches
// the error handler, and the data folder stays as it was.
//
// The grid `grdearlyalerts` (read-only, no selection, fixed widths): the
// flag, "League", "Date", "R", "Home team", "Away team ", "W" and "D"
// (cells coloured by the condition results), "1", "X", "2", "O2.5"; "U2.5",
// "Alert's name" and the other condition cells are kept hidden. "Home
// team" and "Away team " sort the table in place, each with its own
// direction, ascending first; "W" and "D" toggle a flag kept with the
// column. "R", "1", "X", "2" and "O2.5" explain themselves in the
// window's tooltip label while the pointer is over them.

#include <QDialog>

#include <array>

#include "data/context.h"

class QProgressBar;
class QPushButton;

namespace zelkor::ui {
class GridView;
}

namespace zelkor::alerts::ui {

struct CheckWindowOptions {
  int waitPauseMs = 1000;  // the wait window's pause before the check
};

class AlertCheckWindow : public QDialog {
  Q_OBJECT

 public:
  AlertCheckWindow(Context& ctx, int source, CheckWindowOptions options, QWidget* parent = nullptr);
  ~AlertCheckWindow() override;

  zelkor::ui::GridView* grid() const { return grid_; }
  // The check is over: run to its end, to a confirmed stop, or refused.
  bool checked() const { return checked_; }
  // The flag of the "W" (0) or "D" (1) column.
  bool conditionFlag(int k) const { return conditionFlags_[size_t(k)]; }

  // The display columns of the grid.
  enum Column { Flag, League, Date, Round, Home, Away, Won, Draw, HomeWin, DrawPrice, AwayWin, Over };

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  void runCheck();
  void headerClicked(int column);
  void showColumnTip(int column, QPoint windowPos);

  Context& ctx_;
  int source_;
  CheckWindowOptions options_;
  bool tablesOpen_ = false;
  bool started_ = false;
  bool checked_ = false;
  zelkor::ui::GridView* grid_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QPushButton* return_ = nullptr;
  std::array<bool, 2> ascending_ = {true, true};  // the next sort of "Home team", "Away team "
  std::array<bool, 2> conditionFlags_ = {true, true};
  int tipColumn_ = -1;
};

}  // namespace zelkor::alerts::ui
