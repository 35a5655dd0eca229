/*
 * Lists the games of a date window and works out for each a goal total and a power figure from the
 * season's earlier games of both teams and of their league. The work runs in two passes: the first
 * loads each game's own data, the second adds league names and figures and can be stopped between
 * rows. expectedFigures is plain arithmetic on its inputs, which expectedTotals takes from indexed
 * records and rowInputsByScan from passes over the table. The flags come last, after a stopped run
 * too, because they are set from the figures as the table holds them.
 */
#include "private/expectedtotal.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "data/codes.h"
#include "data/coretables.h"
#include "data/storednumber.h"
#include "football/markets.h"
#include "football/matchstate.h"
#include "football/score.h"
#include "football/teamrecord.h"
#include "platform/text.h"
#include "private/datedgames.h"

namespace zelkor::privatescreens {

namespace {

// These keep their match-table names, which is what lets addMatches fill them; sortOstrugByDate
// also relies on `datameci` and `orameci` being here.
constexpr std::string_view kCopied[] = {"codmeci", "datameci", "orameci", "sezonul", "stare",  "codechipa1",
                                        "codechipa2", "txtechipa1", "txtechipa2", "scor1", "scor2", "scorp1",
                                        "scorp2",  "cotaa",    "cotae",   "cotad",   "cotao",  "cotau",
                                        "etapa"};
// The five odds and the names they are shown under.
constexpr std::pair<std::string_view, std::string_view> kOdds[] = {
    {"cotaa", "oddshome"}, {"cotae", "oddsdraw"}, {"cotad", "oddsaway"}, {"cotao", "oddsover25"}, {"cotau", "oddsunde25"}};
constexpr std::string_view kFigures[] = {"scoredh", "receivedh", "averageh", "scoreda", "receiveda", "averagea"};

// A zero divisor gives 0, so a team or league without earlier games yields zero figures. The
// double parameters also keep whole counts from being divided as integers.
double ratio(double a, double b) { return b == 0 ? 0.0 : a / b; }

// Keeps the match field's definition and changes only its name, so a copied value meets the same
// type and width.
FieldDef renamed(std::string_view from, std::string name) {
  FieldDef f = matchField(from);
  f.name = std::move(name);
  return f;
}

// A stored figure as the whole units of its four decimals, so that a
// threshold compares with the value the table holds.
long long units(double v) { return std::llround(v * 10000.0); }

}  // namespace

// Some match fields appear twice, under their own name and under a display name. addMatches fills
// the first kind; expectedTotals has to write the second itself.
Schema ostrugSchema() {
  Schema s;
  for (std::string_view f : kCopied) s.push_back(matchField(f));
  s.insert(s.end(), {C("codsteag", 2), C("country", 20), C("league", 30), D("date"), C("datetimec", 15),
                     renamed("txtechipa1", "hometeam"), renamed("txtechipa2", "awayteam")});
  for (const auto& [from, name] : kOdds) s.push_back(renamed(from, std::string(name)));
  s.push_back(C("result", 13));
  s.push_back(N("total", 10, 4));
  s.push_back(N("spph_sppa", 10, 4));
  for (std::string_view f : kFigures) s.push_back(N(std::string(f), 10, 4));
  for (const char* f : {"c1", "c2", "c"}) s.push_back(N(f, 1));
  return s;
}

// `figures` chooses only the six side figures shown beside the result; the total and the power
// come out the same either way.
ExpectedFigures expectedFigures(const SeasonSide& h, const SeasonSide& a, const SeasonLeague& l,
                                ComparisonFigures figures) {
  // The home team: its home games and all of them.
  const double hPerHome = ratio(h.scoredHome + h.concededHome, h.venueGames);
  const double hScoreHome = ratio(h.scoredHome, h.venueGames), hConcedeHome = ratio(h.concededHome, h.venueGames);
  const double hPerGame = ratio(h.scoredHome + h.concededHome + h.scoredAway + h.concededAway, h.games);
  const double hOver = ratio(h.over, h.games), hUnder = ratio(h.under, h.games);
  const double hScore = ratio(h.scoredHome + h.scoredAway, h.games);
  const double hConcede = ratio(h.concededHome + h.concededAway, h.games);
  // Games at the coming venue weigh 70% and all games 30%: 3.0 goals per home game and 2.0 per
  // game overall give 2.1 + 0.6 = 2.7. All games include the venue's own, so those count in both
  // parts.
  const double hWeighted = 0.7 * hPerHome + 0.3 * hPerGame;
  // The away team: its away games and all of them.
  const double aPerAway = ratio(a.scoredAway + a.concededAway, a.venueGames);
  const double aScoreAway = ratio(a.scoredAway, a.venueGames), aConcedeAway = ratio(a.concededAway, a.venueGames);
  const double aPerGame = ratio(a.scoredHome + a.concededHome + a.scoredAway + a.concededAway, a.games);
  const double aOver = ratio(a.over, a.games), aUnder = ratio(a.under, a.games);
  const double aScore = ratio(a.scoredHome + a.scoredAway, a.games);
  const double aConcede = ratio(a.concededHome + a.concededAway, a.games);
  const double aWeighted = 0.7 * aPerAway + 0.3 * aPerGame;
  // The league.
  const double lHome = ratio(double(l.homeGoals), double(l.games)), lAway = ratio(double(l.awayGoals), double(l.games));
  // The mean goals of one side, not of a whole game: 1.5 at home and 1.1 away give 1.3.
  const double lAverage = (lHome + lAway) / 2;

  ExpectedFigures out;
  const double goals = (hWeighted + aWeighted) / 2, over = (hOver + aOver) / 2, under = (hUnder + aUnder) / 2;
  // The goal average is moved by the balance of over and under: 2.7 goals with 0.6 over and 0.4
  // under give 2.7 x 1.2 = 3.24. The factor runs from 0, when all games were under, to 2, when all
  // were over.
  out.total = goals * (1 - (under - over));
  // Each attack is multiplied by the defence it meets and measured against the league's average
  // for that side. With 2.0 x 1.5 / 1.5 = 2.0 and 1.0 x 1.0 / 1.25 = 0.8 the power is 2.8; a
  // league average of 0 drops its term.
  out.power = ratio(hScoreHome * aConcedeAway, lHome) + ratio(aScoreAway * hConcedeHome, lAway);
  if (figures == ComparisonFigures::AllGames) {
    out.scoredh = hScore;
    out.receivedh = hConcede;
    out.scoreda = aScore;
    out.receiveda = aConcede;
    out.averageh = out.averagea = lAverage;
  } else {
    out.scoredh = hScoreHome;
    out.receivedh = hConcedeHome;
    out.scoreda = aScoreAway;
    out.receiveda = aConcedeAway;
    out.averageh = lHome;
    out.averagea = lAway;
  }
  return out;
}

// Reads the table three times, once for each team and once for the league, with the same played,
// season, scope and date conditions throughout.
RowInputs rowInputsByScan(const Table& matches, const LeagueScope& scope, int game) {
  const Field codmeci = matches.field("codmeci"), sezonul = matches.field("sezonul"), stare = matches.field("stare"),
              datameci = matches.field("datameci"), home = matches.field("codechipa1"),
              away = matches.field("codechipa2"), scor1 = matches.field("scor1"), scor2 = matches.field("scor2");
  const std::string h(text::trim(matches.raw(home, game))), a(text::trim(matches.raw(away, game)));
  const std::string s(text::trim(matches.raw(sezonul, game)));
  // The first four characters of a game's code name its league; the same key finds the league's
  // record by `cod` in expectedTotals.
  const std::string g(text::trim(matches.raw(codmeci, game)).substr(0, 4));
  const Date d = matches.date(datameci, game);
  // Strictly before the game's day, so neither the game itself nor another game of that day
  // counts.
  auto earlier = [&](int r) {
    return scope.keepsGame(text::trim(matches.raw(codmeci, r))) && football::isPlayed(matches.raw(stare, r)) &&
           matches.date(datameci, r) < d && text::trim(matches.raw(sezonul, r)) == s;
  };
  auto side = [&](const std::string& team, bool atHome) {
    SeasonSide out;
    matches.forEach([&](int r) {
      if (!earlier(r)) return;
      const bool isHome = text::trim(matches.raw(home, r)) == team, isAway = text::trim(matches.raw(away, r)) == team;
      if (!isHome && !isAway) return;
      const int gh = storedInt(matches, scor1, r, kStoredGoals), ga = storedInt(matches, scor2, r, kStoredGoals);
      ++out.games;
      if (isHome) {
        out.scoredHome += gh;
        out.concededHome += ga;
      } else {
        out.scoredAway += ga;
        out.concededAway += gh;
      }
      // True for the home team's home games and the away team's away games, so one test serves
      // both sides.
      if (isHome == atHome) ++out.venueGames;
      if (football::isOver(gh + ga, 2.5)) ++out.over;
      else ++out.under;
    });
    return out;
  };
  RowInputs in;
  in.home = side(h, true);
  in.away = side(a, false);
  matches.forEach([&](int r) {
    if (!earlier(r) || text::trim(matches.raw(codmeci, r)).substr(0, 4) != g) return;
    ++in.league.games;
    in.league.homeGoals += storedInt(matches, scor1, r, kStoredGoals);
    in.league.awayGoals += storedInt(matches, scor2, r, kStoredGoals);
  });
  return in;
}

ExpectedTotalRun expectedTotals(football::MatchIndex& index, football::LeagueGoals& leagueGoals,
                                const Table& matches, const Table& leagues, const ExpectedTotalOptions& options,
                                CustomerRows& rows, const RowPoll& poll) {
  ExpectedTotalRun run;
  // The list in match-table order.
  std::vector<int> games = datedGames(index, matches, options.from, options.to, options.scope);
  // datedGames returns the oldest first; sorting the record numbers gives the table's own order
  // instead.
  std::sort(games.begin(), games.end());
  run.listed = int(games.size());

  const Field codmeci = matches.field("codmeci"), sezonul = matches.field("sezonul"), stare = matches.field("stare"),
              datameci = matches.field("datameci"), orameci = matches.field("orameci"),
              home = matches.field("codechipa1"), away = matches.field("codechipa2");
  // Number columns count from 0 and records from 1, hence `rec - 1` where they are read.
  const NumberColumn s1 = matches.numberColumn(matches.field("scor1")),
                     s2 = matches.numberColumn(matches.field("scor2")),
                     p1 = matches.numberColumn(matches.field("scorp1")),
                     p2 = matches.numberColumn(matches.field("scorp2"));

  Table& t = rows.table();
  // The rows are added in one block in the order of `games`, so game i stands on row first + i.
  // Both loops below depend on this, and `games` must not be reordered after it.
  const int first = rows.addMatches(matches, games);
  const Field codsteag = t.field("codsteag"), country = t.field("country"), league = t.field("league"),
              date = t.field("date"), datetimec = t.field("datetimec"), hometeam = t.field("hometeam"),
              awayteam = t.field("awayteam"), result = t.field("result"), total = t.field("total"),
              power = t.field("spph_sppa");
  Field figure[6];
  for (size_t i = 0; i < 6; ++i) figure[i] = t.field(kFigures[i]);
  Field odds[5], offered[5];
  for (size_t i = 0; i < 5; ++i) {
    odds[i] = t.field(kOdds[i].second);
    offered[i] = matches.field(kOdds[i].first);
  }
  // This pass covers every listed game before any figure is worked out, so a stopped run still
  // shows all games with their teams, odds and results.
  for (size_t i = 0; i < games.size(); ++i) {
    const int rec = games[i], r = first + int(i);
    rows.setText(codsteag, r, text::trim(matches.raw(codmeci, rec)).substr(0, 2));
    const Date d = matches.date(datameci, rec);
    t.setDate(date, r, d);
    rows.setText(hometeam, r, text::trim(matches.raw(matches.field("txtechipa1"), rec)));
    rows.setText(awayteam, r, text::trim(matches.raw(matches.field("txtechipa2"), rec)));
    for (size_t k = 0; k < 5; ++k) rows.setNum(odds[k], r, matches.num(offered[k], rec));
    rows.setText(datetimec, r, d.toDmy() + " " + std::string(matches.raw(orameci, rec)));
    // A game not yet played keeps an empty result, so its stored score is not shown as one.
    if (football::isPlayed(matches.raw(stare, rec)))
      rows.setText(result, r,
                   football::resultText(wholeIn(s1[rec - 1], kStoredGoals), wholeIn(s2[rec - 1], kStoredGoals),
                                        wholeIn(p1[rec - 1], kStoredGoals), wholeIn(p2[rec - 1], kStoredGoals)));
  }

  // The first league record of each code: its country and league names.
  std::unordered_map<std::string, std::pair<std::string, std::string>> names;
  {
    const Field cod = leagues.field("cod"), tara = leagues.field("tara"), denumire = leagues.field("denumire");
    // try_emplace leaves an existing entry alone, so a later record with the same code changes
    // nothing.
    leagues.forEach([&](int r) {
      names.try_emplace(std::string(text::trim(leagues.raw(cod, r))), std::string(text::trim(leagues.raw(tara, r))),
                        std::string(text::trim(leagues.raw(denumire, r))));
    });
  }

  // The history set's played games; of them the record keeps only the
  // seasons of the listed games, the only ones the rows read.
  std::vector<std::string> seasons;
  for (int rec : games) {
    const std::string_view s = text::trim(matches.raw(sezonul, rec));
    if (std::find(seasons.begin(), seasons.end(), s) == seasons.end()) seasons.emplace_back(s);
  }
  const LeagueScope& scope = options.scope;
  // The filter holds `scope` and `seasons` by reference: both must outlive `record`, and `seasons`
  // has to be complete before the first query.
  football::TeamRecord record(index.teams(), [&scope, &seasons, codmeci, stare, sezonul](const Table& m, int r) {
    const std::string_view s = text::trim(m.raw(sezonul, r));
    return std::find(seasons.begin(), seasons.end(), s) != seasons.end() && football::isPlayed(m.raw(stare, r)) &&
           scope.keepsGame(text::trim(m.raw(codmeci, r)));
  });
  // Home and away totals are asked for separately and then added, since the figures need the
  // venue's games as well as all of them.
  auto sideOf = [&](std::string_view team, std::string_view season, Date d, bool atHome) {
    const football::TeamTotals at = record.beforeInSeason(matches, team, season, d, football::TeamVenue::Home);
    const football::TeamTotals aw = record.beforeInSeason(matches, team, season, d, football::TeamVenue::Away);
    SeasonSide s;
    s.venueGames = atHome ? at.games : aw.games;
    s.games = at.games + aw.games;
    s.scoredHome = at.scored;
    s.concededHome = at.conceded;
    s.scoredAway = aw.scored;
    s.concededAway = aw.conceded;
    s.over = at.overTwo + aw.overTwo;
    // Every game that is not over counts as under, so the two shares add up to 1 once a team has a
    // game.
    s.under = s.games - s.over;
    return s;
  };

  for (size_t i = 0; i < games.size(); ++i) {
    // The poll gets the row's number from 1 and the row count, before the row is worked on. A
    // refusal at row 4 of 10 leaves `reached` at 3; without a poll the run goes to the end.
    if (poll && !poll(int(i) + 1, int(games.size()))) {
      run.stopped = true;
      break;
    }
    ++run.reached;
    const int rec = games[i], r = first + int(i);
    const std::string_view code = text::trim(matches.raw(codmeci, rec));
    const std::string g(code.substr(0, 4));
    // A league code not in the list leaves country and league empty; the figures are still worked
    // out.
    if (const auto it = names.find(g); it != names.end()) {
      rows.setText(country, r, it->second.first);
      rows.setText(league, r, it->second.second);
    }
    const std::string_view s = text::trim(matches.raw(sezonul, rec));
    const Date d = matches.date(datameci, rec);
    const SeasonSide h = sideOf(matches.raw(home, rec), s, d, true);
    const SeasonSide a = sideOf(matches.raw(away, rec), s, d, false);
    const int seasonNumber = codes::value(s);
    const football::LeagueGoals::Totals lt = leagueGoals.before(matches, g, seasonNumber, seasonNumber, d);
    const ExpectedFigures f = expectedFigures(h, a, {lt.games, lt.homeGoals, lt.awayGoals}, options.figures);
    rows.setNum(total, r, f.total);
    rows.setNum(power, r, f.power);
    const double six[6] = {f.scoredh, f.receivedh, f.averageh, f.scoreda, f.receiveda, f.averagea};
    for (size_t k = 0; k < 6; ++k) rows.setNum(figure[k], r, six[k]);
  }
  // Rows a stop left unreached stay as loaded: empty names, figures 0.
  flagExpectedTotals(t, options.totalThreshold, options.powerThreshold);
  return run;
}

// Needs only the stored total and power, and writes all three flags on every row, so it can be run
// again with other thresholds without recomputing the figures.
void flagExpectedTotals(Table& t, double totalThreshold, double powerThreshold) {
  const Field total = t.field("total"), power = t.field("spph_sppa"), c1 = t.field("c1"), c2 = t.field("c2"),
              c = t.field("c");
  // Both sides are compared as whole ten-thousandths, and strictly: with a threshold of 2.5, or
  // 25000 units, a stored 2.5 fails and 2.5001 passes.
  const long long totalBar = units(totalThreshold), powerBar = units(powerThreshold);
  std::vector<int> recs;
  t.forEach([&](int r) { recs.push_back(r); });
  std::vector<double> v1, v2, v;
  v1.reserve(recs.size());
  v2.reserve(recs.size());
  v.reserve(recs.size());
  for (int r : recs) {
    const bool a = units(t.num(total, r)) > totalBar, b = units(t.num(power, r)) > powerBar;
    // The three value lists grow in step with `recs`, because setNums pairs them by position; a
    // true flag is stored as 1.
    v1.push_back(a);
    v2.push_back(b);
    v.push_back(a && b);
  }
  t.setNums(c1, recs, v1);
  t.setNums(c2, recs, v2);
  t.setNums(c, recs, v);
}

// Only rows that passed both thresholds carry 1 in `c`, so the flags must be set before this is
// called.
std::vector<int> flaggedRows(const Table& ostrug) {
  const Field c = ostrug.field("c");
  std::vector<int> out;
  ostrug.forEach([&](int r) {
    if (ostrug.num(c, r) == 1) out.push_back(r);
  });
  return out;
}

// Date and time turn together, so newest first also puts the latest kick-off of a day first.
void sortOstrugByDate(Table& ostrug, bool ascending) {
  ostrug.sort({{ostrug.field("datameci"), !ascending}, {ostrug.field("orameci"), !ascending}});
}

}  // namespace zelkor::privatescreens
