/*
 * Chooses the earlier games a query asks for and returns their record numbers in date order.
 * sample() first takes a short list of candidates from the match index, then drops those that
 * keeps() refuses, then cuts to the last games or days, and applies the price windows at the end.
 * The candidates may include games the query does not want, but must not miss one it does, since
 * nothing later adds a record. The team, date and left-out conditions are free functions on plain
 * values, so they can be judged without a table. lastBefore() is a separate, shorter path through
 * the team's games.
 */
#include "football/history.h"

#include <algorithm>
#include <charconv>

#include "football/markets.h"
#include "football/matchstate.h"
#include "platform/text.h"

namespace zelkor::football {

namespace {

// Trailing blanks are ignored on both sides. An empty list matches no season, unlike an absent
// one, which the callers treat as every season.
bool inSeasons(const std::vector<std::string>& seasons, std::string_view season) {
  season = text::trimRight(season);
  return std::ranges::any_of(seasons, [season](const std::string& s) { return text::trimRight(s) == season; });
}

// The team's own games dated on the cut-off day: a last cut of none.
bool ownGameOfTheDay(const HistoryQuery& q) { return q.last != LastCut::None && q.lastCount == 0; }

}  // namespace

std::vector<std::string> seasonsBetween(std::span<const std::string> seasons, int first, int last) {
  std::vector<std::string> out;
  for (const std::string& s : seasons) {
    const std::string_view v = text::trim(s);
    int n = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // The whole trimmed code has to be a number: "25" passes, while "25a" stops the parse early
    // and is refused. The code is returned as stored, blanks included.
    if (ec == std::errc() && end == v.data() + v.size() && !v.empty() && n >= first && n <= last) out.push_back(s);
  }
  return out;
}

HistorySampler::HistorySampler(MatchIndex& index, const Table& matches)
    : index_(index), t_(matches), f_(matches), priceFields_{f_.cotaa, f_.cotae, f_.cotad, f_.cotao, f_.cotau} {}

std::vector<int> HistorySampler::candidates(const HistoryQuery& q) {
  index_.updateDated(t_);
  const DatedRecords& d = index_.dated();
  // A single season has a narrower list of its own. With several, the wider list is taken and
  // keeps() sorts out the seasons.
  const bool oneSeason = q.seasons && q.seasons->size() == 1;
  DatedRecords::List list = q.league >= 0 ? (oneSeason ? d.leagueSeason(q.league, q.seasons->front()) : d.league(q.league))
                                          : (oneSeason ? d.season(q.seasons->front()) : d.all());
  // The team's game of the day is dated on `before` itself, which a strictly-before list would
  // leave out, so the full list is used.
  const std::span<const int> rows =
      q.before.empty() || ownGameOfTheDay(q) ? list.records() : list.before(q.before);
  if (!q.team.empty()) {
    // A team's few hundred games, newest first (of one day the later
    // record first): reversed, they are in (`datameci`, record) order.
    // Whichever list is shorter is read.
    std::span<const int> games = index_.teamGames(t_, q.team);
    if (games.size() <= rows.size()) {
      // A kept game lies in the dated lists of the query's seasons: only
      // the team's games inside their span of days are read, not every
      // season it played (codes of more than two characters have no list).
      auto listed = [](const std::string& code) { return text::trimRight(code).size() <= 2; };
      if (q.seasons && std::ranges::all_of(*q.seasons, listed)) {
        Date first, last;
        bool any = false;
        for (const std::string& season : *q.seasons) {
          const DatedRecords::List of = q.league >= 0 ? d.leagueSeason(q.league, season) : d.season(season);
          const std::span<const int> in = q.before.empty() || ownGameOfTheDay(q) ? of.records() : of.before(q.before);
          if (in.empty()) continue;
          // The lists are in date order, so the first and last records give the span of days
          // without reading the rest.
          const Date a = t_.date(f_.datameci, in.front()), b = t_.date(f_.datameci, in.back());
          first = any ? std::min(first, a) : a;
          last = any ? std::max(last, b) : b;
          any = true;
        }
        // None of the seasons has a listed game in range, so no game of the team could be kept.
        if (!any) return {};
        auto day = [&](int r) { return t_.date(f_.datameci, r); };
        // The games run from newest to oldest, so two binary searches find the span: days 9, 7, 5,
        // 2 with a span of 4 to 7 leave 7 and 5.
        const auto newest = std::ranges::partition_point(games, [&](int r) { return day(r) > last; });
        const auto oldest = std::partition_point(newest, games.end(), [&](int r) { return day(r) >= first; });
        games = {newest, oldest};
      }
      return {games.rbegin(), games.rend()};
    }
  }
  // These rows are not narrowed to the team; keeps() does that.
  return {rows.begin(), rows.end()};
}

bool teamCondition(const HistoryQuery& q, std::string_view home, std::string_view away, double eloHome,
                   double eloAway) {
  if (q.team.empty()) return true;
  const bool atHome = home == q.team, atAway = away == q.team;
  // The game of the day is the team's, whatever the opponent.
  if (ownGameOfTheDay(q)) return (atHome && atVenue(q.venue, Side::Home)) || (atAway && atVenue(q.venue, Side::Away));
  switch (q.opponents) {
    case Opponents::All: return (atHome && atVenue(q.venue, Side::Home)) || (atAway && atVenue(q.venue, Side::Away));
    case Opponents::SimilarRating: {
      auto near = [&](double e) { return e >= q.ratingReference - q.ratingWindow && e <= q.ratingReference + q.ratingWindow; };
      // The rating tested is the opponent's, so a home game looks at the away side's and the other
      // way round.
      return (atHome && atVenue(q.venue, Side::Home) && near(eloAway)) ||
             (atAway && atVenue(q.venue, Side::Away) && near(eloHome));
    }
    case Opponents::Meetings:
      return (atHome && atVenue(q.venue, Side::Home) && away == q.opponent) ||
             (atAway && atVenue(q.venue, Side::Away) && home == q.opponent);
  }
  return false;
}

bool dateCondition(const HistoryQuery& q, Date day) {
  if (q.before.empty()) return true;
  return ownGameOfTheDay(q) ? day == q.before : day < q.before;
}

bool leftOut(const HistoryQuery& q, std::string_view code, std::string_view season) {
  // The empty-code test comes first, so a query that leaves nothing out cannot match a game with a
  // blank code.
  return !q.leaveOutCode.empty() && code == text::trimRight(q.leaveOutCode) &&
         season == text::trimRight(q.leaveOutSeason);
}

// Judges one record on all conditions but the last-games cut and the prices, which depend on the
// surviving rows or follow that cut.
bool HistorySampler::keeps(const HistoryQuery& q, int r) const {
  if (t_.isDeleted(r) || !isPlayed(t_.raw(f_.stare, r))) return false;
  if (q.league >= 0 && leagueKey(t_.raw(f_.codmeci, r)) != q.league) return false;
  if (q.seasons && !inSeasons(*q.seasons, t_.raw(f_.sezonul, r))) return false;
  if (q.minuteDataOnly && !hasMinuteData(t_.raw(f_.mgol, r))) return false;
  if (!dateCondition(q, t_.date(f_.datameci, r))) return false;
  if (leftOut(q, text::trimRight(t_.raw(f_.codmeci, r)), text::trimRight(t_.raw(f_.sezonul, r)))) return false;
  return q.team.empty() || teamCondition(q, text::trimRight(t_.raw(f_.codechipa1, r)),
                                         text::trimRight(t_.raw(f_.codechipa2, r)), t_.num(f_.elohomeo, r),
                                         t_.num(f_.eloawayo, r));
}

std::vector<int> HistorySampler::sample(const HistoryQuery& q) {
  std::vector<int> rows = candidates(q);
  std::erase_if(rows, [&](int r) { return !keeps(q, r); });
  // The cut comes before the prices, so a price window thins the last N games and does not reach
  // back for older ones: 5 games with 2 outside the window leave 3.
  cutToLast(q, rows, [&](int r) { return t_.date(f_.datameci, r); });
  for (int k = 0; k < kPriceKinds; ++k) {
    const PriceWindow& w = q.prices[size_t(k)];
    // The default window is skipped, not tested, so a price above 100 still passes.
    if (w.none()) continue;
    const Field price = priceFields_[size_t(k)];
    std::erase_if(rows, [&](int r) { return !w.holds(t_.num(price, r)); });
  }
  return rows;
}

std::vector<int> HistorySampler::lastBefore(std::string_view team, Venue venue, Date day, size_t n) {
  std::vector<int> out;
  if (n == 0) return out;
  const std::string_view code = text::trim(team);
  const std::span<const int> games = index_.teamGames(t_, code);
  // Newest first: the games on or after the day stand in front.
  const int32_t cut = day.julian();
  const auto from = std::ranges::partition_point(games, [&](int r) { return t_.date(f_.datameci, r).julian() >= cut; });
  // Unplayed games and games at another venue are passed over without counting towards n, so the
  // walk may go further back than n games.
  for (auto it = from; it != games.end() && out.size() < n; ++it) {
    const int r = *it;
    if (!isPlayed(t_.raw(f_.stare, r))) continue;
    // A team listed on both sides counts as the home side, as LastGames has it.
    const bool home = text::trim(t_.raw(f_.codechipa1, r)) == code;
    if (home ? atVenue(venue, Side::Home) : atVenue(venue, Side::Away)) out.push_back(r);
  }
  return out;
}

}  // namespace zelkor::football
