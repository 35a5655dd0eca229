// The window's lists that come from data: the league choice as written,
// and a league's team list (its country, its division at the current
// season, sorted as a reader sorts).

#include <gtest/gtest.h>

#include "fixture.h"
#include "goaltiming/leaguechoices.h"

namespace zelkor::goaltiming::testing {
namespace {

TEST(GoalTimingLists, TheLeagueChoiceAsWritten) {
  const auto& l = leagueChoices();
  EXPECT_EQ(l[0], "All leagues");
  EXPECT_EQ(l[4], "England-Premier League (2005-2025) : 0101");
  EXPECT_EQ(l[28], "Germany-RL West  (2024-2025) : 0508");
  EXPECT_EQ(l[76], "Sweeden-Allsvenskan (2010-2024) : 2501");
  // Every league entry ends in its own code.
  for (size_t i = 4; i < l.size(); ++i) {
    const std::string code = leagueCodeOfEntry(l[i]);
    EXPECT_EQ(code.size(), 4u) << l[i];
    for (size_t j = 4; j < i; ++j) EXPECT_NE(leagueCodeOfEntry(l[j]), code) << l[i];
  }
}

TEST(GoalTimingLists, ATeamListOfTheLeaguesSeason) {
  EXPECT_EQ(teamChoiceText("Luton", 980), "Luton, ELO: 980");
  EXPECT_EQ(teamChoiceText("Arsenal", 1650.4), "Arsenal, ELO:1650");
  Fixture fx;
  fx.league("0101", "England", "Premier League");
  fx.league("0102", "England", "Championship");
  std::string first(25, '1'), second(25, '1');
  second[24] = '2';  // in the second division this season
  fx.team('A', "bravo", 1500, "01", first);
  fx.team('B', "Alpha", 1620, "01", first);
  fx.team('C', "charlie", 1400, "01", second);
  fx.team('D', "Delta", 1450, "02", first);  // another country
  fx.team('E', "Bravo", 1700, "01", first);
  EXPECT_EQ(teamChoices(fx.ctx(), "0101"),
            (std::vector<std::string>{"Alpha, ELO:1620", "bravo, ELO:1500", "Bravo, ELO:1700"}));
  EXPECT_EQ(teamChoices(fx.ctx(), "0102"), (std::vector<std::string>{"charlie, ELO:1400"}));
  EXPECT_TRUE(teamChoices(fx.ctx(), "0103").empty());
  EXPECT_TRUE(teamChoices(fx.ctx(), "").empty());
  EXPECT_EQ(likeRatingOfEntry(teamChoiceText("Luton", 980)), 980);
}

}  // namespace
}  // namespace zelkor::goaltiming::testing
