#pragma once
// The upsets of a league: its matches of a range of seasons in date order,
// each flagged by whether the favourite failed in the way the user chose
// (an upset), met the criteria without failing, or is a coming match that
// fits them; with the upset rate, the return of backing the upset at a
// flat stake, and the share, average prices and return of the five markets
// home, draw, away, over and under 2.5 over the flagged played matches.
//
// The options are the values of the upsets page's definition controls as
// they stand (list positions, check boxes, spinner values), so that the
// page's saved default (upsetsdefault.h) and a run read one struct. The
// run refills `upsetsgrid` (slot 120) and hands the statistics captions
// back; the page binds the grid.

#include <array>
#include <string>
#include <vector>

#include "data/context.h"
#include "football/matchindex.h"

namespace zelkor::upsets {

// The seven upset kinds, in the order of their list (`cmbupset`).
enum class UpsetKind {
  FavouriteNotWon = 1,
  UnderdogWon,
  Draw,
  FavouriteNotWonHome,
  FavouriteNotWonAway,
  FavouriteDrawHome,
  FavouriteDrawAway,
};
inline constexpr int kUpsetKinds = 7;
// "Favourite not won" ... "Favourite draw away".
const std::array<std::string, kUpsetKinds>& upsetKindTexts();

// A window of a check box and two spinners: on, low and high, inclusive.
struct ValueWindow {
  bool on = false;
  double low = 0, high = 0;
  bool contains(double v) const { return v >= low && v <= high; }
  friend bool operator==(const ValueWindow&, const ValueWindow&) = default;
};

// The upsets page's definition controls, at their initial values.
struct UpsetsOptions {
  int league = 1;            // `cmbleague`: position = record of `campionate`
  int kind = 1;              // `cmbupset`: position 1-7
  ValueWindow odds{true, 1.00, 1.50};      // `chkodds`, `spnodds`, `spnodds2`
  ValueWindow over{false, 1.00, 4.50};     // `chkoddsover`, `spnoddso`, `spnoddso2`
  ValueWindow under{false, 1.00, 4.50};    // `chkoddsunder`, `spnoddsu`, `spnoddsu2`
  int seasonFrom = 15, seasonTo = 15;      // `cmbseason1`, `cmbseason2`: positions 1-15
  ValueWindow rounds{false, 1, 48};        // `chkrounds`, `spnrounds1`, `spnrounds2`
  ValueWindow homeElo{false, 1000, 3000};  // `chkelohome`, `spnhomeelo1`, `spnhomeelo2`
  ValueWindow awayElo{false, 1000, 3000};  // `chkeloaway`, `spnawayelo1`, `spnawayelo2`
  bool pastOnlyUpsets = false;             // `chkshow`
  bool currentOnlyUpsets = false;          // `chkshow1`
  friend bool operator==(const UpsetsOptions&, const UpsetsOptions&) = default;
};

// The fifteen season entries of `cmbseason1`/`cmbseason2`, oldest first,
// ending with the release's current season; the number of an entry is
// the value of its last two characters.
inline constexpr int kUpsetSeasons = 15;
std::vector<std::string> upsetSeasonEntries(const Release& release);
int seasonNumberOf(std::string_view entry);

// The odds window of a kind: the underdog's for "Underdog won", 4.00 to
// 10.00; the favourite's for the others, 1.00 to 1.50. And the caption of
// `chkodds` that says which.
ValueWindow kindOddsWindow(int kind);
std::string oddsCaption(int kind);

// The row flag of `upsetsgrid`.
enum class UpsetFlag { None = 0, Upset = 1, Scheduled = 2, NoUpset = 3 };

// The captions of both statistics pages, as they are shown.
struct UpsetsCaptions {
  // "General stats": lbltotal, lblvalidodds, lblupsets, lblpossible,
  // lblupsetspr, lblproffit, lblpercent.
  std::string total, validOdds, upsets, possible, upsetRate, profit, profitPercent;
  // "Markets stats", one row per market (home, draw, away, over, under):
  // the share with its count, the average winning and betting prices and
  // the return.
  struct Market {
    std::string total, averageWon, averageBet, roi;
  };
  std::array<Market, 5> markets;
};

struct UpsetsResult {
  UpsetsCaptions captions;
  int games = 0, validOdds = 0, upsets = 0, possible = 0;
  double returns = 0, stakes = 0;
  int rows = 0;        // in `upsetsgrid`
  int currentRow = 0;  // 1-based position of the row to make current; 0 for an empty list
};

// `zzupsets`: one run over the league of `o.league` (the match table in
// slot 1, the leagues in slot 4). `index` holds the match table's league
// seasons for the session (brought up to date here). Writes `upsetsgrid`
// (slot 120) and moves the context's progress.
UpsetsResult computeUpsets(Context& ctx, const UpsetsOptions& o, football::MatchIndex& index);

// "Sort the table": the rows flagged 1 in their order, then those flagged
// 3; the others leave the list until the next run.
void sortUpsets(Table& upsetsgrid);

}  // namespace zelkor::upsets
