// The odds chart of the chosen match: rows numbered per market run, the
// movement list in the user's time zone, and the value axis.

#include <gtest/gtest.h>

#include "data/coretables.h"
#include "upcoming/panels/oddsmovement.h"

namespace zelkor::upcoming {
namespace {

// Builds a small odds history in memory, asks oddsMovement for the chart of one match and one bet
// type, and compares its rows, list lines and axis with figures worked out by hand. Records go in
// through add first; movement then reads what the table holds at that moment. No file is touched.
class OddsMovementChart : public ::testing::Test {
 protected:
  void add(const char* code, const char* bookie, const char* type, double h, double d, double a, double when) {
    odds_.appendFilled([&](Table& t, int r) {
      t.setStr(t.field("codmeci"), r, code);
      t.setStr(t.field("bookie"), r, bookie);
      t.setStr(t.field("bettype"), r, type);
      t.setNum(t.field("oddhome"), r, h);
      t.setNum(t.field("odddraw"), r, d);
      t.setNum(t.field("oddaway"), r, a);
      t.setNum(t.field("lastchange"), r, when);
    });
  }
  // The index is built anew on each call, so records added between two calls are seen by the
  // second.
  OddsMovement movement(int betType, int zone = 13, const char* code = kCode) {
    odds::OddsIndex index(odds_);
    return oddsMovement(odds_, index, code, "365", betType, zone);
  }
  static constexpr const char* kCode = "0101123456";
  Table odds_{"odds", oddsSchema()};
};

TEST_F(OddsMovementChart, ListsTheChosenPricesInTheUsersZoneAcrossMidnight) {
  add(kCode, "365", "line", 2.1, 3.3, 3.6, 20250219233000);
  add(kCode, "365", "line", 2.0, 3.4, 3.8, 20250220010000);
  struct Case {
    int zone;
    std::vector<std::string> lines;
  };
  // Zone 13 shows the stamps as stored and each zone step is an hour: 23:30 in zone 15 becomes
  // 01:30 of the next day, and 01:00 in zone 11 goes back to 23:00 of the day before.
  const Case cases[] = {
      {13, {"R 1:   19/02/2025 23:30:00    2.100", "R 2:   20/02/2025 01:00:00    2.000"}},
      {15, {"R 1:   20/02/2025 01:30:00    2.100", "R 2:   20/02/2025 03:00:00    2.000"}},
      {11, {"R 1:   19/02/2025 21:30:00    2.100", "R 2:   19/02/2025 23:00:00    2.000"}},
  };
  for (const Case& c : cases) EXPECT_EQ(movement(1, c.zone).lines, c.lines) << "zone " << c.zone;
}

TEST_F(OddsMovementChart, AZeroPriceKeepsItsRowAndNumberButGetsNoLine) {
  add(kCode, "365", "line", 2.1, 3.3, 3.6, 20250219100000);
  add(kCode, "365", "line", 2.2, 0, 3.5, 20250219110000);
  add(kCode, "365", "line", 2.3, 3.1, 3.4, 20250219120000);
  const OddsMovement m = movement(2);
  ASSERT_EQ(m.lines.size(), 2u);
  EXPECT_EQ(m.lines[0].substr(0, 4), "R 1:");
  EXPECT_EQ(m.lines[1].substr(0, 4), "R 3:");
  ASSERT_EQ(m.rows.size(), 3u);
  EXPECT_EQ(m.rows[1][1], 0);
}

TEST_F(OddsMovementChart, RunsAreNumberedApartAndOtherLinesAndBookmakersIgnored) {
  for (int i = 0; i < 5; ++i) add(kCode, "365", "line", 2 + i * 0.1, 3.3, 3.6, 20250219100000 + i * 100);
  for (int i = 0; i < 8; ++i) add(kCode, "365", "totals", 1.8 + i * 0.01, 2.5, 2.0, 20250219090000 + i * 100);
  add(kCode, "365", "totals", 1.2, 1.5, 4.0, 20250219095000);  // another line
  add(kCode, "pin", "line", 9.9, 9.9, 9.9, 20250219095000);    // another bookmaker
  add("0101999999", "365", "line", 7, 7, 7, 20250219095000);   // another match
  const OddsMovement m = movement(1);
  ASSERT_EQ(m.rows.size(), 8u);
  EXPECT_DOUBLE_EQ(m.rows[0][0], 2.0);
  EXPECT_DOUBLE_EQ(m.rows[0][3], 1.8);
  EXPECT_EQ(m.rows[5][0], 0);  // no point for the home price on rows 6 to 8
  EXPECT_DOUBLE_EQ(m.rows[7][4], 2.0);
  EXPECT_EQ(m.lines.size(), 5u);
  // The axis spans the chosen home prices, 2.0 to 2.4; the empty home cells of rows 6 to 8 do not
  // pull it to 0.
  EXPECT_DOUBLE_EQ(m.axisMinimum, 2.0);
  EXPECT_DOUBLE_EQ(m.axisMaximum, 2.4);
  EXPECT_EQ(movement(4).lines.size(), 8u);
}

TEST_F(OddsMovementChart, FewerThanTwoRowsOrNoPriceOfTheTypeIsNoChart) {
  add(kCode, "365", "line", 2.1, 3.3, 3.6, 20250219100000);
  add(kCode, "365", "totals", 1.9, 2.5, 1.9, 20250219100000);
  EXPECT_FALSE(movement(1).drawable());  // one row
  add(kCode, "365", "line", 2.2, 3.2, 3.5, 20250219110000);
  EXPECT_TRUE(movement(1).drawable());
  // Bet type 5 has a single under price, yet the two line records give the chart its second row.
  EXPECT_TRUE(movement(5).drawable());
  EXPECT_FALSE(movement(1, 13, "0101000000").drawable());  // no records
}

TEST_F(OddsMovementChart, TheAxisStopsAtFiftyBelow) {
  add(kCode, "365", "line", 60, 3.3, 3.6, 20250219100000);
  add(kCode, "365", "line", 80, 3.3, 3.6, 20250219110000);
  // The lowest price is 60, but the axis starts no higher than 50; the top follows the highest
  // price.
  const OddsMovement m = movement(1);
  EXPECT_DOUBLE_EQ(m.axisMinimum, 50);
  EXPECT_DOUBLE_EQ(m.axisMaximum, 80);
}

}  // namespace
}  // namespace zelkor::upcoming
