#pragma once
// The head-to-head page `pagH2h` (page 3 of the main window): the
// selection bar `cntSelecth2h` with the two team combos and Refresh, the
// statistics-date label, and the inner page frame `pagh2h` whose "Tables "
// tab holds the two games grids side by side with each side's panel of
// summary figures and goal shares under its grid.
//
// The page computes only when the navigation or its own controls ask:
// the compare button runs reset() and, after a jump, both loads; Refresh
// runs both loads. A combo change only brings "Tables " to the front.

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <array>

#include "data/context.h"
#include "football/score.h"
#include "football/teamgames.h"
#include "headtohead/options.h"
#include "headtohead/summary.h"
#include "ui/gridview.h"
#include "ui/page.h"

namespace zelkor::headtohead::ui {

class TeamCombo;

// A side's panel (`cnth2hhome`, `cnth2haway`): its summary labels.
struct SidePanel {
  QWidget* box = nullptr;
  QLabel *lblw, *lbld, *lbll, *lblwp, *lbldp, *lbllp;
  QLabel *Label2, *lblo, *lblu, *lblop, *lblup;
  QLabel *lblgm, *lblgp, *lblprofit, *lblgoals;
  SideOptions options;  // the panel's values, until its controls exist
};

class HeadToHeadPage : public zelkor::ui::Page {
  Q_OBJECT

 public:
  explicit HeadToHeadPage(Context& ctx, QWidget* parent = nullptr);

  // `zzheadtoheadreset`: the teams offered and shown, both lists emptied,
  // the panels' start values and the Total view, the date label.
  void reset();
  // `zzheadtohead1` (home) and `zzheadtohead2` (away).
  void loadSide(football::Side side);
  // The Refresh button.
  void refresh();
  // `Init` of both grids: the columns and rules with the colours now set.
  void resetColours();
  // Brings the tab "Tables " to the front.
  void showTablesTab();

  TeamCombo* combo(football::Side side) const { return side == football::Side::Home ? cmbh2hhome_ : cmbh2haway_; }
  zelkor::ui::GridView* grid(football::Side side) const { return side == football::Side::Home ? grdh2hhome_ : grdh2haway_; }
  SidePanel& panel(football::Side side) { return side == football::Side::Home ? home_ : away_; }
  QPushButton* refreshButton() const { return cmdrefresh_; }
  QTabWidget* innerFrame() const { return pagh2h_; }
  QLabel* dateLabel() const { return lblbeforedate_; }

 protected:
  void compute() override {}

 private:
  QWidget* buildSelectionBar();
  QWidget* buildSide(football::Side side);
  void initGrid(football::Side side);
  void showCaptions(SidePanel& p, const SummaryCaptions& c, const std::string& goals);

  Context& ctx_;
  football::TeamIndex games_;
  TeamCombo* cmbh2hhome_ = nullptr;
  TeamCombo* cmbh2haway_ = nullptr;
  QPushButton* cmdrefresh_ = nullptr;
  QLabel* lblbeforedate_ = nullptr;
  QTabWidget* pagh2h_ = nullptr;
  zelkor::ui::GridView* grdh2hhome_ = nullptr;
  zelkor::ui::GridView* grdh2haway_ = nullptr;
  SidePanel home_, away_;
};

}  // namespace zelkor::headtohead::ui
