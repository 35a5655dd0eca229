#pragma once
// The game source and the filters of the advanced goals window: the
// source list `cmbtara` with `chkkeepleague`, the seasons, the places
// (`chkrank`, `chkrankha`, `Command1`), the rounds, the three odds
// filters (`cmbodds`, `cmbodds1`, `cmbodds2` with their bounds and
// `optandorodds`), the three statistics filters (`cmbstats`..), the ELO
// filter (`chkelo`, the team lists, centres, tolerances, difference and
// the last-games limit) and "Keep settings" (`chkkeepsettings`).
//
// The controls hold the user's choice; a run reads them once
// (sourceOptions). The source list is rebuilt whenever the focus enters
// it from elsewhere and keeps the entry chosen; its own open list closing
// gives the focus back without a rebuild, so a click in it is kept.

#include <QWidget>

#include <array>
#include <string>
#include <vector>

#include "advancedgoals/source.h"
#include "advancedgoals/state.h"
#include "data/context.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace zelkor::ui {
class SpinBox;
class DoubleSpinBox;
}  // namespace zelkor::ui

namespace zelkor::advancedgoals::ui {

// A team entry of the ELO lists: the name padded to 50, "-- ELO: ", the
// rating in four, " -- " and the code.
std::string teamEntry(std::string_view name, double rating, std::string_view code);
// Read back from the entry's end: its code (last 5) and rating (first 4
// of the last 13); none for " Select / Any team".
std::string teamCodeOf(std::string_view entry);
int teamRatingOf(std::string_view entry);
// The league's teams of the current season, as entries, sorted.
std::vector<std::string> leagueTeamEntries(Context& ctx, std::string_view leagueCode);
// The odds bounds an entry proposes around the reference price `price`
// (1.00: none, the bounds stay); position 1 gives 1.00 and 10.00.
struct OddsBounds {
  bool enabled = false;
  double low = 1, high = 10;
};
OddsBounds proposedBounds(int position, double price, double edge, double low, double high);
// The grid header of a statistics entry ("Shots 1stH"); empty for no filter.
std::string statisticHeader(int position);

class FilterControls : public QWidget {
  Q_OBJECT

 public:
  FilterControls(Context& ctx, AgsState& state, QWidget* parent = nullptr);

  AgsSourceOptions sourceOptions() const;
  // The statistics lists' positions, for the games grid's columns 35-37.
  std::array<int, 3> statisticPositions() const;

  // ---- set by the program, each with its handling ----
  void chooseSource(int position);
  void chooseSourceText(std::string_view text);  // the entry of that text
  void chooseElo(int option);
  void setOddsJoinOr();
  void showHelpButtons(bool on);
  // A reference game's league and teams: the source entry with its
  // handling; each team list on the entry of the team's code, or, when
  // no entry has it, on the last entry holding its name (letter case
  // ignored), else on entry 1; then the home list's handling and the
  // away list's. With ratings the centres are the game's own (tolerance
  // 75), as a back-test could have known them.
  void applyReferenceTeams(int sourcePosition, const std::array<std::string, 2>& codes,
                           const std::array<std::string, 2>& names, const double* ownRatings = nullptr);
  // The three odds lists back to entry 1, their bounds disabled at 1 and
  // 3; `recentre` instead runs the lists' handlers on the new prices.
  void resetOddsFilters(bool recentre);
  // The source list rebuilt as on focus, keeping its choice.
  void rebuildSources();

  // ---- a saved configuration's values, each with the handling a load
  // gives it (the values quietly, then the named handler) ----
  bool keepsLeague() const;  // "Keep the current  league"
  // false: `position` names no entry that can be chosen (nothing changes).
  bool chooseStoredSource(int position);
  void setSeasons(int first, int last);
  // `chkrank` with its handling, then the four place spinners.
  void setPlaces(bool on, const std::array<int, 4>& places);
  // After chooseElo: each team list on its stored position without its
  // handling, then the centres and tolerances. A side whose position lies
  // beyond its list keeps its entry (false at that side).
  std::array<bool, 2> setEloValues(const std::array<int, 2>& positions, const std::array<int, 2>& centres,
                                   const std::array<int, 2>& tolerances);
  std::array<int, 2> eloTeamPositions() const;
  // Odds filter k (0-2): the list on `position` with its handling, then
  // the two bounds; false (the filter kept) when the list has no such entry.
  bool setOddsFilter(int k, int position, double low, double high);

 signals:
  // A statistics list changed: its column shows under `header`, or hides.
  void statisticColumn(int filter, bool shown, const QString& header);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Odds {
    QComboBox* list = nullptr;
    zelkor::ui::DoubleSpinBox* low = nullptr;
    zelkor::ui::DoubleSpinBox* high = nullptr;
    bool singleTeam = false;
  };
  struct Stats {
    QComboBox* list = nullptr;
    zelkor::ui::SpinBox* low = nullptr;
    zelkor::ui::SpinBox* high = nullptr;
  };
  QWidget* buildSource();
  QWidget* buildOdds();
  QWidget* buildElo();
  std::vector<QString> sourceEntries() const;
  void sourceChosen(int position);
  void oddsChosen(int k);
  void statsChosen(int k);
  void teamChosen(bool home);
  void fillTeams(const std::vector<std::string>& entries);
  void fillOddsList(int k, bool singleTeam);
  void rankTicked();

  Context& ctx_;
  AgsState& state_;
  std::vector<std::string> leagueCodes_;
  QComboBox* cmbtara_ = nullptr;
  QCheckBox* chkkeepleague_ = nullptr;
  zelkor::ui::SpinBox* spnseason1_ = nullptr;
  zelkor::ui::SpinBox* spnseason2_ = nullptr;
  QCheckBox* chkrank_ = nullptr;
  QCheckBox* chkrankha_ = nullptr;
  std::array<zelkor::ui::SpinBox*, 4> places_{};  // rankh1, rankh2, ranka1, ranka2
  std::vector<QLabel*> placeLabels_;
  QPushButton* command1_ = nullptr;
  zelkor::ui::SpinBox* spnround1_ = nullptr;
  zelkor::ui::SpinBox* spnround2_ = nullptr;
  std::array<Odds, 3> odds_;
  QButtonGroup* optandorodds_ = nullptr;
  std::array<Stats, 3> stats_;
  QPushButton* command5_ = nullptr;
  QButtonGroup* chkelo_ = nullptr;
  QLabel* lblelohome_ = nullptr;
  QLabel* lbleloaway_ = nullptr;
  QLabel* lblelohomediff_ = nullptr;
  QLabel* lbleloawaydiff_ = nullptr;
  QComboBox* cmbelohome_ = nullptr;
  QComboBox* cmbeloaway_ = nullptr;
  zelkor::ui::SpinBox* spnelohome_ = nullptr;
  zelkor::ui::SpinBox* spneloaway_ = nullptr;
  zelkor::ui::SpinBox* spnelohomediff_ = nullptr;
  zelkor::ui::SpinBox* spneloawaydiff_ = nullptr;
  zelkor::ui::SpinBox* spnelodiff1_ = nullptr;
  zelkor::ui::SpinBox* spnelodiff2_ = nullptr;
  QLabel* lbllastgames_ = nullptr;
  QComboBox* cmblastgames_ = nullptr;
  zelkor::ui::SpinBox* spnlastgames_ = nullptr;
  QCheckBox* chkkeepsettings_ = nullptr;
};

}  // namespace zelkor::advancedgoals::ui
