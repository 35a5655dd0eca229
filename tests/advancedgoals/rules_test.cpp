// The exclusion and keep rules: the stored kinds, the outcome codes, the
// current rule, the keep mode and the goal order.

#include <gtest/gtest.h>

#include "advancedgoals/rules.h"
#include "advancedgoals/tables.h"
#include "agsfixture.h"
#include "data/shippedtables.h"
#include "football/exclusionrules.h"

namespace zelkor::advancedgoals::testing {
namespace {

using Codes = std::vector<std::string>;
using football::ExclusionRule;

TEST(AgsExclusionRules, OutcomeCodes) {
  struct Case {
    const char* code;
    int n, h, a;
    bool happened;
  };
  const Case cases[] = {
      {"HWX", 99, 2, 1, true},  {"HWX", 99, 1, 1, false}, {"AWX", 99, 0, 1, true},  {"DWX", 99, 2, 2, true},
      {"GO2", 99, 2, 1, true},  {"GO2", 99, 1, 1, false}, {"GU0", 99, 0, 0, true},  {"GU0", 99, 1, 0, false},
      {"GU4", 99, 3, 1, true},  {"GU4", 99, 3, 2, false}, {"HO0", 99, 1, 0, true},  {"HU1", 99, 1, 5, true},
      {"AO3", 99, 0, 4, true},  {"AU0", 99, 3, 0, true},  {"AU0", 99, 3, 1, false}, {"GGX", 99, 1, 1, true},
      {"GGX", 99, 1, 0, false}, {"NGX", 99, 2, 0, true},  {"HLX", 0, 1, 1, true},   {"HLX", 0, 2, 1, false},
      {"HLX", 2, 3, 1, true},   {"ALX", 1, 0, 1, true},   {"CSX", 21, 2, 1, true},  {"CSX", 1, 0, 1, true},
      {"CSX", 1, 1, 0, false},  {"CSX", 0, 0, 0, true},   {"HSX", 3, 3, 0, true},   {"ASX", 0, 2, 0, true},
      {"x", 99, 1, 0, false},   {"ZZZ", 99, 1, 0, false}, {"GO5", 99, 9, 0, false}, {"", 99, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.n) + " " + std::to_string(c.h) + "-" + std::to_string(c.a));
    EXPECT_EQ(football::outcomeHappened(c.code, c.n, c.h, c.a), c.happened);
  }
  // The outcome a market gives always happened for the goals it came from.
  for (int market : {1, 3, 4, 5, 6, 7, 9, 10, 13, 15, 19, 21, 23, 25, 27, 29, 31})
    for (int h = 0; h <= 5; ++h)
      for (int a = 0; a <= 5; ++a) {
        const auto o = football::marketOutcome(market, h, a);
        ASSERT_TRUE(o) << market;
        EXPECT_TRUE(football::outcomeHappened(o->code, o->n, h, a)) << market << " " << o->code;
      }
  EXPECT_EQ(football::marketOutcome(5, 2, 1)->code, "GO2");
  EXPECT_EQ(football::marketOutcome(5, 2, 1)->n, football::kNoCount);
  EXPECT_EQ(football::marketOutcome(27, 2, 1)->n, 21);
  EXPECT_EQ(football::marketOutcome(15, 3, 0)->code, "AU0");
  EXPECT_FALSE(football::marketOutcome(2, 0, 0));
}

// A base set over every game of the fixture's match table.
struct RuleSet : Fixture {
  std::vector<std::string> codes;
  void games(const std::vector<G>& gs) {
    for (const G& g : gs) codes.push_back(code(1, game(g)));
  }
  BaseSet all() {
    BaseSet s;
    s.records = table(1).rows();
    s.removed.assign(s.records.size(), 0);
    s.version = table(1).version();
    return s;
  }
  Codes keptOf(const BaseSet& s) {
    Codes out;
    for (int r : s.keptRecords()) out.push_back(codes[size_t(r - 1)]);
    return out;
  }
  Codes pick(std::initializer_list<int> is) {
    Codes out;
    for (int i : is) out.push_back(codes[size_t(i)]);
    return out;
  }
};

G game(std::string league, std::string home, std::string away, std::vector<int> hg = {}, std::vector<int> ag = {}) {
  G g;
  g.league = std::move(league);
  g.home = std::move(home);
  g.away = std::move(away);
  g.homeGoals = std::move(hg);
  g.awayGoals = std::move(ag);
  return g;
}

ExclusionRule stored(int kind, std::string game = "", std::string league = "", std::string home = "",
                     std::string away = "") {
  ExclusionRule r;
  r.kind = kind;
  r.game = std::move(game);
  r.league = std::move(league);
  r.home = std::move(home);
  r.away = std::move(away);
  r.marked = true;
  return r;
}
ExclusionRule outcome(std::string code, int from, int to, int count = 99) {
  ExclusionRule r = stored(23);
  r.outcome = std::move(code);
  r.from = from;
  r.to = to;
  r.count = count;
  return r;
}

TEST(AgsExclusionRules, StoredKinds) {
  RuleSet fx;
  fx.games({
      game("0101", "T", "U", {10}),         // 0: a home win 1-0
      game("0101", "U", "T", {}, {20}),     // 1: T plays away, 0-1
      game("0102", "V", "W", {10}, {50}),   // 2: 1-1
      game("0102", "W", "T", {5, 60}),      // 3: 2-0, T away
      game("0201", "V", "U"),               // 4: 0-0
  });
  struct Case {
    const char* name;
    std::vector<ExclusionRule> rules;
    Codes want;
  };
  const std::vector<Case> cases = {
      {"13 the game", {stored(13, fx.codes[2])}, fx.pick({0, 1, 3, 4})},
      {"14 the league", {stored(14, "", "0102")}, fx.pick({0, 1, 4})},
      {"15 drops the team's away games too", {stored(15, "", "", "T")}, fx.pick({2, 4})},
      {"16 the away team", {stored(16, "", "", "", "U")}, fx.pick({2, 3})},
      {"17 either team", {stored(17, "", "", "T", "V")}, {}},
      {"18 only the game", {stored(18, fx.codes[3])}, fx.pick({3})},
      {"19 only the league", {stored(19, "", "0101")}, fx.pick({0, 1})},
      {"20 only the home team's games", {stored(20, "", "", "V")}, fx.pick({2, 4})},
      {"21 only the away team's games", {stored(21, "", "", "", "W")}, fx.pick({2, 3})},
      {"22 keeps either team's, not only their meetings", {stored(22, "", "", "T", "V")}, fx.pick({0, 1, 2, 3, 4})},
      {"22 with two other teams", {stored(22, "", "", "W", "U")}, fx.pick({0, 1, 2, 3, 4})},
      {"two kind-19 rows leave nothing", {stored(19, "", "0101"), stored(19, "", "0102")}, {}},
      {"23 HWX over 1-90 drops the home wins", {outcome("HWX", 1, 90)}, fx.pick({1, 2, 4})},
      {"23 CSX 1 drops the 0-1 windows", {outcome("CSX", 1, 90, 1)}, fx.pick({0, 2, 3, 4})},
      {"23 HLX 0 drops the level games", {outcome("HLX", 1, 90, 0)}, fx.pick({0, 1, 3})},
      {"23 over a window: level by 30", {outcome("DWX", 1, 30)}, fx.pick({0, 1, 2, 3})},
      {"23 with x drops nothing", {outcome("x", 1, 90)}, fx.pick({0, 1, 2, 3, 4})},
      {"rules act in order on what is left", {stored(19, "", "0102"), stored(15, "", "", "T")}, fx.pick({2})},
      {"unknown kinds and empty codes do nothing", {stored(27, fx.codes[0]), stored(13), stored(18), stored(99, "", "0101")},
       fx.pick({0, 1, 2, 3, 4})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BaseSet s = fx.all();
    applyStoredRules(s, fx.table(1), c.rules);
    EXPECT_EQ(fx.keptOf(s), c.want);
  }
  // Only the marked rows apply in mode 2.
  BaseSet s = fx.all();
  ExclusionRule unmarked = stored(14, "", "0101");
  unmarked.marked = false;
  applyStoredRules(s, fx.table(1), std::vector<ExclusionRule>{unmarked});
  EXPECT_EQ(fx.keptOf(s).size(), 5u);
}

TEST(AgsExclusionRules, CurrentRuleAndKeep) {
  RuleSet fx;
  fx.games({
      game("0101", "T", "U", {10}),
      game("0101", "U", "T", {}, {20}),
      game("0102", "V", "W", {10}, {50}),
      game("0102", "W", "T", {5, 60}),
      game("0201", "V", "U"),
  });
  struct Case {
    const char* name;
    std::function<void(AgsState&)> set;
    Codes current, keep;
  };
  const std::vector<Case> cases = {
      {"nothing set", [](AgsState&) {}, fx.pick({0, 1, 2, 3, 4}), fx.pick({0, 1, 2, 3, 4})},
      {"the excluded home team, both venues", [](AgsState& s) { s.vpagsexcludedteamsh = "T"; }, fx.pick({2, 4}),
       fx.pick({2, 4})},
      {"only teams h and a: either's games",
       [](AgsState& s) {
         s.vpagsonlyteamsh = "T";
         s.vpagsonlyteamsa = "V";
       },
       fx.pick({0, 1, 2, 3, 4}), fx.pick({0, 1, 2, 3, 4})},
      {"only the away team", [](AgsState& s) { s.vpagsonlyteamsa = "W"; }, fx.pick({2, 3}), fx.pick({2, 3})},
      {"a league dropped, an outcome",
       [](AgsState& s) {
         s.vpagsexcludedleagues = "0201";
         s.vpagsmarketoutcome = "HWX";
       },
       fx.pick({1, 2}), fx.pick({0, 3})},
      {"an outcome in a window",
       [](AgsState& s) {
         s.vpagsmarketoutcome = "GO0";
         s.vpagsmin1 = 1;
         s.vpagsmin2 = 15;
       },
       fx.pick({1, 4}), fx.pick({0, 2, 3})},
      {"the only game and the only league",
       [](AgsState& s) {
         s.vpagsonlygames = "0101000001";
         s.vpagsonlyleagues = "0102";
       },
       {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AgsState st = AgsState::opening(Date::fromYmd(2024, 3, 15));
    c.set(st);
    BaseSet s = fx.all();
    applyCurrentRule(s, fx.table(1), st);
    EXPECT_EQ(fx.keptOf(s), c.current);
    s = fx.all();
    keepOnlyOutcome(s, fx.table(1), st);
    EXPECT_EQ(fx.keptOf(s), c.keep);
  }
}

// Mode 6 keeps only what survived the earlier steps: a game the goal-string
// check removed never comes back, whatever the outcome.
TEST(AgsExclusionRules, KeepNeverRevives) {
  for (const char* outcome : {"x", "HWX"}) {
    SCOPED_TRACE(outcome);
    Fixture fx;
    fx.league("0101");
    G bad = game("0101", "A", "B", {10});
    bad.ft1 = 2;  // the strings do not add up
    const std::string badCode = fx.code(1, fx.game(bad));
    const std::string win = fx.code(1, fx.game(game("0101", "A", "C", {10})));
    const std::string draw = fx.code(1, fx.game(game("0101", "A", "D")));
    fx.options.source = 1;
    fx.state.vpcalculatetype = mode::kKeepOutcome;
    fx.state.vpagsmarketoutcome = outcome;
    ASSERT_TRUE(fx.build().goesOn);
    EXPECT_EQ(fx.all(), (Codes{badCode, win, draw}));
    EXPECT_EQ(fx.kept(), std::string(outcome) == "x" ? (Codes{win, draw}) : Codes{win});
  }
}

// Mode 2 reads the marked rows of `agsexcluded`, from its slot or its file.
TEST(AgsExclusionRules, StoredRulesFromTheTable) {
  Fixture fx;
  fx.league("0101");
  fx.league("0102");
  const std::string a = fx.code(1, fx.game(game("0101", "A", "B"))), b = fx.code(1, fx.game(game("0102", "A", "B")));
  Table& rules = fx.ctx().tables().open(slot::agsexcluded, tbl::agsexcluded);  // created from its layout
  EXPECT_EQ(rules.fieldCount(), int(agsexcludedSchema().size()));
  auto add = [&](int kind, const char* league, int marked) {
    const int r = rules.append();
    rules.setNum(rules.field("noexcluded"), r, kind);
    rules.setStr(rules.field("codeleague"), r, league);
    rules.setNum(rules.field("marked"), r, marked);
  };
  add(14, "0101", 1);
  add(14, "0102", 0);
  fx.options.source = 1;
  fx.state.vpcalculatetype = mode::kStoredRules;
  ASSERT_TRUE(fx.build().goesOn);
  EXPECT_EQ(fx.kept(), Codes{b});
  fx.ctx().tables().close(slot::agsexcluded);
  ASSERT_TRUE(fx.build().goesOn);  // the file, as it was left
  EXPECT_EQ(fx.kept(), Codes{b});
  (void)a;
}

TEST(AgsExclusionRules, ResetKeepsTheWindowWhole) {
  AgsState st = AgsState::opening(Date::fromYmd(2024, 3, 15));
  st.vpagsexcludedgames = "0101000001";
  st.vpagsonlyteamsa = "01002";
  st.vpagsmarketoutcome = "CSX";
  st.vpagsnumbergoals = 21;
  st.vpagsmin1 = 46;
  st.vpagsmin2 = 60;
  st.vpagsmarket = 27;
  st.vpcalculatetype = mode::kCurrentRule;
  resetRule(st);
  const AgsState fresh = AgsState::opening(Date::fromYmd(2024, 3, 15));
  EXPECT_EQ(st.vpagsexcludedgames, "x");
  EXPECT_EQ(st.vpagsonlyteamsa, "x");
  EXPECT_EQ(st.vpagsmarketoutcome, "x");
  EXPECT_EQ(st.vpagsnumbergoals, 99);
  EXPECT_EQ(st.vpagsmin1, 1);
  EXPECT_EQ(st.vpagsmin2, 90);
  EXPECT_EQ(st.vpagsmarket, 0);
  EXPECT_EQ(st.vpcalculatetype, mode::kNone);
  EXPECT_TRUE(currentRules(st).empty());
  EXPECT_EQ(fresh.vpagsmin2, 90);
  EXPECT_EQ(fresh.vpmarketcheck, "FT Home win");
}

TEST(AgsExclusionRules, GoalSequences) {
  struct Case {
    const char* name;
    std::vector<int> home, away;
    const char* want;
  };
  const Case cases[] = {
      {"home D at 10, away 11, home 12", {10, 10, 12}, {11}, "1121"},
      {"away D at 10, away 30, home 31", {31}, {10, 10, 30}, "2221"},
      {"both at 45", {45}, {45}, "12"},
      {"none", {}, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(goalSequence(goalString(c.home), goalString(c.away)), c.want);
  }
  // Strings cut to a window start at its first minute.
  EXPECT_EQ(goalSequence("0D", "1"), "211");
}

}  // namespace
}  // namespace zelkor::advancedgoals::testing
