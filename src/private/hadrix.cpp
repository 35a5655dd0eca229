// `frmhadrix`: result rates and win streaks of the coming games
// (comingexports.h).
#include <array>

#include "data/coretables.h"
#include "data/matches.h"
#include "football/history.h"
#include "football/runs.h"
#include "football/score.h"
#include "platform/text.h"
#include "private/comingexports.h"

namespace zelkor::privatescreens {

// Every column handle, the team histories and the sampler are set up once, then each coming game
// gets one row whose cells come from three sources: the fixture's own record, the two teams'
// histories, and the pair's meetings. The output fields are looked up by name, so a renamed column
// of the export has to be renamed here too.
void hadrixExport(Context& ctx, ExportIndexes ix, const ExportChoices& choices, CustomerRows& rows,
                  const HadrixParams& params) {
  const Table& m = ctx.tables().at(slot::meciuri);
  const ComingGames coming(ctx, ix, choices, SeasonSet::of(choices.season, params.season));
  const HistoryByTeam& byTeam = coming.byTeam();
  const ScoreColumns scores(m);
  const MatchFields mf(m);
  football::HistorySampler sampler(ix.matches, m);
  using Side = HistoryByTeam::Side;

  // Resolves a column of the output rows, whereas the `mf` fields belong to the match table; the
  // pairs below keep the output field first and its source second.
  auto field = [&](const char* name) { return rows.field(name); };
  const Field league = field("league"), dateFix = field("date_fix"), timeFix = field("time_fix"),
              round = field("round"), homeTeam = field("home_team"), awayTeam = field("away_team");
  const std::array<std::pair<Field, Field>, 3> odds = {
      {{field("odds_home"), mf.cotaa}, {field("odds_draw"), mf.cotae}, {field("odds_away"), mf.cotad}}};
  const std::array<std::pair<Field, Field>, 4> places = {{{field("rankhteam"), mf.place1},
                                                          {field("rankateam"), mf.place2},
                                                          {field("rankhhteam"), mf.place1a},
                                                          {field("rankaateam"), mf.place2d}}};
  // Win, draw and loss percentages of: H at home, H overall, A away, A overall.
  const std::array<std::array<Field, 3>, 4> rates = {{
      {field("perchwins"), field("perchdraw"), field("perchlose")},
      {field("perchwinst"), field("perchdrawt"), field("perchloset")},
      {field("percawins"), field("percadraw"), field("percalose")},
      {field("percawinst"), field("percadrawt"), field("percaloset")},
  }};
  // Rows are in the order of `rates` and of `sequences` in the loop, since one index k picks from
  // all three; reordering one alone would put figures under the wrong team or venue.
  const std::array<std::array<Field, 2>, 4> streaks = {{
      {field("hwhstrike3"), field("hwhstrike5")},
      {field("hwstrike3"), field("hwstrike5")},
      {field("awastrike3"), field("awastrike5")},
      {field("awstrike3"), field("awstrike5")},
  }};
  const Field difH = field("goalsdifh"), difA = field("goalsdifa"), h2hWon = field("perchome"),
              h2hDrawn = field("percdraws"), h2hLost = field("perclost");

  // The result from the team's own side: the goals are swapped when it played away, so a 1:2 is a
  // win for the visiting team.
  auto won = [&](int r, const std::string& team) {
    const double h = scores.h(r), a = scores.a(r);
    const bool atHome = scores.atHome(r, team);
    return football::resultFrom(atHome ? h : a, atHome ? a : h) == football::SideResult::Won;
  };
  // `streakGap` sees positions 0 to size - 1 of the sequence, not record numbers; the lambda turns
  // a position into a record before asking for the result.
  auto gap = [&](std::span<const int> games, const std::string& team, int run) {
    return football::streakGap(int(games.size()), run, [&](int i) { return won(games[size_t(i)], team); });
  };

  // The callback captures by reference and the sequences below point into `g`, so nothing taken
  // here may be kept beyond the call for this game.
  coming.each(ctx, [&](const ComingGame& g) {
    // Two record numbers are in play: the row is added from `g.rec`, while the cells below read
    // the match table at `g.fixture`.
    const int row = rows.addMatch(m, g.rec);
    const int fx = g.fixture;
    rows.setText(league, row, coming.names().of(g.league));
    rows.table().setDate(dateFix, row, m.date(mf.datameci, fx));
    rows.setText(timeFix, row, text::trim(m.str(mf.orameci, fx)));
    rows.setText(round, row, text::trim(m.str(mf.etapa, fx)));
    rows.setText(homeTeam, row, text::trim(m.str(mf.txtechipa1, fx)));
    rows.setText(awayTeam, row, text::trim(m.str(mf.txtechipa2, fx)));
    for (const auto& [out, in] : odds) rows.setNum(out, row, m.num(in, fx));
    for (const auto& [out, in] : places) rows.setNum(out, row, matches::numericValue(m.raw(in, fx)));

    const std::array<std::pair<const std::string*, std::span<const int>>, 4> sequences = {{
        {&g.home, byTeam.games(g.home, Side::Home)},
        {&g.home, byTeam.games(g.home, Side::Either)},
        {&g.away, byTeam.games(g.away, Side::Away)},
        {&g.away, byTeam.games(g.away, Side::Either)},
    }};
    for (size_t k = 0; k < 4; ++k) {
      const auto& [team, games] = sequences[k];
      const TeamRecord t = recordOf(scores, games, *team);
      rows.setPercent(rates[k][0], row, t.won, t.games);
      rows.setPercent(rates[k][1], row, t.drawn, t.games);
      rows.setPercent(rates[k][2], row, t.lost, t.games);
      rows.setNum(streaks[k][0], row, gap(games, *team, 3));
      rows.setNum(streaks[k][1], row, gap(games, *team, 5));
      // Goal differences come from the overall sequences only (k 1 and 3): 30 scored and 22
      // conceded over all of the home team's games give 8, whatever its home games alone would
      // give.
      if (k == 1) rows.setNum(difH, row, t.scored - t.conceded);
      if (k == 3) rows.setNum(difA, row, t.scored - t.conceded);
    }

    // The meetings over the whole match table: every season and
    // competition, either venue, no date limit.
    football::HistoryQuery q;
    q.team = g.home;
    q.opponents = football::Opponents::Meetings;
    q.opponent = g.away;
    const std::vector<int> meetings = sampler.sample(q);
    // Counted from the side of this fixture's home team, so `perchome` includes its wins at the
    // other team's ground and `perclost` is the away team's share of wins.
    const TeamRecord h2h = recordOf(scores, meetings, g.home);
    rows.setPercent(h2hWon, row, h2h.won, h2h.games);
    rows.setPercent(h2hDrawn, row, h2h.drawn, h2h.games);
    rows.setPercent(h2hLost, row, h2h.lost, h2h.games);
  });
}

}  // namespace zelkor::privatescreens
