// League tables: the points of a result and of a table, the ranking
// against a stable sort by its four keys, over sets of clubs most of which
// have no game (as a cup's), and the place window's unknown places.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "football/leaguetable.h"

namespace zelkor::football {
namespace {

TEST(Points, OneRuleForAGameAndForATable) {
  EXPECT_EQ(pointsFor(SideResult::Won), 3);
  EXPECT_EQ(pointsFor(SideResult::Drawn), 1);
  EXPECT_EQ(pointsFor(SideResult::Lost), 0);
  // A table's points are the sum of its games' points, whatever the mix.
  TeamCounts t;
  int sum = 0;
  for (const Score s : {Score{2, 1}, Score{0, 0}, Score{1, 3}, Score{4, 4}, Score{1, 0}, Score{0, 2}}) {
    t.add(s, Side::Away);
    sum += pointsFor(resultFrom(s.away, s.home));
  }
  EXPECT_EQ(t.points(), sum);
  EXPECT_EQ(t.points(), pointsOf(t.won, t.drawn));
  EXPECT_EQ(pointsOf(2, 3), 9);
}

TEST(RankClubs, AgreesWithAStableSortOfTheFourKeys) {
  std::mt19937 rng(7);
  for (int round = 0; round < 200; ++round) {
    std::vector<TeamTables> clubs(size_t(1 + rng() % 60));
    for (TeamTables& c : clubs) {
      if (rng() % 3 == 0) continue;  // no game
      for (int g = int(rng() % 4); g > 0; --g)
        c.total.add({double(rng() % 3), double(rng() % 3)}, rng() % 2 ? Side::Home : Side::Away);
    }
    std::vector<int> expected(clubs.size());
    for (size_t i = 0; i < expected.size(); ++i) expected[i] = int(i);
    std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
      const TeamCounts &x = clubs[size_t(a)].total, &y = clubs[size_t(b)].total;
      if (x.points() != y.points()) return x.points() > y.points();
      if (x.difference() != y.difference()) return x.difference() > y.difference();
      if (x.scored != y.scored) return x.scored > y.scored;
      return x.won > y.won;
    });
    ASSERT_EQ(rankClubs(clubs, &TeamTables::total), expected) << round;
  }
}

TEST(PlaceWindow, UnknownPlacesAndSeasonsWithoutPlacesAdmit) {
  struct Case { int season, place; bool admitted; };
  for (const Case& c : {Case{13, 35, true}, Case{14, 0, true}, Case{25, 0, true}, Case{14, 31, false},
                        Case{25, 30, true}, Case{25, 1, true}, Case{-1, 99, true}})
    EXPECT_EQ(placeWindowAdmits(c.season, c.place, 1, 30), c.admitted) << c.season << " " << c.place;
}

}  // namespace
}  // namespace zelkor::football
