// "My rating system": every walked team rated into `marvok0` by name, a
// team without games included; the ranges over the stored rows (both ends
// in, a lower bound above the upper and back); a header sort, then a range
// step listing the teams by name again.
#include <gtest/gtest.h>

#include "private/fixture.h"
#include "private/ratingyieldratings.h"
#include "private/ratingyieldtables.h"

namespace zelkor::privatescreens::testing {
namespace {

class Ratings : public ::testing::Test {
 protected:
  Ratings() {
    f.league("0101", "England", "Premier League");
    f.league("0103", "England", "League One");
    f.team("01003", "Cedar", {{22, '1'}});
    f.team("01001", "Alder", {{22, '1'}});
    f.team("01002", "Birch", {{22, '1'}});
    f.team("01009", "Yew", {{22, '3'}});  // no game
    // The worked case for Alder over ten games against Birch: SF 150,
    // SA 100, TF 60, TA 40, GF 20, GA 10, possession 540.
    for (int i = 0; i < 10; ++i) {
      GameSpec g{"a" + std::to_string(i), "0101", "22", "2021-09-" + std::to_string(10 + i), "01001", "01002",
                 i < 5 ? 3 : 1, i < 5 ? 1 : 1};
      const double stats[6] = {15, 10, 6, 4, 54, 46};
      std::copy(stats, stats + 6, g.stats);
      f.game(g);
    }
    // Cedar: one game without statistics.
    f.game({"c", "0101", "22", "2021-10-01", "01003", "01002", 2, 2});
    ScreenParams p = marvokParams();
    choice = choiceOf(p, seasonPlan(p, 23, Roster::EntrySeason), 2);
    writeRatingTable(marvok0, computeMyRatings(f.ctx(), choice, f.index));
  }

  Fixture f;
  SelectionChoice choice;
  Table marvok0{"marvok0", ratingTableSchema()}, marvok1{"marvok1", ratingTableSchema()};
};

TEST_F(Ratings, EveryWalkedTeamByName) {
  EXPECT_EQ(lines(marvok0, {"pl", "team", "league", "games", "tsr", "tsotr", "tgr", "bposs", "pdo", "xtgr", "lb"}),
            (std::vector<std::string>{
                "1 Alder England-Premier League 10 60.0000 60.0000 66.6667 54.0000 1033.3333 62.5745 6.5397",
                "2 Birch England-Premier League 11 40.0000 40.0000 35.2941 41.8182 973.3333 37.2965 -5.3688",
                "3 Cedar England-Premier League 1 0.0000 0.0000 50.0000 0.0000 0.0000 -1.2595 -4069.8293",
                "4 Yew England-League One 0 0.0000 0.0000 0.0000 0.0000 0.0000 4.0659 -100.0000",
            }));
}

TEST_F(Ratings, RangesOverTheStoredRows) {
  auto listed = [&](RatingRanges r) {
    filterRatings(marvok0, marvok1, r);
    return lines(marvok1, {"pl", "team"});
  };
  // The opening ranges: Cedar (xTGR below 0, LB far below -100) is out,
  // Yew (LB -100, both ends in) stays.
  EXPECT_EQ(listed({}), (std::vector<std::string>{"1 Alder", "2 Birch", "3 Yew"}));
  RatingRanges r;
  r.tsr = {40, 60};  // both bounds belong to the range
  EXPECT_EQ(listed(r), (std::vector<std::string>{"1 Alder", "2 Birch"}));
  r.tsr = {41, 59};
  EXPECT_TRUE(listed(r).empty());
  r.tsr = {61, 60};  // a lower bound above the upper
  EXPECT_TRUE(listed(r).empty());
  r.tsr = {0, 100};  // and back, without a Calculate
  EXPECT_EQ(listed(r), (std::vector<std::string>{"1 Alder", "2 Birch", "3 Yew"}));
  r.lb = {-100, -100};
  EXPECT_EQ(listed(r), (std::vector<std::string>{"1 Yew"}));
  r = {};
  r.pdo = {1000, 2000};
  r.xtgr = {-100, 100};
  r.lb = {-5000, 100};
  EXPECT_EQ(listed(r), (std::vector<std::string>{"1 Alder"}));
}

TEST_F(Ratings, AHeaderSortThenARangeStepListsByNameAgain) {
  RatingRanges wide;
  wide.xtgr = {-100, 100};
  wide.lb = {-5000, 100};
  filterRatings(marvok0, marvok1, wide);
  EXPECT_EQ(lines(marvok1, {"pl", "team"}), (std::vector<std::string>{"1 Alder", "2 Birch", "3 Cedar", "4 Yew"}));
  ASSERT_EQ(ratingSortOfColumn(7), RatingSort::Xtgr);
  sortShownRatings(marvok1, *ratingSortOfColumn(7));  // highest first
  EXPECT_EQ(lines(marvok1, {"pl", "team"}), (std::vector<std::string>{"1 Alder", "2 Birch", "3 Yew", "4 Cedar"}));
  sortShownRatings(marvok1, RatingSort::Team);
  EXPECT_EQ(lines(marvok1, {"pl", "team"}), (std::vector<std::string>{"1 Alder", "2 Birch", "3 Cedar", "4 Yew"}));
  sortShownRatings(marvok1, RatingSort::Tgr);  // Cedar's 50 before Birch's 35.29
  EXPECT_EQ(lines(marvok1, {"pl", "team"}), (std::vector<std::string>{"1 Alder", "2 Cedar", "3 Birch", "4 Yew"}));
  // `marvok0` is untouched: the next range step lists the names again.
  EXPECT_EQ(lines(marvok0, {"team"}), (std::vector<std::string>{"Alder", "Birch", "Cedar", "Yew"}));
  wide.tsr.high = 99;
  filterRatings(marvok0, marvok1, wide);
  EXPECT_EQ(lines(marvok1, {"pl", "team"}), (std::vector<std::string>{"1 Alder", "2 Birch", "3 Cedar", "4 Yew"}));
  for (int column : {0, 2, 3}) EXPECT_FALSE(ratingSortOfColumn(column)) << column;
}

TEST_F(Ratings, TwoCalculatesGiveTheSameRows) {
  const std::vector<std::string> first = lines(marvok0, {"pl", "team", "games", "lb"});
  writeRatingTable(marvok0, computeMyRatings(f.ctx(), choice, f.index));
  EXPECT_EQ(lines(marvok0, {"pl", "team", "games", "lb"}), first);
}

}  // namespace
}  // namespace zelkor::privatescreens::testing
