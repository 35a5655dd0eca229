/*
 * Decides which games survive a list of recent-form conditions, each one reduced to a sum over a
 * team's earlier games. The two builders turn the same settings into two different condition
 * lists, and the order of a list is the order of testing. For each game the filter draws the
 * team's history through the sampler, adds up one measure and tests the sum. The range export
 * first collects its games by date and scope, then sends them through the same loop as a
 * ready-made list.
 */
#include "private/streakfilter.h"

#include "football/markets.h"
#include "platform/text.h"
#include "private/datedgames.h"
#include "private/progresscaptions.h"

namespace zelkor::privatescreens {

namespace {

using football::Venue;

// The bound stays 0 for the None conditions, whose test never reads it.
StreakCondition condition(StreakSide side, Venue venue, int games, StreakMeasure m, StreakTest t, int bound = 0) {
  return {side, venue, games, m, t, bound};
}

}  // namespace

// In the "k of N" pairs the setting ending in 2 is the history size and the one ending in 1 the
// bound; swapping them would still compile. The second away condition has no size setting, its
// history is fixed at one game.
std::vector<StreakCondition> myFiltersConditions(const MyFiltersSettings& s) {
  using M = StreakMeasure;
  using T = StreakTest;
  const StreakSide H = StreakSide::Home, A = StreakSide::Away;
  return {
      condition(H, Venue::Home, s.home1games, M::TeamGoals, T::AtLeast, s.home1goals),
      condition(H, Venue::Home, s.home2games2, M::Over25, T::AtLeast, s.home2games1),
      condition(H, Venue::All, s.home3games, M::NilNil, T::None),
      condition(A, Venue::Away, s.away1games, M::TeamGoals, T::AtLeast, s.away1goals),
      condition(A, Venue::Away, 1, M::TotalGoals, T::AtLeast, s.away2goals),
      condition(A, Venue::Away, s.away3games2, M::TeamScored, T::AtLeast, s.away3games1),
      condition(A, Venue::Away, s.away4games2, M::Over25, T::AtLeast, s.away4games1),
      condition(A, Venue::All, s.away5games, M::NilNil, T::None),
  };
}

// With 7 goals over 3 home games, results of 2-1, 1-1 and 0-2 total 3 + 2 + 2 = 7 and meet the
// first condition here, while the team's own 2 + 1 + 0 = 3 would fail it in myFiltersConditions.
std::vector<StreakCondition> exampleStreakConditions(const MyFiltersSettings& s) {
  using M = StreakMeasure;
  using T = StreakTest;
  const StreakSide H = StreakSide::Home, A = StreakSide::Away;
  return {
      condition(H, Venue::Home, s.home1games, M::TotalGoals, T::AtLeast, s.home1goals),
      condition(H, Venue::All, s.home2games2, M::Over25, T::AtLeast, s.home2games1),
      condition(H, Venue::All, s.home3games, M::NilNil, T::None),
      condition(A, Venue::Away, s.away1games, M::TotalGoals, T::AtLeast, s.away1goals),
      condition(A, Venue::All, 1, M::TotalGoals, T::AtLeast, s.away2goals),
      condition(A, Venue::All, s.away3games2, M::TeamScored, T::AtLeast, s.away3games1),
      condition(A, Venue::All, s.away4games2, M::Over25, T::AtLeast, s.away4games1),
      condition(A, Venue::All, s.away5games, M::NilNil, T::None),
  };
}

StreakFilter::StreakFilter(football::MatchIndex& index, const Table& matches)
    : t_(matches),
      sampler_(index, matches),
      codmeci_(matches.field("codmeci")),
      datameci_(matches.field("datameci")),
      codechipa1_(matches.field("codechipa1")),
      codechipa2_(matches.field("codechipa2")),
      scor1_(matches.field("scor1")),
      scor2_(matches.field("scor2")) {}

bool StreakFilter::meets(int game, const StreakCondition& c) {
  // Must come before the cast to size_t below, which would turn a negative size into a huge one.
  if (c.games <= 0) return false;
  const std::string_view team = text::trim(t_.raw(c.side == StreakSide::Home ? codechipa1_ : codechipa2_, game));
  const std::vector<int> history = sampler_.lastBefore(team, c.venue, t_.date(datameci_, game), size_t(c.games));
  if (history.empty()) return false;
  double sum = 0;
  for (int r : history) {
    const double s1 = t_.num(scor1_, r), s2 = t_.num(scor2_, r);
    // With Venue::All the team may have played on either side, so its side is looked up again for
    // each past game. Both codes are trimmed, otherwise padding could make them differ and pick
    // the opponent's goals.
    const double own = text::trim(t_.raw(codechipa1_, r)) == team ? s1 : s2;
    switch (c.measure) {
      case StreakMeasure::TeamGoals: sum += own; break;
      case StreakMeasure::TotalGoals: sum += s1 + s2; break;
      case StreakMeasure::Over25: sum += football::isOver(s1 + s2, 2.5) ? 1 : 0; break;
      case StreakMeasure::TeamScored: sum += own > 0 ? 1 : 0; break;
      case StreakMeasure::NilNil: sum += s1 + s2 == 0 ? 1 : 0; break;
    }
  }
  // The bound is not scaled down for a short history: "at least 2 of 3" cannot be met by a single
  // earlier game.
  return c.test == StreakTest::AtLeast ? sum >= c.bound : sum == 0;
}

// An empty condition list lets every game through.
bool StreakFilter::passes(int game, std::span<const StreakCondition> conditions) {
  for (const StreakCondition& c : conditions)
    if (!meets(game, c)) return false;
  return true;
}

std::vector<int> filterGames(football::MatchIndex& index, const Table& matches, const std::vector<int>& games,
                             std::span<const StreakCondition> conditions, Progress& progress) {
  // One filter serves the whole run, so the fields are looked up once and not per game.
  StreakFilter filter(index, matches);
  std::vector<int> kept;
  const int n = int(games.size());
  for (int k = 0; k < n; ++k) {
    progress.status(gameCaption(k + 1, n));
    if (filter.passes(games[size_t(k)], conditions)) kept.push_back(games[size_t(k)]);
  }
  return kept;
}

std::vector<int> streakExportGames(football::MatchIndex& index, const Table& matches, Date first, Date last,
                                   const LeagueScope& scope, std::span<const StreakCondition> conditions,
                                   Progress& progress) {
  return filterGames(index, matches, datedGames(index, matches, first, last, scope), conditions, progress);
}

}  // namespace zelkor::privatescreens
