#pragma once
// The match-history sample: the earlier played games a value, a baseline
// or a streak is computed over, chosen by a query and read through the
// match index (its lists in date order and its team games) instead of a
// pass over the whole match table. The answer is what a sequential scan
// of the table's visible records under the same conditions gives, in
// (`datameci`, record) order.
//
// A query, in the order its conditions apply:
// - played games (`stare` "J") of a league or of every competition, of a
//   set of seasons or of every season;
// - with minute data only (`mgol` not "1"), when asked;
// - dated strictly before a date, one game (by `codmeci` and `sezonul`)
//   left out;
// - of a team at a venue (or every team's games, for a league's own
//   figures), against every opponent, against opponents whose rating
//   before the game lay within a window, or in the meetings of two teams;
// - cut to the team's last N games (the N-th game's date kept whole), or
//   to its games of the last N days or N months (30 days each); N = 0
//   keeps the team's own games at the venue dated on the cut-off day,
//   whatever the opponent;
// - inside five price windows, bounds included (0 to 100 is no window).
//
//   football::HistoryQuery q;
//   q.team = "01001"; q.venue = Venue::Home; q.league = 101;
//   q.seasons = {"25"}; q.before = day;
//   std::vector<int> rows = football::HistorySampler(index, meciuri).sample(q);

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <string>
#include <vector>

#include "data/coretables.h"
#include "data/table.h"
#include "football/counting.h"
#include "football/matchindex.h"
#include "platform/date.h"

namespace zelkor::football {

enum class Opponents { All, SimilarRating, Meetings };
enum class LastCut { None, Games, Days, Months };

// The five prices a sample can be held to: home win `cotaa`, draw
// `cotae`, away win `cotad`, over 2.5 `cotao`, under 2.5 `cotau`.
enum class PriceKind { HomeWin, Draw, AwayWin, Over25, Under25 };
inline constexpr int kPriceKinds = 5;

struct PriceWindow {
  double low = 0, high = 100;
  bool none() const { return low == 0 && high == 100; }
  bool holds(double price) const { return price >= low && price <= high; }
};

struct HistoryQuery {
  // The team (trimmed code) and its side; an empty team takes every
  // team's games (the venue and the opponent choice then do nothing).
  std::string team;
  Venue venue = Venue::All;
  int league = -1;  // leagueKey of the game codes; -1 every competition
  // Season codes, trailing blanks aside; none: every season.
  std::optional<std::vector<std::string>> seasons;
  bool minuteDataOnly = false;
  Date before;  // strictly before; empty: no limit
  // One game left out (the listed game itself); empty code: none.
  std::string leaveOutCode, leaveOutSeason;

  Opponents opponents = Opponents::All;
  double ratingReference = 0;  // SimilarRating: the opponent's `elohomeo`/`eloawayo`
  double ratingWindow = 0;     // within reference ± window, both included
  std::string opponent;        // Meetings: the other team (the venue is `team`'s)

  LastCut last = LastCut::None;
  int lastCount = 0;

  std::array<PriceWindow, kPriceKinds> prices{};
};

// The seasons of `seasons` (stored codes) whose value as a number lies
// from `first` to `last`; a code that is no number is in no range.
std::vector<std::string> seasonsBetween(std::span<const std::string> seasons, int first, int last);

// The conditions of a query on one game's values, shared by the sampler
// and by callers that keep the games' values themselves (the upcoming
// engine's season tables). Codes are trimmed.
//
// The query's team condition on a game of `home` against `away` (its
// opponents' ratings before the game: `eloHome`, `eloAway`).
bool teamCondition(const HistoryQuery& q, std::string_view home, std::string_view away, double eloHome, double eloAway);
// The date condition: strictly before the query's day, or on it for the
// team's game of the day (N = 0).
bool dateCondition(const HistoryQuery& q, Date day);
// The game left out by its trimmed code and season.
bool leftOut(const HistoryQuery& q, std::string_view code, std::string_view season);
// The last-games cut on rows in date order; `dayOf` gives a row's date.
template <class DayOf>
void cutToLast(const HistoryQuery& q, std::vector<int>& rows, DayOf dayOf) {
  if (q.last == LastCut::None || q.lastCount == 0 || rows.empty()) return;
  if (q.last == LastCut::Games) {
    if (rows.size() <= size_t(q.lastCount)) return;
    // The N newest, and every game of the N-th newest one's day.
    const Date nth = dayOf(rows[rows.size() - size_t(q.lastCount)]);
    size_t from = 0;
    while (from < rows.size() && dayOf(rows[from]) < nth) ++from;
    rows.erase(rows.begin(), rows.begin() + std::ptrdiff_t(from));
    return;
  }
  if (q.before.empty()) return;
  const Date first = q.before.addDays(-(q.last == LastCut::Days ? 1 : 30) * q.lastCount);
  std::erase_if(rows, [&](int r) { return dayOf(r) < first; });
}

class HistorySampler {
 public:
  // The index is brought up to date with `matches` on every sample (it
  // builds nothing while the table stays as it is).
  HistorySampler(MatchIndex& index, const Table& matches);
  std::vector<int> sample(const HistoryQuery& q);

  // The team's n newest played games at `venue` (any competition and
  // season) dated strictly before `day`, newest first, of one day the
  // later record first: what LastGames (samples.h) takes of the games
  // before the day. A binary search into the team's games of the index,
  // no pass over the table. n = 0 takes none.
  std::vector<int> lastBefore(std::string_view team, Venue venue, Date day, size_t n);

 private:
  // The games the query's league, season and team conditions can keep, in
  // (`datameci`, record) order, before the other conditions.
  std::vector<int> candidates(const HistoryQuery& q);
  bool keeps(const HistoryQuery& q, int r) const;

  MatchIndex& index_;
  const Table& t_;
  MatchFields f_;
  std::array<Field, kPriceKinds> priceFields_;
};

}  // namespace zelkor::football
