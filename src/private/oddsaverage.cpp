/*
 * Fills one `vinsal` row per listed game in two passes: the match and display fields for all games
 * first, then the figures in a loop the poll can stop. In that loop the home team's games give
 * both its own history and the meetings, the away team's games give the third history, and each is
 * summed in a Counts. Averages, probabilities and prices are worked out from those three alone.
 * Both passes take game i of the list to be row i + 1, so the rows must be empty at the start.
 */
#include "private/oddsaverage.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/codes.h"
#include "data/coretables.h"
#include "data/matches.h"
#include "data/storednumber.h"
#include "football/markets.h"
#include "football/matchstate.h"
#include "football/score.h"
#include "football/teamgames.h"
#include "platform/text.h"
#include "private/customertable.h"
#include "private/periods.h"
#include "private/progresscaptions.h"
#include "private/exportskeleton.h"

namespace zelkor::privatescreens {

namespace {

// The nine outcomes: home win, draw, away win, over and under 1.5, 2.5, 3.5.
constexpr std::array<std::string_view, 9> kOutcomes = {"h", "d", "a", "o15", "u15", "o25", "u25", "o35", "u35"};
// Parallel to kOutcomes: index i is the same outcome in both, under a shorter line name, so the
// two lists must change together.
constexpr std::array<std::string_view, 9> kTrueOdds = {"h", "d", "a", "o1", "u1", "o2", "u2", "o3", "u3"};
// The six line counts of a history, after games and the three results.
constexpr std::array<std::string_view, 6> kLines = {"o15", "u15", "o25", "u25", "o35", "u35"};

constexpr std::array<std::string_view, 22> kCopied = {
    "codmeci", "datameci", "orameci", "etapa", "txtechipa1", "txtechipa2", "codechipa1", "codechipa2",
    "scor1",   "scor2",    "scorp1",  "scorp2", "stare",     "cotaa",      "cotae",      "cotad",
    "cotao",   "cotau",    "cotao1",  "cotau1", "cotao3",    "cotau3"};

std::string cat(std::string_view a, std::string_view b) { return std::string(a) + std::string(b); }

// One history's counts: games, the side's wins, draws and losses (for the
// meetings: home wins, draws, away wins), then the six line counts.
struct Counts {
  int games = 0, win = 0, draw = 0, lost = 0;
  std::array<int, 6> lines{};
  // `own` belongs to the side counted, so for an away history the away goals come first. Each test
  // adds 0 or 1: a 2-1 adds a win, over 1.5, over 2.5 and under 3.5.
  void add(int own, int other) {
    ++games;
    const football::SideResult result = football::resultFrom(own, other);
    win += result == football::SideResult::Won;
    draw += result == football::SideResult::Drawn;
    lost += result == football::SideResult::Lost;
    const int total = own + other;
    lines[0] += football::isOver(total, 1.5);
    lines[1] += football::isUnder(total, 1.5);
    lines[2] += football::isOver(total, 2.5);
    lines[3] += football::isUnder(total, 2.5);
    lines[4] += football::isOver(total, 3.5);
    lines[5] += football::isUnder(total, 3.5);
  }
};

// Takes a probability in per cent: 40 gives 2.5. With 1 and less cut to 0, a price stays below 100
// and a zero never divides.
double priceOf(double p) { return p > 1 ? 100.0 / p : 0.0; }

// The handles of `vinsal`'s computed fields, in the order they are filled.
struct VinsalFields {
  Field codsteag, datamecic, result, league;
  std::array<Field, 10> home, away, h2h;  // games, three results, six lines
  std::array<Field, 9> avg, prob, odds, h2hprob, h2hodds, avgtrue, oddstrue;

  explicit VinsalFields(const Table& t)
      : codsteag(t.field("codsteag")),
        datamecic(t.field("datamecic")),
        result(t.field("result")),
        league(t.field("league")) {
    auto side = [&](std::array<Field, 10>& f, std::string_view games, std::array<std::string_view, 3> results,
                    std::string_view suffix) {
      f[0] = t.field(games);
      for (size_t i = 0; i < 3; ++i) f[1 + i] = t.field(results[i]);
      for (size_t i = 0; i < 6; ++i) f[4 + i] = t.field(cat(kLines[i], suffix));
    };
    side(home, "gamesh", {"winh", "drawh", "losth"}, "h");
    side(away, "gamesa", {"wina", "drawa", "losta"}, "a");
    h2h[0] = t.field("gamesh2h");
    for (size_t i = 0; i < 9; ++i) {
      h2h[1 + i] = t.field(cat("h2h", kOutcomes[i]));
      avg[i] = t.field(cat("avg", kOutcomes[i]));
      prob[i] = t.field(cat("prob", kOutcomes[i]));
      odds[i] = t.field(cat("odds", kOutcomes[i]));
      h2hprob[i] = t.field(cat("h2hprob", kOutcomes[i]));
      h2hodds[i] = t.field(cat("h2hodds", kOutcomes[i]));
      avgtrue[i] = t.field(cat("avgtrue", kOutcomes[i]));
      oddstrue[i] = t.field(cat("oddstrue", kTrueOdds[i]));
    }
  }
};

// The match fields the histories read, once per run.
struct GameColumns {
  const Table& m;
  Field code, season, state, home, away, date;
  // These columns count from 0 and records from 1, hence the r - 1 at each read.
  NumberColumn s1, s2, p1, p2;
  explicit GameColumns(const Table& t)
      : m(t),
        code(t.field("codmeci")),
        season(t.field("sezonul")),
        state(t.field("stare")),
        home(t.field("codechipa1")),
        away(t.field("codechipa2")),
        date(t.field("datameci")),
        s1(t.numberColumn(t.field("scor1"))),
        s2(t.numberColumn(t.field("scor2"))),
        p1(t.numberColumn(t.field("scorp1"))),
        p2(t.numberColumn(t.field("scorp2"))) {}
  std::string_view league(int r) const { return m.raw(code, r).substr(0, 4); }
  bool played(int r) const { return football::isPlayed(m.raw(state, r)); }
  std::string_view homeTeam(int r) const { return text::trim(m.raw(home, r)); }
  std::string_view awayTeam(int r) const { return text::trim(m.raw(away, r)); }
  int seasonOf(int r) const { return football::seasonNumber(m.raw(season, r)); }
  int h(int r) const { return wholeIn(s1[r - 1], kStoredGoals); }
  int a(int r) const { return wholeIn(s2[r - 1], kStoredGoals); }
};

}  // namespace

// VinsalFields looks these up by name, with the same prefixes and lists, so a name changed here
// must change there as well.
Schema vinsalSchema() {
  Schema s;
  for (std::string_view f : kCopied) s.push_back(matchField(f));
  s.insert(s.end(), {C("codsteag", 2), C("datamecic", 14), C("result", 9), C("league", 51)});
  auto count = [&](std::string name) { s.push_back(N(std::move(name), 3)); };
  auto nine = [&](std::string_view prefix, int width, int decimals) {
    for (std::string_view o : kOutcomes) s.push_back(N(cat(prefix, o), width, decimals));
  };
  for (auto [games, results, suffix] : {std::tuple{"gamesh", std::array{"winh", "drawh", "losth"}, "h"},
                                        std::tuple{"gamesa", std::array{"wina", "drawa", "losta"}, "a"}}) {
    count(games);
    for (const char* r : results) count(r);
    for (std::string_view l : kLines) count(cat(l, suffix));
  }
  // An average is half of a whole sum, so one decimal holds it exactly.
  nine("avg", 6, 1);
  nine("prob", 10, 3);
  nine("odds", 10, 3);
  count("gamesh2h");
  for (std::string_view o : kOutcomes) count(cat("h2h", o));
  nine("h2hprob", 10, 3);
  nine("h2hodds", 10, 3);
  nine("avgtrue", 10, 3);
  for (std::string_view o : kTrueOdds) s.push_back(N(cat("oddstrue", o), 10, 3));
  return s;
}

RowPoll stoppableRowPoll(Context& ctx) {
  // The context is captured by reference and must live as long as the poll does.
  return [&ctx](int n, int m) {
    if (!ctx.progress().keepGoing()) return false;
    ctx.progress().status(stoppableGameCaption(n, m));
    return true;
  };
}

OddsAverageRun oddsAverage(football::MatchIndex& index, const Table& matches, const Table& leagues,
                           const OddsAverageOptions& options, CustomerRows& rows, const RowPoll& poll) {
  OddsAverageRun run;
  const std::vector<int> games =
      periodGames(index, matches, {options.from, options.to}, options.scope, {.recordOrder = true});
  run.listed = int(games.size());

  const GameColumns g(matches);
  const Field orameci = matches.field("orameci");
  const LeagueNames names(leagues);
  const VinsalFields f(rows.table());
  football::TeamIndex& teams = index.teams();
  // Out-of-range input is pulled in: 0 counts as 1, 150 as 99. The same n cuts the histories and
  // sets the minimum under `atLeast`.
  const int n = std::clamp(options.lastGames, 1, 99);
  const int ordinarySeason = football::seasonNumber(options.seasons.ordinary()),
            calendarSeason = football::seasonNumber(options.seasons.calendarYear());

  // Display fields first, for every row.
  for (int rec : games) {
    const int r = rows.addMatch(matches, rec);
    const std::string_view code = text::trim(matches.raw(g.code, rec));
    rows.setText(f.codsteag, r, code.substr(0, 2));
    // The stored GMT kick-off: 13 is the time zone that shifts nothing.
    const matches::KickOff k = matches::kickOff(matches.date(g.date, rec), matches.raw(orameci, rec), 13);
    rows.setText(f.datamecic, r, k.valid ? k.date.toDmyShort() + " " + k.hhmm() : k.date.toDmyShort());
    if (g.played(rec))
      rows.setText(f.result, r,
                   football::resultText(g.h(rec), g.a(rec), wholeIn(g.p1[rec - 1], kStoredGoals),
                                        wholeIn(g.p2[rec - 1], kStoredGoals)));
  }

  for (size_t i = 0; i < games.size(); ++i) {
    // Asked before the row is counted: a stop at the fifth game leaves `rated` at 4 and that
    // game's figures unwritten.
    if (poll && !poll(int(i) + 1, int(games.size()))) {
      run.stopped = true;
      break;
    }
    const int rec = games[i], r = int(i) + 1;
    ++run.rated;
    const std::string_view code = text::trim(matches.raw(g.code, rec));
    const std::string_view league = g.league(rec);
    const std::string_view home = g.homeTeam(rec), away = g.awayTeam(rec);
    rows.setText(f.league, r, names.of(code.substr(0, 4)));
    // The league decides which S applies, so games of one run can be measured against two
    // different seasons.
    const int s = codes::isCalendarYearLeague(code) ? calendarSeason : ordinarySeason;
    const Date day = matches.date(g.date, rec);
    // The conditions common to the three histories. The date test is strict, so other games of the
    // same day stay out too.
    auto counts = [&](int x) {
      return g.played(x) && g.league(x) == league && (!options.strictlyBefore || matches.date(g.date, x) < day);
    };

    Counts ch, ca, cm;
    // No early exit at n: a meeting can lie further back than the home team's nth home game.
    for (int x : teams.games(matches, home)) {
      if (!counts(x) || g.homeTeam(x) != home) continue;
      // With S = 23 the meetings start at season 14, whatever `lastTwoSeasons` and n say.
      if (g.awayTeam(x) == away && g.seasonOf(x) >= s - 9) cm.add(g.h(x), g.a(x));
      if (ch.games < n && (!options.lastTwoSeasons || g.seasonOf(x) >= s - 1)) ch.add(g.h(x), g.a(x));
    }
    for (int x : teams.games(matches, away)) {
      // This walk serves one history, so it can end as soon as n games are in.
      if (ca.games >= n) break;
      if (!counts(x) || g.awayTeam(x) != away) continue;
      // Away goals go first, so a win here is the away team's.
      if (!options.lastTwoSeasons || g.seasonOf(x) >= s - 1) ca.add(g.a(x), g.h(x));
    }

    auto put = [&](const std::array<Field, 10>& fs, const Counts& c) {
      rows.setNum(fs[0], r, c.games);
      rows.setNum(fs[1], r, c.win);
      rows.setNum(fs[2], r, c.draw);
      rows.setNum(fs[3], r, c.lost);
      for (size_t l = 0; l < 6; ++l) rows.setNum(fs[4 + l], r, c.lines[l]);
    };
    put(f.home, ch);
    put(f.away, ca);
    put(f.h2h, cm);

    // Form: the home team's wins with the away team's losses, and so on.
    std::array<double, 9> avg{(ch.win + ca.lost) / 2.0, (ch.draw + ca.draw) / 2.0, (ch.lost + ca.win) / 2.0};
    for (size_t l = 0; l < 6; ++l) avg[3 + l] = (ch.lines[l] + ca.lines[l]) / 2.0;
    // The sum of the three result averages is the mean number of games of the two histories, and
    // the base for the lines as well. With 25 and 15 games t is 20, so an over 2.5 average of 12
    // gives 60 per cent and a price of 1.667.
    const double t = avg[0] + avg[1] + avg[2];
    // The meetings were counted from the home side, so `lost` stands for away wins.
    const std::array<int, 9> met{cm.win, cm.draw, cm.lost, cm.lines[0], cm.lines[1],
                                 cm.lines[2], cm.lines[3], cm.lines[4], cm.lines[5]};
    const int t2 = cm.win + cm.draw + cm.lost;
    for (size_t o = 0; o < 9; ++o) {
      const double p = t > 0 ? 100.0 * avg[o] / t : 0.0;
      const double hp = t2 > 0 ? 100.0 * met[o] / t2 : 0.0;
      // Both parts weigh the same even when one is empty: form 50 and no meetings give 25, a true
      // price of 4.
      const double tp = (p + hp) / 2;
      rows.setNum(f.avg[o], r, avg[o]);
      rows.setNum(f.prob[o], r, p);
      rows.setNum(f.odds[o], r, priceOf(p));
      rows.setNum(f.h2hprob[o], r, hp);
      rows.setNum(f.h2hodds[o], r, priceOf(hp));
      rows.setNum(f.avgtrue[o], r, tp);
      // Unlike priceOf this has no cut at 1: 0.5 per cent gives 200.
      rows.setNum(f.oddstrue[o], r, tp > 0 ? 100.0 / tp : 0.0);
    }
  }

  if (options.atLeast) {
    Table& t = rows.table();
    // The six meetings are fixed and do not follow n. Removal and pack are separate steps, so r
    // keeps pointing at the row tested. Since n is at least 1, rows the loop did not reach fail
    // here with their zero games.
    for (int r = 1; r <= t.recordCount(); ++r)
      if (t.num(f.home[0], r) < n || t.num(f.away[0], r) < n || t.num(f.h2h[0], r) < 6) t.remove(r);
    t.pack();
  }
  return run;
}

OddsAverageRun oddsAverage(football::MatchIndex& index, const Table& matches, const Table& leagues,
                           const OddsAverageOptions& options, Table& vinsal, const RowPoll& poll) {
  // `vinsal` gets its rows at putInto, after the loop and any removal, so a stopped run is stored
  // as well.
  CustomerRows rows(vinsal);
  const OddsAverageRun run = oddsAverage(index, matches, leagues, options, rows, poll);
  rows.putInto(vinsal);
  return run;
}

}  // namespace zelkor::privatescreens
