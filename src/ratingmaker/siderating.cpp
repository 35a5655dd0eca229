/*
 * Adds up weighted points for one side of a game, one ticked value row after another. For each
 * such row rate() asks a sampler for the record numbers of the games to count, sums one raw number
 * per game through Reader::x and lets share() turn the sum into points. rateSide and
 * rateSideByScan differ only in the sampler they hand to rate(), so the two agree as long as both
 * keep the same games. A change to the season, venue or date rule therefore has to be made in both
 * samplers.
 */
#include "ratingmaker/siderating.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "data/codes.h"
#include "data/coretables.h"
#include "football/markets.h"
#include "football/matchindex.h"
#include "football/matchstate.h"
#include "platform/text.h"

namespace zelkor::ratingmaker {

int seasonBase(std::string_view league, std::string_view windowSeason) {
  const int s = football::seasonNumber(windowSeason);
  if (s < 0) return -1;
  return codes::isCalendarYearLeague(league) ? s - 1 : s;
}

// A sum that came out as 59.999999999999 becomes 60 before the cut, while 59.9999 keeps its
// fraction and gives 59.
int cutTotal(double total) { return int(std::trunc(std::round(total * 1e9) / 1e9)); }

namespace {

// The seasons of a range, newest first: R 2-4 S alone, 5-8 S down to S - (R - 4).
int seasonsOf(int range) { return range >= range::FirstSeasons ? range - 3 : 1; }

// 0 means no limit. Ranges 3 and 4 cover a single season in seasonsOf, so the count never runs
// across seasons.
int lastGamesOf(int range) { return range == 3 ? 5 : range == 4 ? 10 : 0; }

enum Venue { Home = 2, Away = 3, Both = 4, HeadToHead = 5, HostedHeadToHead = 6 };

// What a row reads of one game of the sample.
struct Reader {
  const Table& m;
  MatchFields f;
  explicit Reader(const Table& t) : m(t), f(t) {}

  // Only the table's codes are trimmed here, so team and opponent must come trimmed. A venue
  // outside the enum keeps no game.
  bool keeps(int venue, int r, std::string_view team, std::string_view opponent) const {
    const std::string_view h = text::trim(m.raw(f.codechipa1, r)), a = text::trim(m.raw(f.codechipa2, r));
    switch (venue) {
      case Home: return h == team;
      case Away: return a == team;
      case Both: return h == team || a == team;
      case HeadToHead: return (h == team && a == opponent) || (a == team && h == opponent);
      case HostedHeadToHead: return h == team && a == opponent;
    }
    return false;
  }

  // The row's raw number X of one game: a count (0 or 1) or a sum's term.
  double x(int value, int r, std::string_view team) const {
    // A game that is not the team's at home is taken as its away game, which holds because keeps
    // has admitted only games of this team. In a 1-3 away game own is 3 and other 1.
    const bool atHome = text::trim(m.raw(f.codechipa1, r)) == team;
    const double s1 = m.num(f.scor1, r), s2 = m.num(f.scor2, r);
    const double own = atHome ? s1 : s2, other = atHome ? s2 : s1;
    using football::SideResult;
    const SideResult result = football::resultFrom(own, other);
    switch (value) {
      case 2: return result == SideResult::Won;
      case 3: return result == SideResult::Drawn;
      case 4: return result == SideResult::Lost;
      case 5: return football::isOver(s1 + s2, 2.5);
      case 6: return football::isUnder(s1 + s2, 2.5);
      case value::GoalsScored: return own;
      case value::GoalsReceived: return other;
      case 11: return result != SideResult::Won;
      case 12: return result != SideResult::Drawn;
      case 13: return result != SideResult::Lost;
      case 15: return football::bothScored(s1, s2);
      case 16: return !football::bothScored(s1, s2);
      case value::Shots: return m.num(atHome ? f.suth : f.suta, r);
      case value::ShotsOnTarget: return m.num(atHome ? f.sutht : f.sutat, r);
      case value::Possession: return m.num(atHome ? f.ballph : f.ballpa, r);
    }
    // A value without a case adds nothing, yet its games still count in N.
    return 0;
  }
};

// The share of one ticked row from its sample (X summed over it, N games).
double share(const ValueRow& row, double x, int n) {
  double y = 0;
  switch (row.calculation) {
    // An empty sample reads as 0 and is not skipped: that 0 still goes through the band below.
    case calc::Percent: y = n ? 100.0 * x / n : 0; break;
    case calc::Average: y = n ? x / n : 0; break;
    default: y = x; break;
  }
  // Band and weight are stored in tenths. With 60 %, a band of 20 to 100 and weight 30, z is 50
  // and the share 15. z is not held to 0..100: 10 % gives z -12.5 and a share of -3.75.
  const double m = row.min / 10.0, big = row.max / 10.0;
  // A band of no width would divide by zero; comparing the stored integers keeps the test exact.
  if (row.max == row.min) return 0;
  const double z = 100.0 * (y - m) / (big - m);
  return row.weight / 10.0 * z / 100.0;
}

template <class Sample> SideRating rate(const Table& meciuri, const SideRequest& q, const SideRows& rows,
                                        Sample sample) {
  const Reader read(meciuri);
  SideRating out;
  for (const ValueRow& row : rows) {
    if (!row.ticked) continue;
    const std::vector<int> games = sample(read, row);
    double x = 0;
    for (int r : games) x += read.x(row.value, r, q.team);
    out.total += share(row, x, int(games.size()));
  }
  // The cut comes once, after the sum: shares of 10.6 and 10.6 give 21, where cutting each would
  // give 20.
  out.rating = cutTotal(out.total);
  return out;
}

}  // namespace

SideRating rateSide(football::LeagueTeamSeasons& index, const Table& meciuri, const SideRequest& q,
                    const SideRows& rows, std::string_view windowSeason) {
  const int s = seasonBase(q.league, windowSeason);
  const int league = q.league.size() == 4 ? football::leagueKey(q.league) : -1;
  const std::string team(text::trim(q.team)), opponent(text::trim(q.opponent));
  return rate(meciuri, q, rows, [&](const Reader& read, const ValueRow& row) {
    std::vector<int> out;
    // A season, league or team that cannot be used gives an empty sample, not an error.
    if (s < 0 || league < 0 || team.empty()) return out;
    const int last = lastGamesOf(row.range);
    for (int k = 0; k < seasonsOf(row.range); ++k) {
      const std::span<const int> g = index.before(meciuri, league, team, s - k, q.date);
      // A game must pass the venue test before it counts toward the limit, so "last 5" at home
      // means five home games, even with away games between them.
      if (last) {
        // Newest first until the count is reached (the range is one season).
        for (auto it = g.rbegin(); it != g.rend() && int(out.size()) < last; ++it)
          if (read.keeps(row.venue, *it, team, opponent)) out.push_back(*it);
      } else {
        for (int r : g)
          if (read.keeps(row.venue, r, team, opponent)) out.push_back(r);
      }
    }
    return out;
  });
}

SideRating rateSideByScan(const Table& meciuri, const SideRequest& q, const SideRows& rows,
                          std::string_view windowSeason) {
  const int s = seasonBase(q.league, windowSeason);
  const std::string team(text::trim(q.team)), opponent(text::trim(q.opponent));
  return rate(meciuri, q, rows, [&](const Reader& read, const ValueRow& row) {
    std::vector<int> out;
    const MatchFields& f = read.f;
    meciuri.forEach([&](int r) {
      if (!football::isPlayed(meciuri.raw(f.stare, r))) return;
      if (meciuri.raw(f.codmeci, r).substr(0, 4) != q.league) return;
      const int season = football::seasonNumber(meciuri.raw(f.sezonul, r));
      // The window is s - n < season <= s: with s = 24 and range 6, n is 3 and seasons 22, 23 and
      // 24 pass.
      if (s < 0 || season < 0 || season > s || season <= s - seasonsOf(row.range)) return;
      if (team.empty() || !read.keeps(row.venue, r, team, opponent)) return;
      if (!(meciuri.date(f.datameci, r) < q.date)) return;
      out.push_back(r);
    });
    if (const int last = lastGamesOf(row.range); last && int(out.size()) > last) {
      // The stable sort leaves games of one day in the order they were collected, so dropping the
      // front keeps the later ones, as the backward walk in rateSide does.
      std::stable_sort(out.begin(), out.end(), [&](int a, int b) {
        return meciuri.date(f.datameci, a) < meciuri.date(f.datameci, b);
      });
      out.erase(out.begin(), out.end() - last);
    }
    return out;
  });
}

}  // namespace zelkor::ratingmaker
