/*
 * Turns a game's teams, league and ELO ratings into percentages for home, draw, away, over and
 * under. sidesOf gathers league averages, recent team results and optional form marks, a separate
 * index counts earlier games of similar ELO, and rateWith combines the two without touching the
 * tables. rate does this for one game, rateAll for a batch, with the counting on its own thread
 * when the batch is large enough. The indexes are shared between calls and are dropped by
 * invalidate.
 */
#include "rating/ratingcalc.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <thread>

#include "football/matchstate.h"
#include "football/poisson.h"
#include "platform/parallel.h"

namespace zelkor::rating {

using football::TeamVenue;

// Values inside the range lose their fraction: 12.9 becomes 12.
int clampedRatingSetting(int setting, double value) {
  const SettingRange& range = kRatingSettingRanges.at(size_t(setting));
  if (!(value >= range.low)) return range.low;  // NaN too
  if (value > range.high) return range.high;
  return int(value);
}

// The numbers 0 to 3 are positions in kRatingSettingRanges, so these lines and that table must
// keep the same order.
RatingSettings ratingSettingsOf(const ProgramState::Rating& r) {
  RatingSettings s;
  s.band = clampedRatingSetting(0, r.vpdiferentarating);
  s.minSimilar = clampedRatingSetting(1, r.vpnrminmeciurirating);
  s.seasonsBack = clampedRatingSetting(2, r.vpsezoaneback);
  s.gamesBack = clampedRatingSetting(3, r.vpmeciuriback);
  // The influences keep their decimals, held inside 0 to 100 %.
  s.eloWeight = std::isnan(r.vpratingprocent1) ? 0 : std::clamp(r.vpratingprocent1, 0.0, 1.0);
  // The NaN test is needed because std::clamp hands a NaN through unchanged.
  s.formWeight = std::isnan(r.vpratingprocent2) ? 0 : std::clamp(r.vpratingprocent2, 0.0, 1.0);
  s.formLarge = r.vpdifratingcolor1;
  s.formMiddle = r.vpdifratingcolor2;
  s.formSmall = r.vpdifratingcolor3;
  return s;
}

// Runs from 1 for the largest rise to 7 for the largest drop, with 4 for little change, and needs
// large >= middle >= small. With 30, 20 and 10 a change of -25 gives 6. Edges differ by sign: +10
// already gives 3, while -10 still gives 4.
int formMark(double change, const RatingSettings& s) {
  if (change < -s.formLarge) return 7;
  if (change < -s.formMiddle) return 6;
  if (change < -s.formSmall) return 5;
  if (change < s.formSmall) return 4;
  if (change < s.formMiddle) return 3;
  if (change < s.formLarge) return 2;
  return 1;
}

RatingCalculator::RatingCalculator(const Table& meciuri)
    : meciuri_(meciuri),
      elohomeo_(meciuri.field("elohomeo")),
      eloawayo_(meciuri.field("eloawayo")),
      elohomen_(meciuri.field("elohomen")),
      eloawayn_(meciuri.field("eloawayn")),
      played_(teams_, [stare = meciuri.field("stare")](const Table& t, int r) {
        // Unplayed games are kept out here, so neither the team averages nor the form marks meet
        // them.
        return football::isPlayed(t.raw(stare, r));
      }) {}

// All four go together, so figures worked out afterwards do not mix indexes of different states of
// the table.
void RatingCalculator::invalidate() {
  teams_.invalidate();
  played_.invalidate();
  similar_.invalidate();
  leagues_.invalidate();
}

// Reads the list from its end, so marks[0] belongs to its last game. The change is the team's own
// rating after the game less the one before it. With fewer than five games the rest stay 0, a
// value formMark does not return.
std::array<int, 5> RatingCalculator::formOf(const std::string& team, Date day, const RatingSettings& s) {
  std::array<int, 5> marks{};
  const auto games = played_.gamesBefore(meciuri_, team, day, TeamVenue::Any);
  for (size_t i = 0; i < marks.size() && i < games.size(); ++i) {
    const football::TeamRecord::Game& g = games[games.size() - 1 - i];
    const double change = g.home ? meciuri_.num(elohomen_, g.rec) - meciuri_.num(elohomeo_, g.rec)
                                 : meciuri_.num(eloawayn_, g.rec) - meciuri_.num(eloawayo_, g.rec);
    marks[i] = formMark(change, s);
  }
  return marks;
}

// The view points into the game's own text, so it is valid only while that game exists.
std::string_view RatingCalculator::leagueOf(const RatedGame& game) {
  return std::string_view(game.codmeci).substr(0, std::min<size_t>(4, game.codmeci.size()));
}

RatingFigures RatingCalculator::rate(const RatedGame& game, const RatingSettings& s, bool formMarks) {
  const football::SimilarGames::Counts similar =
      similar_.count(meciuri_, leagueOf(game), game.day, game.eloHome, game.eloAway, s.band);
  return rateWith(s, sidesOf(game, s, formMarks), similar);
}

// Queries, sides and counts all keep the order of `games`; the last loop joins them by position.
std::vector<RatingFigures> RatingCalculator::rateAll(const std::vector<RatedGame>& games, const RatingSettings& s,
                                                     bool formMarks) {
  std::vector<football::SimilarGames::Query> queries;
  queries.reserve(games.size());
  for (const RatedGame& g : games) queries.push_back({leagueOf(g), g.day, g.eloHome, g.eloAway, s.band});
  const unsigned threads = threadsUpTo(kRateThreads);
  std::vector<football::SimilarGames::Counts> similar;
  std::vector<Sides> sides;
  sides.reserve(games.size());
  // With one thread or a small batch the counting and the side figures run one after the other
  // instead of overlapping.
  if (threads > 1 && games.size() >= kOverlapFrom) {
    // Only the counting thread touches the similar games' index meanwhile;
    // the league and team figures use indexes of their own.
    std::exception_ptr failure;
    // An exception leaving a thread's function would end the program, so it is carried over in
    // `failure` and thrown again on the calling thread.
    std::thread counting([&] {
      try {
        similar = similar_.countMany(meciuri_, queries, threads);
      } catch (...) {
        failure = std::current_exception();
      }
    });
    try {
      for (const RatedGame& g : games) sides.push_back(sidesOf(g, s, formMarks));
    } catch (...) {
      // The thread must be joined before the exception travels on: destroying a joinable
      // std::thread ends the program, and the thread still writes to locals of this function.
      counting.join();
      throw;
    }
    // `similar` and `failure` may be read only after this join.
    counting.join();
    if (failure) std::rethrow_exception(failure);
  } else {
    similar = similar_.countMany(meciuri_, queries, threads);
    for (const RatedGame& g : games) sides.push_back(sidesOf(g, s, formMarks));
  }
  std::vector<RatingFigures> out;
  out.reserve(games.size());
  for (size_t i = 0; i < games.size(); ++i) out.push_back(rateWith(s, sides[i], similar[i]));
  return out;
}

RatingCalculator::Sides RatingCalculator::sidesOf(const RatedGame& game, const RatingSettings& s, bool formMarks) {
  Sides out;
  // Never before the first season, whatever the settings say.
  const int first = game.season - std::clamp(s.seasonsBack, 0, std::max(0, game.season));
  out.league = leagues_.before(meciuri_, leagueOf(game), first, game.season, game.day);
  // The averages take each team only at the venue it plays in now, while the form marks below use
  // games at either venue.
  out.home = played_.before(meciuri_, game.home, game.day, TeamVenue::Home, s.gamesBack);
  out.away = played_.before(meciuri_, game.away, game.day, TeamVenue::Away, s.gamesBack);
  if (formMarks) {
    out.homeForm = formOf(game.home, game.day, s);
    out.awayForm = formOf(game.away, game.day, s);
  }
  return out;
}

RatingFigures RatingCalculator::rateWith(const RatingSettings& s, const Sides& sides,
                                         const football::SimilarGames::Counts& similar) {
  RatingFigures out;

  // A. The league's averages over its season window.
  const auto& totals = sides.league;
  // A league without earlier games gets averages of 0 instead of a division by zero.
  const double lh = totals.games ? double(totals.homeGoals) / double(totals.games) : 0;
  const double la = totals.games ? double(totals.awayGoals) / double(totals.games) : 0;
  // A zero divisor gives 1, which leaves the products below unchanged.
  auto ratio = [](double v, double by) { return by != 0 ? v / by : 1.0; };

  // B. The league's earlier games between sides of similar ELO. Too few of
  // them is its own condition: a sample of nothing but home wins still counts.
  out.trust = similar.n;
  // Strictly more are needed: with a minimum of 20, a count of 20 is too few and 21 is enough.
  // Otherwise the league averages stand in below and the factors fh and fa become 1.
  const bool enough = similar.n > s.minSimilar;
  double eh = lh, ea = la, rh = 0, ra = 0, ro = 0;
  if (enough) {
    const double n = similar.n;
    eh = similar.homeGoals / n;
    ea = similar.awayGoals / n;
    rh = similar.homeWins / n;
    ra = similar.awayWins / n;
    ro = similar.overs / n;
  }
  const double fh = ratio(eh, lh), fa = ratio(ea, la);

  // C and D. The teams' latest home (away) games, scores capped at 3.
  const auto& home = sides.home;
  const auto& away = sides.away;
  out.homeForm = sides.homeForm;
  out.awayForm = sides.awayForm;
  // A team without an earlier game of its kind has nothing to average:
  // its row's chances stay 0.
  if (home.games == 0 || away.games == 0) return out;
  double sh = double(home.scoredCapped) / home.games, ch = double(home.concededCapped) / home.games;
  // An average of 0 would force the expected goals to 0, so the league's figure replaces it and
  // the factor becomes 1. Goals conceded by the home side are measured against the league's away
  // goals, and the reverse for the away side.
  if (sh == 0) sh = lh;
  if (ch == 0) ch = la;
  double ca = double(away.concededCapped) / away.games, sa = double(away.scoredCapped) / away.games;
  if (ca == 0) ca = lh;
  if (sa == 0) sa = la;
  const double ah = ratio(sh, lh), dh = ratio(ch, la), da = ratio(ca, lh), aa = ratio(sa, la);

  // E to G. Expected goals and the Poisson outcomes.
  const double lambdaHome = lh * ah * da * fh, lambdaAway = la * aa * dh * fa;
  const auto ph = football::poisson::goalChances(lambdaHome, 5, football::poisson::kRatingTail);
  const auto pa = football::poisson::goalChances(lambdaAway, 5, football::poisson::kRatingTail);
  const auto poisson = football::poisson::outcomes(ph, pa, 2.5);

  // H. The blend.
  double h = poisson.home, a = poisson.away, o = poisson.over;
  if (enough) {
    // With weights 0.4 and 0.6, rh 0.5 and a Poisson home chance of 0.45 give 0.2 + 0.27 = 0.47.
    h = s.eloWeight * rh + s.formWeight * poisson.home;
    a = s.eloWeight * ra + s.formWeight * poisson.away;
    o = s.eloWeight * ro + s.formWeight * poisson.over;
  }
  // The draw takes what home and away leave, and under what over leaves, so each group adds up to
  // 100.
  const double figures[] = {100 * h, 100 * (1 - h - a), 100 * a, 100 * o, 100 * (1 - o)};
  // All five are tested before the first is stored, so a row gets either the full set of chances
  // or none; `trust` and the form marks are kept in both cases.
  for (double f : figures)
    if (!std::isfinite(f)) return out;
  out.p1 = figures[0];
  out.px = figures[1];
  out.p2 = figures[2];
  out.po = figures[3];
  out.pu = figures[4];
  return out;
}

}  // namespace zelkor::rating
