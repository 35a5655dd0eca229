// The venue-record filter on tiny worlds: the venue records (earlier days
// only, newest first, the row's country, the pool of a league choice), the
// goal lists, the names, the sort and an Esc stop.
#include <gtest/gtest.h>

#include "private/fixture.h"
#include "private/venuerecords.h"

namespace zelkor::privatescreens {
namespace {

using testing::Fixture;

// Builds small sets of matches in memory, runs the venue-record filter over them and checks the
// table it fills. A test adds finished games with `played` and coming ones with `listed`, both of
// which go into the fixture's match table. `run` then passes that table to the filter and puts the
// resulting rows into `pelmar`, which `num` and `str` read back. All games and options must
// therefore be set before `run`.
const Date kToday = Date::fromYmd(2024, 3, 1);

struct World {
  Fixture fx;
  SimilarPool pool;
  Table pelmar{"pelmar", pelmarSchema()};
  VenueOptions options;
  VenueRun last;

  World() {
    fx.league("0101", "England", "Premier League");
    fx.league("0102", "England", "Championship");
    fx.league("0201", "Scotland", "Premiership");
    fx.team("01001", "Arsenal", {});
    fx.team("01002", "Burnley", {});
    // The window is this one day, so games of earlier days feed the counts without becoming rows
    // themselves.
    options.window = {kToday, kToday};
    options.similar.currentSeason = "25";
  }
  // `days` counts back from `kToday`: 1 is yesterday, while 0 falls inside the window and gives
  // the game a row of its own. The first-half goals are written afterwards, through the record
  // number that `game` returns.
  int played(const std::string& league, const std::string& home, const std::string& away, int h, int a, int days,
             int hh = 0, int ha = 0) {
    const int r = fx.game({"past", league, "25", kToday.addDays(-days).toIso(), home, away, h, a});
    fx.matches().setNum(fx.matches().field("scorp1"), r, hh);
    fx.matches().setNum(fx.matches().field("scorp2"), r, ha);
    return r;
  }
  int listed(const std::string& league = "0101", const std::string& home = "01001",
             const std::string& away = "01002") {
    return fx.game({"game", league, "25", kToday.toIso(), home, away, 0, 0, 'S'});
  }
  const Table& run(const RowPoll& poll = {}) {
    // The filter writes to `rows`, not to `pelmar`; the results can be read from the table only
    // after `putInto`.
    CustomerRows rows(pelmar);
    last = venueRecords(fx.index, pool, fx.matches(), fx.leagues(), fx.teams(), options, rows, poll);
    rows.putInto(pelmar);
    return pelmar;
  }
  // Records count from 1, so the default reads the first row after the sort, not the first game
  // added.
  double num(const char* f, int r = 1) const { return pelmar.num(pelmar.field(f), r); }
  std::string str(const char* f, int r = 1) const { return pelmar.str(pelmar.field(f), r); }
};

TEST(VenueRecords, HomeSideAtHomeOnEarlierDaysNewestFirst) {
  World w;
  // Four home games lie on earlier days and the limit keeps the newest three. If the 5-0 slipped
  // in, `homewon` would be 2 and `homeover35` 1.
  w.options.lastGames = 3;
  w.played("0101", "01001", "01007", 1, 1, 0);  // today: not earlier
  w.played("0101", "01001", "01007", 2, 1, 1, 1, 0);  // won, over 0.5 fh
  w.played("0101", "01001", "01008", 0, 3, 2, 0, 2);  // lost, over 2.5, over 1.5 fh
  w.played("0101", "01001", "01008", 1, 1, 3);  // 1-1, both scored
  w.played("0101", "01001", "01008", 5, 0, 4);  // the fourth: past N
  w.played("0101", "01009", "01001", 0, 4, 2);  // away: not a home game
  w.listed();
  w.run();
  // Row 1 is today's played game (a period lists games of any state), row 2 the coming one.
  ASSERT_EQ(w.pelmar.count(), 2);
  const std::pair<const char*, int> expected[] = {{"homewon", 1},    {"homelost", 1},  {"homeover25", 2},
                                                  {"homeover35", 0}, {"homebttsy", 2}, {"homecs11", 1},
                                                  {"homeover05", 2}, {"homeover15", 1}};
  for (int r : {1, 2})
    for (const auto& [f, v] : expected) EXPECT_EQ(w.num(f, r), v) << f;
  // Only row 2 is asked, because its away side 01002 has no earlier game. Row 1's away side,
  // 01007, lost 1-2 away the day before, so its counts need not be zero.
  for (const char* f : {"awaywon", "awaylost", "awayover25"}) EXPECT_EQ(w.num(f, 2), 0) << f;
}

TEST(VenueRecords, TheRowsCountryOnlyAndThePoolOfTheChoice) {
  struct Case {
    const char* name;
    LeagueScope scope;
    int won;
  };
  const Case cases[] = {
      {"all leagues: every league of the row's country", LeagueScope::allLeagues(), 2},
      {"one league: its whole country", LeagueScope::oneLeague("0101"), 2},
      {"My leagues: less the leagues the list leaves out", LeagueScope::myLeagues("01T10102", 2), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case, or the games of one case would add to the counts of the next.
    World w;
    w.options.scope = c.scope;
    w.played("0101", "01001", "01007", 1, 0, 1);
    w.played("0102", "01001", "01007", 1, 0, 2);  // another division of the country
    w.played("0201", "01001", "01007", 1, 0, 3);  // another country: never
    w.listed();
    w.run();
    EXPECT_EQ(w.num("homewon"), c.won);
  }
}

TEST(VenueRecords, AwaySideAwayWithItsOwnWinsAndLosses) {
  World w;
  w.played("0101", "01007", "01002", 0, 2, 1);  // away win
  w.played("0101", "01007", "01002", 3, 1, 2);  // away loss
  w.played("0101", "01002", "01007", 3, 0, 3);  // at home: not counted
  w.listed();
  w.run();
  EXPECT_EQ(w.num("awaywon"), 1);
  EXPECT_EQ(w.num("awaylost"), 1);
  // Only the 3-1 has more than three goals and a goal for both sides; the 0-2 fails both tests.
  EXPECT_EQ(w.num("awayover35"), 1);
  EXPECT_EQ(w.num("awaybttsy"), 1);
}

TEST(VenueRecords, GoalLists) {
  struct Case {
    const char* name;
    std::string mgolh, mgola;
    std::string home, away, both;
  };
  // One character per minute, with minute m at index m - 1. A '1' gives its minute once in the
  // list and a 'D' gives it twice.
  auto at = [](std::initializer_list<std::pair<int, char>> goals) {
    std::string s(90, '0');
    for (auto [m, c] : goals) s[size_t(m - 1)] = c;
    return s;
  };
  // A goal in every minute. Each entry takes three characters with its comma, so 33 entries fill
  // 99 and the hundredth is the first digit of 34.
  std::string many(90, '1');
  const Case cases[] = {
      {"a D twice, home before away", at({{5, '1'}, {23, 'D'}}), at({{23, '1'}}), " 5,23,23", "23", " 5,23,23,23"},
      {"no goals", std::string(90, '0'), "", "", "", ""},
      {"cut at 100 characters", many, "", std::string(" 1, 2, 3, 4, 5, 6, 7, 8, 9,10,11,12,13,14,15,16,17,18,19,20,"
                                                      "21,22,23,24,25,26,27,28,29,30,31,32,33,34")
                                              .substr(0, 100),
       "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GoalLists g = goalLists(c.mgolh, c.mgola);
    EXPECT_EQ(g.home, c.home);
    EXPECT_EQ(g.away, c.away);
    // The cut case has no expected text for `both`, so only its length is compared. The branch is
    // chosen by the case's name: change the text in both places together.
    if (std::string(c.name) != "cut at 100 characters") { EXPECT_EQ(g.both, c.both); }
    else { EXPECT_EQ(g.both.size(), 100u); }
  }
}

TEST(VenueRecords, NamesAndTheSortWithRowsWithoutALeagueFirst) {
  World w;
  // The games are added in the reverse of the expected order, so rows left unsorted would fail the
  // checks below.
  w.listed("0201", "02001", "02002");
  w.fx.matches().setStr(w.fx.matches().field("txtechipa1"), w.listed("0101", "01002", "01001"), " Stored ");
  w.listed("0101", "01001", "01002");
  w.listed("0909", "09001", "09002");  // no league record
  w.run();
  ASSERT_EQ(w.pelmar.count(), 4);
  EXPECT_EQ(w.str("country", 1), "");
  EXPECT_EQ(w.str("league", 1), "");
  EXPECT_EQ(w.str("country", 2), "England");
  EXPECT_EQ(w.str("hometeam", 2), "Arsenal");  // `echipe`'s name before the stored text
  EXPECT_EQ(w.str("hometeam", 3), "Burnley");
  EXPECT_EQ(w.str("country", 4), "Scotland");
  EXPECT_EQ(w.str("codsteag", 4), "02");
}

TEST(VenueRecords, EscLeavesTheLaterRowsEmptyAndFirst) {
  World w;
  w.played("0101", "01001", "01007", 1, 0, 1);
  w.listed("0101");
  w.listed("0101");
  w.listed("0101");
  // The poll answers true to go on. It refuses once n passes 1, which leaves one row rated.
  w.run([](int n, int) { return n <= 1; });
  EXPECT_TRUE(w.last.stopped);
  EXPECT_EQ(w.last.rated, 1);
  ASSERT_EQ(w.pelmar.count(), 3);
  for (int r : {1, 2}) {
    EXPECT_EQ(w.str("country", r), "");
    EXPECT_EQ(w.num("homewon", r), 0);
  }
  // The rows not reached have an empty country and sort to the front, so the one rated row comes
  // last.
  EXPECT_EQ(w.str("country", 3), "England");
  EXPECT_EQ(w.num("homewon", 3), 1);
}

TEST(VenueRecords, ExportFieldsAreTheNinetyOfTheLayout) {
  const Table t("pelmar", pelmarSchema());
  ASSERT_EQ(pelmarExportFields().size(), 90u);
  // The count alone would accept a misspelt name, so each one is looked up in the table's own
  // layout.
  for (const std::string& f : pelmarExportFields()) EXPECT_NO_THROW(t.field(f)) << f;
  EXPECT_EQ(pelmarExportFields()[12], "oddshome");
}

}  // namespace
}  // namespace zelkor::privatescreens
