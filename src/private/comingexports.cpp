/*
 * Defines the layouts of five customer tables about coming games and the walk their exports share.
 * ComingGames gathers two lists under one league scope, the games from today on and the played
 * history of the given seasons, and indexes that history by team. A caller steps through game(i)
 * for the codes of a coming game, then passes a team's history rows with ScoreColumns to recordOf
 * for its totals. Team codes are trimmed throughout and have to stay so, because they are compared
 * as plain text.
 */
#include "private/comingexports.h"

#include <string>

#include "data/coretables.h"
#include "football/score.h"
#include "platform/text.h"
#include "private/datedgames.h"
#include "private/progresscaptions.h"

namespace zelkor::privatescreens {

namespace {

// These helpers fix one width per kind of figure, so changing one changes that kind of column in
// each table that uses it.
FieldDef count(std::string name) { return N(std::move(name), 6); }
FieldDef percent(std::string name) { return N(std::move(name), 8, 2); }
FieldDef average(std::string name) { return N(std::move(name), 8, 3); }
FieldDef odd(std::string name) { return N(std::move(name), 7, 3); }
FieldDef place(std::string name) { return N(std::move(name), 3); }

// The match fields every per-game table carries, filled by name.
Schema matchFields() { return {C("codmeci", 10), D("datameci"), C("codechipa1", 5), C("codechipa2", 5)}; }

// `more` must be a different schema from `s`, since inserting a vector's own range into itself is
// not allowed.
void append(Schema& s, const Schema& more) { s.insert(s.end(), more.begin(), more.end()); }

std::vector<int> historyWithCaptions(Context& ctx, football::MatchIndex& index, const LeagueScope& scope,
                                     const SeasonSet& seasons) {
  // The captions frame the history read: two before it and "Processing" once the rows are there.
  ctx.progress().status(caption::kCreateDatabase);
  ctx.progress().status(caption::kDeleteGames);
  std::vector<int> rows =
      historyGames(index, ctx.tables().at(slot::meciuri), scope, {seasons, HistoryOrder::NewestFirst});
  ctx.progress().status(caption::kProcessing);
  return rows;
}

std::vector<int> comingWithOptions(Context& ctx, football::MatchIndex& index, const LeagueScope& scope, int days,
                                   bool withoutPostponed) {
  DatedGamesOptions o;
  o.withoutPostponed = withoutPostponed;
  const Date today = ctx.clock().today();
  // The span starts today, so `days` = 0 asks for today's games alone.
  return datedGames(index, ctx.tables().at(slot::meciuri), today, today.addDays(days), scope, o);
}

}  // namespace

// ---- layouts ----

Schema pirolSchema() {
  Schema s = {C("league", 51), N("teams_no", 3), D("date"), C("home_team", 30), C("away_team", 30),
              odd("home_odd"), odd("draw_odd"), odd("away_odd"), place("h_ladder"), place("a_ladder")};
  // Gives `ph_ladder1` to `ph_ladder5`, then the same for `pa`.
  for (const char* side : {"ph", "pa"})
    for (int i = 1; i <= 5; ++i) s.push_back(place(std::string(side) + "_ladder" + std::to_string(i)));
  append(s, {place("h_ladder_h"), place("a_ladder_a"), count("h_played"), count("a_played"), count("h_played_h"),
             count("a_played_a")});
  for (const char* group : {"h_", "a_", "h_/_h", "a_/_a"}) {
    const std::string g(group);
    // The slash only separates prefix from suffix: "h_/_h" splits into "h_" and "_h" and gives
    // `h_won_h`, while "h_" has no suffix and gives `h_won`. Both forms need a two-character
    // prefix.
    const std::string prefix = g.substr(0, 2), suffix = g.size() > 2 ? g.substr(3) : "";
    for (const char* m : {"won", "drawn", "lost", "scored", "conced", "points"})
      s.push_back(count(prefix + m + suffix));
  }
  append(s, {N("h_form", 4), N("a_form", 4), N("h_elo", 5), N("a_elo", 5)});
  for (const char* p : {"h_clean", "a_clean", "h_fail", "a_fail", "h_clean_h", "a_clean_a", "h_fail_h", "a_fail_a"})
    s.push_back(percent(p));
  for (const char* r : {"h_offensiv", "a_offensiv", "h_defensiv", "a_defensiv"}) s.push_back(place(r));
  append(s, matchFields());
  return s;
}

// The 33 figures of one side, in the table's order.
std::vector<std::string> dwintSideFields(std::string_view side) {
  std::vector<std::string> out;
  const std::string s(side);
  // The seven figures that each of the four windows has; `w` brings its own underscores, so "h"
  // with "_l5_" gives `h_l5_1h_gs`. Four windows of seven and the five extra "_10_" figures make
  // the 33.
  auto common = [&](const std::string& w) {
    for (const char* m : {"1h_gs", "1h_gr", "ft_gs", "ft_gr", "ft_nd", "ft_gg", "ft_ov"}) out.push_back(s + w + m);
  };
  common("_l5_");
  common("_10_");
  for (const char* m : {"ft_sc", "ft_rc", "1h_sc", "1h_rc", "2h_o1"}) out.push_back(s + "_10_" + m);
  common("_ls_");
  common("_cs_");
  return out;
}

Schema dwintSchema() {
  Schema s = matchFields();
  append(s, {C("league", 51), D("date_fix"), C("time_fix", 4), C("home_team", 30), C("away_team", 30),
             odd("home_odd"), odd("draw_odd"), odd("away_odd")});
  // The names come from dwintSideFields, so code that fills the table can walk the same list and
  // stay in step with the layout.
  for (const char* side : {"h", "a"})
    for (const std::string& f : dwintSideFields(side)) {
      // Goals per game keep three decimals, percentages two.
      const bool perGame = f.ends_with("_gs") || f.ends_with("_gr");
      // The choice goes by the ending: `h_l5_ft_gs` becomes an average with three decimals,
      // `h_l5_ft_nd` a percentage with two. A new figure per game needs one of the two endings to
      // get the third decimal.
      s.push_back(perGame ? average(f) : percent(f));
    }
  return s;
}

Schema farnelSchema() {
  Schema s = {C("date_exp", 20), D("date_fix"), C("time_fix", 5), C("league", 30), C("home_team", 25),
              C("away_team", 25), N("home_pts", 3), N("away_pts", 3), N("h2h_pts", 3), N("total_pts", 3)};
  append(s, matchFields());
  return s;
}

Schema hadrixSchema() {
  Schema s = {C("league", 51), D("date_fix"), C("time_fix", 4), C("round", 3), C("home_team", 30),
              C("away_team", 30), odd("odds_home"), odd("odds_draw"), odd("odds_away"), place("rankhteam"),
              place("rankateam"), place("rankhhteam"), place("rankaateam")};
  for (const char* p : {"perchwins", "perchdraw", "perchlose", "perchwinst", "perchdrawt", "perchloset", "percawins",
                        "percadraw", "percalose", "percawinst", "percadrawt", "percaloset"})
    s.push_back(percent(p));
  append(s, {N("goalsdifh", 5), N("goalsdifa", 5), percent("perchome"), percent("percdraws"), percent("perclost")});
  for (const char* g : {"hwhstrike3", "hwhstrike5", "hwstrike3", "hwstrike5", "awastrike3", "awastrike5", "awstrike3",
                        "awstrike5"})
    s.push_back(N(g, 3));
  append(s, matchFields());
  return s;
}

Schema gossupSchema() {
  Schema s = {C("league", 51), D("date_fix"), C("time_fix", 4), C("round", 3), C("home_team", 30),
              C("away_team", 30)};
  // Here the match fields stand in the middle of the table and not at its end, so reach them by
  // name and not by position.
  append(s, matchFields());
  append(s, {percent("p_over_h"), percent("p_over_a"), percent("avg_over")});
  for (const char* a : {"total_gh", "total_ga", "avg_hgs", "avg_hgc", "avg_ags", "avg_agc", "avg_gs", "avg_gc",
                        "avg_total"})
    s.push_back(average(a));
  append(s, {odd("over_odds"), odd("under_odds")});
  return s;
}

void registerComingExportLayouts(LayoutRegistry& registry) {
  // The first pair spells out its type so that the list's element type can be deduced; the braced
  // entries after it follow that type.
  for (const auto& [name, schema] : {std::pair{tbl::pirol, pirolSchema()}, {tbl::dwint, dwintSchema()},
                                     {tbl::farnel, farnelSchema()}, {tbl::hadrix, hadrixSchema()},
                                     {tbl::gossup, gossupSchema()}})
    registry.add(Layout{std::string(name), schema, freeFormat(), false});
}

// ---- the walk ----

ComingGames::ComingGames(Context& ctx, ExportIndexes ix, const ExportChoices& choices, const SeasonSet& seasons,
                         bool withoutPostponed)
    : m_(ctx.tables().at(slot::meciuri)),
      codes_(ix.codes),
      code_(m_.field("codmeci")),
      home_(m_.field("codechipa1")),
      away_(m_.field("codechipa2")),
      coming_(comingWithOptions(ctx, ix.matches, LeagueScope::of(choices.leagueCode, ctx.state()), choices.nextDays,
                                withoutPostponed)),
      history_(historyWithCaptions(ctx, ix.matches, LeagueScope::of(choices.leagueCode, ctx.state()), seasons)),
      byTeam_(m_, history_, true),
      names_(ctx.tables().at(slot::campionate)) {}

ComingGame ComingGames::game(size_t i) const {
  ComingGame g;
  // An index outside the coming games throws here, before anything else is read.
  g.rec = coming_.at(i);
  g.code = std::string(text::trim(m_.raw(code_, g.rec)));
  // The league is the first four characters of the trimmed code; a shorter code is taken whole.
  g.league = g.code.substr(0, std::min<size_t>(4, g.code.size()));
  g.home = std::string(text::trim(m_.raw(home_, g.rec)));
  g.away = std::string(text::trim(m_.raw(away_, g.rec)));
  // A result of 0 means the index has no record for this code, and the coming game's own record
  // then serves as the fixture.
  const int found = codes_.find(m_, g.code);
  g.fixture = found ? found : g.rec;
  return g;
}

ScoreColumns::ScoreColumns(const Table& t)
    : s1(t.numberColumn(t.field("scor1"))),
      s2(t.numberColumn(t.field("scor2"))),
      p1(t.numberColumn(t.field("scorp1"))),
      p2(t.numberColumn(t.field("scorp2"))),
      home(t.field("codechipa1")),
      m(t) {}

// `team` has to arrive trimmed, because only the stored code is trimmed here.
bool ScoreColumns::atHome(int r, std::string_view team) const { return text::trim(m.raw(home, r)) == team; }

TeamRecord recordOf(const ScoreColumns& s, std::span<const int> rows, std::string_view team) {
  TeamRecord t;
  for (int r : rows) {
    // A team that is not the home side is taken to be the away side, so `rows` must hold only
    // games of this team. For the away team of a 1-2 game, own is 2 and other is 1: a win, with
    // `over` counted as 3 > 2.
    const bool home = s.atHome(r, team);
    const int own = int(home ? s.h(r) : s.a(r)), other = int(home ? s.a(r) : s.h(r));
    ++t.games;
    const football::SideResult result = football::resultFrom(own, other);
    t.won += result == football::SideResult::Won;
    t.drawn += result == football::SideResult::Drawn;
    t.lost += result == football::SideResult::Lost;
    t.scored += own;
    t.conceded += other;
    // These three counts are independent of one another and of the result: a 0-0 game is drawn,
    // clean and failed at once, and not over. Exactly two goals do not count as over.
    t.clean += other == 0;
    t.failed += own == 0;
    t.over += own + other > 2;
  }
  return t;
}

}  // namespace zelkor::privatescreens
