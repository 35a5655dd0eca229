/*
 * Remembers the opened game in the program state and finds a league's played games for a season
 * range. rangeGames leads: it turns away a range or league it cannot use, brings the match index
 * up to date, takes the wanted season numbers from rangeSeasons and drops the unplayed games last.
 * The two plan functions hold the fixed data in which the screens differ.
 */
#include "private/ratingyieldpoisson.h"

#include <algorithm>

#include "data/codes.h"
#include "data/coretables.h"
#include "football/matchstate.h"
#include "platform/text.h"

namespace zelkor::privatescreens {

// A short list is accepted: of two values, code and homeName are set and the other three stay
// empty.
PrivateGameArgs PrivateGameArgs::from(const std::vector<std::string>& values) {
  auto at = [&](size_t i) { return i < values.size() ? values[i] : std::string(); };
  return {at(0), at(1), at(2), at(3), at(4)};
}

void setPrivateGame(ProgramState& state, const PrivateGameArgs& game) {
  ProgramState::PrivateGame& g = state.privateGame;
  g.vpcodmecidvnp = game.code;
  g.vpcodmecidvn = game.code.substr(0, std::min<size_t>(4, game.code.size()));
  g.vpcodechipadvn1 = game.homeCode;
  g.vpcodechipadvn2 = game.awayCode;
}

PoissonRangePlan drevanRangePlan() { return {18, {}}; }

PoissonRangePlan drevan2RangePlan() {
  return {22, {"14", "16", "25", "30", "31", "32", "33", "34", "35", "36"}};
}

std::vector<int> rangeSeasons(const PoissonRangePlan& plan, PoissonRange range, std::string_view league) {
  int count = 0;
  switch (range) {
    case PoissonRange::CurrentSeason: count = 1; break;
    case PoissonRange::LastTwoSeasons: count = 2; break;
    case PoissonRange::LastThreeSeasons: count = 3; break;
    case PoissonRange::AllSeasons:
    case PoissonRange::PleaseSelect: return {};
  }
  const std::string_view country = league.substr(0, std::min<size_t>(2, league.size()));
  // With the plan of season 22, league "1401" and LastTwoSeasons, count rises from 2 to 3 and the
  // result is 22, 21, 20.
  if (std::ranges::find(plan.extraSeasonCountries, country) != plan.extraSeasonCountries.end()) ++count;
  std::vector<int> seasons;
  for (int k = 0; k < count; ++k) seasons.push_back(plan.currentSeason - k);
  return seasons;
}

std::vector<int> rangeGames(football::MatchIndex& index, const Table& matches, const PoissonRangePlan& plan,
                            PoissonRange range, std::string_view league) {
  if (range == PoissonRange::PleaseSelect) return {};
  const int key = football::leagueKey(league);
  if (key < 0) return {};
  // Has to come before games(), whose groups would otherwise miss changes in the match table.
  index.update(matches);
  const football::LeagueSeasonGroups& groups = index.games();
  std::vector<int> rows;
  if (range == PoissonRange::AllSeasons) {
    const std::span<const int> all = groups.leagueRecords(key);
    // Copied out of the index's span, because the erase below must not touch the index's own
    // records.
    rows.assign(all.begin(), all.end());
  } else {
    const std::vector<int> seasons = rangeSeasons(plan, range, league);
    rows = groups.select([&](int lg, std::string_view season) {
      return lg == key && std::ranges::find(seasons, codes::value(text::trim(season))) != seasons.end();
    });
  }
  const Field stare = matches.field("stare");
  std::erase_if(rows, [&](int r) { return !football::isPlayed(matches.raw(stare, r)); });
  return rows;
}

}  // namespace zelkor::privatescreens
