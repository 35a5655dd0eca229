// The match selection of the rating-and-yield pages over a tiny world: the
// season entries against both kinds of country, both pages' rosters, a
// team in another division in the roster season, games of another league,
// the countries left out, "Only last" and a tie of one day.
#include <gtest/gtest.h>

#include "private/fixture.h"
#include "private/ratingyieldselection.h"

namespace zelkor::privatescreens::testing {
namespace {

using football::Venue;

// England 1 and 2 (ordinary seasons), Finland 1 (a CalendarYearLeagues
// country, "14").
class Selection : public ::testing::Test {
 protected:
  Selection() {
    f.league("0101", "England", "Premier League");
    f.league("0102", "England", "Championship");
    f.league("1401", "Finland", "Veikkausliiga");
    // Each pair is a season and the team's division in it. Brentford and Chelsea swap divisions
    // between 22 and 23, so an entry 2 walk shows which season's roster was used.
    f.team("01001", "Arsenal", {{23, '1'}, {22, '1'}});
    f.team("01002", "Brentford", {{23, '1'}, {22, '2'}});  // another division in season 22
    f.team("01003", "Chelsea", {{23, '2'}, {22, '1'}});
    f.team("01004", "Derby", {{23, '2'}, {22, '2'}});
    f.team("14001", "HJK", {{22, '1'}, {21, '1'}});
    // Without a season 21 entry this team drops out when the roster is Finland's season 21, while
    // HJK stays.
    f.team("14002", "Inter Turku", {{22, '1'}});
    f.game({"p1", "0101", "23", "2022-08-10", "01001", "01002", 2, 1});
    f.game({"p2", "0101", "23", "2022-09-10", "01002", "01001", 1, 1});
    f.game({"c1", "0102", "23", "2022-08-11", "01003", "01004", 0, 0});
    f.game({"x1", "0102", "23", "2022-10-01", "01002", "01003", 1, 0});  // Brentford in the other league
    // The three competitions outside the leagues: 9001 and 9501 appear in no expected list, 9601
    // does. "euro" is older than "p1" but recorded after it, and the lists put it last: without
    // the last-games cut the games keep record order, not date order.
    f.game({"cup", "9001", "23", "2022-09-20", "01001", "14001", 3, 0});
    f.game({"wc", "9501", "23", "2022-11-20", "01001", "01003", 1, 0});
    f.game({"euro", "9601", "23", "2022-06-20", "01001", "01004", 2, 2});
    // Same teams and season as "p1", but not played, so it must never be listed.
    f.game({"later", "0101", "23", "2022-12-01", "01001", "01002", 0, 0, 'S'});
    f.game({"odd", "0101", "x3", "2022-12-02", "01001", "01002", 0, 0});  // a season that is no number
    f.game({"f23", "1401", "23", "2022-05-01", "14001", "14002", 1, 0});
    f.game({"f23b", "1401", "23", "2022-05-01", "14002", "14001", 0, 2});  // the same day, a later record
    f.game({"p0", "0101", "22", "2021-08-10", "01001", "01003", 1, 0});
    f.game({"f22", "1401", "22", "2021-05-01", "14002", "14001", 2, 2});
    f.game({"f21", "1401", "21", "2020-05-01", "14001", "14002", 0, 1});
  }

  // "Team@league:games" per team handed over, in order.
  std::vector<std::string> walk(const std::string& code, int entry, Roster roster, Venue venue = Venue::All,
                                bool last = false, int lastN = 10) {
    ScreenParams p = marvokParams();
    // With 23 as the current season, entry 1 means season 23 (Finland 23 and 22) and entry 2 means
    // season 22 (Finland 21). The filters are set afterwards on the finished choice.
    SelectionChoice c = choiceOf(p, seasonPlan(p, 23, roster), entry);
    c.leagueCode = code;
    c.venue = venue;
    c.lastOnly = last;
    c.lastN = lastN;
    // The selection comes first and the walk reads its result; both get the same choice, so that
    // teams and games fit together.
    const MatchSet set = selectMatches(f.ctx(), c, f.index);
    std::vector<std::string> out;
    // True means the walk reached its end; a stopped one returns false.
    EXPECT_TRUE(walkTeams(f.ctx(), c, set, [&](const WalkedTeam& t) {
      // A team without games is handed over too and gives a line such as "Brentford@0101:", so the
      // lists also check the roster.
      std::string line = t.name + "@" + std::string(t.leagueCode) + ":";
      for (size_t i = 0; i < t.games.size(); ++i) line += (i ? "," : "") + f.labelOf(t.games[i].rec);
      out.push_back(line);
    }));
    return out;
  }

  // Built anew for each test, so a test can change the lists or the progress without touching the
  // others.
  Fixture f;
};

TEST_F(Selection, TeamsAndTheirGames) {
  struct Case {
    const char* name;
    const char* code;
    int entry;
    Roster roster;
    Venue venue;
    bool last;
    // No expected list has more than three games, so the 10 of the uncut cases could not shorten
    // one.
    int lastN;
    std::vector<std::string> want;
  };
  // The two differ from entry 2 on: page 1 still shows Brentford in 0101, its division of season
  // 23, while page 2 shows Chelsea there, as in season 22.
  const Roster page1 = Roster::CurrentSeason, page2 = Roster::EntrySeason;
  const Case cases[] = {
      {"entry 1: season 23, Finland 23 and 22; cups and the World Cup out, the Euro in", "9999", 1, page1,
       Venue::All, false, 10,
       {"Arsenal@0101:p1,p2,euro", "Brentford@0101:p1,p2,x1", "Chelsea@0102:c1,x1", "Derby@0102:c1,euro",
        "HJK@1401:f23,f23b,f22", "Inter Turku@1401:f23,f23b,f22"}},
      {"entry 2, page 1: season 22, Finland 21, the teams of the roster 23 (22)", "9999", 2, page1, Venue::All,
       false, 10,
       {"Arsenal@0101:p0", "Brentford@0101:", "Chelsea@0102:p0", "Derby@0102:", "HJK@1401:f21",
        "Inter Turku@1401:f21"}},
      {"entry 2, page 2: the teams of season 22 (21)", "9999", 2, page2, Venue::All, false, 10,
       {"Arsenal@0101:p0", "Chelsea@0101:p0", "Brentford@0102:", "Derby@0102:", "HJK@1401:f21"}},
      {"entry 1 on both pages takes the same teams", "9999", 1, page2, Venue::All, false, 10,
       {"Arsenal@0101:p1,p2,euro", "Brentford@0101:p1,p2,x1", "Chelsea@0102:c1,x1", "Derby@0102:c1,euro",
        "HJK@1401:f23,f23b,f22", "Inter Turku@1401:f23,f23b,f22"}},
      {"one league: its games only", "0102", 1, page1, Venue::All, false, 10, {"Chelsea@0102:c1,x1", "Derby@0102:c1"}},
      {"home games", "9999", 1, page1, Venue::Home, false, 10,
       {"Arsenal@0101:p1,euro", "Brentford@0101:p2,x1", "Chelsea@0102:c1", "Derby@0102:", "HJK@1401:f23",
        "Inter Turku@1401:f23b,f22"}},
      {"away games", "9999", 1, page1, Venue::Away, false, 10,
       {"Arsenal@0101:p2", "Brentford@0101:p1", "Chelsea@0102:x1", "Derby@0102:c1,euro", "HJK@1401:f23b,f22",
        "Inter Turku@1401:f23"}},
      {"only the last 3 of two games: both, newest first", "0102", 1, page1, Venue::All, true, 3,
       {"Chelsea@0102:x1,c1", "Derby@0102:c1"}},
      {"a tie of one day: the later record first", "1401", 1, page1, Venue::All, true, 1,
       {"HJK@1401:f23b", "Inter Turku@1401:f23b"}},
  };
  // `walk` makes its own choice and match set each time, so one case's venue or cut does not carry
  // over into the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(walk(c.code, c.entry, c.roster, c.venue, c.last, c.lastN), c.want);
  }
}

TEST_F(Selection, MyTeamsCountsEveryTeamOfALeague) {
  // Five-character team codes in a row, without separators: 01002 and 14001.
  f.ctx().state().lists.vpmyteams[0] = "0100214001";
  EXPECT_EQ(walk("4444", 1, Roster::CurrentSeason),
            (std::vector<std::string>{"Brentford@0101:p1,p2,x1", "HJK@1401:f23,f23b,f22"}));
  std::vector<std::string> teams;
  // The other steps report to the same list, so only the team captions are picked out. Two teams
  // are handed over but six captions are expected: a skipped team still moves the count, even in
  // the Championship, where none is chosen.
  for (const std::string& t : f.progress.texts)
    if (t.find("Processing team") != std::string::npos) teams.push_back(t);
  EXPECT_EQ(teams, (std::vector<std::string>{
                       "England-Premier League.   Processing team no 1 out of 2",
                       "England-Premier League.   Processing team no 2 out of 2",
                       "England-Championship.   Processing team no 1 out of 2",
                       "England-Championship.   Processing team no 2 out of 2",
                       "Finland-Veikkausliiga.   Processing team no 1 out of 2",
                       "Finland-Veikkausliiga.   Processing team no 2 out of 2",
                   }));
  EXPECT_EQ(std::vector<std::string>(f.progress.texts.begin(), f.progress.texts.begin() + 3),
            (std::vector<std::string>{"Processing...create the database",
                                      "Processing...delete the unnecessary games.", "Processing..."}));
  // An empty list lets none through.
  f.ctx().state().lists.vpmyteams[0].clear();
  EXPECT_TRUE(walk("4444", 1, Roster::CurrentSeason).empty());
}

TEST_F(Selection, MyLeaguesTakesTheFlaggedLeagues) {
  // England 1 flagged, England 2 not, Finland without an entry.
  f.ctx().state().lists.vpmyleagues[0] = "01T1" "0102";
  // "x1" belongs to the unflagged 0102 and drops out of Brentford's games, while Arsenal's "euro"
  // stays although 9601 is not in the list.
  EXPECT_EQ(walk("1111", 1, Roster::CurrentSeason),
            (std::vector<std::string>{"Arsenal@0101:p1,p2,euro", "Brentford@0101:p1,p2"}));
}

TEST_F(Selection, AStopEndsTheWalk) {
  struct Stopping : RecordingProgress {
    // True for the first two calls, false from the third on.
    bool keepGoing() override { return ++asked < 3; }
    int asked = 0;
  } stopping;
  // Set before the selection, so a question asked there would use up one of the two true answers.
  f.ctx().services().progress = &stopping;
  ScreenParams p = marvokParams();
  const SelectionChoice c = choiceOf(p, seasonPlan(p, 23, Roster::CurrentSeason), 1);
  const MatchSet set = selectMatches(f.ctx(), c, f.index);
  int handed = 0;
  EXPECT_FALSE(walkTeams(f.ctx(), c, set, [&](const WalkedTeam&) { ++handed; }));
  // One question comes before each team: two are handed over, and the third is refused before its
  // turn.
  EXPECT_EQ(handed, 2);
  // `stopping` ends with this test body, but the fixture lives until after it, so its services
  // must not keep pointing there.
  f.ctx().services().progress = &f.progress;
}

}  // namespace
}  // namespace zelkor::privatescreens::testing
