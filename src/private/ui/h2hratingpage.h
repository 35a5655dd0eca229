#pragma once
// Page 3 of a rating-and-yield screen, "H2H rating system": `cmbtara`
// "League:" ("Please select", then every league of `campionate` in record
// order), `Combo1` "Home team:" and `Combo2` "Away team:" (the league's
// teams by name, each item holding its code; "Please select" until a
// league is chosen), `cntparameters` with `spnh2h` "No. of last head to
// head  games: " and `spnlast` "No. of last league games: " (3 to 15, 3),
// Calculate, Return, Export, the wait labels and the grid over the
// screen's head-to-head table (`marvok2`, `tessin2`): "Range", then each
// measure's home and away figures under a caption split over their two
// headers, and an eighteenth column without a field. Headers do not sort.
//
// - A league chosen fills both team boxes from the screen's team-list
//   season (h2hTeamListSeason), `Combo1` on the first team and `Combo2` on
//   the second (both on the one team of a league of one; "Please select"
//   for a league without teams); "Please select" empties them again.
// - A user change of the league, a team box or a spinner resets the table
//   (resetHeadToHead); Calculate writes over it without a reset.
// - Export writes the table whole, whatever state it is in.
// - `frmsappol` (ScreenParams::h2hTypedTeams): the team boxes take typed
//   text too; a text that is no item's is looked up by name in each row's
//   roster (H2HChoice::homeName), and typing resets the table as a choice
//   does.
// - The grid asks for the width of all its columns, as far as the screen
//   holds it: a screen that opens at its own size (`frmdrevan2`) shows
//   the whole table, with no scroll bar, on a screen 1366 pixels wide.

#include <QObject>

#include "private/h2hrating.h"

class QComboBox;
class QWidget;

namespace zelkor::ui {
class GridView;
class SpinBox;
}  // namespace zelkor::ui

namespace zelkor::privatescreens::ui {

class RatingYieldWindow;
class WaitLabels;

class H2HRatingPage : public QObject {
  Q_OBJECT

 public:
  H2HRatingPage(RatingYieldWindow& screen, QWidget* page);

  H2HChoice choice() const;
  // S of the rows, read now (the screen's, or the release's).
  int season() const;
  // `cmdCalculate`: the message of an incomplete choice, or the six rows.
  void calculate();
  void exportTable();
  // The table back in its reset state, the grid bound again.
  void reset();
  // The league box changed to `index` (0 "Please select"): the team boxes
  // filled or emptied, then the reset.
  void chooseLeague(int index);
  // The grid's least width: all its columns, or what a screen
  // `screenWidth` pixels wide leaves beside the window's frame and margins.
  void fitGrid(int screenWidth);

  zelkor::ui::GridView* grid() const { return grid_; }
  WaitLabels* waitLabels() const { return wait_; }
  QComboBox* leagueBox() const { return cmbtara_; }
  QComboBox* homeBox() const { return combo1_; }
  QComboBox* awayBox() const { return combo2_; }

 signals:
  void returnClicked();

 private:
  Table* table() const;

  RatingYieldWindow& screen_;
  QComboBox *cmbtara_, *combo1_, *combo2_;
  zelkor::ui::SpinBox *spnh2h_, *spnlast_;
  WaitLabels* wait_;
  zelkor::ui::GridView* grid_;
};

}  // namespace zelkor::privatescreens::ui
