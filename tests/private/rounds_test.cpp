// The round-by-round team export on a small league: each round's rows
// with their counts (golden cases), the venue and the last-games cut, the
// round date of a team without a game in the round, the rows' seasons,
// My teams and the captions.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/text.h"
#include "private/customertable.h"
#include "private/fixture.h"
#include "private/rounds.h"

namespace zelkor::privatescreens {
namespace {

using testing::Fixture;

// A row as "<team> <date> <season>|<round> <10 counts>", an empty row "-".
std::vector<std::string> shown(const CustomerRows& rows) {
  const Table& t = rows.table();
  std::vector<std::string> out;
  const char* counts[] = {"lastgames", "won",     "draw",   "lost",     "over25",
                          "under25",   "bttsyes", "bttsno", "scomore1", "conmore1"};
  t.forEach([&](int r) {
    const std::string team(text::trim(t.raw(t.field("team"), r)));
    if (team.empty()) {
      out.push_back("-");
      return;
    }
    std::string line = team + " " + t.date(t.field("date"), r).toIso() + " " +
                       std::string(t.raw(t.field("season"), r)) + "|" + std::string(t.raw(t.field("round"), r));
    for (const char* c : counts) line += " " + std::to_string(int(t.num(t.field(c), r)));
    out.push_back(line);
  });
  return out;
}

// England-Premier League "0101" of season 23 with teams A to D (E is of
// the second division), three rounds played, a free round for B and D.
struct League : Fixture {
  League() {
    league("0101", "England", "Premier League");
    league("0201", "Germany", "Bundesliga");
    team("01001", "A", {{23, '1'}, {22, '1'}});
    team("01002", "B", {{23, '1'}});
    team("01003", "C", {{23, '1'}});
    team("01004", "D", {{23, '1'}});
    team("01005", "E", {{23, '2'}});
    team("02001", "G", {{23, '1'}});
    team("02002", "H", {{23, '1'}});
    played("0101", "23", 1, "2022-08-06", "01001", "01002", 1, 1);
    played("0101", "23", 1, "2022-08-06", "01003", "01004", 2, 0);
    played("0101", "23", 2, "2022-08-13", "01002", "01003", 0, 1);
    played("0101", "23", 2, "2022-08-14", "01004", "01001", 3, 1);
    played("0101", "23", 3, "2022-08-20", "01001", "01003", 2, 2);
    played("0101", "23", 3, "2022-08-20", "01002", "01004", 0, 0, 'P');
    played("0101", "23", 4, "2022-08-27", "01001", "01004", 0, 0, 'S');
    played("9001", "23", 1, "2022-08-10", "01001", "02001", 5, 0);  // a cup game: never counted
    played("0101", "22", 30, "2022-05-01", "01001", "01002", 4, 0);  // last season: not loaded
    played("0201", "23", 1, "2022-08-07", "02001", "02002", 1, 0);
  }
  void played(const char* league, const char* season, int round, const char* day, const char* home,
              const char* away, int h, int a, char stare = 'J') {
    const int r = game({day, league, season, day, home, away, h, a, stare});
    matches().setStr(matches().field("etapa"), r, std::to_string(round));
  }
  std::vector<std::string> run(const RoundOptions& o) {
    CustomerRows rows(sorbTable());
    roundByRound(matches(), teams(), leagues(), o, rows, progress);
    return shown(rows);
  }
  const Table& sorbTable() { return sorb_; }
  Table sorb_{"sorb", sorbSchema()};
};

RoundOptions options(int r1, int r2, LeagueScope scope = LeagueScope::oneLeague("0101")) {
  RoundOptions o;
  o.seasons = RoundSeasons::sorb(1);
  o.scope = std::move(scope);
  o.firstRound = r1;
  o.lastRound = r2;
  return o;
}

TEST(RoundByRound, EachRoundsRecordsUpToTheRound) {
  League fx;
  using V = std::vector<std::string>;
  //              team date        S| R G  W  D  L  O  U  BY BN S  C
  EXPECT_EQ(fx.run(options(1, 3)),
            (V{"A 2022-08-06 23| 1 1 0 1 0 0 1 1 0 1 1", "B 2022-08-06 23| 1 1 0 1 0 0 1 1 0 1 1",
               "C 2022-08-06 23| 1 1 1 0 0 0 1 0 1 1 0", "D 2022-08-06 23| 1 1 0 0 1 0 1 0 1 0 1",
               "-", "-", "-",
               "A 2022-08-14 23| 2 2 0 1 1 1 1 2 0 2 2", "B 2022-08-13 23| 2 2 0 1 1 0 2 1 1 1 2",
               "C 2022-08-13 23| 2 2 2 0 0 0 2 0 2 2 0", "D 2022-08-14 23| 2 2 1 0 1 1 1 1 1 1 2",
               "-", "-", "-",
               // B and D have no game in round 3 (B-D postponed): the
               // round's date, their games up to it.
               "A 2022-08-20 23| 3 3 0 2 1 2 1 3 0 3 3", "B 2022-08-20 23| 3 2 0 1 1 0 2 1 1 1 2",
               "C 2022-08-20 23| 3 3 2 1 0 1 2 1 2 3 1", "D 2022-08-20 23| 3 2 1 0 1 1 1 1 1 1 2",
               "-", "-", "-"}));
  // Rounds 1-1: one game or none per team; round 4 has no played game,
  // so no rows at all; a first round after the last gives none.
  EXPECT_EQ(fx.run(options(1, 1)).size(), 4u + 3u);
  EXPECT_EQ(fx.run(options(4, 4)), V{});
  EXPECT_EQ(fx.run(options(3, 2)), V{});
  // Rounds below the first still count: round 2 alone.
  EXPECT_EQ(fx.run(options(2, 2)).front(), "A 2022-08-14 23| 2 2 0 1 1 1 1 2 0 2 2");
}

TEST(RoundByRound, TheVenueAndTheLastGames) {
  League fx;
  RoundOptions o = options(3, 3);
  o.venue = football::Venue::Home;
  // A at home: 1-1 and 2-2 (the 1-3 away left out); D at home: 3-1 only.
  const std::vector<std::string> home = fx.run(o);
  EXPECT_EQ(home[0], "A 2022-08-20 23| 3 2 0 2 0 1 1 2 0 2 2");
  EXPECT_EQ(home[3], "D 2022-08-20 23| 3 1 1 0 0 1 0 1 0 1 1");
  o.venue = football::Venue::Away;
  EXPECT_EQ(fx.run(o)[0], "A 2022-08-20 23| 3 1 0 0 1 1 0 1 0 1 1");
  // The newest game alone: A's 2-2.
  o.venue = football::Venue::All;
  o.lastGames = 1;
  EXPECT_EQ(fx.run(o)[0], "A 2022-08-20 23| 3 1 0 1 0 1 0 1 0 1 1");
  // A cut beyond the team's games changes nothing.
  o.lastGames = 50;
  EXPECT_EQ(fx.run(o)[0], "A 2022-08-20 23| 3 3 0 2 1 2 1 3 0 3 3");
}

TEST(RoundByRound, MyTeamsAndTheLeagueWalk) {
  League fx;
  // My teams: C of England and H of Germany, round 1 only.
  RoundOptions o = options(1, 1, LeagueScope::myTeams("01003" "02002"));
  EXPECT_EQ(fx.run(o), (std::vector<std::string>{"C 2022-08-06 23| 1 1 1 0 0 0 1 0 1 1 0", "-", "-", "-",
                                                  "H 2022-08-07 23| 1 1 0 0 1 0 1 0 1 0 1", "-", "-", "-"}));
  // The caption counts every team of the league, the skipped ones too.
  EXPECT_NE(std::ranges::find(fx.progress.texts, "England-Premier League.   Processing team no 4 out of 4"),
            fx.progress.texts.end());
  EXPECT_EQ(fx.progress.texts.front(), "Processing...create the database");
  // An empty list: the empty rows of every round with games.
  EXPECT_EQ(fx.run(options(1, 1, LeagueScope::myTeams(""))), (std::vector<std::string>(6, "-")));
  // Every league: England's block, then Germany's.
  EXPECT_EQ(fx.run(options(1, 1, LeagueScope::allLeagues())).size(), 4u + 3u + 2u + 3u);
}

TEST(RoundByRound, TheSeasonsOfTheEntries) {
  // frmsorb: 24 - k for all thirteen entries, entries 10-13 included.
  EXPECT_EQ(RoundSeasons::sorb(9).ordinary, 15);
  EXPECT_EQ(RoundSeasons::sorb(13).calendar, 11);
  // The example at N = NV = 25: a CalendarYearLeagues country loads 25
  // and 24 at entry 1 and shows 25; from entry 2 on it loads and shows
  // N - k, the others N + 1 - k.
  const RoundSeasons first = RoundSeasons::example(1, 25, 25), second = RoundSeasons::example(2, 25, 25);
  EXPECT_TRUE(first.loads("1401", 24) && first.loads("1401", 25) && !first.loads("0101", 24));
  EXPECT_EQ(first.of("1401"), 25);
  EXPECT_EQ(second.of("1401"), 23);
  EXPECT_TRUE(second.loads("1401", 23) && !second.loads("1401", 24));
  EXPECT_EQ(second.of("0101"), 24);
  EXPECT_EQ(RoundSeasons::example(15, 25, 25).of("0101"), 11);

  // "Season 2014/2015" shows "15"; a CalendarYearLeagues team at the
  // example's entry 2 finds its own round.
  Fixture fx;
  fx.league("1401", "Sweden", "Allsvenskan");
  fx.team("14001", "S", {{23, '1'}});
  fx.team("14002", "T", {{23, '1'}});
  const int r = fx.game({"s", "1401", "23", "2023-04-02", "14001", "14002", 2, 1});
  fx.matches().setStr(fx.matches().field("etapa"), r, "1");
  RoundOptions o = options(1, 1, LeagueScope::allLeagues());
  o.seasons = RoundSeasons::example(2, 25, 25);
  const Table sorb("sorb", sorbSchema());
  CustomerRows rows(sorb);
  roundByRound(fx.matches(), fx.teams(), fx.leagues(), o, rows, fx.progress);
  EXPECT_EQ(shown(rows), (std::vector<std::string>{"S 2023-04-02 23| 1 1 1 0 0 1 0 1 0 1 1",
                                                    "T 2023-04-02 23| 1 1 0 0 1 1 0 1 0 1 1", "-", "-", "-"}));
}

}  // namespace
}  // namespace zelkor::privatescreens
