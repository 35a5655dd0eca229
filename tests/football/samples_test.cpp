// The last-N sample of a team, and the option numbers that choose venue,
// half, period and statistic.

#include <gtest/gtest.h>

#include "data/coretables.h"
#include "football/samples.h"

namespace zelkor::football {
namespace {

// Builds a small match table by hand and checks which records a team's sample keeps, then checks
// the converters from option numbers to enums. The fixture appends one record per call and hands
// back its number. The sample test passes those numbers as candidates to LastGames, which filters
// them by team, venue and played state, orders them and cuts the list. The converter test needs no
// table.
struct Games {
  Table t{"meciuri", meciuriSchema()};
  // Built from t, so it must stay declared after it: members are initialised in declaration order.
  MatchFields f{t};
  // Day d of May 2025, home-away, state.
  int game(int day, const char* home, const char* away, const char* stare = "J") {
    const int r = t.append();
    t.setDate(f.datameci, r, Date::fromYmd(2025, 5, day));
    t.setStr(f.codechipa1, r, home);
    t.setStr(f.codechipa2, r, away);
    t.setStr(f.stare, r, stare);
    return r;
  }
};

TEST(LastGames, NewestFirstAndOfOneDayTheLaterRecord) {
  Games g;
  const int a = g.game(3, "01001", "01002");
  const int b = g.game(10, "01003", "01001");
  const int c = g.game(10, "01001", "01004");  // same day as b, later record
  // Newer than c, so it would head the list if a scheduled game were let in.
  const int d = g.game(17, "01001", "01005", "S");
  const int e = g.game(1, "01006", "01001", "P");
  const int f = g.game(24, "01002", "01003");  // not the team's
  const int h = g.game(7, "01005", "01001");
  const std::vector<int> all = {a, b, c, d, e, f, h};
  const LastGames last(g.t);
  struct Case {
    const char* name;
    Venue venue;
    // 0 means no cut: the first row gets all four played games of 01001, of days 10, 10, 7 and 3.
    size_t n;
    std::vector<int> expected;
  } cases[] = {
      {"all played, newest first", Venue::All, 0, {c, b, h, a}},
      {"the cut keeps the newest", Venue::All, 2, {c, b}},
      {"a cut inside one day keeps its later record", Venue::All, 1, {c}},
      {"home games", Venue::Home, 5, {c, a}},
      {"away games", Venue::Away, 5, {b, h}},
      {"more asked than played", Venue::Away, 10, {b, h}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(last.of("01001", k.venue, k.n, all), k.expected);
    // The order the rows come in does not matter.
    EXPECT_EQ(last.of("01001", k.venue, k.n, {h, f, e, d, c, b, a}), k.expected);
  }
  EXPECT_EQ(last.of("01001 ", Venue::All, 1, all), std::vector<int>{c});  // a padded code
  EXPECT_TRUE(last.of("01009", Venue::All, 5, all).empty());
}

TEST(Counting, TheStoredNumbers) {
  EXPECT_EQ(venueFromCode(0), Venue::All);
  EXPECT_EQ(venueFromCode(1), Venue::Home);
  EXPECT_EQ(venueFromCode(2), Venue::Away);
  // A second numbering, with 3 in place of 0 for no restriction.
  EXPECT_EQ(venueFromThreeBased(3), Venue::All);
  EXPECT_EQ(venueFromThreeBased(2), Venue::Away);
  EXPECT_EQ(halfFromCode(0), Half::Whole);
  EXPECT_EQ(halfFromCode(1), Half::First);
  EXPECT_EQ(halfFromThreeBased(3), Half::Whole);
  EXPECT_EQ(halfFromThreeBased(2), Half::Second);
  const Period periods[] = {Period::Last30Days, Period::Last60Days, Period::Last5Games, Period::Last10Games,
                            Period::All};
  for (int code = 1; code <= 5; ++code) EXPECT_EQ(periodFromCode(code), periods[code - 1]);
  EXPECT_EQ(lastGamesCount(Period::Last5Games), 5u);
  EXPECT_EQ(lastGamesCount(Period::Last10Games), 10u);
  // A period in days has no game count; its 0 is what of() takes as no cut.
  EXPECT_EQ(lastGamesCount(Period::Last30Days), 0u);
  const CountedStatistic counted[] = {CountedStatistic::Goals, CountedStatistic::Shots,
                                      CountedStatistic::ShotsOnTarget, CountedStatistic::Corners,
                                      CountedStatistic::Possession};
  for (int code = 1; code <= 5; ++code) EXPECT_EQ(countedFromCode(code), counted[code - 1]);
  EXPECT_TRUE(atVenue(Venue::All, Side::Away));
  EXPECT_FALSE(atVenue(Venue::Home, Side::Away));
}

}  // namespace
}  // namespace zelkor::football
