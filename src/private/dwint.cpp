// `frmdwint`: goal statistics of the coming games (comingexports.h).
#include <array>

#include "data/coretables.h"
#include "data/matches.h"
#include "football/markets.h"
#include "platform/text.h"
#include "private/comingexports.h"

namespace zelkor::privatescreens {

namespace {

// One window's sums and counts for team T.
struct Window {
  int n = 0;
  double scored1h = 0, received1h = 0, scored = 0, received = 0;
  int notDrawn = 0, both = 0, over = 0, teamScored = 0, teamConceded = 0, scored1hGames = 0, conceded1hGames = 0,
      secondHalfOver = 0;

  // The flag turns the score to the team's own view: for the away team of a 3-1 game `own` is 1
  // and `other` is 3. The drawn, both-scored and over counts need no side.
  void add(const ScoreColumns& s, int r, bool home) {
    const double h = s.h(r), a = s.a(r), hh = s.p1[r - 1], ha = s.p2[r - 1];
    const double own = home ? h : a, other = home ? a : h, own1 = home ? hh : ha, other1 = home ? ha : hh;
    ++n;
    scored += own;
    received += other;
    scored1h += own1;
    received1h += other1;
    notDrawn += h != a;
    both += football::bothScored(h, a);
    // Three goals or more: 2-1 counts, 1-1 does not.
    over += h + a > 2;
    teamScored += own > 0;
    teamConceded += other > 0;
    scored1hGames += own1 > 0;
    conceded1hGames += other1 > 0;
    // Each side's second-half goals are its final score less its half-time score: 1-0 at the break
    // and 2-1 at the end give 1 + 1 = 2, which counts, while a single second-half goal does not.
    secondHalfOver += (h - hh) + (a - ha) > 1;
  }
  // An empty window gives 0 instead of a division by zero.
  double perGame(double v) const { return n == 0 ? 0.0 : v / n; }
  double pct(int c) const { return percentOf(c, n); }
  // The seven common figures, then the last-10 five when asked.
  void put(std::vector<double>& out, bool lastTen) const {
    // Values meet their fields by position alone, so this order has to stay that of
    // dwintSideFields.
    for (double v : {perGame(scored1h), perGame(received1h), perGame(scored), perGame(received), pct(notDrawn),
                     pct(both), pct(over)})
      out.push_back(v);
    if (lastTen)
      for (double v : {pct(teamScored), pct(teamConceded), pct(scored1hGames), pct(conceded1hGames),
                       pct(secondHalfOver)})
        out.push_back(v);
  }
};

}  // namespace

void dwintExport(Context& ctx, ExportIndexes ix, const ExportChoices& choices, CustomerRows& rows,
                 const DwintParams& params) {
  const Table& m = ctx.tables().at(slot::meciuri);
  const ComingGames coming(ctx, ix, choices, SeasonSet::fixed({params.lastSeason, params.currentSeason}));
  const ScoreColumns scores(m);
  const MatchFields mf(m);
  // Style 1 is the second entry of kDwintStyles; any other value keeps each team to its own venue.
  const bool allGames = choices.style == 1;
  using Side = HistoryByTeam::Side;

  std::array<std::vector<Field>, 2> sides;
  for (size_t s = 0; s < 2; ++s)
    for (const std::string& name : dwintSideFields(s == 0 ? "h" : "a")) sides[s].push_back(rows.field(name));
  const Field league = rows.field("league"), dateFix = rows.field("date_fix"), timeFix = rows.field("time_fix"),
              homeTeam = rows.field("home_team"), awayTeam = rows.field("away_team");
  const std::array<std::pair<Field, Field>, 3> odds = {
      {{rows.field("home_odd"), mf.cotaa}, {rows.field("draw_odd"), mf.cotae}, {rows.field("away_odd"), mf.cotad}}};

  // The 33 figures of a team over its four windows.
  auto measure = [&](const std::string& team, Side side) {
    const std::span<const int> games = coming.byTeam().games(team, allGames ? Side::Either : side);
    Window last5, last10, lastSeason, currentSeason;
    // The rows come newest first, so the index alone cuts the last 5 and last 10. The windows
    // overlap: a team's third newest game, if of the current season, is added to three of them.
    for (size_t i = 0; i < games.size(); ++i) {
      const int r = games[i];
      // Asked for each game, because with all games a team's rows mix home and away.
      const bool home = scores.atHome(r, team);
      if (i < 5) last5.add(scores, r, home);
      if (i < 10) last10.add(scores, r, home);
      const int season = matches::numericValue(m.raw(mf.sezonul, r));
      if (season == params.lastSeason) lastSeason.add(scores, r, home);
      if (season == params.currentSeason) currentSeason.add(scores, r, home);
    }
    // 7 + 12 + 7 + 7 = 33 figures, one for each field of the side.
    std::vector<double> out;
    last5.put(out, false);
    last10.put(out, true);
    lastSeason.put(out, false);
    currentSeason.put(out, false);
    return out;
  };

  coming.each(ctx, [&](const ComingGame& g) {
    // Fields shared by name come from the listed record; the date, time, team names and odds set
    // below come from the record the game's code finds.
    const int row = rows.addMatch(m, g.rec);
    const std::array<std::vector<double>, 2> figures = {measure(g.home, Side::Home), measure(g.away, Side::Away)};
    for (size_t s = 0; s < 2; ++s)
      for (size_t i = 0; i < sides[s].size(); ++i) rows.setNum(sides[s][i], row, figures[s][i]);
    const int fx = g.fixture;
    rows.setText(league, row, coming.names().of(g.league));
    rows.table().setDate(dateFix, row, m.date(mf.datameci, fx));
    rows.setText(timeFix, row, text::trim(m.str(mf.orameci, fx)));
    rows.setText(homeTeam, row, text::trim(m.str(mf.txtechipa1, fx)));
    rows.setText(awayTeam, row, text::trim(m.str(mf.txtechipa2, fx)));
    for (const auto& [out, in] : odds) rows.setNum(out, row, m.num(in, fx));
  });
}

}  // namespace zelkor::privatescreens
