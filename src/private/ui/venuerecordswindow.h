#pragma once
// The venue-record filter `frmpelmar` on the filter frame (filterscreen.h;
// zzfrmpelmar):
//
//   Label1
//   League: cmbtara   Period: cmbperiod [date1 date2 while "Select"]
//   Calculate for the last spnlastgames games.
//   cntselected: "Data for RatingV & Goals Stast"  (+/-) spndifferenceelo
//                opthomeelo "Home team ELO"  optawayelo "Away team ELO"
//                cmbseason  spnLast
//   grdmeciuri: the flag and 90 columns, 10 frozen, 2-line headers, the
//               rows filling in as the run goes
//   lblwait lblwaitechipa
//   Calculate  Export  Return
//
// Caption "Hi, this is your private filter!  ", one page "My export",
// `pelmar` opened and emptied with the window, `vpreturn` declared empty
// and never set. `optmain`, `chkratingv` and `chkgoalsstats` exist unseen
// and ticked, so every run computes both statistics. Esc asks before each
// game; the rows a stop left keep their copied values and sort first.
// Export writes the 90 fields of the spreadsheet.

#include "football/similar.h"
#include "private/venuerecords.h"
#include "private/ui/filterscreen.h"

class QCheckBox;

namespace zelkor::ui {
class SpinBox;
}

namespace zelkor::privatescreens::ui {

// The grid's columns after the flag, in display order.
std::vector<zelkor::ui::GridColumn> pelmarColumns();

class VenueRecordsWindow : public FilterScreen {
  Q_OBJECT

 public:
  VenueRecordsWindow(ScreenServices& services, SimilarPool& pool, QWidget* parent);

  zelkor::ui::SpinBox* lastGamesSpinner() const { return spnlastgames_; }
  zelkor::ui::SpinBox* eloSpinner() const { return spndifferenceelo_; }
  zelkor::ui::SpinBox* lastSeasonsSpinner() const { return spnLast_; }
  QCheckBox* homeEloBox() const { return opthomeelo_; }
  QCheckBox* awayEloBox() const { return optawayelo_; }
  QComboBox* seasonBox() const { return cmbseason_; }
  const VenueRun& lastRun() const { return last_; }

 protected:
  void compute(CustomerRows& rows) override;

 private:
  SimilarPool& pool_;
  zelkor::ui::SpinBox *spnlastgames_ = nullptr, *spndifferenceelo_ = nullptr, *spnLast_ = nullptr;
  QCheckBox *opthomeelo_ = nullptr, *optawayelo_ = nullptr;
  QComboBox* cmbseason_ = nullptr;
  VenueRun last_;
};

}  // namespace zelkor::privatescreens::ui
