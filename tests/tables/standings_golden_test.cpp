// Golden standings: tiny leagues whose tables were computed by hand, the
// options of each case, and the three blocks expected.

#include <functional>

#include <gtest/gtest.h>

#include "data/coretables.h"
#include "fixture.h"
#include "tables/standings.h"

namespace zelkor::tables::testing {
namespace {

using Lines = std::vector<std::string>;

// Four clubs, four rounds, one fixture left.
void season(Fixture& f) { f.fourClubSeason(); }

// Level on points: Pine and Oak part on goals scored, Maple and Larch on
// wins, Ash falls behind both on goal difference. The names run against
// the ranking, so the keys, not the name order, decide.
void ties(Fixture& f) {
  f.team('P', "Pine");
  f.team('Q', "Oak");
  f.team('R', "Maple");
  f.team('S', "Larch");
  f.team('T', "Teak");
  f.team('U', "Ash");
  const char* lines[] = {"25 2024-08-01 P-Q 1-1", "25 2024-08-02 P-T 3-1", "25 2024-08-03 R-P 2-0",
                         "25 2024-08-04 Q-T 1-0", "25 2024-08-05 T-Q 1-0", "25 2024-08-06 T-R 2-0",
                         "25 2024-08-07 S-T 1-1", "25 2024-08-08 T-S 1-1", "25 2024-08-09 S-T 0-0",
                         "25 2024-08-10 U-T 1-0", "25 2024-08-11 T-U 2-0"};
  for (const char* l : lines) f.game(l);
}

// Two clubs meet twelve times, the venue alternating, and once more later.
void series(Fixture& f) {
  f.team('A', "Alder");
  f.team('B', "Birch");
  const char* lines[] = {"25 2024-08-01 A-B 1-0", "25 2024-08-08 B-A 2-2", "25 2024-08-15 A-B 0-1",
                         "25 2024-08-22 B-A 0-3", "25 2024-08-29 A-B 2-0", "25 2024-09-05 B-A 1-0",
                         "25 2024-09-12 A-B 1-1", "25 2024-09-19 B-A 0-2", "25 2024-09-26 A-B 3-0",
                         "25 2024-10-03 B-A 1-1", "25 2024-10-10 A-B 0-2", "25 2024-10-17 B-A 2-1",
                         "25 2025-05-01 A-B -"};
  for (const char* l : lines) f.game(l);
}

// The same three games in season 13 and season 14, with the places the
// clubs held before each game.
void places(Fixture& f) {
  f.team('A', "Alder");
  f.team('B', "Birch");
  f.team('C', "Cedar");
  for (const char* s : {"13", "14"}) {
    const std::string season = s;
    Table& m = f.matches();
    const MatchFields mf(m);
    auto withPlaces = [&](int r, const char* home, const char* away) {
      m.setStr(mf.place1a, r, home);
      m.setStr(mf.place2d, r, away);
    };
    withPlaces(f.game(season + " 2014-08-01 A-B 1-0"), "1", "3");
    withPlaces(f.game(season + " 2014-08-08 B-C 2-2"), "2", "0");
    withPlaces(f.game(season + " 2014-08-15 C-A 0-3"), "1", "2");
  }
}

struct Case {
  std::string name;
  std::function<void(Fixture&)> data;
  std::function<void(TablesOptions&)> options;
  Lines total, home, away;  // an empty block is not checked
};

const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"SeasonAllGames", season, [](TablesOptions&) {},
       {"1 Alder 4 2 2 0 6 4 8", "2 Birch 4 2 0 2 7 6 6", "3 Dogwood 4 1 2 1 4 4 5", "4 Cedar 4 0 2 2 3 6 2"},
       {"1 Alder 2 2 0 0 3 1 6", "2 Birch 2 1 0 1 3 3 3", "3 Cedar 2 0 2 0 2 2 2", "4 Dogwood 2 0 1 1 2 4 1"},
       {"1 Dogwood 2 1 1 0 2 0 4", "2 Birch 2 1 0 1 4 3 3", "3 Alder 2 0 2 0 3 3 2", "4 Cedar 2 0 0 2 1 4 0"}},
      {"SeasonHomeGamesFillTheTotal", season, [](TablesOptions& o) { o.venue = football::Venue::Home; },
       {"1 Alder 2 2 0 0 3 1 6", "2 Birch 2 1 0 1 3 3 3", "3 Cedar 2 0 2 0 2 2 2", "4 Dogwood 2 0 1 1 2 4 1"},
       {},
       {}},
      {"SeasonFirstHalf", season, [](TablesOptions& o) { o.half = football::Half::First; },
       // 1-0, 0-0, 1-1, 0-1, 0-0, 0-1, 2-0, 1-1 at half time.
       {"1 Alder 4 2 1 1 2 2 7", "2 Cedar 4 1 3 0 3 1 6", "3 Dogwood 4 1 2 1 2 2 5", "4 Birch 4 0 2 2 2 4 2"},
       {},
       {}},
      {"TiesOnPointsDifferenceGoalsWins", ties, [](TablesOptions&) {},
       {"1 Teak 9 3 3 3 8 7 12", "2 Pine 3 1 1 1 4 4 4", "3 Oak 3 1 1 1 2 2 4", "4 Maple 2 1 0 1 2 2 3",
        "5 Larch 3 0 3 0 2 2 3", "6 Ash 2 1 0 1 1 2 3"},
       {},
       {}},
      {"LastFiveHomeGames", series, [](TablesOptions& o) { o.period = football::Period::Last5Games; o.venue = football::Venue::Home; },
       {"1 Alder 5 2 1 2 6 4 7", "2 Birch 5 2 1 2 4 7 7"},
       {"1 Alder 5 2 1 2 6 4 7", "2 Birch 5 2 1 2 4 7 7"},
       {"1 Alder 0 0 0 0 0 0 0", "2 Birch 0 0 0 0 0 0 0"}},
      {"LastTenGames", series, [](TablesOptions& o) { o.period = football::Period::Last10Games; },
       {"1 Alder 10 4 2 4 13 8 14", "2 Birch 10 4 2 4 8 13 14"},
       {"1 Alder 5 2 1 2 6 4 7", "2 Birch 5 2 1 2 4 7 7"},
       {"1 Alder 5 2 1 2 7 4 7", "2 Birch 5 2 1 2 4 6 7"}},
      {"PlacesIgnoredUpToSeason13", places, [](TablesOptions& o) { o.vpsezon = "13"; o.vploc2 = 2; },
       {"1 Alder 2 2 0 0 4 0 6", "2 Birch 2 0 1 1 2 3 1", "3 Cedar 2 0 1 1 2 5 1"},
       {},
       {}},
      // Opponent place 3 lies outside the window 1-2; an unknown place (0)
      // counts, as the team click lists that game.
      {"PlaceWindowFromSeason14", places, [](TablesOptions& o) { o.vpsezon = "14"; o.vploc2 = 2; },
       {"1 Alder 1 1 0 0 3 0 3", "2 Birch 2 0 1 1 2 3 1", "3 Cedar 2 0 1 1 2 5 1"},
       {},
       {}},
  };
  return all;
}

// The case by its name in test listings, not as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Golden : public ::testing::TestWithParam<Case> {};

TEST_P(Golden, Standings) {
  const Case& c = GetParam();
  Fixture f;
  c.data(f);
  TablesOptions o = f.options();
  c.options(o);
  const RefreshResult r = refreshStandings(f.ctx(), o);
  EXPECT_FALSE(r.noData);
  EXPECT_FALSE(r.stopped);
  if (!c.total.empty()) {
    EXPECT_EQ(f.standings(Fixture::Block::Total), c.total);
  }
  if (!c.home.empty()) {
    EXPECT_EQ(f.standings(Fixture::Block::Home), c.home);
  }
  if (!c.away.empty()) {
    EXPECT_EQ(f.standings(Fixture::Block::Away), c.away);
  }
}

INSTANTIATE_TEST_SUITE_P(Tables, Golden, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zelkor::tables::testing
