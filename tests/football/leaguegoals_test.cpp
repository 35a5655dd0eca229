// A league's goals before a day over a range of seasons, against a scan.

#include <gtest/gtest.h>

#include <random>

#include "data/coretables.h"
#include "football/leaguegoals.h"
#include "football/matchstate.h"
#include "platform/text.h"

namespace zelkor::football {
namespace {

// Fills a table with 3000 random games of two leagues in seasons 20 to 23, then compares the
// totals of `goals.before` for each league, season range and day with totals counted game by game
// from the same table. One `LeagueGoals` object answers every query, so the last part can append a
// game after it has already been used and check that the next answer includes it.
TEST(LeagueGoals, EqualsAScanOverSeasonsAndDays) {
  Table t{"meciuri", meciuriSchema()};
  MatchFields f{t};
  std::mt19937 rng{3};
  const char* leagues[] = {"0101", "0102"};
  const char* states[] = {"J", "J", "S", "P"};
  const Date first = Date::fromYmd(2021, 8, 1);
  for (int i = 0; i < 3000; ++i) {
    const int r = t.append();
    t.setStr(f.codmeci, r, std::string(leagues[rng() % 2]) + std::to_string(100000 + r));
    t.setStr(f.sezonul, r, std::to_string(20 + int(rng() % 4)));
    t.setStr(f.stare, r, states[rng() % 4]);
    t.setDate(f.datameci, r, first.addDays(int(rng() % 500)));
    t.setNum(f.scor1, r, double(rng() % 6));
    t.setNum(f.scor2, r, double(rng() % 4));
  }
  // Leaves a gap in the record numbers, which the totals have to pass over as the scan does.
  t.remove(17);
  LeagueGoals goals;
  // The ranges are one season, several, one wider than the seasons present, and a reversed one (23
  // to 22) that no season satisfies, so its totals must be zero.
  for (const char* league : leagues)
    for (const std::pair<int, int>& seasons : {std::pair{20, 20}, {21, 23}, {19, 25}, {23, 22}}) {
      const int from = seasons.first, to = seasons.second;
      // Games fall on days 0 to 499: day 0 has nothing before it, 499 leaves out just the last
      // day, 600 takes every day.
      for (int day : {0, 1, 77, 250, 499, 600}) {
        const Date before = first.addDays(day);
        LeagueGoals::Totals scan;
        t.forEach([&](int r) {
          const int season = std::stoi(std::string(text::trim(t.raw(f.sezonul, r))));
          if (t.raw(f.codmeci, r).substr(0, 4) != league || !isPlayed(t.raw(f.stare, r)) || season < from ||
              season > to || !(t.date(f.datameci, r) < before))
            return;
          ++scan.games;
          scan.homeGoals += int64_t(t.num(f.scor1, r));
          scan.awayGoals += int64_t(t.num(f.scor2, r));
        });
        SCOPED_TRACE(std::string(league) + " " + std::to_string(from) + "-" + std::to_string(to) + " day " +
                     std::to_string(day));
        EXPECT_EQ(goals.before(t, league, from, to, before), scan);
      }
    }
  // A game played later is seen.
  const LeagueGoals::Totals was = goals.before(t, "0101", 21, 21, first.addDays(1));
  const int r = t.append();
  t.setStr(f.codmeci, r, "0101999999");
  t.setStr(f.sezonul, r, "21");
  t.setStr(f.stare, r, "J");
  t.setDate(f.datameci, r, first);
  t.setNum(f.scor1, r, 4);
  const LeagueGoals::Totals now = goals.before(t, "0101", 21, 21, first.addDays(1));
  EXPECT_EQ(now, (LeagueGoals::Totals{was.games + 1, was.homeGoals + 4, was.awayGoals}));
  // A league without games gives zero totals, however wide the range.
  EXPECT_EQ(goals.before(t, "0909", 0, 99, first.addDays(900)), LeagueGoals::Totals{});
}

}  // namespace
}  // namespace zelkor::football
