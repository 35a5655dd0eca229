// The alert matcher: the odds gate with and without the missing-price
// rule, inclusive bounds in hundredths, the run conditions by kind, venue
// and half, the numbers' text, and the definitions read from the tables.

#include <gtest/gtest.h>

#include "football/alerts.h"

namespace zelkor::football {
namespace {

// Full-time block then first-half block, outcomes 1-7 two digits each.
constexpr std::string_view kStreak = " 3 0 1 212 0 7" " 1 2 0 0 4 1 9";

// Baseline that the tests then spoil one slot at a time: all five prices are usable and every run
// text is kStreak, so a changed result comes from the one value a test altered.
AlertGame pricedGame() {
  AlertGame g;
  g.prices = {2.5, 3.2, 2.8, 1.9, 1.85};
  // Run texts are indexed by condition kind (with the outcome, without it) and then by venue
  // (home, away, all games).
  for (auto& kind : g.home)
    for (auto& s : kind) s = kStreak;
  for (auto& kind : g.away)
    for (auto& s : kind) s = kStreak;
  return g;
}

AlertDefinition active() {
  AlertDefinition a;
  a.active = true;
  return a;
}

// A count sits at two characters per outcome, with the first-half block starting 14 characters in.
// Outcome 5 at full time is characters 8-9, "12"; outcome 7 of the first half is the last pair, "
// 9".
TEST(UpcomingAlerts, StreakLengths) {
  EXPECT_EQ(streakLength(kStreak, 1, 1), 3);
  EXPECT_EQ(streakLength(kStreak, 5, 1), 12);
  EXPECT_EQ(streakLength(kStreak, 1, 2), 1);  // any half digit but 1: the first-half block
  EXPECT_EQ(streakLength(kStreak, 7, 3), 9);
  EXPECT_EQ(streakLength("", 1, 1), 0);
  // Characters do exist past outcome 7 of the full-time block, namely the first-half block's " 1".
  // The 0 shows that an outcome out of range is refused and does not run on into the next block.
  EXPECT_EQ(streakLength(kStreak, 8, 1), 0);
}

TEST(UpcomingAlerts, OddsGate) {
  auto over = [](double bound) {
    // A price condition is {on, kind, first bound, second bound}: kind 1 is at least, 2 at most, 3
    // between the two, ends included.
    AlertDefinition a = active();
    a.prices[0] = {true, 1, bound, 0};
    return a;
  };
  auto under = [](double bound) {
    AlertDefinition a = active();
    a.prices[0] = {true, 2, bound, 0};
    return a;
  };
  auto between = [](double lo, double hi) {
    AlertDefinition a = active();
    a.prices[0] = {true, 3, lo, hi};
    return a;
  };
  AlertGame noHomePrice = pricedGame();
  // A price of 1 counts as missing, just as the 0 below does. With switch 1 the condition on it is
  // then skipped; read as a real price, 1 would fail "over 2.50".
  noHomePrice.prices[0] = 1;
  AlertGame noOverPrice = pricedGame();
  noOverPrice.prices[3] = 0;
  struct Case {
    const char* what;
    AlertDefinition alert;
    AlertGame game;
    // With missingFails set, one missing price refuses the alert even if no condition asks for
    // that price.
    bool missingFails, met;
  };
  const Case cases[] = {
      {"no conditions, every price", active(), pricedGame(), true, true},
      {"no conditions, a price missing, switch 0", active(), noOverPrice, true, false},
      {"no conditions, a price missing, switch 1", active(), noOverPrice, false, true},
      {"over 2.50 met by 2.50", over(2.5), pricedGame(), true, true},
      {"over 2.51 not met by 2.50", over(2.51), pricedGame(), true, false},
      {"under 2.50 met by 2.50", under(2.5), pricedGame(), true, true},
      {"under 2.49 not met", under(2.49), pricedGame(), true, false},
      {"between 2.50 and 2.60", between(2.5, 2.6), pricedGame(), true, true},
      {"between 2.40 and 2.50", between(2.4, 2.5), pricedGame(), true, true},
      {"between 2.51 and 2.60", between(2.51, 2.6), pricedGame(), true, false},
      {"a bound a hair below 2.50", over(2.4999999), pricedGame(), true, true},
      {"over 2.50 with no home price, switch 1", over(2.5), noHomePrice, false, true},
      {"a kind outside 1-3 tests nothing", [] { AlertDefinition a = active(); a.prices[2] = {true, 7, 99, 0}; return a; }(),
       pricedGame(), true, true},
      {"an inactive record", AlertDefinition{}, pricedGame(), false, false},
  };
  for (const Case& c : cases) EXPECT_EQ(alertMet(c.alert, c.game, c.missingFails), c.met) << c.what;
}

TEST(UpcomingAlerts, RunConditions) {
  // yesNot is two digits: the tens give the kind (1 with the outcome, 2 without), the units the
  // half (1 full time). value packs the range as lowest * 100 + highest, so 103 is 1 to 3 and 3 is
  // 0 to 3.
  auto home = [](int yesNot, int outcome, int venue, int value) {
    AlertDefinition a = active();
    a.home = {true, yesNot, outcome, venue, value};
    return a;
  };
  // The three replaced texts differ from kStreak, so reading a wrong kind or venue gives a count
  // outside the range expected below.
  AlertGame g = pricedGame();
  g.home[0][0] = "10";            // with the outcome, home games: won 10
  g.home[1][2] = " 0 0 0 0 0 0 4";  // without it, all games: not under 4 times
  g.away[0][1] = " 5";
  struct Case {
    const char* what;
    AlertDefinition alert;
    bool met;
  };
  // The last two cases use the range 0 to 3, which kStreak's 3 would satisfy, so their false comes
  // from the bad digit. A run condition with a bad kind fails, whereas a price condition with a
  // bad kind passes.
  const Case cases[] = {
      {"3 to 3, inclusive", home(11, 1, 3, 303), true},
      {"1 to 3", home(11, 1, 3, 103), true},
      {"4 to 5", home(11, 1, 3, 405), false},
      {"a lower above the upper", home(11, 1, 3, 502), false},
      {"below 100: lowest 0", home(11, 2, 3, 3), true},  // draws 0
      {"half digit 2", home(12, 1, 3, 101), true},        // first-half won: 1
      {"home games", home(11, 1, 1, 1010), true},
      {"without the outcome, all games", home(21, 7, 3, 404), true},
      {"a kind outside 1-2", home(31, 1, 3, 3), false},
      {"a venue outside 1-3", home(11, 1, 4, 3), false},
  };
  for (const Case& c : cases) EXPECT_EQ(alertMet(c.alert, g, true), c.met) << c.what;

  AlertDefinition both = home(11, 1, 3, 303);
  both.away = {true, 11, 1, 2, 505};  // away team's away games: won 5
  EXPECT_TRUE(alertMet(both, g, true));
  // The home condition still holds, so this false shows that both teams' conditions must be met.
  both.away.value = 606;
  EXPECT_FALSE(alertMet(both, g, true));
}

TEST(UpcomingAlerts, NumbersFromTheTables) {
  Table alerts("alerts", alertsSchema()), prices("alerts1", alertPricesSchema());
  // The two tables are parallel: record n of each describes alert slot n.
  for (int i = 0; i < kAlertSlots; ++i) {
    alerts.append();
    prices.append();
  }
  const Field activ = alerts.field("activ");
  for (int r : {1, 3, 10}) alerts.setFlag(activ, r, true);
  // Slot 5 is free, whatever it stores.
  alerts.setNum(alerts.field("h_value"), 5, 101);
  // Slot 3 asks for a home price over 2.50.
  prices.setNum(prices.field("home_acti"), 3, 1);
  prices.setNum(prices.field("home_cond"), 3, 1);
  prices.setNum(prices.field("home_val1"), 3, 2.5);
  alerts.setStr(alerts.field("comments"), 1, "  late goals  ");

  // Records count from 1 and the vector from 0, so slot 3 is defs[2] and slot 5 is defs[4].
  const std::vector<AlertDefinition> defs = readAlerts(alerts, prices);
  ASSERT_EQ(defs.size(), size_t(kAlertSlots));
  EXPECT_EQ(defs[0].comments, "late goals");
  EXPECT_FALSE(defs[4].active);
  EXPECT_EQ(defs[2].prices[0], (AlertPriceCondition{true, 1, 2.5, 0}));
  AlertGame g = pricedGame();
  EXPECT_EQ(alertNumbers(defs, g, true), "1;3;10");
  g.prices[0] = 2.49;
  EXPECT_EQ(alertNumbers(defs, g, true), "1;10");
  // No slot has a condition on this price, yet all drop out because missingFails is true.
  g.prices[4] = 0;
  EXPECT_EQ(alertNumbers(defs, g, true), "");

  // Without alert tables there are no alerts.
  EXPECT_EQ(alertNumbers({}, pricedGame(), false), "");
}

}  // namespace
}  // namespace zelkor::football
