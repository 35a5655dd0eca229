#pragma once
// The match selection with which every Calculate of the rating-and-yield
// pages 1 and 2 begins, then the walk over the leagues and their teams
// that hands the page each team's games.
//
//   const MatchSet set = selectMatches(ctx, params, choice, index);
//   walkTeams(ctx, choice, set, [&](const WalkedTeam& t) { ... one row, or none });
//
// selectMatches:
// 1. the match set: the season entry's passes over the match table, each
//    in record order (MatchIndex groups, merged in record order), pass
//    after pass, or all of them in record order (SeasonEntry::recordOrder);
// 2. taken out: the games the league scope does not keep, those not
//    played, those of the screen's excluded countries ("90", "95"; "96"
//    stays), those outside the months of the period (an undated game lies
//    in no month). A season that is no number matches no pass.
// walkTeams:
// 3. the leagues of `campionate` in record order that the scope walks;
// 4. of each, the teams of `echipe` in table order of the league's country
//    whose `sezoane` character at the roster season (another for a
//    CalendarYearLeagues country) is the league's division digit: the
//    caption counts them all (n) and every one walked (i), also those the
//    My teams list then passes over;
// 5. a team's games: its match-set games at the venue, whatever their
//    league, in match-set order; with "Only last" the newest first (of
//    one day the later one in the match set first), the first `lastN`.
// The page sums a team's games in the order they are handed over, which
// is the order of the step-by-step selection, so that its figures are
// those of the literal steps bit for bit.
//
// Progress: "Processing...create the database", "Processing...delete the
// unnecessary games.", "Processing...", then teamCaption() per team.
// keepGoing() is asked once per team; a stop ends the walk (false).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/context.h"
#include "football/counting.h"
#include "football/matchindex.h"
#include "football/score.h"
#include "private/leaguescope.h"
#include "private/ratingyieldparams.h"

namespace zelkor::privatescreens {

// The shared choices of pages 1 and 2.
struct SelectionChoice {
  std::string leagueCode = "9999";  // the chosen LeagueChoiceList row's code
  SeasonEntry season;               // the chosen entry of the page's season plan
  bool lastOnly = false;            // `chklast`
  int lastN = 10;                   // `spnlast`
  football::Venue venue = football::Venue::All;  // `cmbvenue`
  std::vector<std::string> excludedCountries;    // the screen's
  int period = 1;  // `cmbperiod` by position (football::inYieldPeriod); 1 all months
};

// A choice of a screen: the page's plan entry `entry` (1-based) and the
// screen's excluded countries.
SelectionChoice choiceOf(const ScreenParams& p, const std::vector<SeasonEntry>& plan, int entry);

struct TeamGame {
  int rec;                // the game's record in the match table
  football::Side side;    // the side the team played on
};

struct WalkedTeam {
  std::string_view code;        // `codechipa`, trimmed
  std::string name;             // `nume`, trimmed
  std::string_view league;      // the league's display name "country-league"
  std::string_view leagueCode;  // its `cod`
  std::vector<TeamGame> games;  // in the order the page sums them
};
using TeamVisitor = std::function<void(const WalkedTeam&)>;

// The match set of one Calculate: match-table records in the order of the
// steps, grouped by team in one pass.
class MatchSet {
 public:
  const std::vector<int>& rows() const { return rows_; }
  const LeagueScope& scope() const { return scope_; }
  // A team's games at the venue, the "Only last" cut applied.
  std::vector<TeamGame> gamesOf(std::string_view team, football::Venue venue, bool lastOnly, int lastN) const;

 private:
  friend MatchSet selectMatches(Context&, const SelectionChoice&, football::MatchIndex&);
  struct Entry {
    int position;  // into rows_
    bool home, away;
  };
  void group(const Table& matches);

  LeagueScope scope_;
  std::vector<int> rows_;
  const int32_t* days_ = nullptr;
  football::TeamIds ids_;
  std::vector<std::vector<Entry>> byTeam_;
};

// Steps 1 and 2 over the match table of slot 1; `index` is brought up to
// date here and kept by the caller for the session.
MatchSet selectMatches(Context& ctx, const SelectionChoice& choice, football::MatchIndex& index);
// Steps 3 to 5; false when a stop ended the walk.
bool walkTeams(Context& ctx, const SelectionChoice& choice, const MatchSet& set, const TeamVisitor& visit);

}  // namespace zelkor::privatescreens
