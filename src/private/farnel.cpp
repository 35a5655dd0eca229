// `frmfarnel`: over-two-goals points of the coming games (comingexports.h).
#include <algorithm>
#include <cstdio>

#include "data/coretables.h"
#include "platform/text.h"
#include "private/comingexports.h"

namespace zelkor::privatescreens {

std::string farnelStamp(const DateTime& at) {
  const int h = at.hour();
  // Hours 0 and 12 both show as 12, and the suffix tells them apart: 00:07:09 prints as 12:07:09
  // AM, 13:07:09 as 01:07:09 PM.
  const int h12 = h % 12 == 0 ? 12 : h % 12;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%02d %02d:%02d:%02d %s", at.date.day(), at.date.month(),
                at.date.year() % 100, h12, at.minute(), at.second(), h < 12 ? "AM" : "PM");
  return buf;
}

// Works in two passes: the walk writes a row for every coming game and notes those reaching the
// threshold, then the table is rebuilt from the noted rows alone.
void farnelExport(Context& ctx, ExportIndexes ix, const ExportChoices& choices, const FarnelOptions& options,
                  CustomerRows& rows) {
  const Table& m = ctx.tables().at(slot::meciuri);
  const ComingGames coming(ctx, ix, choices, SeasonSet::fixed({ctx.state().selection.vpsezoncurentnr}), true);
  const HistoryByTeam& byTeam = coming.byTeam();
  const ScoreColumns scores(m);
  const MatchFields mf(m);
  const int32_t* days = m.days(mf.datameci);
  using Side = HistoryByTeam::Side;

  const Field dateExp = rows.field("date_exp"), dateFix = rows.field("date_fix"), timeFix = rows.field("time_fix"),
              league = rows.field("league"), homeTeam = rows.field("home_team"), awayTeam = rows.field("away_team"),
              homePts = rows.field("home_pts"), awayPts = rows.field("away_pts"), h2hPts = rows.field("h2h_pts"),
              totalPts = rows.field("total_pts");

  // Three goals or more count: 2-1 scores a point, 1-1 does not.
  auto over = [&](int r) { return scores.h(r) + scores.a(r) > 2; };
  // Counts from the front of the list, so the games must come newest first. A team with fewer than
  // n games is counted on those it has.
  auto points = [&](std::span<const int> games, size_t n) {
    return int(std::count_if(games.begin(), games.begin() + std::ptrdiff_t(std::min(n, games.size())), over));
  };
  // The pair's meetings either way round, newest first as the set.
  auto newer = [&](int a, int b) {
    const int32_t da = days[size_t(a - 1)], db = days[size_t(b - 1)];
    return da != db ? da > db : a > b;
  };

  // Negative settings become 0 before the cast; otherwise size_t would turn them into a huge count
  // and take in every game.
  const size_t last = size_t(std::max(0, options.lastGames)), direct = size_t(std::max(0, options.directGames));
  std::vector<int> kept;
  coming.each(ctx, [&](const ComingGame& g) {
    const int home = points(byTeam.games(g.home, Side::Either), last);
    const int away = points(byTeam.games(g.away, Side::Either), last);
    std::vector<int> meetings = byTeam.meetings(g.home, g.away);
    // With equal codes both calls would return the same rows and each meeting would count twice.
    if (g.home != g.away) {
      const std::vector<int> back = byTeam.meetings(g.away, g.home);
      std::vector<int> both;
      // The merge needs both lists already ordered by newer, and keeps that order, so the direct
      // limit cuts off the oldest meetings of the two directions together.
      std::ranges::merge(meetings, back, std::back_inserter(both), newer);
      meetings = std::move(both);
    }
    const int h2h = points(meetings, direct);
    const int total = home + away + h2h;
    const int row = rows.addMatch(m, g.rec);
    const int fx = g.fixture;
    rows.table().setDate(dateFix, row, m.date(mf.datameci, fx));
    rows.setText(timeFix, row, text::trim(m.str(mf.orameci, fx)));
    rows.setText(league, row, coming.names().of(g.league));
    rows.setText(homeTeam, row, text::trim(m.str(mf.txtechipa1, fx)));
    rows.setText(awayTeam, row, text::trim(m.str(mf.txtechipa2, fx)));
    rows.setNum(homePts, row, home);
    rows.setNum(awayPts, row, away);
    rows.setNum(h2hPts, row, h2h);
    rows.setNum(totalPts, row, total);
    // The threshold itself is enough: points of 4, 3 and 1 make 8, which stays at a threshold of
    // 8.
    if (total >= options.threshold) kept.push_back(row);
  });

  // After the walk: one moment in every row, then the rows below the
  // threshold go.
  const std::string stamp = farnelStamp(ctx.clock().now());
  Table& t = rows.table();
  CustomerRows out(t);
  // Kept rows are copied in walk order and get new record numbers, so the stamp is written to r
  // and not to row.
  for (int row : kept) {
    const int r = out.table().appendRecord(t, row);
    out.setText(dateExp, r, stamp);
  }
  // Replaces the caller's table contents; row numbers from the walk no longer apply afterwards.
  t = std::move(out.table());
}

}  // namespace zelkor::privatescreens
