// The alert numbers a run writes: the switch for missing prices, a kept
// list's old numbers emptied, and no alerts without their tables.

#include <gtest/gtest.h>

#include "data/coretables.h"
#include "fixture.h"
#include "football/alerts.h"

namespace zelkor::upcoming::testing {
namespace {

void pricedGame(Fixture& fx, const std::string& line, double homeWin) {
  const int r = fx.game(line);
  Table& m = fx.matches();
  const MatchFields f(m);
  for (Field p : {f.cotaa, f.cotae, f.cotad, f.cotao, f.cotau}) m.setNum(p, r, 2);
  m.setNum(f.cotaa, r, homeWin);
}

TEST(UpcomingAlerts, TheRunWritesTheNumbersOfEachGame) {
  Fixture fx;
  pricedGame(fx, "0101 25 2025-02-19 1500 A-B S", 2.5);
  pricedGame(fx, "0101 25 2025-02-19 1600 C-D S", 0);  // no home-win price yet
  fx.ctx().state().upcoming.vpfiltruupcoming[0] = int(Range::SevenDays);

  // Without the alert tables: no alerts.
  ASSERT_EQ(fx.run().end, RunOutcome::End::Done);
  for (const std::string& code : fx.codes()) EXPECT_EQ(fx.cell(code, "alert"), "") << code;

  Table alerts("alerts", football::alertsSchema()), prices("alerts1", football::alertPricesSchema());
  for (int i = 0; i < football::kAlertSlots; ++i) alerts.append(), prices.append();
  for (int r : {1, 3, 10}) alerts.setFlag(alerts.field("activ"), r, true);
  prices.setNum(prices.field("home_acti"), 3, 1);  // alert 3: a home win over 2.50
  prices.setNum(prices.field("home_cond"), 3, 1);
  prices.setNum(prices.field("home_val1"), 3, 2.5);
  fx.ctx().tables().put(123, std::move(alerts));
  fx.ctx().tables().put(131, std::move(prices));

  struct Case {
    int oddsAlert;
    const char *priced, *unpriced;
  };
  const Case cases[] = {{1, "1;3;10", "1;3;10"}, {0, "1;3;10", ""}};
  for (const Case& c : cases) {
    fx.controls.oddsAlert = c.oddsAlert;
    ASSERT_EQ(fx.run().end, RunOutcome::End::Done);
    const std::vector<std::string> codes = fx.codes();
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_EQ(fx.cell(codes[0], "alert"), c.priced) << c.oddsAlert;
    EXPECT_EQ(fx.cell(codes[1], "alert"), c.unpriced) << c.oddsAlert;
  }
}

}  // namespace
}  // namespace zelkor::upcoming::testing
