#pragma once
// The head-to-head page `pagH2h` (page 3 of the main window): the
// selection bar `cntSelecth2h` with the two team combos and Refresh; the
// inner page frame `pagh2h`, with the synchronisation box, the help
// button and the statistics date with Today beside its tabs. Its "Tables " tab holds the
// two games grids side by side, the view bar `cntoption` under them and
// each side's filter panel; its "Goals" tab the two scenario containers.
//
// The page computes only when the navigation or its own controls ask:
// the compare button runs reset() and, after a jump, both loads; Refresh
// runs both loads. A combo change only brings "Tables " to the front.
// Every handler runs to its end on the event thread; a home-panel change
// is repeated on the away panel while the box is ticked, never the other
// way.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <array>

#include "data/context.h"
#include "football/score.h"
#include "football/teamgames.h"
#include "headtohead/firstgoal.h"
#include "headtohead/options.h"
#include "headtohead/summary.h"
#include "headtohead/ui/filterpanel.h"
#include "headtohead/ui/scenariopanel.h"
#include "ui/gridview.h"
#include "ui/page.h"

namespace zelkor::headtohead::ui {

class TeamCombo;

class HeadToHeadPage : public zelkor::ui::Page {
  Q_OBJECT

 public:
  explicit HeadToHeadPage(Context& ctx, QWidget* parent = nullptr);
  // The window's Init, once the tables are open: each panel's saved
  // odds, market, range, profit and result list, the extra-data item,
  // the help button, and each scenario container's slot 1 name.
  void initControls();

  // `zzheadtoheadreset`: the teams offered and shown, both lists emptied,
  // the panels' filters and the Total view, the date label.
  void reset();
  // `zzheadtohead1` (home) and `zzheadtohead2` (away).
  void loadSide(football::Side side);
  // The Refresh button: both displays cleared, both sides loaded.
  void refresh();
  // `Init` of both grids: the columns and rules with the colours now set.
  void resetColours();
  // Brings the tab "Tables " to the front.
  void showTablesTab();

  // ---- the analyses ----
  // A view button (`cmdtotal`, `cmdhomeaway`, `cmdhistory`, `cmdfixtures`).
  void chooseView(View view);
  // The user's choice in `cmbshowpoz` (1-9).
  void chooseExtraData(int position);
  // A scored-first or conceded-first list's choice, run for its side.
  void runFirstGoal(football::Side side, FirstGoal kind);
  // "Load default" and "Save default" of a panel.
  void loadDefaults(football::Side side);
  void saveDefaults(football::Side side);
  // Refresh of a scenario container, and its slot buttons.
  void refreshScenario(football::Side side);
  void loadScenarioSlot(football::Side side);
  void saveScenarioSlot(football::Side side);
  // `cmdtoday`, `Command2`.
  void today();
  void showSynchronisationHelp();
  // The upcoming grid's right-click: the statistics date and its season.
  // The label keeps its text until the next reset.
  void setStatisticsDate(const Date& date, const std::string& season);

  TeamCombo* combo(football::Side side) const { return side == football::Side::Home ? cmbh2hhome_ : cmbh2haway_; }
  zelkor::ui::GridView* grid(football::Side side) const { return side == football::Side::Home ? grdh2hhome_ : grdh2haway_; }
  FilterPanel& panel(football::Side side) { return *(side == football::Side::Home ? home_ : away_); }
  ScenarioPanel& scenario(football::Side side) { return *(side == football::Side::Home ? cnthome_ : Container1_); }
  QPushButton* refreshButton() const { return cmdrefresh_; }
  QTabWidget* innerFrame() const { return pagh2h_; }
  QLabel* dateLabel() const { return lblbeforedate_; }
  QPushButton* viewButton(View view) const;
  QComboBox* extraDataList() const { return cmbshowpoz_; }
  QCheckBox* synchronise() const { return chksynchronize_; }
  QPushButton* todayButton() const { return cmdtoday_; }
  QPushButton* helpButton() const { return Command2_; }

 protected:
  void compute() override {}

 private:
  QWidget* buildSelectionBar();
  QWidget* buildDateBar();
  QWidget* buildOptionBar();
  QWidget* buildSide(football::Side side);
  void wirePanel(FilterPanel& p);
  void wireScenario(ScenarioPanel& p);
  void initGrid(football::Side side);
  void showCaptions(FilterPanel& p, const SummaryCaptions& c, const std::string& goals);
  void markView();
  void redrawStrips(football::Side side);
  void showSlotName(football::Side side, int slot);
  bool synchronising() const;

  Context& ctx_;
  football::TeamIndex games_;
  TeamCombo* cmbh2hhome_ = nullptr;
  TeamCombo* cmbh2haway_ = nullptr;
  QPushButton* cmdrefresh_ = nullptr;
  QCheckBox* chksynchronize_ = nullptr;
  QLabel* lblbeforedate_ = nullptr;
  QPushButton* cmdtoday_ = nullptr;
  QPushButton* Command2_ = nullptr;
  QTabWidget* pagh2h_ = nullptr;
  zelkor::ui::GridView* grdh2hhome_ = nullptr;
  zelkor::ui::GridView* grdh2haway_ = nullptr;
  std::array<QPushButton*, 4> views_{};  // Total, Home vs. Away, History, Fixtures
  QComboBox* cmbshowpoz_ = nullptr;
  FilterPanel* home_ = nullptr;
  FilterPanel* away_ = nullptr;
  ScenarioPanel* cnthome_ = nullptr;
  ScenarioPanel* Container1_ = nullptr;
};

}  // namespace zelkor::headtohead::ui
