#pragma once
// The shots-on-target value screen `frmulbrot` on the filter frame
// (filterscreen.h): modeless, one copy, maximised, on top, with minimise
// and maximise buttons, caption "Hi, this is your private feature!  ", one
// page "My filters":
//
//   League: cmbtara   Period: cmbperiod date1 date2
//   conversion basis | xG periods and weights | cnthighlight | cntrightclick | slots | grdmarkets
//   grdmeciuri: the flag and 61 columns, 10 frozen, 2-line headers
//   lblwait lblwaitechipa
//   Calculate  Export  Return  Head to head  Advanced settings  Poisson calc
//
// - Calculate: private/sotvalue.h into `ulbrot`, the grid repainted as
//   games are computed (every 50 ms at most), Esc asks; then the yields;
// - a highlight switch or bound changed by the user re-marks the games
//   and recounts the yields (private/sotmarkers.h); loading a slot sets
//   the values and refreshes the displays (dates, period spinners and
//   columns, "Weight", captions) but re-marks nothing;
// - the period switches and weights recolour "Weight" (zz_checkweight),
//   the period spinners rewrite the 24 period captions (zz_changeheaders);
// - the game actions (nothing without a game): a right click makes the
//   row current and opens My games or, through the host, My bets; a
//   double click and "Advanced settings" the rating maker with the
//   value-rating page's current choices (refused while one is open);
//   "Head to head " the host's selection, the window minimised, Compare;
//   "Poisson calc" a new calculator;
// - "Apply filter" / "Remove filter" and "games in a row " drive the
//   upcoming list's away filter (`vpupcomingfilteraway`, the host's
//   clearing of `jucatori2`);
// - the ten slots of `ulbrots` (private/sotslots.h);
// - Export: the 92 columns as an Excel 2.0 worksheet.
// `ulbrot` (emptied), `ulbrots` and `ulbrotm` (figures 0, missing rows
// added) are the window's while it is open.

#include <array>
#include <optional>

#include "private/screentables.h"
#include "private/sotslots.h"
#include "private/sotvalue.h"
#include "private/ui/filterscreen.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;

namespace zelkor::ui {
class SpinBox;
}

namespace zelkor::privatescreens::ui {

// The games grid's columns after the flag, in display order.
std::vector<zelkor::ui::GridColumn> ulbrotColumns();
// The 92 fields of the export, in order.
std::vector<std::string> ulbrotExportFields();
// "Home xG  60 days": a period caption's number right-aligned in three.
QString periodCaption(const char* figure, int days);

class SotScreen : public FilterScreen {
  Q_OBJECT

 public:
  explicit SotScreen(ScreenServices& services, QWidget* parent);
  ~SotScreen() override;

  // The controls as a slot holds them, and set from one (the displays
  // follow; the games are not re-marked).
  SotSettings settings() const;
  void applySettings(const SotSettings& s);
  SotHighlights highlights() const;

  Table* marketTable() const { return markets_ ? &markets_->get() : nullptr; }
  Table* slotTable() const { return slots_ ? &slots_->get() : nullptr; }
  zelkor::ui::GridView* marketGrid() const { return grdmarkets_; }

  // zz_checkweight, zz_changeheaders, zz_highlightodds, zz_market.
  void checkWeight();
  void changeHeaders();
  void highlightOdds();
  void market();

  // The game actions on the current row.
  void rightClick(int rec);
  void ratingMaker();
  void headToHead();
  void poisson();
  void awayFilterClicked();
  void clearAwayFilter();
  // The slot buttons and spinners.
  void saveChanged();
  void loadChanged();
  void saveSlot();
  void loadSlot();

  void done(int result) override;

 protected:
  void compute(CustomerRows& rows) override;
  void afterRefill() override;

 private:
  void buildControls();
  void periodSwitched(int k);
  void showValueColumns();
  int currentGame() const;
  void showSlotName(int slot);

  std::optional<ScreenTable> slots_, markets_;
  QButtonGroup* optlastmonths_ = nullptr;
  zelkor::ui::SpinBox *spnlastmonths_ = nullptr, *spnlastgames_ = nullptr;
  std::array<QCheckBox*, 4> chkv_{};
  std::array<zelkor::ui::SpinBox*, 4> spnperiod_{}, spnweight_{};
  QLabel* lblweight_ = nullptr;
  std::array<QCheckBox*, kSotMarkets> chkhigh_{};
  std::array<zelkor::ui::SpinBox*, kSotMarkets> spnlow_{}, spnhigh_{};
  QCheckBox* chkshowvalue_ = nullptr;
  QButtonGroup* optrightclick_ = nullptr;
  zelkor::ui::SpinBox* spnaway_ = nullptr;
  QPushButton* cmdapplyaway_ = nullptr;
  QPushButton *cmdh2h_ = nullptr, *cmdadvanced_ = nullptr, *cmdpoisson_ = nullptr;
  zelkor::ui::SpinBox *spnsavedefault_ = nullptr, *spnloaddefault_ = nullptr;
  QPushButton *cmdsave_ = nullptr, *cmdload_ = nullptr;
  QLabel* lblsave_ = nullptr;
  QLineEdit* edtsave_ = nullptr;
  zelkor::ui::GridView* grdmarkets_ = nullptr;
};

}  // namespace zelkor::privatescreens::ui
