// `frmgossup`: over rates and goal averages of the coming games
// (comingexports.h).
#include "data/coretables.h"
#include "platform/text.h"
#include "private/comingexports.h"

namespace zelkor::privatescreens {

// Writes one row per coming game: the fixture's own data, then over rates and goal averages worked
// out from both teams' past games.
void gossupExport(Context& ctx, ExportIndexes ix, const ExportChoices& choices, CustomerRows& rows,
                  const GossupParams& params) {
  const Table& m = ctx.tables().at(slot::meciuri);
  const ComingGames coming(ctx, ix, choices, SeasonSet::of(choices.season, params.season));
  const HistoryByTeam& byTeam = coming.byTeam();
  const ScoreColumns scores(m);
  const MatchFields mf(m);
  // In this style the home team is judged by its home games only and the away team by its away
  // games only; otherwise both use games at either venue.
  const bool homeAway = choices.style == kGossupHomeAway;
  using Side = HistoryByTeam::Side;

  auto field = [&](const char* name) { return rows.field(name); };
  const Field league = field("league"), dateFix = field("date_fix"), timeFix = field("time_fix"),
              round = field("round"), homeTeam = field("home_team"), awayTeam = field("away_team");
  const Field pOverH = field("p_over_h"), pOverA = field("p_over_a"), avgOver = field("avg_over"),
              totalGh = field("total_gh"), totalGa = field("total_ga"), avgHgs = field("avg_hgs"),
              avgHgc = field("avg_hgc"), avgAgs = field("avg_ags"), avgAgc = field("avg_agc"),
              avgGs = field("avg_gs"), avgGc = field("avg_gc"), avgTotal = field("avg_total"),
              overOdds = field("over_odds"), underOdds = field("under_odds");
  // A team without games gets 0 instead of a division by zero, and the cast keeps the fraction.
  auto per = [](int v, int n) { return n == 0 ? 0.0 : double(v) / n; };

  coming.each(ctx, [&](const ComingGame& g) {
    const int row = rows.addMatch(m, g.rec);
    // The row is copied from `g.rec`, but date, time, round, names and odds are read from the
    // fixture record, so the two must not be swapped.
    const int fx = g.fixture;
    rows.setText(league, row, coming.names().of(g.league));
    rows.table().setDate(dateFix, row, m.date(mf.datameci, fx));
    rows.setText(timeFix, row, text::trim(m.str(mf.orameci, fx)));
    rows.setText(round, row, text::trim(m.str(mf.etapa, fx)));
    rows.setText(homeTeam, row, text::trim(m.str(mf.txtechipa1, fx)));
    rows.setText(awayTeam, row, text::trim(m.str(mf.txtechipa2, fx)));

    const TeamRecord h = recordOf(scores, byTeam.games(g.home, homeAway ? Side::Home : Side::Either), g.home);
    const TeamRecord a = recordOf(scores, byTeam.games(g.away, homeAway ? Side::Away : Side::Either), g.away);
    const double ph = percentOf(h.over, h.games), pa = percentOf(a.over, a.games);
    const double hgs = per(h.scored, h.games), hgc = per(h.conceded, h.games);
    const double ags = per(a.scored, a.games), agc = per(a.conceded, a.games);
    // Means of the two teams' averages, each team weighing the same however many games it has.
    // With 2.0 and 1.0 scored, 1.0 and 1.5 conceded, `gs` is 1.5, `gc` 1.25 and `avg_total` 2.75,
    // which is also the mean of `total_gh` 3.0 and `total_ga` 2.5.
    const double gs = (hgs + ags) / 2, gc = (hgc + agc) / 2;
    // The first element spells out `std::pair` to give the list its type; the plain braces after
    // it are converted to that type.
    for (const auto& [f, v] : {std::pair{pOverH, ph}, {pOverA, pa}, {avgOver, (ph + pa) / 2}, {totalGh, hgs + hgc},
                               {totalGa, ags + agc}, {avgHgs, hgs}, {avgHgc, hgc}, {avgAgs, ags}, {avgAgc, agc},
                               {avgGs, gs}, {avgGc, gc}, {avgTotal, gs + gc}, {overOdds, m.num(mf.cotao, fx)},
                               {underOdds, m.num(mf.cotau, fx)}})
      rows.setNum(f, row, v);
  });
}

}  // namespace zelkor::privatescreens
