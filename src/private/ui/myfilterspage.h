#pragma once
// "My filters", page 5 of `frmdrevan2`: the games of a date range whose
// teams meet eight recent-form conditions (private/streakfilter.h),
// exported as a spreadsheet of `relvat` records.
//
// Controls: the instruction, `cmbtara` "League:" ("All leagues" "9999",
// "My leagues" "1111", then every league as "tara-denumire code"),
// `date1` and `date2` "Games between" (both today), the thirteen spinners
// of MyFiltersSettings by their stored names inside the sentences of the
// home team's three and the away team's five conditions, the wait labels,
// `cmdsave` "Export" and `cmdcancel` "Cancel".
//
// Export: the window's games (datedGames), game by game through the
// conditions with "Processing game no k out of n", then "Processing...
// export the database to EXCEL" while the save dialog stands; the games
// kept fill `relvat` in its own slot (the rating tables' slots are not
// touched) and go out through the export step, every field, in date
// order. A cancel writes no file; no game gives the header row alone; a
// table that cannot be opened or rewritten is told and keeps its games.
//
// The same page stands on the streak export windows `frmrelvat` and
// `frmexample03` (streakexportwindow.h), each with its condition set.

#include <QObject>

#include <array>

#include "football/matchindex.h"
#include "private/leaguechoice.h"
#include "private/streakfilter.h"

class QComboBox;
class QDateEdit;
class QWidget;

namespace zelkor {
class Context;
}
namespace zelkor::ui {
class SpinBox;
}

namespace zelkor::privatescreens::ui {

class WaitLabels;

// The conditions a page's thirteen spinners make.
using StreakConditionSet = std::vector<StreakCondition> (*)(const MyFiltersSettings&);

class MyFiltersPage : public QObject {
  Q_OBJECT

 public:
  MyFiltersPage(Context& ctx, football::MatchIndex& index, QWidget* page,
                StreakConditionSet conditions = &myFiltersConditions);

  MyFiltersSettings settings() const;
  // `cmdsave`: the filter, then the export.
  void exportGames();
  // The games the current choices keep (the export's rows), with the
  // progress texts in the context's progress.
  std::vector<int> keptGames();

  WaitLabels* waitLabels() const { return wait_; }
  QComboBox* leagueBox() const { return cmbtara_; }
  QDateEdit* firstDate() const { return date1_; }
  QDateEdit* lastDate() const { return date2_; }

 signals:
  void cancelClicked();

 private:
  Context& ctx_;
  football::MatchIndex& index_;
  StreakConditionSet conditions_;
  std::vector<LeagueChoice> leagues_;
  QComboBox* cmbtara_ = nullptr;
  QDateEdit *date1_ = nullptr, *date2_ = nullptr;
  std::array<zelkor::ui::SpinBox*, 13> spinners_{};
  WaitLabels* wait_ = nullptr;
};

}  // namespace zelkor::privatescreens::ui
