// The games grid's menu: what each option does to the state and the rules
// table, the rules' names and outcomes, and the stored rules applied again.

#include <gtest/gtest.h>

#include <algorithm>

#include "advancedgoals/gamemenu.h"
#include "advancedgoals/rules.h"
#include "advancedgoals/tables.h"
#include "data/shippedtables.h"
#include "football/exclusionrules.h"
#include "runfixture.h"

namespace zelkor::advancedgoals::testing {
namespace {

using Then = MenuResult::Then;

// Builds a game from the goal minutes of both sides and gives it the two team codes that team
// rules store. With no minutes passed the game ends 0-0.
G teams(const std::string& home, const std::string& away, std::vector<int> h = {}, std::vector<int> a = {}) {
  G g = game(std::move(h), std::move(a));
  g.home = home;
  g.away = away;
  return g;
}

// Pairs a RunFixture with an open rules table. A test adds its games and calls f.calculate()
// before it takes a MenuGame, since that is read from the kept games; the next f.calculate() shows
// what the chosen option did.
class MenuRun : public ::testing::Test {
 protected:
  MenuRun() {
    f.league("0102", "England", "Championship");
    f.options.source = 1;  // all leagues
    f.ctx().tables().open(slot::agsexcluded, tbl::agsexcluded);
  }
  Table& rules() { return f.ctx().tables().at(slot::agsexcluded); }
  // The kept game of `goalspage3` whose code is `code`.
  MenuGame gameOf(const std::string& code) {
    const Table& g = f.games();
    const int row = g.locate([&](int r) { return f.str(r, "codmeci") == code; });
    EXPECT_GT(row, 0) << code;
    return *menuGame(g, row, &f.engine.baseSet().table(f.ctx().tables()));
  }
  // Sorted, so a test need not know the order in which the run wrote the games; expected lists
  // must name the codes in ascending order.
  std::vector<std::string> kept() {
    std::vector<std::string> out;
    f.games().forEach([&](int r) { out.push_back(f.str(r, "codmeci")); });
    std::sort(out.begin(), out.end());
    return out;
  }
  // Reads the marked market's figure from the market table as the last run left it, so it has to
  // be taken after a plain run and before the run that applies a rule.
  double baseline() { return markedMarketBaseline(f.markets(), f.markets().rows(), f.state.vpmarketcheck); }
  RunFixture f;
};
using AgsGameMenu = MenuRun;
using AgsStoredRules = MenuRun;

TEST_F(AgsGameMenu, EachOptionsEffect) {
  const std::string c = f.code(1, f.game(teams("01001", "01002", {10, 70}, {30})));
  ASSERT_TRUE(f.calculate().ran);
  const MenuGame g = gameOf(c);
  EXPECT_EQ(g.menuArguments().size(), 15u);
  EXPECT_EQ(g.prices[0], " 2.000");
  struct Case {
    int option;
    Then then;
    int type;
  };
  // Option 25 asks for a run but leaves the type at 0, so that run is a plain one. A number such
  // as 99 must be answered like the idle options, with Nothing.
  const Case cases[] = {
      {0, Then::Nothing, 0},    {4, Then::Nothing, 0},    {8, Then::Nothing, 0},    {11, Then::Nothing, 0},
      {12, Then::Nothing, 0},   {26, Then::Nothing, 0},   {99, Then::Nothing, 0},   {1, Then::HeadToHead, 0},
      {2, Then::MyGames, 0},    {3, Then::MyBets, 0},     {9, Then::Notice, 0},     {10, Then::Notice, 0},
      {24, Then::Calculate, 2}, {25, Then::Calculate, 0}, {27, Then::Calculate, 6},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.option);
    // A fresh copy for each option, so that the 2 left by option 24 cannot show up in the check of
    // option 25, which expects 0.
    AgsState st = f.state;
    const MenuResult r = actOnOption(k.option, g, st, &rules(), &f.table(zelkor::slot::campionate), 0);
    EXPECT_EQ(r.then, k.then);
    EXPECT_EQ(st.vpcalculatetype, k.type);
    EXPECT_EQ(rules().count(), 0);  // none of them stores a row
  }
  AgsState st = f.state;
  // The last five of the eleven arguments are price texts, six characters wide with a leading
  // blank. Option 3, in contrast, takes only the code from the game and puts it third of eight.
  MenuResult r = actOnOption(2, g, st, &rules(), nullptr, 0);
  EXPECT_EQ(r.arguments, (std::vector<std::string>{c, g.league, g.date, "5", g.home, g.away, " 2.000", " 3.200",
                                                   " 3.500", " 0.000", " 0.000"}));
  r = actOnOption(3, g, st, &rules(), nullptr, 0);
  EXPECT_EQ(r.arguments, (std::vector<std::string>{"3", "", c, "", "", "1.00", "1.00", ""}));
  EXPECT_EQ(actOnOption(9, g, st, &rules(), nullptr, 0).window, "frmbrunsel");
  EXPECT_EQ(actOnOption(10, g, st, &rules(), nullptr, 0).window, "frmexample13");
}

TEST_F(AgsGameMenu, RuleOfEveryKind) {
  const std::string c = f.code(1, f.game(teams("01001", "01002")));
  G other = teams("01003", "01004");
  other.league = "0102";
  const std::string d = f.code(1, f.game(other));
  ASSERT_TRUE(f.calculate().ran);
  MenuGame g = gameOf(c);
  // Set after the row was read: the rule's name is built from these two texts, while codeteamh and
  // codeteama still get the codes 01001 and 01002.
  g.home = "Arsenal";
  g.away = "Chelsea";
  struct Case {
    int kind;
    const char* name;
    const char* game;
    const char* league;
    const char* home;
    const char* away;
  };
  // Kinds 13 to 17 exclude and 18 to 22 keep only, both in the order game, league, home team, away
  // team, both teams, so a kind plus 5 is its opposite: 15 excludes Arsenal, 20 calculates only
  // Arsenal. A rule leaves the code columns it does not concern blank.
  const Case cases[] = {
      {13, "Exclude game: Arsenal-Chelsea", "G", "", "", ""},
      {14, "Exclude league: England Premier", "", "0101", "", ""},
      {15, "Exclude team: Arsenal", "", "", "01001", ""},
      {16, "Exclude team: Chelsea", "", "", "", "01002"},
      {17, "Exclude teams: Arsenal, Chelsea", "", "", "01001", "01002"},
      {18, "Calculate only game: Arsenal-Chelsea", "G", "", "", ""},
      {19, "Calculate only league: England Premier", "", "0101", "", ""},
      {20, "Calculate only team: Arsenal", "", "", "01001", ""},
      {21, "Calculate only team: Chelsea", "", "", "", "01002"},
      {22, "Calculate only teams: Arsenal, Chelsea", "", "", "01001", "01002"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.kind);
    // The state is new for each kind but the rules table is not: it grows by one row per turn,
    // which is why the row is read at r.appended and not at a fixed number.
    AgsState st = f.state;
    const MenuResult r = actOnOption(k.kind, g, st, &rules(), &f.table(zelkor::slot::campionate), 61.5);
    ASSERT_EQ(r.then, Then::Calculate);
    EXPECT_EQ(st.vpcalculatetype, mode::kCurrentRule);
    EXPECT_EQ(st.vpagsexcludedrecord, r.appended);
    const Table& t = rules();
    const int rec = r.appended;
    EXPECT_EQ(t.num(t.field("noexcluded"), rec), k.kind);
    EXPECT_EQ(t.str(t.field("name"), rec), k.name);
    EXPECT_EQ(t.str(t.field("codemeci"), rec), std::string(k.game) == "G" ? c : "");
    EXPECT_EQ(t.str(t.field("codeleague"), rec), k.league);
    EXPECT_EQ(t.str(t.field("codeteamh"), rec), k.home);
    EXPECT_EQ(t.str(t.field("codeteama"), rec), k.away);
    EXPECT_EQ(t.num(t.field("marketinit"), rec), 61.5);
    EXPECT_EQ(t.str(t.field("marketname"), rec), "FT Home win");
    // The current rule names the same games as the stored row.
    EXPECT_FALSE(currentRules(st).empty());
  }
  // A league without its row in `campionate`.
  Table& leagues = f.table(zelkor::slot::campionate);
  leagues.remove(leagues.locate([&](int rec) { return leagues.str(leagues.field("cod"), rec) == "0102"; }));
  AgsState st = f.state;
  // The name stops after the colon because country and league are read from `campionate`, but the
  // code 0102 is stored all the same, so the rule still identifies its league.
  const MenuResult r = actOnOption(14, gameOf(d), st, &rules(), &leagues, 0);
  EXPECT_EQ(rules().str(rules().field("name"), r.appended), "Exclude league:");
  EXPECT_EQ(rules().str(rules().field("codeleague"), r.appended), "0102");
}

TEST_F(AgsGameMenu, OutcomeRulesOverARun) {
  const std::string c = f.code(1, f.game(teams("01001", "01002", {10, 50}, {30})));  // 2-1
  const std::string three = f.code(1, f.game(teams("01003", "01004", {5, 6, 7})));  // 3-0
  const std::string two = f.code(1, f.game(teams("01003", "01004", {5}, {80})));     // 1-1
  const std::string other21 = f.code(1, f.game(teams("01005", "01006", {1, 2}, {3})));
  ASSERT_TRUE(f.calculate().ran);
  const MenuGame g = gameOf(c);

  // A reference, not a copy as in the tests above, because f.calculate() works from f.state and
  // has to see the option's changes.
  AgsState& st = f.state;
  st.vpagsmarket = 5;
  st.vpagsmin1 = 1;
  st.vpagsmin2 = 90;
  MenuResult r = actOnOption(option::kExcludeOutcome, g, st, &rules(), nullptr, 0);
  ASSERT_EQ(r.then, Then::Calculate);
  const Table& t = rules();
  // Market 5 with a 2-1 score is the over side of 2.5 goals, as three goals were scored. The count
  // is 99 because this outcome has no number of its own to store.
  EXPECT_EQ(t.str(t.field("moutcome"), r.appended), "GO2");
  EXPECT_EQ(t.num(t.field("nogoals"), r.appended), 99);
  EXPECT_EQ(t.num(t.field("agsmarket"), r.appended), 5);
  // The start minute takes two places, so 1 gives two blanks after "minutes", where 46 in
  // OutcomeTexts gives one.
  EXPECT_EQ(t.str(t.field("name"), r.appended), "Excude games where: over 2.5 goals between minutes  1-90");
  ASSERT_TRUE(f.calculate().ran);
  EXPECT_EQ(kept(), (std::vector<std::string>{two}));

  st.vpagsmarket = 27;
  st.vpagsmin1 = 1;
  st.vpagsmin2 = 90;
  r = actOnOption(option::kExcludeOutcome, g, st, &rules(), nullptr, 0);
  EXPECT_EQ(t.str(t.field("moutcome"), r.appended), "CSX");
  // A correct score is stored as home goals times ten plus away goals: 2-1 is 21.
  EXPECT_EQ(t.num(t.field("nogoals"), r.appended), 21);
  EXPECT_EQ(t.str(t.field("name"), r.appended), "Excude games where: the score is 2-1 between minutes  1-90");
  ASSERT_TRUE(f.calculate().ran);
  // The 3-0 is back: this run applies the rule just chosen, not the over 2.5 row that is still in
  // the table.
  EXPECT_EQ(kept(), (std::vector<std::string>{three, two}));

  // Keep only the outcome: no row, type 6.
  const int rows = t.count();
  st.vpagsmarket = 27;
  r = actOnOption(option::kKeepOutcome, g, st, &rules(), nullptr, 0);
  EXPECT_EQ(st.vpcalculatetype, mode::kKeepOutcome);
  EXPECT_EQ(t.count(), rows);
  ASSERT_TRUE(f.calculate().ran);
  EXPECT_EQ(kept(), (std::vector<std::string>{c, other21}));  // codes in order
  // A market outside the table: 23 does nothing, 27 keeps every game.
  st.vpagsmarket = 2;
  EXPECT_EQ(actOnOption(option::kExcludeOutcome, g, st, &rules(), nullptr, 0).then, Then::Nothing);
  EXPECT_EQ(st.vpcalculatetype, 0);
  EXPECT_EQ(actOnOption(option::kKeepOutcome, g, st, &rules(), nullptr, 0).then, Then::Calculate);
  // With no outcome for market 2 the code to keep is "x", and a run with it drops none of the four
  // games.
  EXPECT_EQ(st.vpagsmarketoutcome, "x");
  ASSERT_TRUE(f.calculate().ran);
  EXPECT_EQ(kept().size(), 4u);
  EXPECT_EQ(t.count(), rows);
}

TEST_F(AgsGameMenu, OutcomeTexts) {
  struct Case {
    int market, h, a;
    const char* code;
    int count;
    const char* text;
  };
  // Where the limit is part of the outcome, its whole part goes into the code and the count stays
  // 99 (over 2.5 is HO2). Where the number comes from the score, the code ends in X and the count
  // holds it: 12-1 gives a lead of 11, 0-3 gives 0 * 10 + 3 = 3.
  const Case cases[] = {
      {1, 2, 1, "HWX", 99, "the home team win"},
      {1, 1, 1, "DWX", 99, "draw"},
      {3, 0, 0, "GU0", 99, "under 0.5 goals"},
      {15, 4, 0, "AU0", 99, "away team scored under 0.5 goals"},
      {11, 3, 0, "HO2", 99, "home team scored over 2.5 goals"},
      {21, 1, 0, "NGX", 99, "at least one team did not score"},
      {23, 12, 1, "HLX", 11, "home team leads 11 goals"},
      {25, 0, 2, "ALX", 2, "away team leads 2 goals"},
      {27, 0, 3, "CSX", 3, "the score is 0-3"},
      {29, 10, 0, "HSX", 10, "home team scored 10 goals"},
      {31, 1, 0, "ASX", 0, "away team scored 0 goals"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.market);
    const auto o = outcomeRule(c.market, c.h, c.a, 46, 90);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->code, c.code);
    EXPECT_EQ(o->count, c.count);
    EXPECT_EQ(o->text, c.text);
    EXPECT_TRUE(o->refusal.empty());
    EXPECT_EQ(o->name, std::string("Excude games where: ") + c.text + " between minutes 46-90");
  }
  // The count gives each side one digit, which ten goals do not fit, so the rule comes back with a
  // refusal text. Market 2 gives no rule at all.
  EXPECT_EQ(outcomeRule(27, 10, 1, 1, 90)->refusal, "This score cannot be stored as a rule.");
  EXPECT_FALSE(outcomeRule(2, 1, 1, 1, 90));
  EXPECT_EQ(outcomeMarkets().size(), 22u);
  for (const OutcomeMarket& m : outcomeMarkets()) EXPECT_TRUE(football::marketOutcome(m.number, 0, 0)) << m.number;
}

TEST_F(AgsGameMenu, RefusedScoreStoresNothing) {
  std::vector<int> ten(10, 0);
  for (int k = 0; k < 10; ++k) ten[size_t(k)] = 10 + k;
  const std::string c = f.code(1, f.game(teams("01001", "01002", ten, {})));
  ASSERT_TRUE(f.calculate().ran);
  AgsState st = f.state;
  st.vpagsmarket = 27;
  // The refusal reaches the caller as r.message; apart from that nothing may change, neither the
  // table nor the calculation type.
  const MenuResult r = actOnOption(23, gameOf(c), st, &rules(), nullptr, 0);
  EXPECT_EQ(r.then, Then::Nothing);
  EXPECT_EQ(r.message, "This score cannot be stored as a rule.");
  EXPECT_EQ(rules().count(), 0);
  EXPECT_EQ(st.vpcalculatetype, 0);
}

// ---- stored rules ----

TEST_F(AgsStoredRules, StoredRuleRecordsItsBaselineAndFigures) {
  // Team 01001 wins its two home games; the other games are draws.
  const std::string c = f.code(1, f.game(teams("01001", "01002", {10})));
  f.game(teams("01001", "01003", {20}));
  f.game(teams("01004", "01001"));
  f.game(teams("01005", "01006"));
  ASSERT_TRUE(f.calculate().ran);  // plain: the baseline
  const double base = baseline();
  EXPECT_EQ(base, 50);
  EXPECT_EQ(kept().size(), 4u);
  const MenuResult r = actOnOption(15, gameOf(c), f.state, &rules(), nullptr, base);
  ASSERT_TRUE(f.calculate().ran);
  EXPECT_EQ(kept().size(), 1u);  // 01001's games, home and away, gone
  const Table& t = rules();
  EXPECT_EQ(t.num(t.field("marketinit"), r.appended), 50);
  // Only 01005-01006 is left, a 0-0, so the home win falls from 50 to 0, and marketdiff is the new
  // figure minus the first: 0 - 50 = -50.
  EXPECT_EQ(t.num(t.field("marketnew"), r.appended), 0);
  EXPECT_EQ(t.num(t.field("marketdiff"), r.appended), -50);
  // The next plain run shows them again; the row stays.
  ASSERT_TRUE(f.calculate().ran);
  EXPECT_EQ(kept().size(), 4u);
  EXPECT_EQ(t.count(), 1);

  // Option 24 with no marked row removes nothing; with the row marked, the
  // team is gone again.
  actOnOption(24, gameOf(c), f.state, &rules(), nullptr, 0);
  ASSERT_TRUE(f.calculate().ran);
  EXPECT_EQ(kept().size(), 4u);
  markRule(rules(), r.appended, true);
  actOnOption(24, gameOf(c), f.state, &rules(), nullptr, 0);
  ASSERT_TRUE(f.calculate().ran);
  EXPECT_EQ(kept().size(), 1u);
  // The run clears the type that option 24 set to 2, so a rule acts for one run and the next one
  // is plain unless an option is chosen again.
  EXPECT_EQ(f.state.vpcalculatetype, 0);
}

TEST_F(AgsStoredRules, DeleteAndTheUpcomingKinds) {
  const std::string c = f.code(1, f.game(teams("01001", "01002")));
  G other = teams("01003", "01004", {5});
  other.league = "0102";
  const std::string d = f.code(1, f.game(other));
  ASSERT_TRUE(f.calculate().ran);
  for (int kind : {13, 14, 16, 19}) {
    AgsState st = f.state;
    actOnOption(kind, gameOf(c), st, &rules(), nullptr, 0);
  }
  AgsState st = f.state;
  st.vpagsmarket = 1;
  actOnOption(23, gameOf(d), st, &rules(), nullptr, 0);  // a home win: never applied upcoming
  ASSERT_EQ(rules().count(), 5);
  // The numbers are those before the call: row 1 is kind 13 and row 4 is kind 19, so kinds 14 and
  // 16 and the outcome rule move up to rows 1 to 3.
  deleteRules(rules(), {1, 4});
  ASSERT_EQ(rules().count(), 3);
  EXPECT_EQ(rules().num(rules().field("noexcluded"), 1), 14);
  EXPECT_EQ(rules().num(rules().field("noexcluded"), 2), 16);
  deleteRules(rules(), {});
  EXPECT_EQ(rules().count(), 3);

  // The rows as the upcoming page reads them from the file: kinds 14 and 16
  // over a list of coming games; the outcome row plays no part there.
  f.ctx().tables().close(slot::agsexcluded);
  const std::vector<football::ExclusionRule> stored = storedRules(f.ctx().tables());
  ASSERT_EQ(stored.size(), 3u);
  struct Coming {
    std::string code, home, away;
  };
  // The league is taken from the start of the game code: 0101000099 falls to the rule for league
  // 0101, and 0102000098 to the one for team 01002. The middle game matches neither.
  const std::vector<Coming> coming = {
      {"0101000099", "01007", "01008"}, {"0102000099", "01007", "01008"}, {"0102000098", "01009", "01002"}};
  std::vector<uint8_t> removed(coming.size(), 0);
  // RuleKinds::GamesLeaguesTeams leaves the outcome rule out, so the last two fields of RuleGame
  // can stay empty. A game's flag in `removed` goes from 0 to 1 when a rule takes it out.
  football::applyRules(stored, football::RuleKinds::GamesLeaguesTeams, removed, [&](size_t i) {
    return football::RuleGame{coming[i].code, coming[i].home, coming[i].away, "", ""};
  });
  EXPECT_EQ(removed, (std::vector<uint8_t>{1, 0, 1}));
}

}  // namespace
}  // namespace zelkor::advancedgoals::testing
