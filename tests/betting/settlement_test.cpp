// Settlement of bets: the outcome rule, the profits, the result text, the
// shipped markets, and the pass at the tracker's opening.

#include <gtest/gtest.h>

#include "betting/betsfixture.h"
#include "betting/settle.h"

using namespace zelkor;
using namespace zelkor::betting;

namespace {

// Conditions left out stay empty, and an empty condition counts as false, so a test names only
// those it needs.
MarketRule rule(std::string won, std::string halfwon = "", std::string halflost = "", std::string lost = "",
                std::string back = "") {
  return MarketRule::compile({won, halfwon, halflost, lost, back});
}

// With a stake of 10 a win pays 10 * (odds - 1), so 9 at 1.90; a half win pays half of that, 4.5.
// A half loss costs 5 whatever the odds, and a void bet gives 0.
TEST(BetSettlement, EachOutcomeGivesItsProfit) {
  struct Case {
    const char* name;
    MarketRule rule;
    double odds;
    int outcome;
    double profit;
  };
  // Two cases fix the order of the rules: the stake back beats a win when both hold, and a bet for
  // which nothing holds is lost, even if its lost condition is false.
  const std::vector<Case> cases = {
      {"won", rule(".T."), 2.0, Won, 10},
      {"half won", rule("", ".T."), 2.0, HalfWon, 5},
      {"half lost", rule("", "", ".T."), 2.0, HalfLost, -5},
      {"lost", rule("", "", "", ".T."), 2.0, Lost, -10},
      {"void", rule("", "", "", "", ".T."), 2.0, Void, 0},
      {"won at 1.90", rule(".T."), 1.9, Won, 9},
      {"half won at 1.90", rule("", ".T."), 1.9, HalfWon, 4.5},
      {"won and back is void", rule(".T.", "", "", "", ".T."), 2.0, Void, 0},
      {"nothing holds is lost", rule(".F.", ".F.", ".F.", ".F.", ".F."), 2.0, Lost, -10},
      {"empty conditions are false", rule(""), 2.0, Lost, -10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.rule.ok()) << c.rule.error();
    // The scores are full time first, then half time, as the result text shows them.
    const Settlement s = settleBet(10, c.odds, c.rule, Scores{2, 1, 1, 0});
    EXPECT_EQ(s.outcome, c.outcome);
    // Odds such as 1.9 have no exact binary form, so the profit is compared with a tolerance.
    EXPECT_NEAR(s.profit, c.profit, 1e-9);
    EXPECT_EQ(s.result, "2-1 (1-0)");
  }
}

TEST(BetSettlement, ConditionsReadTheFourScoresInXBaseSpelling) {
  // Upper and lower case are mixed on purpose, and a single = compares.
  const MarketRule r = rule("SCOR1 > scor2 .AND. scorp1 = 0", "", "", "", "scor1 + scor2 >= 12");
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.outcome({2, 1, 0, 0}), Won);
  EXPECT_EQ(r.outcome({2, 1, 1, 0}), Lost);
  // Both conditions hold here, 10 > 2 with scorp1 at 0 and 10 + 2 >= 12, so the returned stake
  // decides.
  EXPECT_EQ(r.outcome({10, 2, 0, 0}), Void);
  EXPECT_FALSE(rule("scor3 > 1").ok());
  // The error has to name the condition that failed to compile, since a market has five of them.
  EXPECT_NE(rule("", "", "scor1 >").error().find("halflost"), std::string::npos);
}

TEST(BetSettlement, GoalCountsOfTenOrMoreShowAsAStar) {
  // The star replaces each score on its own, so the text keeps its length.
  EXPECT_EQ(resultText({10, 0, 4, 11}), "*-0 (4-*)");
  EXPECT_EQ(resultText({9, 9, 0, 0}), "9-9 (0-0)");
}

// The shipped markets all compile, and the lines that use halves and the
// stake back settle as a bookmaker settles them.
TEST(BetSettlement, ShippedMarketsSettleTheirLines) {
  Table markets("markets", marketsSchema());
  fillShippedMarkets(markets);
  MarketRules rules(markets);
  // Rules are expected for entries of type 1 only.
  for (const ShippedMarket& m : shippedMarkets())
    if (m.type == 1) {
      EXPECT_NE(rules.find(m.name), nullptr) << m.name;
    }
  EXPECT_EQ(rules.problems(), "");

  struct Case {
    const char* market;
    Scores s;
    int outcome;
  };
  // Quarter lines split the stake between two neighbouring lines. Home -0.75 at 2-1 wins on -0.5
  // and gets the stake back on -1, so it is half won; Home -0.25 at 1-1 gets it back on 0 and
  // loses on -0.5, so it is half lost.
  const std::vector<Case> cases = {
      {"FT 1", {2, 1, 0, 0}, Won},         {"FT X", {2, 1, 0, 0}, Lost},
      {"HT/FT X/1", {2, 1, 0, 0}, Won},    {"Over 2.5", {2, 1, 0, 0}, Won},
      {"Under 2.5", {2, 1, 0, 0}, Lost},   {"GG", {2, 1, 0, 0}, Won},
      {"CS 2-1", {2, 1, 0, 0}, Won},       {"12", {1, 1, 0, 0}, Lost},
      {"AH Home 0", {1, 1, 0, 0}, Void},   {"AH Home -1", {2, 1, 0, 0}, Void},
      {"AH Home -1", {3, 1, 0, 0}, Won},   {"AH Home -0.25", {1, 1, 0, 0}, HalfLost},
      {"AH Home +0.25", {1, 1, 0, 0}, HalfWon}, {"AH Home -0.75", {2, 1, 0, 0}, HalfWon},
      {"AH Home -0.75", {1, 1, 0, 0}, Lost},    {"AH Away +0.75", {2, 1, 0, 0}, HalfLost},
      {"AH Away +1.5", {2, 1, 0, 0}, Won},      {"AH Away -1.25", {1, 2, 0, 0}, HalfLost},
      {"AH Home +2", {0, 2, 0, 0}, Void},       {"AH Home -0.5", {1, 1, 0, 0}, Lost},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.market);
    const MarketRule* r = rules.find(c.market);
    // Stops the test before a missing rule is dereferenced below.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->outcome(c.s), c.outcome);
  }
}

TEST(BetSettlement, OpeningPassSettlesPlayedGamesOnly) {
  zelkor::testing::BetsFolder f;
  f.game("0101250001", "J", 2, 1, 1, 0);
  // The scheduled game carries 0-0 like a real score, so its status must keep the bet pending.
  f.game("0101250002", "S", 0, 0, 0, 0);
  const int played = f.bet("Default", "FT 1", 2.0, 10, "0101250001");
  const int scheduled = f.bet("Default", "FT 1", 2.0, 10, "0101250002");
  const int unknown = f.bet("Default", "FT 1", 2.0, 10, "0199999999");
  const SettlePassResult res = settleAll(f.mybets(), f.markets(), f.games());
  // Counts the bets that changed, not those looked at: one of three here.
  EXPECT_EQ(res.settled, 1);
  EXPECT_EQ(res.problems, "");
  Table& t = f.mybets();
  const BetFields b(t);
  EXPECT_EQ(t.num(b.highlight, played), Won);
  EXPECT_EQ(t.num(b.profit, played), 10);
  EXPECT_EQ(t.num(b.pozitie, played), 1);
  EXPECT_EQ(t.str(b.result, played), "2-1 (1-0)");
  // The scores are copied into the bet as well, not just the result text.
  EXPECT_EQ(t.num(b.scorp1, played), 1);
  for (int r : {scheduled, unknown}) {
    EXPECT_EQ(t.num(b.highlight, r), Pending);
    EXPECT_EQ(t.num(b.pozitie, r), 0);
    EXPECT_EQ(t.str(b.result, r), "");
  }
  // Nothing changed: nothing is written again.
  EXPECT_EQ(settleAll(f.mybets(), f.markets(), f.games()).settled, 0);

  // A corrected score re-settles the bet, also after a reopening.
  f.setScore(1, 1, 1, 0, 0);
  EXPECT_EQ(settleAll(f.mybets(), f.markets(), f.games()).settled, 1);
  // Reopening the table shows that the new outcome was stored. The rows are read through a fresh
  // f.mybets(), while the field positions in b still hold for the same schema.
  f.store().open(betting::slot::mybets, betting::tbl::mybets);
  EXPECT_EQ(f.mybets().num(b.highlight, played), Lost);
  EXPECT_EQ(f.mybets().num(b.profit, played), -10);
  EXPECT_EQ(f.mybets().str(b.result, played), "1-1 (0-0)");
}

TEST(BetSettlement, AMissingOrBrokenMarketStaysPendingAndIsNamedOnce) {
  zelkor::testing::BetsFolder f;
  f.game("0101250001", "J", 2, 1, 1, 0);
  const MarketFields mf(f.markets());
  const int broken = f.markets().append();
  f.markets().setStr(mf.name, broken, "Broken");
  // Without type 1 the entry would not count as a market to settle, and its faulty condition would
  // not be compiled.
  f.markets().setNum(mf.type, broken, 1);
  f.markets().setStr(mf.fullwon, broken, "scor1 >> 2");
  const int a = f.bet("Default", "Nowhere", 2.0, 10);
  // A second bet on the same missing market, so that a message per bet instead of per market would
  // be noticed.
  const int b = f.bet("Default", "Nowhere", 2.0, 10);
  const int c = f.bet("Default", "Broken", 2.0, 10);
  const SettlePassResult res = settleAll(f.mybets(), f.markets(), f.games());
  EXPECT_EQ(res.settled, 0);
  for (int r : {a, b, c}) EXPECT_EQ(f.mybets().num(f.mybets().field("highlight"), r), Pending);
  auto occurrences = [&](const std::string& what) {
    int n = 0;
    // Each search starts one character after the last hit, so repeated names are counted. The
    // quotes in the searched text keep a longer name from matching.
    for (size_t at = res.problems.find(what); at != std::string::npos; at = res.problems.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(occurrences("\"Nowhere\""), 1) << res.problems;
  EXPECT_EQ(occurrences("\"Broken\""), 1) << res.problems;
  // The message for the broken condition also says where in its text compiling stopped.
  EXPECT_NE(res.problems.find("position"), std::string::npos) << res.problems;
}

}  // namespace
