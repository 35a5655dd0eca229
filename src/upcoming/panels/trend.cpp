/*
 * Lines up one measure of two teams over a season for a chart. teamTrend picks the home and away
 * fields for the measure, has series collect each team's values, joins them into rows that end
 * together and derives the axis from the values found.
 */
#include "upcoming/panels/trend.h"

#include <algorithm>
#include <cmath>

#include "data/codes.h"
#include "data/coretables.h"
#include "football/matchstate.h"
#include "platform/text.h"

namespace zelkor::upcoming {

bool hasMatchStatistics(std::string_view leagueCode) {
  if (leagueCode.size() != 4) return false;
  // Entries start at 0, 5, 10 and so on, four characters each, so a match across two neighbouring
  // codes is not possible.
  for (size_t at = 0; at + 4 <= kLeaguesWithStatistics.size(); at += 5)
    if (kLeaguesWithStatistics.substr(at, 4) == leagueCode) return true;
  return false;
}

std::string trendSeason(const Release& release, std::string_view country) {
  return codes::isCalendarYearLeague(country) ? release.vpsezoncurentv : release.vpsezoncurent;
}

double trendStep(char measure) {
  switch (measure) {
    case 'S':
    case 'T': return 30;
    case 'C': return 15;
    default: return 100;  // 'E', 'B'
  }
}

namespace {

struct MeasureFields {
  Field home, away;
};

MeasureFields measureFields(const Table& t, char measure) {
  switch (measure) {
    case 'S': return {t.field("suth"), t.field("suta")};
    case 'T': return {t.field("sutht"), t.field("sutat")};
    case 'C': return {t.field("corh"), t.field("cora")};
    case 'B': return {t.field("ballph"), t.field("ballpa")};
    // Any letter without a case reads the same fields as 'E', and trendStep gives it the matching
    // step of 100.
    default: return {t.field("elohomen"), t.field("eloawayn")};
  }
}

// One team's measures in date order. `venue`: 0 both, 1 home only, 2 away only.
std::vector<double> series(const Table& t, football::TeamIndex& teams, std::string_view team,
                           std::string_view season, const MeasureFields& m, int venue) {
  const Field codmeci = t.field("codmeci"), stare = t.field("stare"), sezonul = t.field("sezonul"),
              home = t.field("codechipa1"), away = t.field("codechipa2");
  std::vector<double> out;
  const auto games = teams.games(t, team);
  // Walking the index backwards puts the oldest game first.
  for (auto it = games.rbegin(); it != games.rend(); ++it) {  // newest first in the index
    const int r = *it;
    // Only the table's season is trimmed, so the requested one must come without padding.
    if (!football::isPlayed(t.raw(stare, r)) || t.raw(codmeci, r).substr(0, 2) == "90" ||
        text::trim(t.raw(sezonul, r)) != season)
      continue;
    const bool atHome = text::trim(t.raw(home, r)) == team;
    const bool atAway = text::trim(t.raw(away, r)) == team;
    if (atHome && venue != 2)
      out.push_back(t.num(m.home, r));
    else if (atAway && venue != 1)
      out.push_back(t.num(m.away, r));
  }
  return out;
}

}  // namespace

Trend teamTrend(const Table& matches, football::TeamIndex& teams, const TrendRequest& request) {
  const MeasureFields m = measureFields(matches, request.measure);
  const std::string home(text::trim(request.homeTeam)), away(text::trim(request.awayTeam));
  // Without homeAndAway the home team is followed in its home games only and the away team in its
  // away games only.
  const auto h = series(matches, teams, home, request.season, m, request.homeAndAway ? 0 : 1);
  const auto a = series(matches, teams, away, request.season, m, request.homeAndAway ? 0 : 2);
  Trend out;
  const size_t n = std::max(h.size(), a.size());
  if (n == 0) return out;
  out.rows.assign(n, {0, 0});
  // Both series are aligned at the end, so the latest games share the last row. With 3 home and 5
  // away values, the home ones fill rows 2 to 4 and rows 0 and 1 keep 0.
  for (size_t i = 0; i < h.size(); ++i) out.rows[n - h.size() + i][0] = h[i];
  for (size_t i = 0; i < a.size(); ++i) out.rows[n - a.size() + i][1] = a[i];

  double largest = 0, smallest = 0;
  for (const auto& r : out.rows)
    for (double v : r) {
      largest = std::max(largest, v);
      // Zeros, including the padding of the shorter series, must not pull the minimum down.
      if (v > 0 && (smallest == 0 || v < smallest)) smallest = v;
    }
  const double step = trendStep(request.measure);
  out.axisMinimum = std::floor(smallest / 100) * 100;
  // Values from 1480 to 1725 with step 100 give an axis from 1400 to 1800. A largest shot count of
  // 35 first gives 0 + 30 = 30, which the loop below raises to 60.
  out.axisMaximum = std::floor(largest / 100) * 100 + step;
  // A value above the rule's bound would run off the chart.
  while (out.axisMaximum <= largest) out.axisMaximum += step;
  return out;
}

}  // namespace zelkor::upcoming
