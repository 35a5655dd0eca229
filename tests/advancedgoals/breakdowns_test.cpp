// The breakdowns by league, team and season, their filter and the actions
// on their rows, over hand-made games: the base set is every game of the
// match table, the kept games the ones a test names.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "advancedgoals/breakdownactions.h"
#include "advancedgoals/breakdownfilter.h"
#include "advancedgoals/breakdowns.h"
#include "advancedgoals/tables.h"
#include "agsfixture.h"
#include "data/coretables.h"
#include "data/settings.h"
#include "support/fakes.h"
#include "support/faultysettings.h"
#include <cstdio>

namespace zelkor::advancedgoals {
namespace {

using testing::G;

// Tests describe games through add() and then call run(), which rebuilds the kept-games table and
// the output from scratch. Games accumulate across runs within one test, while rows and ticks do
// not.
class Breakdowns : public ::testing::Test, public testing::Fixture {
 public:
  Breakdowns() {
    ctx().tables().put(zelkor::slot::echipe, Table("echipe", echipeSchema()));
    ctx().tables().put(zelkor::slot::settings, Table("settings", settingsSchema()));
  }
  void team(const std::string& code, const std::string& name) {
    Table& t = table(zelkor::slot::echipe);
    const int r = t.append();
    t.setStr(t.field("codechipa"), r, code);
    t.setStr(t.field("nume"), r, name);
  }
  // Adds a game to the base set, and to the kept games when `kept`.
  int add(const G& g, bool kept) {
    // The record number in the match table serves both lists, so a kept game is by construction
    // also a base game.
    const int rec = game(g);
    base.records.push_back(rec);
    base.removed.push_back(kept ? 0 : 1);  // a removal flag the breakdown clears
    if (kept) keptRecs.push_back(rec);
    return rec;
  }
  // Returns a reference to the member out, so a later run replaces the rows behind every reference
  // returned earlier.
  Table& run(BreakdownOptions o) {
    // Taken at each run, after the test has added its games, so that the base set carries the
    // version of the match table as it now stands.
    base.version = table(zelkor::slot::meciuri).version();
    games = Table(std::string(tbl::goalspage3), goalspage3Schema());
    games.appendRecords(table(zelkor::slot::meciuri), keptRecs);
    out = Table(std::string(tbl::goalsleaguepage3), goalsleaguepage3Schema());
    last = breakdown(ctx(), o, games, base, table(zelkor::slot::meciuri), out);
    return out;
  }
  double num(int r, const char* f) { return out.num(out.field(f), r); }
  std::string str(int r, const char* f) { return out.str(out.field(f), r); }

  BaseSet base;
  std::vector<int> keptRecs;
  // Placeholders without fields; run() puts in tables with the real schemas before anything reads
  // them.
  Table games{"g", {}};
  Table out{"o", {}};
  BreakdownRun last;
};

// Home goals take the values 10, 11 and so on, away goals 60, 61 and so on: a 2-1 game holds 10
// and 11 against 60.
G score(int h, int a, std::string league = "0101", std::string season = "24") {
  G g;
  for (int k = 0; k < h; ++k) g.homeGoals.push_back(10 + k);
  for (int k = 0; k < a; ++k) g.awayGoals.push_back(60 + k);
  g.league = std::move(league);
  g.season = std::move(season);
  return g;
}

TEST_F(Breakdowns, ALeagueRowCountsItsKeptGamesAgainstItsBaseGames) {
  league("0101");
  // Every fourth game is 2-1 and the rest are 0-1, with the first 50 kept. Of those, k = 0, 4, ...
  // 48 are the home wins, and they are also the only games over 2.5 goals.
  for (int k = 0; k < 200; ++k) add(score(k % 4 == 0 ? 2 : 0, 1), k < 50);
  Table& t = run({});
  ASSERT_EQ(t.count(), 1);
  EXPECT_EQ(str(1, "league"), "England-Premier");
  EXPECT_EQ(str(1, "codsteag"), "01");
  EXPECT_EQ(str(1, "codleague"), "0101");
  EXPECT_EQ(num(1, "games"), 50);
  EXPECT_EQ(num(1, "games0"), 200);
  EXPECT_EQ(num(1, "percent"), 25);
  EXPECT_FALSE(t.flag(t.field("lineselect"), 1));
  // 13 of the 50 kept games are 2-1 home wins.
  EXPECT_DOUBLE_EQ(num(1, "home_ft"), 26);
  EXPECT_DOUBLE_EQ(num(1, "over25_ft"), 26);
}

TEST_F(Breakdowns, ValuesByTableType) {
  league("0101");
  // Two home wins, priced 2.00 and 3.00 at home; the draw never happens.
  G a = score(1, 0), b = score(2, 0);
  a.h = 2.0;
  b.h = 3.0;
  // Only this game is given an over 1.5 price, so the yield of that market rests on a single lost
  // stake: 0 returned for 1 staked is -100.
  a.numbers["cotao1"] = 1.5;  // over 1.5 lost at 1.50 in the 1-0 game
  add(a, true);
  add(b, true);
  struct Case {
    const char* name;
    BreakdownType type;
    const char* field;
    double want;
  };
  // Home wins return 2.00 + 3.00 for two stakes, a yield of 150. Over 1.5 goals happened in one
  // game of two, which makes its odds 2.
  for (const Case& c : std::vector<Case>{{"percent", BreakdownType::Percent, "home_ft", 100},
                                         {"odds of a market never won", BreakdownType::Odds, "draw_ft", 100},
                                         {"odds", BreakdownType::Odds, "over15_ft", 2},
                                         {"yield", BreakdownType::Yield, "home_ft", 150},
                                         {"yield of a lost market", BreakdownType::Yield, "away_ft", -100},
                                         {"yield with no price", BreakdownType::Yield, "btts", 0},
                                         {"yield of one lost price", BreakdownType::Yield, "over15_ft", -100},
                                         {"half time in yield", BreakdownType::Yield, "home_ht", 0}}) {
    SCOPED_TRACE(c.name);
    BreakdownOptions o;
    o.type = c.type;
    run(o);
    EXPECT_DOUBLE_EQ(num(1, c.field), c.want);
  }
}

// Covers the two ways a team row differs from a league row: results are turned to the team's side,
// and games from several leagues add up in one row.
TEST_F(Breakdowns, ATeamRowIsReadFromItsSideAcrossLeaguesOnce) {
  league("0101", "England", "Premier");
  league("0102", "England", "Championship");
  team("01001", "Alpha");
  team("01002", "Beta");
  team("01003", "Gamma");
  // Alpha promoted: a home win in 0102, an away loss in 0101, a home draw not kept.
  G g1 = score(2, 0, "0102", "23");
  G g2 = score(1, 0, "0101", "24");
  g2.home = "01003";
  g2.away = "01001";
  G g3 = score(0, 0, "0101", "24");
  add(g1, true);
  add(g2, true);
  add(g3, false);
  struct Case {
    const char* name;
    football::Venue venue;
    int alphaGames, alphaBase;
    double won, lost;
  };
  // At home Alpha has one kept game of two, the goalless draw being base only. Away it has one of
  // one, a defeat. Together that is two of three, half won and half lost.
  for (const Case& c : std::vector<Case>{{"H+A", football::Venue::All, 2, 3, 50, 50},
                                         {"H", football::Venue::Home, 1, 2, 100, 0},
                                         {"A", football::Venue::Away, 1, 1, 0, 100}}) {
    SCOPED_TRACE(c.name);
    BreakdownOptions o;
    o.kind = BreakdownKind::Teams;
    o.venue = c.venue;
    Table& t = run(o);
    // Found by code, because the row order depends on the leagues and teams and is not what this
    // test is about.
    const int alpha = t.locate([&](int r) { return str(r, "codechipa") == "01001"; });
    ASSERT_GT(alpha, 0);
    // Alpha has kept games in both leagues, so a row per league would show up here as 2.
    EXPECT_EQ(t.countIf([&](int r) { return str(r, "codechipa") == "01001"; }), 1);
    EXPECT_EQ(str(alpha, "league"), "Alpha");
    EXPECT_EQ(num(alpha, "games"), c.alphaGames);
    EXPECT_EQ(num(alpha, "games0"), c.alphaBase);
    // Kept and base games have to be restricted to the same venue; counting all kept games against
    // home games alone could pass 100.
    EXPECT_LE(num(alpha, "percent"), 100);
    EXPECT_DOUBLE_EQ(num(alpha, "home_ft"), c.won);
    EXPECT_DOUBLE_EQ(num(alpha, "away_ft"), c.lost);
  }
  // Beta plays its one kept game away: no row at "H".
  BreakdownOptions o;
  o.kind = BreakdownKind::Teams;
  o.venue = football::Venue::Home;
  Table& t = run(o);
  EXPECT_EQ(t.countIf([&](int r) { return str(r, "codechipa") == "01002"; }), 0);
  EXPECT_EQ(t.countIf([&](int r) { return str(r, "codechipa") == "01003"; }), 1);
}

// Rows come in season order, named by their two years: "05" gives 2004/2005. Season 12 has a base
// game but no kept one and so gets no row, which leaves two.
TEST_F(Breakdowns, SeasonRowsAreNamedByTheirYearsUnderTheFlagNinety) {
  league("0101");
  add(score(1, 0, "0101", "05"), true);
  add(score(1, 0, "0101", "25"), true);
  add(score(1, 0, "0101", "25"), false);
  add(score(1, 0, "0101", "12"), false);
  BreakdownOptions o;
  o.kind = BreakdownKind::Seasons;
  Table& t = run(o);
  ASSERT_EQ(t.count(), 2);
  EXPECT_EQ(str(1, "league"), "2004/2005");
  EXPECT_EQ(str(2, "league"), "2024/2025");
  EXPECT_EQ(str(2, "codsteag"), "90");
  EXPECT_EQ(num(2, "games0"), 2);
  EXPECT_EQ(num(2, "percent"), 50);
  EXPECT_EQ(str(2, "codleague"), "");
}

// Three games are added. The mismatched one is left out in both runs, giving 2; asking for the
// favourite also drops the game whose draw price is only 1.0, giving 1.
TEST_F(Breakdowns, TheBaseSetLeavesOutGamesWhoseStringsDisagreeAndUnpricedOnesUnderFav) {
  league("0101");
  add(score(1, 0), true);
  G wrong = score(1, 0);
  wrong.ft1 = 3;  // the string holds one goal
  add(wrong, false);
  G unpriced = score(0, 0);
  unpriced.d = 1.0;
  add(unpriced, false);
  run({});
  EXPECT_EQ(num(1, "games0"), 2);
  BreakdownOptions o;
  o.favourite = FavouriteChoice::Favourite;
  run(o);
  EXPECT_EQ(num(1, "games0"), 1);
}

TEST_F(Breakdowns, EscBetweenItemsKeepsTheRowsWritten) {
  league("0101");
  league("0102");
  add(score(1, 0, "0101"), true);
  add(score(1, 0, "0102"), true);
  // The stop has to fall between two items. The first league's row is then complete and must
  // survive, while the run still reports that it was stopped.
  progress.stopAt = 2;  // Esc before the second league
  Table& t = run({});
  EXPECT_TRUE(last.stopped);
  ASSERT_EQ(t.count(), 1);
  EXPECT_EQ(str(1, "codleague"), "0101");
}

// ---- the filter ----

TEST(AgsBreakdownFilter, BoundsAreInclusiveAndTheTopOfARangeIsNoLimit) {
  Table t(std::string(tbl::goalsleaguepage3), goalsleaguepage3Schema());
  // Sets only the fields these bounds look at; every other number keeps the value of a newly
  // appended row.
  auto row = [&](double home, double games0, double percent) {
    const int r = t.append();
    t.setNum(t.field("home_ft"), r, home);
    t.setNum(t.field("games0"), r, games0);
    t.setNum(t.field("percent"), r, percent);
    t.setNum(t.field("games"), r, 1);
  };
  row(40, 100, 50);     // 1
  row(60, 20000, 120);  // 2: above every top
  row(100, 0, 100);     // 3: odds of a market never won
  // Bounds come in pairs, lower then upper: entries 0 and 1 limit home_ft, 12 and 13 limit games0.
  // At the opening values all three rows show, even row 2 with its 20000 games and 120 percent.
  BoundValues v = openingBounds(BreakdownType::Percent);
  EXPECT_EQ(shownBreakdownRows(t, v, BreakdownType::Percent), (std::vector<int>{1, 2, 3}));
  // Rows at exactly 40 and 60 remain, which shows that both ends are inclusive; row 3 at 100 drops
  // out.
  v[0] = 40;
  v[1] = 60;
  EXPECT_EQ(shownBreakdownRows(t, v, BreakdownType::Percent), (std::vector<int>{1, 2}));
  v[1] = 99;  // an upper bound below the top limits
  v[0] = 0;
  EXPECT_EQ(shownBreakdownRows(t, v, BreakdownType::Odds), (std::vector<int>{1, 2}));
  v = openingBounds(BreakdownType::Percent);
  v[12] = 1;  // "Games:" from 1 hides the row of no base games
  EXPECT_EQ(shownBreakdownRows(t, v, BreakdownType::Percent), (std::vector<int>{1, 2}));
  v = openingBounds(BreakdownType::Percent);
  v[12] = 500;  // an inverted pair lets nothing through
  v[13] = 200;
  EXPECT_TRUE(shownBreakdownRows(t, v, BreakdownType::Percent).empty());
  // Yield: the opening values by type.
  const BoundValues y = openingBounds(BreakdownType::Yield);
  EXPECT_EQ(y[0], -100);
  EXPECT_EQ(y[1], 500);
  EXPECT_EQ(y[13], 10000);
}

// ---- the actions ----

class Actions : public Breakdowns {
 public:
  // The leagues must exist before the settings are read, and both before an action runs. Their
  // order also fixes their places in the My Leagues lists: 0101 is entry 1 and 0102 entry 2.
  Actions() {
    league("0101", "England", "Premier");
    league("0102", "England", "Championship");
    settings().readAtStart(ctx().state());
  }
  SettingsStore& settings() { return ctx().settings(); }
  // Row 1 is league 0101 and row 2 is 0102. Each call adds two more games, so tests call it once
  // and use run() for a fresh table.
  Table& leagueRows() {
    add(score(1, 0, "0101"), true);
    add(score(1, 0, "0102"), true);
    return run({});
  }
  void tick(Table& t, int r) { t.setFlag(t.field("lineselect"), r, true); }
};

// The kept and excluded lists are plain strings of four-character codes with no separator, so
// "01010102" is two leagues. Each step calls run() again because an action changes the table it
// works on.
TEST_F(Actions, KeepAccumulatesUntilARemoveClearsIt) {
  state.vpleaguesteams = "leagues";
  Table& t = leagueRows();
  tick(t, 1);
  EXPECT_TRUE(keepTickedRows(t, t.rows(), state));
  EXPECT_EQ(state.vpkeepleaguesnew, "0101");
  EXPECT_EQ(state.vpcalculatetype, mode::kLeagueLists);
  EXPECT_EQ(t.count(), 1);
  // The same table object as before, rebuilt with both rows and no ticks, so the second league can
  // be ticked as row 2.
  Table& again = run({});
  tick(again, 2);
  keepTickedRows(again, again.rows(), state);
  EXPECT_EQ(state.vpkeepleaguesnew, "01010102");
  state.vpexcludedleaguesnew = "";
  Table& third = run({});
  tick(third, 1);
  // Removing starts its own list and empties the kept one, so the two do not stay filled side by
  // side.
  removeTickedRows(third, third.rows(), state);
  EXPECT_EQ(state.vpkeepleaguesnew, "");
  EXPECT_EQ(state.vpexcludedleaguesnew, "0101");
  Table& fourth = run({});
  tick(fourth, 1);
  removeTickedRows(fourth, fourth.rows(), state);
  EXPECT_EQ(state.vpexcludedleaguesnew, "01010101");  // the same league twice
  // A value that is neither leagues nor teams makes the action report that it did nothing.
  state.vpleaguesteams = "x";
  EXPECT_FALSE(removeTickedRows(fourth, fourth.rows(), state));
}

TEST_F(Actions, OnlyTheRowsShownAreActedOn) {
  state.vpleaguesteams = "teams";
  team("01001", "Alpha");
  team("01002", "Beta");
  add(score(1, 0), true);
  BreakdownOptions o;
  o.kind = BreakdownKind::Teams;
  Table& t = run(o);
  ASSERT_EQ(t.count(), 2);
  tick(t, 1);
  tick(t, 2);
  // Both rows are ticked but only row 2 is passed as shown. Row 1 must be neither listed nor
  // deleted: a tick hidden by the filter has no effect. Team codes are each followed by a colon,
  // unlike league codes.
  removeTickedRows(t, {2}, state);
  EXPECT_EQ(state.vpexcludedteamsnew, "01002:");
  EXPECT_FALSE(t.isDeleted(1));
}

// Here a tick means leave out: the unticked league gets the "T". List 3 is stored under MyLeagues2
// because the keys count from 0, and it spans two settings rows.
TEST_F(Actions, AddToMyLeaguesFlagsTheUntickedLeaguesInBothRowsAndTheCopy) {
  Table& t = leagueRows();
  tick(t, 1);
  ASSERT_TRUE(addToMyLeagues(ctx(), t, t.rows(), 3));
  const std::string first = settings().settingsread("MyLeagues2").value;
  const std::string second = settings().settingsread("MyLeagues2_2").value;
  // Four characters per entry: 45 entries in the first row and 44 in the second.
  ASSERT_EQ(first.size(), 180u);
  ASSERT_EQ(second.size(), 176u);
  // Entry n starts at 4 * (n - 1) and its flag is the third character, so the flag of entry 2 sits
  // at offset 6.
  EXPECT_EQ(first.substr(4, 4).substr(2, 1), "T");  // entry 2, the second league
  EXPECT_NE(first[2], 'T');
  // The list held in memory is the two rows joined, and it has to follow the stored ones.
  EXPECT_EQ(ctx().state().lists.vpmyleagues[2], first + second);
  EXPECT_EQ(prompter.prompts.back().text, "My Leagues 3 updated!");
  // Writing list 3 leaves list 1 free, so the search for a free list still answers 1.
  EXPECT_EQ(firstFreeMyLeagues(ctx()), 1);
  EXPECT_TRUE(myLeaguesInUse(ctx(), 3));
}

// A list spread over two rows could be cut short between the two writes. Every state seen after a
// kill must be wholly old or wholly new, not one row of each.
TEST_F(Actions, AddToMyLeaguesKilledAtAnyWriteLeavesTheOldListOrTheNew) {
  zelkor::testing::FaultySettings trials(ctx(), realFiles(), dir() / "settings.dbf");
  // A league past entry 45 too, so that both rows change.
  for (int k = 3; k <= 46; ++k) {
    char code[8];
    std::snprintf(code, sizeof code, "01%02d", k);
    league(code);
  }
  add(score(1, 0, "0146"), true);
  Table& t = leagueRows();
  // Counted from 0, so 2 here is the same list as the 3 passed to addToMyLeagues.
  const auto keys = leagueListKeys(2);
  // Joined with a bar after each value, so that it can be compared directly with the states the
  // trials report.
  const std::string old = settings().settingsread(keys[0]).value + "|" + settings().settingsread(keys[1]).value + "|";
  const std::vector<std::string> seen =
      trials.afterKills([&] { addToMyLeagues(ctx(), t, t.rows(), 3); }, {keys[0], keys[1]});
  ASSERT_GE(seen.size(), 2u);
  // The last state stands for the finished write. If it equalled the old list, the check below
  // would pass without proving anything.
  EXPECT_NE(seen.back(), old);
  for (const std::string& got : seen) EXPECT_TRUE(got == old || got == seen.back()) << got;
}

TEST_F(Actions, AMyLeaguesRowOfAnotherLengthReadsAsRepaired) {
  // Four characters instead of 180. Such a row is replaced by the default list before the new
  // flags go in, so nothing of it is carried over.
  settings().settingswrite("MyLeagues", "01T1");
  Table& t = leagueRows();
  ASSERT_TRUE(addToMyLeagues(ctx(), t, t.rows(), 1));
  const std::string first = settings().settingsread("MyLeagues").value;
  ASSERT_EQ(first.size(), 180u);
  EXPECT_EQ(first.substr(0, 4), std::string(kMyLeaguesDefault1).substr(0, 2) + "T" + std::string(kMyLeaguesDefault1).substr(3, 1));
  // Both leagues are unticked and so both entries are flagged; the comparison with the default can
  // only start at offset 8.
  EXPECT_EQ(first.substr(8), std::string(kMyLeaguesDefault1).substr(8));
}

// The limit is checked on the unticked rows: the table of the "250" case holds 251 rows and is
// still accepted. An empty selection reports its own message and returns false.
TEST_F(Actions, AddToMyTeamsTakesAtMost250TeamsInTableOrder) {
  struct Case {
    const char* name;
    int teams;
    bool written;
    const char* message;
  };
  for (const Case& c : std::vector<Case>{{"251", 251, false, "The maximum number of selected teams is 250"},
                                         {"none", 0, false, "No teams to add. All teams are removed."},
                                         {"250", 250, true, "My Teams 2 updated!"}}) {
    SCOPED_TRACE(c.name);
    Table t(std::string(tbl::goalsleaguepage3), goalsleaguepage3Schema());
    for (int k = 0; k < c.teams; ++k) {
      const int r = t.append();
      char code[12];  // any int
      // Codes run downwards from 99999, so a list sorted by code would begin differently from one
      // in table order.
      std::snprintf(code, sizeof code, "%05d", 99999 - k);  // the table's order, not the codes'
      t.setStr(t.field("codechipa"), r, code);
    }
    const int ticked = t.append();  // a ticked row is left out
    t.setStr(t.field("codechipa"), ticked, "00000");
    t.setFlag(t.field("lineselect"), ticked, true);
    EXPECT_EQ(addToMyTeams(ctx(), t, t.rows(), 2), c.written);
    EXPECT_EQ(prompter.prompts.back().text, c.message);
    if (!c.written) continue;
    // List 2 counted from 0. Its 250 codes of five characters fill five rows of 250 characters, 50
    // teams each, and leave the sixth empty.
    const auto keys = teamListKeys(1);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(settings().settingsread(keys[size_t(k)]).value.size(), 250u);
    EXPECT_EQ(settings().settingsread(keys[5]).value, "");
    EXPECT_EQ(settings().settingsread(keys[0]).value.substr(0, 10), "9999999998");
    EXPECT_EQ(ctx().state().lists.vpmyteams[1].size(), 1250u);
    EXPECT_TRUE(myTeamsInUse(ctx(), 2));
  }
}

TEST_F(Actions, AMissingTeamListRowWritesNothing) {
  const auto keys = teamListKeys(0);
  // The missing row is the fifth, so a save that simply wrote row after row would have changed the
  // first before failing. The first row must still be empty at the end.
  settings().settingsdelete(keys[4]);
  Table t(std::string(tbl::goalsleaguepage3), goalsleaguepage3Schema());
  t.setStr(t.field("codechipa"), t.append(), "01001");
  EXPECT_FALSE(addToMyTeams(ctx(), t, t.rows(), 1));
  EXPECT_EQ(prompter.prompts.back().text, "The operation failed!");
  EXPECT_EQ(prompter.prompts.back().title, "My teams.");
  EXPECT_EQ(settings().settingsread(keys[0]).value, "");
}

// For 15 and 22 the given text is replaced by "AGS", whatever it says; for 20 it comes back
// unchanged.
TEST(AgsBreakdownActions, TheQuandrelSourceText) {
  EXPECT_EQ(quandrelSourceText(15, "My teams 2 away"), "AGS");
  EXPECT_EQ(quandrelSourceText(22, "Ratingv"), "AGS");
  EXPECT_EQ(quandrelSourceText(20, "England-Premier L"), "England-Premier L");
}

}  // namespace
}  // namespace zelkor::advancedgoals
