#include "football/history.h"

#include <algorithm>
#include <charconv>

#include "football/markets.h"
#include "football/matchstate.h"
#include "platform/text.h"

namespace zelkor::football {

namespace {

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
    if (ec == std::errc() && end == v.data() + v.size() && !v.empty() && n >= first && n <= last) out.push_back(s);
  }
  return out;
}

HistorySampler::HistorySampler(MatchIndex& index, const Table& matches)
    : index_(index), t_(matches), f_(matches), priceFields_{f_.cotaa, f_.cotae, f_.cotad, f_.cotao, f_.cotau} {}

std::vector<int> HistorySampler::candidates(const HistoryQuery& q) {
  index_.updateDated(t_);
  const DatedRecords& d = index_.dated();
  const bool oneSeason = q.seasons && q.seasons->size() == 1;
  DatedRecords::List list = q.league >= 0 ? (oneSeason ? d.leagueSeason(q.league, q.seasons->front()) : d.league(q.league))
                                          : (oneSeason ? d.season(q.seasons->front()) : d.all());
  const std::span<const int> rows =
      q.before.empty() || ownGameOfTheDay(q) ? list.records() : list.before(q.before);
  if (!q.team.empty()) {
    // A team's few hundred games, newest first (of one day the later
    // record first): reversed, they are in (`datameci`, record) order.
    // Whichever list is shorter is read.
    const std::span<const int> games = index_.teamGames(t_, q.team);
    if (games.size() <= rows.size()) return {games.rbegin(), games.rend()};
  }
  return {rows.begin(), rows.end()};
}

bool HistorySampler::ofTeam(const HistoryQuery& q, int r) const {
  const std::string_view home = text::trimRight(t_.raw(f_.codechipa1, r));
  const std::string_view away = text::trimRight(t_.raw(f_.codechipa2, r));
  const bool atHome = home == q.team, atAway = away == q.team;
  // The game of the day is the team's, whatever the opponent.
  if (ownGameOfTheDay(q)) return (atHome && atVenue(q.venue, Side::Home)) || (atAway && atVenue(q.venue, Side::Away));
  switch (q.opponents) {
    case Opponents::All: return (atHome && atVenue(q.venue, Side::Home)) || (atAway && atVenue(q.venue, Side::Away));
    case Opponents::SimilarRating: {
      auto near = [&](Field rating) {
        const double e = t_.num(rating, r);
        return e >= q.ratingReference - q.ratingWindow && e <= q.ratingReference + q.ratingWindow;
      };
      return (atHome && atVenue(q.venue, Side::Home) && near(f_.eloawayo)) ||
             (atAway && atVenue(q.venue, Side::Away) && near(f_.elohomeo));
    }
    case Opponents::Meetings:
      return (atHome && atVenue(q.venue, Side::Home) && away == q.opponent) ||
             (atAway && atVenue(q.venue, Side::Away) && home == q.opponent);
  }
  return false;
}

bool HistorySampler::keeps(const HistoryQuery& q, int r) const {
  if (t_.isDeleted(r) || !isPlayed(t_.raw(f_.stare, r))) return false;
  if (q.league >= 0 && leagueKey(t_.raw(f_.codmeci, r)) != q.league) return false;
  if (q.seasons && !inSeasons(*q.seasons, t_.raw(f_.sezonul, r))) return false;
  if (q.minuteDataOnly && !hasMinuteData(t_.raw(f_.mgol, r))) return false;
  if (!q.before.empty()) {
    const Date day = t_.date(f_.datameci, r);
    if (ownGameOfTheDay(q) ? day != q.before : !(day < q.before)) return false;
  }
  if (!q.leaveOutCode.empty() && text::trimRight(t_.raw(f_.codmeci, r)) == text::trimRight(q.leaveOutCode) &&
      text::trimRight(t_.raw(f_.sezonul, r)) == text::trimRight(q.leaveOutSeason))
    return false;
  return q.team.empty() || ofTeam(q, r);
}

void HistorySampler::cut(const HistoryQuery& q, std::vector<int>& rows) const {
  if (q.last == LastCut::None || q.lastCount == 0 || rows.empty()) return;
  if (q.last == LastCut::Games) {
    if (rows.size() <= size_t(q.lastCount)) return;
    // The N newest, and every game of the N-th newest one's day.
    const Date nth = t_.date(f_.datameci, rows[rows.size() - size_t(q.lastCount)]);
    const auto from = std::ranges::find_if(rows, [&](int r) { return !(t_.date(f_.datameci, r) < nth); });
    rows.erase(rows.begin(), from);
    return;
  }
  if (q.before.empty()) return;
  const Date first = q.before.addDays(-(q.last == LastCut::Days ? 1 : 30) * q.lastCount);
  std::erase_if(rows, [&](int r) { return t_.date(f_.datameci, r) < first; });
}

std::vector<int> HistorySampler::sample(const HistoryQuery& q) {
  std::vector<int> rows = candidates(q);
  std::erase_if(rows, [&](int r) { return !keeps(q, r); });
  cut(q, rows);
  for (int k = 0; k < kPriceKinds; ++k) {
    const PriceWindow& w = q.prices[size_t(k)];
    if (w.none()) continue;
    const Field price = priceFields_[size_t(k)];
    std::erase_if(rows, [&](int r) { return !w.holds(t_.num(price, r)); });
  }
  return rows;
}

}  // namespace zelkor::football
