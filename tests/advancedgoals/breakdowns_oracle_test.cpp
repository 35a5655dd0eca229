// The breakdowns against a literal per-item computation over the small
// generated folder: for a few runs, every kind, table type and venue, each
// row's every field as the rules say it, league by league, team by team,
// season by season, with a scan of both game sets per item.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "advancedgoals/breakdowns.h"
#include "advancedgoals/engine.h"
#include "advancedgoals/tables.h"
#include "agsfixture.h"
#include "data/coretables.h"
#include "football/goalminutes.h"
#include "platform/text.h"
#include <functional>
#include <map>

namespace zelkor::advancedgoals::testing {
namespace {

// Both sides of the comparison read their tables from one store: breakdown() is handed this
// context, and expected() looks up its leagues and teams there. The team table therefore has to be
// put in the store before a test body runs. It is opened read-only from the folder's own file and
// stored as a clone under the slot's name.
struct Folder : ::testing::Test, SmallFolderContext {
  Folder() {
    OpenOptions readOnly;
    readOnly.readOnly = true;
    ctx().tables().put(zelkor::slot::echipe,
                       Table::open(realFiles(), Folders::under(folder).baze / "echipe.dbf", readOnly).clone("echipe"));
  }
  AgsHost host;
  AgsEngine engine;
};

std::string trimmed(std::string_view s) { return std::string(text::trim(s)); }

// One item's games, read literally: the test of each outcome of the rules'
// table on the row's side, and its price.
struct Expected {
  // name, flag, team and league stay empty unless expected() fills them. A league row carries no
  // team code, a team row no league code, and a season row neither; the test compares those empty
  // strings too.
  std::string name, flag, team, league;
  int games = 0, games0 = 0;
  // Keyed by the output table's field names, so the test can look each value up in the row
  // directly.
  std::map<std::string, double> values;
};

// Works out one row from the record numbers in kept, which index g. base is only a count here,
// because outcomes are measured over kept games alone. With teamRow set, each game is turned to
// face the given team; otherwise home stays home and team is ignored.
Expected literal(const Table& g, const std::vector<int>& kept, int base, BreakdownType type, bool teamRow,
                 const std::string& team) {
  Expected e;
  e.games = int(kept.size());
  e.games0 = base;
  struct Outcome {
    const char* field;
    // The arguments arrive already turned to the row's side, so "home_ft" on a team row means that
    // the team won, wherever it played.
    std::function<bool(double, double, double, double)> test;  // own, other, own HT, other HT
    const char* price;  // none on HT
    // The price column to read when the row's team was the visitor. Winning away is paid at cotad,
    // so "home_ft" swaps cotaa for cotad; totals and draws cost the same from either side.
    const char* awayPrice;
  };
  // Goals are whole numbers, so a half-goal line cannot be hit exactly and over and under of one
  // line exclude each other. Two goals satisfy over 1.5 and under 2.5, and fail over 2.5.
  const std::vector<Outcome> outcomes = {
      {"home_ft", [](double h, double a, double, double) { return h > a; }, "cotaa", "cotad"},
      {"draw_ft", [](double h, double a, double, double) { return h == a; }, "cotae", "cotae"},
      {"away_ft", [](double h, double a, double, double) { return h < a; }, "cotad", "cotaa"},
      {"over05_ft", [](double h, double a, double, double) { return h + a > 0.5; }, "cotao0", "cotao0"},
      {"over15_ft", [](double h, double a, double, double) { return h + a > 1.5; }, "cotao1", "cotao1"},
      {"over25_ft", [](double h, double a, double, double) { return h + a > 2.5; }, "cotao", "cotao"},
      {"over35_ft", [](double h, double a, double, double) { return h + a > 3.5; }, "cotao3", "cotao3"},
      {"over45_ft", [](double h, double a, double, double) { return h + a > 4.5; }, "cotao4", "cotao4"},
      {"under05_ft", [](double h, double a, double, double) { return h + a < 0.5; }, "cotau0", "cotau0"},
      {"under15_ft", [](double h, double a, double, double) { return h + a < 1.5; }, "cotau1", "cotau1"},
      {"under25_ft", [](double h, double a, double, double) { return h + a < 2.5; }, "cotau", "cotau"},
      {"under35_ft", [](double h, double a, double, double) { return h + a < 3.5; }, "cotau3", "cotau3"},
      {"under45_ft", [](double h, double a, double, double) { return h + a < 4.5; }, "cotau4", "cotau4"},
      {"btts", [](double h, double a, double, double) { return h > 0 && a > 0; }, "gg", "gg"},
      {"home_ht", [](double, double, double h, double a) { return h > a; }, nullptr, nullptr},
      {"draw_ht", [](double, double, double h, double a) { return h == a; }, nullptr, nullptr},
      {"away_ht", [](double, double, double h, double a) { return h < a; }, nullptr, nullptr},
      {"over05_ht", [](double, double, double h, double a) { return h + a > 0.5; }, nullptr, nullptr},
      {"over15_ht", [](double, double, double h, double a) { return h + a > 1.5; }, nullptr, nullptr},
      {"over25_ht", [](double, double, double h, double a) { return h + a > 2.5; }, nullptr, nullptr},
      {"under05_ht", [](double, double, double h, double a) { return h + a < 0.5; }, nullptr, nullptr},
      {"under15_ht", [](double, double, double h, double a) { return h + a < 1.5; }, nullptr, nullptr},
      {"under25_ht", [](double, double, double h, double a) { return h + a < 2.5; }, nullptr, nullptr},
  };
  // The kept games are scanned afresh for every outcome. That is slow, but no count is shared
  // between outcomes, so an error in one cannot hide in another.
  for (const Outcome& o : outcomes) {
    int won = 0, priced = 0;
    double returned = 0;
    for (int r : kept) {
      // Decided per game, since under the All venue a team's kept games can mix home and away.
      const bool away = teamRow && trimmed(g.raw(g.field("codechipa2"), r)) == team;
      double h = g.num(g.field("scor1"), r), a = g.num(g.field("scor2"), r);
      double hh = g.num(g.field("scorp1"), r), ah = g.num(g.field("scorp2"), r);
      // Full-time and half-time scores must turn together. A visitor's 1-2 becomes 2-1, which then
      // counts as a win for the row's team.
      if (away) std::swap(h, a), std::swap(hh, ah);
      const bool happened = o.test(h, a, hh, ah);
      // Counted before any look at prices: percent and odds cover every kept game, while yield
      // covers only the priced ones.
      won += happened;
      if (!o.price) continue;
      const double p = g.num(g.field(away ? o.awayPrice : o.price), r);
      // A price of 1 or less counts as no price, so that game adds neither stake nor return to the
      // yield.
      if (p > 1) {
        ++priced;
        if (happened) returned += p;
      }
    }
    const double pct = e.games ? 100.0 * won / e.games : 0;
    double v = pct;
    // An outcome seen in half the games gives odds of 2. One that did not occur would divide by
    // zero and takes 100 instead.
    if (type == BreakdownType::Odds) v = pct == 0 ? 100 : 100 / pct;
    // One unit is staked on each priced game. Prices of 2.00 won and 3.00 lost return 2 for 2
    // staked, a yield of 0. Half-time outcomes, outcomes without a priced game, and btts on a team
    // row all give 0.
    if (type == BreakdownType::Yield)
      v = !o.price || (teamRow && std::string(o.field) == "btts") ? 0 : priced ? 100 * (returned - priced) / priced : 0;
    e.values[o.field] = v;
  }
  return e;
}

// Needs a finished calculation, since it reads the kept games and the base set that the run left
// behind. The order of the result matters as much as its contents, because the test pairs entry i
// with output row i + 1.
std::vector<Expected> expected(Folder& f, const BreakdownOptions& o) {
  const TableStore& store = f.ctx().tables();
  const Table& g = store.at(slot::goalspage3);
  const Table& b = f.engine.baseSet().table(f.ctx().tables());
  const Table& leagues = store.at(zelkor::slot::campionate);
  const Table& teams = store.at(zelkor::slot::echipe);
  std::vector<int> base;
  for (int r : f.engine.baseSet().records) {
    // A game whose goal strings fail the check against its score is not counted in games0.
    if (!football::goalStringCheck(b.str(b.field("mgolh"), r), b.str(b.field("mgola"), r), b.num(b.field("scor1"), r),
                                b.num(b.field("scor2"), r)))
      continue;
    // Once a favourite is asked for, a game counts only if home, draw and away are all priced
    // above 1.
    if (o.favourite != FavouriteChoice::Either &&
        !(b.num(b.field("cotaa"), r) > 1 && b.num(b.field("cotae"), r) > 1 && b.num(b.field("cotad"), r) > 1))
      continue;
    base.push_back(r);
  }
  auto select = [](const std::vector<int>& rows, const std::function<bool(int)>& p) {
    std::vector<int> out;
    for (int r : rows)
      if (p(r)) out.push_back(r);
    return out;
  };
  const std::vector<int> all = g.rows();
  // Each venue switches off one side: Home ignores the visitor column, Away ignores the home
  // column, and All accepts either. The same test picks kept and base games, so both counts cover
  // the same venue.
  auto plays = [&](const Table& t, int r, const std::string& team) {
    return (o.venue != football::Venue::Away && trimmed(t.raw(t.field("codechipa1"), r)) == team) ||
           (o.venue != football::Venue::Home && trimmed(t.raw(t.field("codechipa2"), r)) == team);
  };
  std::vector<Expected> out;
  if (o.kind == BreakdownKind::Seasons) {
    for (int s = 5; s <= 30; ++s) {
      // The leading zero lets an empty season parse as 0, which matches no item, where std::stoi
      // would throw on an empty string. "05" becomes "005" and still reads as 5.
      auto of = [&](const Table& t) { return [&t, s](int r) { return std::stoi("0" + trimmed(t.raw(t.field("sezonul"), r))) == s; }; };
      const auto kept = select(all, of(g));
      // An item with base games but no kept game gets no row at all, rather than a row of zeros.
      if (kept.empty()) continue;
      Expected e = literal(g, kept, int(select(base, of(b)).size()), o.type, false, "");
      e.name = seasonName(s);
      e.flag = "90";
      out.push_back(e);
    }
    return out;
  }
  // Teams that already have a row. A team is matched to leagues by the first two characters of its
  // code, so it comes up again under each league sharing them and would otherwise be listed
  // repeatedly.
  std::set<std::string> rowed;
  for (int l : leagues.rows()) {
    const std::string cod = trimmed(leagues.raw(leagues.field("cod"), l));
    auto inLeague = [&](const Table& t) { return [&t, cod](int r) { return t.str(t.field("codmeci"), r).substr(0, 4) == cod; }; };
    const auto kept = select(all, inLeague(g));
    // This also governs team rows: teams are looked for only under a league with kept games, so
    // the first such league sets a team's place in the order.
    if (kept.empty()) continue;
    if (o.kind == BreakdownKind::Leagues) {
      Expected e = literal(g, kept, int(select(base, inLeague(b)).size()), o.type, false, "");
      e.name = trimmed(leagues.str(leagues.field("tara"), l)) + "-" + trimmed(leagues.str(leagues.field("denumire"), l));
      e.flag = cod.substr(0, 2);
      e.league = cod;
      out.push_back(e);
      continue;
    }
    for (int tr : teams.rows()) {
      const std::string team = trimmed(teams.raw(teams.field("codechipa"), tr));
      if (team.substr(0, 2) != cod.substr(0, 2) || rowed.count(team)) continue;
      // Searches all kept games, not just this league's, so a team that changed league has both
      // spells in its one row.
      const auto teamKept = select(all, [&](int r) { return plays(g, r, team); });
      if (teamKept.empty()) continue;
      rowed.insert(team);
      Expected e = literal(g, teamKept, int(select(base, [&](int r) { return plays(b, r, team); }).size()), o.type,
                           true, team);
      e.name = trimmed(teams.str(teams.field("nume"), tr));
      e.flag = team.substr(0, 2);
      e.team = team;
      out.push_back(e);
    }
  }
  return out;
}

// Each run is checked in 15 combinations: three types for leagues, three for seasons, and three
// types by three venues for teams.
TEST_F(Folder, AgsBreakdownsOracleEveryFieldOfEveryRow) {
  struct RunCase {
    const char* name;
    int source;  // 1 all leagues, else the first league
    bool goal;
    GoalConditionOptions::Role role;
  };
  const std::vector<RunCase> runs = {{"first league", kFirstLeaguePosition, false, GoalConditionOptions::Role::Either},
                                     {"all leagues, a goal by 30", 1, true, GoalConditionOptions::Role::Either},
                                     {"all leagues, the favourite scores", 1, true, GoalConditionOptions::Role::Favourite}};
  for (const RunCase& rc : runs) {
    SCOPED_TRACE(rc.name);
    AgsOptions opts;
    opts.source.source = rc.source;
    if (rc.goal) opts.goals[0] = goalBetween(1, 30, GoalConditionOptions::Team::Either, rc.role);
    // Everything below reads what this call leaves in the store and the engine, so a run that did
    // not happen ends the test here.
    ASSERT_TRUE(engine.calculate(ctx(), state, opts, host).ran);
    for (BreakdownKind kind : {BreakdownKind::Leagues, BreakdownKind::Teams, BreakdownKind::Seasons})
      for (BreakdownType type : {BreakdownType::Percent, BreakdownType::Odds, BreakdownType::Yield})
        for (football::Venue venue : {football::Venue::All, football::Venue::Home, football::Venue::Away}) {
          // Venue has an effect only on team rows in expected(), so the other kinds are checked
          // once per type.
          if (kind != BreakdownKind::Teams && venue != football::Venue::All) continue;
          BreakdownOptions o;
          o.kind = kind;
          o.type = type;
          o.venue = venue;
          // The cast relies on both enums numbering their choices alike.
          o.favourite = FavouriteChoice(int(rc.role));
          // Kind, type and venue go into the hundreds, tens and units, so a failure message
          // identifies its combination.
          SCOPED_TRACE(int(kind) * 100 + int(type) * 10 + int(venue));
          Table out(std::string(tbl::goalsleaguepage3), goalsleaguepage3Schema());
          breakdown(ctx(), o, ctx().tables().at(slot::goalspage3), engine.baseSet(),
                    engine.baseSet().table(ctx().tables()), out);
          const std::vector<Expected> want = expected(*this, o);
          // Without this, an empty expectation matched by an empty table would pass with nothing
          // compared.
          ASSERT_FALSE(want.empty());
          ASSERT_EQ(out.count(), int(want.size()));
          for (size_t i = 0; i < want.size(); ++i) {
            // Table records count from 1, the expected rows from 0.
            const int r = int(i) + 1;
            const Expected& e = want[i];
            SCOPED_TRACE(e.name);
            EXPECT_EQ(out.str(out.field("league"), r), e.name);
            EXPECT_EQ(out.str(out.field("codsteag"), r), e.flag);
            EXPECT_EQ(out.str(out.field("codechipa"), r), e.team);
            EXPECT_EQ(out.str(out.field("codleague"), r), e.league);
            EXPECT_EQ(out.num(out.field("games"), r), e.games);
            EXPECT_EQ(out.num(out.field("games0"), r), e.games0);
            // The row's share of its base games, not of all kept games. The small tolerance leaves
            // room for rounding in stored numbers.
            EXPECT_NEAR(out.num(out.field("percent"), r), e.games0 ? 100.0 * e.games / e.games0 : 0, 1e-4);
            EXPECT_FALSE(out.flag(out.field("lineselect"), r));
            for (const auto& [field, v] : e.values) EXPECT_NEAR(out.num(out.field(field), r), v, 1e-4) << field;
          }
        }
  }
}

}  // namespace
}  // namespace zelkor::advancedgoals::testing
