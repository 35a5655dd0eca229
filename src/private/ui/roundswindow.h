#pragma once
// The round-by-round team exports on the calculate screen base
// (calculatescreen.h; zzfrmsorb, zzfrmexample02): `frmsorb`, one
// customer's screen, and `frmexample02`, its copy for every user.
//
//   Label1
//   League: cmbtara (seven fixed rows, then every league)  Season: cmbseason  Venue: cmbvenue
//   Rounds: spnround1 spnround2   Only last games: chklast spnlast
//   grdTableStatistic: the 15 fields of `sorb`, whole rows, fixed sizes
//   lblwait lblwaitechipa
//   Calculate  Export  Return
//
// Both: caption "Hi, this is your private export!  ", tabs "My export -
// rounds", "My export  no.2", "My export no. 3"; `sorb` opened and emptied
// with the window; rounds 1-50 (1 and 50), last games 1-50 (6); in
// "Date" and "G." to "Conceded>1" the text is white on the empty rows
// (an empty `league`), so they show nothing. Every change of an input by
// the user empties `sorb` and the grid shows it empty. Export writes every
// field, the empty rows too; past a sheet's rows the text form is offered.
// Apart: `frmsorb` lists "Season 2022/2023" to "Season 2010/2011" (season
// 24 - k) and Calculate adds its rows below those there; the example lists
// 15 seasons from the program's current one ("Season 2024/2025" while it
// is 25; the texts follow the release, as the seasons loaded do), its
// league list drops 25 lines, and Calculate empties `sorb` first.

#include "private/rounds.h"
#include "private/ui/calculatescreen.h"
#include "ui/tablemodel.h"

class QCheckBox;

namespace zelkor::ui {
class GridView;
class SpinBox;
}  // namespace zelkor::ui

namespace zelkor::privatescreens::ui {

enum class RoundsVariant { Screen, Example };

// The grid's 15 columns; `league` the handle of the bound table's field
// (the colour rule's test).
std::vector<zelkor::ui::GridColumn> sorbColumns(Field league);

class RoundsWindow : public CalculateScreen {
  Q_OBJECT

 public:
  RoundsWindow(ScreenServices& services, RoundsVariant variant, QWidget* parent);

  RoundsVariant variant() const { return variant_; }
  QComboBox* seasonBox() const { return cmbseason_; }
  QComboBox* venueBox() const { return cmbvenue_; }
  QCheckBox* lastBox() const { return chklast_; }
  zelkor::ui::SpinBox* lastSpinner() const { return spnlast_; }
  zelkor::ui::SpinBox* firstRound() const { return spnround1_; }
  zelkor::ui::SpinBox* lastRound() const { return spnround2_; }
  zelkor::ui::GridView* grid() const { return grid_; }

  // The engine's options from the controls as they stand.
  RoundOptions options() const;

 protected:
  void compute(CustomerRows& rows) override;
  void beforeRefill() override;
  void afterRefill() override;

 private:
  // A user's change of an input: `sorb` emptied, the grid bound to it.
  void inputChanged();

  RoundsVariant variant_;
  QComboBox *cmbseason_ = nullptr, *cmbvenue_ = nullptr;
  QCheckBox* chklast_ = nullptr;
  zelkor::ui::SpinBox *spnlast_ = nullptr, *spnround1_ = nullptr, *spnround2_ = nullptr;
  zelkor::ui::GridView* grid_ = nullptr;
};

}  // namespace zelkor::privatescreens::ui
