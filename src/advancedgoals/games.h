#pragma once
// The fields of a game that a run tests, read straight from the columns of
// a table with the match record's field names (the match table, a scratch
// copy of a list, the games table of a run): codes, season, round, places,
// ratings, prices, statistics, goal strings and red cards. Resolved once
// per table; valid while the table gains no records.
//
// Numbers stored as text (`sezonul`, `etapa`, the places) read as xBase
// reads a number from text (numfmt::integerOf): an empty place is 0.

#include <optional>
#include <string_view>

#include "advancedgoals/source.h"
#include "data/table.h"

namespace zelkor::advancedgoals {

class GameColumns {
 public:
  // A Failure names a field the table lacks; the red-card fields may be
  // missing (no cards).
  explicit GameColumns(const Table& t);

  std::string_view code(int r) const { return text(code_, r); }
  std::string_view league(int r) const { return text(code_, r).substr(0, 4); }
  std::string_view country(int r) const { return text(code_, r).substr(0, 2); }
  std::string_view home(int r) const { return trimmed(text(home_, r)); }
  std::string_view away(int r) const { return trimmed(text(away_, r)); }
  std::string_view mgolh(int r) const { return text(mgolh_, r); }
  std::string_view mgola(int r) const { return text(mgola_, r); }
  std::string_view redhm(int r) const { return redhm_ ? text(redhm_, r) : std::string_view(); }
  std::string_view redam(int r) const { return redam_ ? text(redam_, r) : std::string_view(); }
  bool played(int r) const { return text(stare_, r)[0] == 'J'; }
  int season(int r) const;
  int round(int r) const;
  int place(int r, bool home, bool homeAwayTable) const;
  double eloHome(int r) const { return eloHome_[r - 1]; }
  double eloAway(int r) const { return eloAway_[r - 1]; }
  int32_t day(int r) const { return days_[r - 1]; }
  double scoreHome(int r) const { return scor1_[r - 1]; }
  double scoreAway(int r) const { return scor2_[r - 1]; }
  // `cotaa`, `cotae`, `cotad`.
  double homePrice(int r) const { return odds_[2][r - 1]; }
  double drawPrice(int r) const { return odds_[3][r - 1]; }
  double awayPrice(int r) const { return odds_[4][r - 1]; }

  // The price of an odds position (2-16). In the one-team view of `team`
  // (non-empty) position 2 is the team's own win price and 4 its
  // opponent's; a game the team does not play has neither (0).
  double price(int position, int r, std::string_view team) const;
  // An active odds filter: a price (above 1: a stored 1 is no price, not
  // a heavy favourite) within the bounds, both included.
  bool passes(const PriceFilter& f, int r, std::string_view team) const;
  // The value of a statistics position; nullopt for an off position, and
  // for a game whose half has no statistics (its eight fields all 0).
  std::optional<int> statistic(int position, int r) const;
  // An active statistics filter: a value within the bounds.
  bool passes(const StatisticFilter& f, int r) const;

 private:
  // Read whatever the table's text storage (a run's own table is compact).
  using Text = TextColumn;
  static Text textOf(const Table& t, std::string_view name);
  static std::string_view text(const Text& c, int r) { return c[r - 1]; }
  static std::string_view trimmed(std::string_view s);

  Text code_, season_, round_, stare_, home_, away_, mgolh_, mgola_, redhm_, redam_;
  Text place1_, place2_, place1a_, place2d_;
  NumberColumn eloHome_;
  NumberColumn eloAway_;
  NumberColumn scor1_;
  NumberColumn scor2_;
  const int32_t* days_ = nullptr;
  NumberColumn odds_[17] = {};  // by odds position 2-16 (0 and 1 unused)
  // The eight statistics of each half: shots, on target, corners, possession, home then away.
  NumberColumn stats_[2][8] = {};  // [0] first half, [1] full time
};

}  // namespace zelkor::advancedgoals
