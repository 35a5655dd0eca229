// The summary of a side's list and its captions; the lay price.

#include <gtest/gtest.h>

#include <cmath>

#include "fixture.h"
#include "football/stakes.h"
#include "headtohead/summary.h"

namespace zelkor::headtohead::testing {
namespace {

using football::Side;

TEST(HeadToHeadSummary, LayPricesOfTheWorkedBook) {
  const football::ResultPrices p{2.00, 3.40, 4.00};
  // The book is the sum of the inverse prices: 1/2.00 + 1/3.40 + 1/4.00 = 0.5 + 0.29412 + 0.25 =
  // 1.04412.
  EXPECT_NEAR(p.book(), 1.04412, 5e-6);
  EXPECT_NEAR(football::layPrice(p, football::Sign::Home), 1.8346, 5e-5);
  EXPECT_NEAR(football::layPrice(p, football::Sign::Draw), 1.3323, 5e-5);
  EXPECT_NEAR(football::layPrice(p, football::Sign::Away), 1.2585, 5e-5);
}

// Two priced games with opposite outcomes for Alder: a 2-1 home win at 2.00 and a 2-0 away defeat
// in which Alder's price was 6.00 and the host's 1.50. The expected figures below follow from
// these.
class TwoRows : public ::testing::Test {
 protected:
  TwoRows() {
    f.team('A', "Alder");
    f.team('B', "Birch");
    f.team('C', "Cedar");
    f.prices(f.game("25 2024-08-10 A-C 2-1 1-0"), 2.00, 3.40, 4.00);
    f.prices(f.game("25 2024-08-17 B-A 2-0 1-0"), 1.50, 4.00, 6.00);
  }
  Fixture f;
};

TEST_F(TwoRows, EveryProfitModeStakesBothRows) {
  // Each row stakes one unit, and profit is returns over stakes, less one. "Team" gets back 2.00 +
  // 0 on 2 stakes, which is 0%; "Opponent" gets 0 + 1.50, which is -25%. Lay modes are paid when
  // the result does not happen: "LayOpponent" collects 1.2585 on the first game and nothing on the
  // second, so 0.62925 - 1 gives -37.08%.
  struct Case {
    ProfitMode mode;
    double profit;
    const char* caption;
  } cases[] = {
      {ProfitMode::Team, 0.00, "+  0.00%"},        {ProfitMode::Draw, -100.00, "-100.00%"},
      {ProfitMode::Opponent, -25.00, "- 25.00%"},  {ProfitMode::LayTeam, -45.52, "- 45.52%"},
      {ProfitMode::LayDraw, 26.49, "+ 26.49%"},    {ProfitMode::LayOpponent, -37.08, "- 37.08%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    SideOptions o;
    o.profit = c.mode;
    // runSide fills the list that summarise then reads, so the order matters.
    const SideRun run = runSide(f.ctx(), f.index, f.input(), Side::Home, o);
    const SummaryFigures s = summarise(f.list(Side::Home), "01001", o);
    EXPECT_EQ(s.stake.stakes, 2);
    EXPECT_NEAR(s.profit, c.profit, 0.005);
    EXPECT_EQ(run.captions.lblprofit, c.caption);
  }
}

TEST_F(TwoRows, CountsSharesAndAverages) {
  const SideRun run = runSide(f.ctx(), f.index, f.input(), Side::Home, {});
  // Comparing the whole struct also covers captions not set here. The 2-1 is over 2.5 goals and
  // the 2-0 under; Alder scored 2 + 0 and conceded 1 + 2, which averages 1.00 and 1.50.
  SummaryCaptions want;
  want.lblw = "  1";
  want.lbld = "  0";
  want.lbll = "  1";
  want.lblwp = " 50.00%";
  want.lbldp = "  0.00%";
  want.lbllp = " 50.00%";
  want.Label2 = "Over/Under 2.5:";
  want.lblo = "  1";
  want.lblu = "  1";
  want.lblop = " 50.00%";
  want.lblup = " 50.00%";
  want.lblgm = "1.00";
  want.lblgp = "1.50";
  want.lblprofit = "+  0.00%";
  EXPECT_EQ(run.captions, want);
}

TEST_F(TwoRows, ProfitIsSettledOnTheFullTimeScoreWhateverTheWindow) {
  // At half time Alder led the first game 1-0 and trailed the second 0-1.
  SideOptions o;
  o.minuteFirst = 46;
  o.minuteLast = 90;  // second halves: 1-1 and 1-0
  o.profit = ProfitMode::Team;
  // The comma operator makes runSide finish rebuilding the list before summarise receives it.
  const SummaryFigures s = summarise((runSide(f.ctx(), f.index, f.input(), Side::Home, o), f.list(Side::Home)),
                                     "01001", o);
  EXPECT_EQ(s.drawn, 1);
  EXPECT_EQ(s.lost, 1);
  EXPECT_NEAR(s.stake.returns, 2.00, 1e-9);  // the first game was won at full time
}

TEST_F(TwoRows, EachModeStakesOnlyTheRowsPricedOnItsMarket) {
  // A third row with only a home price: "For team" stakes it, the lay
  // modes and "For draw" do not.
  f.set(f.game("25 2024-08-24 A-B 1-0 0-0"), "cotaa", 1.90);
  // A lay price is derived from the book of all three results, so a home price alone isn't enough
  // for one. No row carries an over price, hence zero stakes there.
  struct Case {
    ProfitMode mode;
    int stakes;
  } cases[] = {{ProfitMode::Team, 3}, {ProfitMode::Draw, 2}, {ProfitMode::LayTeam, 2}, {ProfitMode::Over, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    SideOptions o;
    o.profit = c.mode;
    runSide(f.ctx(), f.index, f.input(), Side::Home, o);
    EXPECT_EQ(summarise(f.list(Side::Home), "01001", o).stake.stakes, c.stakes);
  }
}

TEST(HeadToHeadSummaryCaptions, EmptyListNegativeZeroAndWideFigures) {
  // No games means no divisor; shares and averages must come out as zero.
  const SummaryCaptions empty = captionsOf(SummaryFigures{}, MarkKind::BothScore);
  EXPECT_EQ(empty.lblw, "  0");
  EXPECT_EQ(empty.lblwp, "  0.00%");
  EXPECT_EQ(empty.lblgm, "0.00");
  EXPECT_EQ(empty.lblprofit, "+  0.00%");
  EXPECT_EQ(empty.Label2, "GG/NG:");
  // The sign follows the value before rounding, so a tiny loss keeps its minus.
  EXPECT_EQ(profitCaption(-0.004), "-  0.00%");
  EXPECT_EQ(profitCaption(100), "+100.00%");
  // Too wide for the field: widened, never cut.
  EXPECT_EQ(profitCaption(1234.567), "+1234.57%");
  EXPECT_EQ(labelNumber(1234, 3), "1234");
  EXPECT_EQ(labelNumber(12.345, 4, 2), "12.35");
  // 0.125 is exact in binary and therefore a true tie; rounding half to even would give 0.12.
  EXPECT_EQ(labelNumber(0.125, 4, 2), "0.13");  // half away from zero
}

}  // namespace
}  // namespace zelkor::headtohead::testing
