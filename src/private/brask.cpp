/*
 * Defines the column layouts of three statistics pages and fills their rows from the game history.
 * Each fill function picks the games through history(), groups them by team with HistoryByTeam,
 * counts goals game by game and writes the counts with their percentages. The half-goals and
 * team-rates pages walk leagues and teams through eachTeam(); the coming-games page walks dated
 * fixtures and sets the home team's home record beside the away team's away record. Columns are
 * found by names joined from short parts, so the schemas and the fill functions must build them
 * alike.
 */
#include "private/brask.h"

#include <array>
#include <string>

#include "data/coretables.h"
#include "football/markets.h"
#include "platform/text.h"
#include "private/datedgames.h"
#include "private/progresscaptions.h"

namespace zelkor::privatescreens {

namespace {

// The numeric columns of all three schemas come from these two helpers, so a size changed here
// changes every page.
FieldDef countField(std::string name) { return N(std::move(name), 6); }
FieldDef percentField(std::string name) { return N(std::move(name), 8, 2); }

// The order counts: braskHalfGoals() addresses home, away and total as 0, 1 and 2. The words are
// also the first part of the column names.
constexpr std::array<std::string_view, 3> kVenues = {"home", "away", "total"};
// In the order scored, conceded, either, which must match places 1 to 3 of the counters in
// braskHalfGoals().
constexpr std::array<std::string_view, 3> kHalfMeasures = {"s1", "c1", "g1"};

// The three over/both counts of a set of games.
struct GoalCounts {
  int games = 0, over2 = 0, over3 = 0, both = 0;
  // Each comparison adds 0 or 1. A 2-1 game has three goals and raises over2 and both but not
  // over3; a 2-2 game raises all of them.
  void add(const Table& m, Field scor1, Field scor2, int r) {
    const double h = m.num(scor1, r), a = m.num(scor2, r);
    ++games;
    over2 += h + a > 2;
    over3 += h + a > 3;
    both += football::bothScored(h, a);
  }
  // Adds the raw counts, so a percentage of the sum weighs each game alike, which averaging two
  // percentages would not.
  GoalCounts& operator+=(const GoalCounts& o) {
    games += o.games;
    over2 += o.over2;
    over3 += o.over3;
    both += o.both;
    return *this;
  }
};

// Games, over 2, over 3, both scored, then the three percentages.
using CountFields = std::array<Field, 7>;

// The order of the handles is the one putCounts() expects. The games column has a name of its own
// because its relation to the prefix varies: "g_home" goes with "g_home_25", but "g_total" with
// "g_total25".
CountFields countFields(const CustomerRows& rows, const std::string& games, const std::string& prefix) {
  return {rows.field(games),          rows.field(prefix + "25"),  rows.field(prefix + "35"), rows.field(prefix + "bs"),
          rows.field(prefix + "25p"), rows.field(prefix + "35p"), rows.field(prefix + "bsp")};
}

// Places 4 to 6 are the shares of places 1 to 3 in the games played. A team without games still
// gets its zero counts written.
void putCounts(CustomerRows& rows, const CountFields& fs, int row, const GoalCounts& c) {
  rows.setNum(fs[0], row, c.games);
  rows.setNum(fs[1], row, c.over2);
  rows.setNum(fs[2], row, c.over3);
  rows.setNum(fs[3], row, c.both);
  rows.setPercent(fs[4], row, c.over2, c.games);
  rows.setPercent(fs[5], row, c.over3, c.games);
  rows.setPercent(fs[6], row, c.both, c.games);
}

// A team's games of one side, cut to the newest `cut` when it is not
// negative.
std::vector<int> teamGames(const HistoryByTeam& byTeam, const std::string& team, HistoryByTeam::Side side, int cut) {
  // Zero is a real cut and asks for no games; a negative value means all of them. Callers without
  // a cut therefore pass -1.
  if (cut >= 0) return byTeam.newest(team, side, cut);
  const std::span<const int> all = byTeam.games(team, side);
  return {all.begin(), all.end()};
}

// Looks the score and team columns up once a page, so the loops over games work with ready
// handles. The handles belong to the table given here.
struct ScoreFields {
  Field scor1, scor2, scorp1, scorp2, home, away;
  explicit ScoreFields(const Table& m)
      : scor1(m.field("scor1")),
        scor2(m.field("scor2")),
        scorp1(m.field("scorp1")),
        scorp2(m.field("scorp2")),
        home(m.field("codechipa1")),
        away(m.field("codechipa2")) {}
};

// The history of a per-team page, grouped by team, with the captions of
// its stages.
std::vector<int> history(Context& ctx, ExportIndexes ix, const LeagueScope& scope, const HistoryOptions& options) {
  ctx.progress().status(caption::kCreateDatabase);
  ctx.progress().status(caption::kDeleteGames);
  std::vector<int> rows = historyGames(ix.matches, ctx.tables().at(slot::meciuri), scope, options);
  ctx.progress().status(caption::kProcessing);
  return rows;
}

// Walks the leagues and teams of a per-team page, with the captions.
template <class PerTeam>
void eachTeam(Context& ctx, const LeagueScope& scope, const BraskParams& params, PerTeam perTeam) {
  // Calls perTeam(league, team code, team name) once for each team, league by league. Code and
  // name arrive trimmed, and braskHalfGoals() relies on that when it compares the code with a
  // trimmed field.
  const Table& teams = ctx.tables().at(slot::echipe);
  const Field code = teams.field("codechipa");
  const Field nume = teams.field("nume");
  for (const LeagueTeams& league :
       leagueTeams(ctx.tables().at(slot::campionate), teams, scope, params.teamList)) {
    const int n = int(league.teams.size());
    for (int i = 0; i < n; ++i) {
      const int t = league.teams[size_t(i)];
      // The caption counts from 1 within the league and starts again with the next one.
      ctx.progress().status(teamCaption(league.name, i + 1, n));
      perTeam(league, std::string(text::trim(teams.raw(code, t))), std::string(text::trim(teams.str(nume, t))));
    }
  }
}

}  // namespace

// Each venue gives seven columns: for home these are home_tg, then home_s1 and home_s1_p, and the
// same pairs for c1 and g1.
Schema braskSchema() {
  Schema s = {C("league", 51), C("team", 30)};
  for (std::string_view v : kVenues) {
    s.push_back(countField(std::string(v) + "_tg"));
    for (std::string_view m : kHalfMeasures) {
      const std::string name = std::string(v) + "_" + std::string(m);
      s.push_back(countField(name));
      s.push_back(percentField(name + "_p"));
    }
  }
  return s;
}

// The home and away columns carry an underscore before the measure (g_home_25), the totals do not
// (g_total25); braskComingGames() passes its prefixes to match. The last four columns identify the
// game and are read back from the row once it has been added.
Schema brask1Schema() {
  Schema s = {C("league", 51), D("date_fix"), C("home_team", 30), C("away_team", 30), C("round", 3), C("time_fix", 4),
              countField("g_home"), countField("g_away")};
  for (std::string_view m : {"25", "35", "bs"})
    for (std::string_view side : {"home", "away"}) s.push_back(countField("g_" + std::string(side) + "_" + std::string(m)));
  for (std::string_view m : {"25p", "35p", "bsp"})
    for (std::string_view side : {"home", "away"})
      s.push_back(percentField("g_" + std::string(side) + "_" + std::string(m)));
  s.push_back(countField("g_total"));
  for (std::string_view m : {"25", "35", "bs"}) s.push_back(countField("g_total" + std::string(m)));
  for (std::string_view m : {"25p", "35p", "bsp"}) s.push_back(percentField("g_total" + std::string(m)));
  for (FieldDef f : {C("codmeci", 10), D("datameci"), C("codechipa1", 5), C("codechipa2", 5)}) s.push_back(f);
  return s;
}

// The names run on without a separator: game_h, game_h25, game_h25p. The "ha" group covers home
// and away games together.
Schema brask3Schema() {
  Schema s = {C("league", 51), C("team", 30)};
  for (std::string_view v : {"h", "a", "ha"}) {
    const std::string g = "game_" + std::string(v);
    s.push_back(countField(g));
    for (std::string_view m : {"25", "35", "bs"}) s.push_back(countField(g + std::string(m)));
    for (std::string_view m : {"25p", "35p", "bsp"}) s.push_back(percentField(g + std::string(m)));
  }
  return s;
}

// The fill functions ask for columns by name, so a column renamed in a schema has to be renamed
// there as well.
void registerBraskLayouts(LayoutRegistry& registry) {
  registry.add(Layout{std::string(tbl::brask), braskSchema(), freeFormat(), false});
  registry.add(Layout{std::string(tbl::brask1), brask1Schema(), freeFormat(), false});
  registry.add(Layout{std::string(tbl::brask3), brask3Schema(), freeFormat(), false});
}

// Writes one row a team: in how many games of the chosen half it scored, conceded, or saw a goal
// by either side, at home, away and in total. A team without games gets a row of zero counts.
void braskHalfGoals(Context& ctx, ExportIndexes ix, const ExportChoices& choices, football::Half half,
                    CustomerRows& rows, const BraskParams& params) {
  const Table& m = ctx.tables().at(slot::meciuri);
  const LeagueScope scope = LeagueScope::of(choices.leagueCode, ctx.state());
  const std::vector<int> set =
      history(ctx, ix, scope, {SeasonSet::of(choices.season, params.season), HistoryOrder::RecordOrder});
  const HistoryByTeam byTeam(m, set, false);
  const ScoreFields f(m);
  const Field league = rows.field("league"), teamName = rows.field("team");
  // Field handles per venue: games, then scored, conceded, either with
  // their percentages.
  struct VenueFields {
    Field games;
    std::array<Field, 3> count, percent;
  };
  // Resolved before the walk over the teams, so the names are put together once and not for every
  // row.
  std::array<VenueFields, 3> out;
  for (size_t v = 0; v < 3; ++v) {
    out[v].games = rows.field(std::string(kVenues[v]) + "_tg");
    for (size_t k = 0; k < 3; ++k) {
      const std::string name = std::string(kVenues[v]) + "_" + std::string(kHalfMeasures[k]);
      out[v].count[k] = rows.field(name);
      out[v].percent[k] = rows.field(name + "_p");
    }
  }

  eachTeam(ctx, scope, params, [&](const LeagueTeams& l, const std::string& team, const std::string& name) {
    // The cut falls on home and away games together. With a last count of 10 a team may show 6
    // home and 4 away games, and the two always add up to the total.
    const std::vector<int> games =
        teamGames(byTeam, team, HistoryByTeam::Side::Either, choices.cut() ? choices.lastCount : -1);
    // [venue][games, scored, conceded, either]
    std::array<std::array<int, 4>, 3> n{};
    for (int r : games) {
      // The history gives goals by home and away side; this decides which of the two is the team's
      // own.
      const bool home = text::trim(m.raw(f.home, r)) == team;
      const football::Score goals = football::goalsInPeriod({m.num(f.scor1, r), m.num(f.scor2, r)},
                                                            {m.num(f.scorp1, r), m.num(f.scorp2, r)}, half);
      const double own = home ? goals.home : goals.away, other = home ? goals.away : goals.home;
      // Each game is counted twice, once under its venue and once under the total.
      for (size_t v : {home ? size_t(0) : size_t(1), size_t(2)}) {
        ++n[v][0];
        // A half that ends 1-0 for the team adds one to scored and to either, and nothing to
        // conceded. The counters are games with a goal, not goals.
        n[v][1] += own > 0;
        n[v][2] += other > 0;
        n[v][3] += own > 0 || other > 0;
      }
    }
    const int row = rows.add();
    rows.setText(league, row, l.name);
    rows.setText(teamName, row, name);
    for (size_t v = 0; v < 3; ++v) {
      rows.setNum(out[v].games, row, n[v][0]);
      for (size_t k = 0; k < 3; ++k) {
        // Shifted by one because place 0 holds the number of games, which is also the base of the
        // percentages.
        rows.setNum(out[v].count[k], row, n[v][k + 1]);
        rows.setPercent(out[v].percent[k], row, n[v][k + 1], n[v][0]);
      }
    }
  });
}

// Writes one row for each coming game in the league scope, with both teams' records. Unlike the
// two team pages it takes the season from params alone and applies no last-games cut.
void braskComingGames(Context& ctx, ExportIndexes ix, const ExportChoices& choices, CustomerRows& rows,
                      const BraskParams& params) {
  const Table& m = ctx.tables().at(slot::meciuri);
  const LeagueScope scope = LeagueScope::of(choices.leagueCode, ctx.state());
  // Read once, so both ends of the date range come from the same day even if midnight passes.
  const Date today = ctx.clock().today();
  const std::vector<int> coming = datedGames(ix.matches, m, today, today.addDays(choices.nextDays), scope);
  const std::vector<int> set =
      history(ctx, ix, scope, {SeasonSet::fixed({params.season}), HistoryOrder::NewestFirst});
  const HistoryByTeam byTeam(m, set, true);
  const LeagueNames names(ctx.tables().at(slot::campionate));
  const ScoreFields f(m);
  const Field datameci = m.field("datameci"), txt1 = m.field("txtechipa1"),
              txt2 = m.field("txtechipa2"), etapa = m.field("etapa"), orameci = m.field("orameci");
  const Field league = rows.field("league"), dateFix = rows.field("date_fix"), homeTeam = rows.field("home_team"),
              awayTeam = rows.field("away_team"), round = rows.field("round"), timeFix = rows.field("time_fix");
  const CountFields home = countFields(rows, "g_home", "g_home_"), away = countFields(rows, "g_away", "g_away_"),
                    total = countFields(rows, "g_total", "g_total");

  const int total_ = int(coming.size());
  for (int i = 0; i < total_; ++i) {
    ctx.progress().status(gameCaption(i + 1, total_));
    // addMatch() has to come first: the game and team codes below are read from the row it adds.
    const int row = rows.addMatch(m, coming[size_t(i)]);
    const Table& t = rows.table();
    const std::string code(text::trim(t.raw(rows.field("codmeci"), row)));
    const std::string homeCode(text::trim(t.raw(rows.field("codechipa1"), row)));
    const std::string awayCode(text::trim(t.raw(rows.field("codechipa2"), row)));
    // The first four characters of the game code serve as the league code.
    rows.setText(league, row, names.of(code.substr(0, std::min<size_t>(4, code.size()))));
    // The fixture from the game's own record.
    if (const int rec = ix.codes.find(m, code)) {
      rows.table().setDate(dateFix, row, m.date(datameci, rec));
      rows.setText(homeTeam, row, text::trim(m.str(txt1, rec)));
      rows.setText(awayTeam, row, text::trim(m.str(txt2, rec)));
      rows.setText(round, row, text::trim(m.str(etapa, rec)));
      rows.setText(timeFix, row, text::trim(m.str(orameci, rec)));
    }
    GoalCounts h, a;
    // Only home games count for the home team and only away games for the away team, so the
    // records reflect the venue of the coming match.
    for (int r : byTeam.games(homeCode, HistoryByTeam::Side::Home)) h.add(m, f.scor1, f.scor2, r);
    for (int r : byTeam.games(awayCode, HistoryByTeam::Side::Away)) a.add(m, f.scor1, f.scor2, r);
    // The total joins the two records. With 3 of 5 home games and 1 of 4 away games over two
    // goals, it is 4 of 9, or 44.44 percent.
    GoalCounts both = h;
    both += a;
    putCounts(rows, home, row, h);
    putCounts(rows, away, row, a);
    putCounts(rows, total, row, both);
  }
}

// Writes one row a team with the over and both-scored counts of its home games, its away games and
// all its games.
void braskTeamRates(Context& ctx, ExportIndexes ix, const ExportChoices& choices, CustomerRows& rows,
                    const BraskParams& params) {
  const Table& m = ctx.tables().at(slot::meciuri);
  const LeagueScope scope = LeagueScope::of(choices.leagueCode, ctx.state());
  const std::vector<int> set =
      history(ctx, ix, scope, {SeasonSet::of(choices.season, params.season), HistoryOrder::RecordOrder});
  const HistoryByTeam byTeam(m, set, false);
  const ScoreFields f(m);
  const Field league = rows.field("league"), teamName = rows.field("team");
  // Pairs each choice of games with the columns it fills, so one loop serves all three groups.
  const std::array<std::pair<HistoryByTeam::Side, CountFields>, 3> passes = {{
      {HistoryByTeam::Side::Home, countFields(rows, "game_h", "game_h")},
      {HistoryByTeam::Side::Away, countFields(rows, "game_a", "game_a")},
      {HistoryByTeam::Side::Either, countFields(rows, "game_ha", "game_ha")},
  }};
  // The cut is applied to each group by itself. With a last count of 10 a team can show 10 home,
  // 10 away and 10 joint games, so the joint group need not be the sum of the other two.
  const int cut = choices.cut() ? choices.lastCount : -1;
  eachTeam(ctx, scope, params, [&](const LeagueTeams& l, const std::string& team, const std::string& name) {
    const int row = rows.add();
    rows.setText(league, row, l.name);
    rows.setText(teamName, row, name);
    for (const auto& [side, fields] : passes) {
      GoalCounts c;
      for (int r : teamGames(byTeam, team, side, cut)) c.add(m, f.scor1, f.scor2, r);
      putCounts(rows, fields, row, c);
    }
  });
}

}  // namespace zelkor::privatescreens
