// `frmbretim`'s engine on tiny worlds: the range's games, the home and
// away tables side by side (ranking, labels, leagues without games, the
// team-list season, the league work table, unplayed games), and the match
// rows (the four last-five groups, their places, the result text, the
// caption).
#include <gtest/gtest.h>

#include "data/coretables.h"
#include "private/bretim.h"
#include "private/fixture.h"
#include "private/progresscaptions.h"
#include "platform/text.h"

namespace zelkor::privatescreens {
namespace {

using testing::Fixture;
using testing::GameSpec;

// A small database with one league, 0101, in place from the start. Each test adds its own teams
// and games, then calls `tables` or `games` to run an export over them and get the finished rows
// back.
struct World : Fixture {
  World() { league("0101", "England", "Premier League"); }
  Date today() { return clock.now().date; }
  // Dates count from the fixture's clock, the same one the ranges for today and the coming week
  // are tested against.
  std::string at(int d) { return today().addDays(d).toIso(); }

  // The table export of the choices; `work` gets the league work table.
  Table tables(const BretimChoices& c, Table* work = nullptr) {
    const Table layout("bretim", bretimSchema()), workLayout("bretim2", bretim2Schema());
    CustomerRows rows(layout), leagueRows(workLayout);
    // The choices go in twice: once to pick the games, and once for the export itself, which also
    // lists teams that have no game in the range. The match export below needs only the games.
    bretimTableExport(ctx(), bretimGames(ctx(), index, c), c, rows, &leagueRows);
    if (work) *work = std::move(leagueRows.table());
    return std::move(rows.table());
  }
  Table games(const BretimChoices& c) {
    const Table layout("bretim1", bretim1Schema());
    CustomerRows rows(layout);
    bretimMatchExport(ctx(), index, bretimGames(ctx(), index, c), rows);
    return std::move(rows.table());
  }
  // Call this after `game` with the record number it returned. The values are texts, and the order
  // of the arguments is place1, place1a, place2, place2d.
  void places(int r, const char* place1, const char* place1a, const char* place2, const char* place2d) {
    Table& m = matches();
    m.setStr(m.field("place1"), r, place1);
    m.setStr(m.field("place1a"), r, place1a);
    m.setStr(m.field("place2"), r, place2);
    m.setStr(m.field("place2d"), r, place2d);
  }
};

// The fields of a row, texts trimmed and numbers whole, joined by blanks.
std::string row(const Table& t, int r, std::initializer_list<const char*> fields) {
  // An empty text becomes "_" so that a blank field still holds its position in the joined string.
  // Numbers lose their fraction here, 2.15 would read as 2, so odds have to be compared on their
  // own.
  std::string out;
  for (const char* name : fields) {
    const Field f = t.field(name);
    const std::string v = t.def(f).type == FieldType::Character ? std::string(text::trim(t.str(f, r)))
                                                                 : std::to_string(int(t.num(f, r)));
    out += (out.empty() ? "" : " ") + (v.empty() ? std::string("_") : v);
  }
  return out;
}

std::vector<std::string> rows(const Table& t, std::initializer_list<const char*> fields) {
  std::vector<std::string> out;
  t.forEach([&](int r) { out.push_back(row(t, r, fields)); });
  return out;
}

// The same nine fields in the same order as the away list below, so a home and an away expectation
// read alike: league, team, played, won, drawn, lost, scored, received, points.
constexpr std::initializer_list<const char*> kHome = {"league_h", "team_h", "gplayed_h", "gwin_h", "gdraw_h",
                                                      "glost_h",  "scored_h", "received_h", "points_h"};
constexpr std::initializer_list<const char*> kAway = {"league_a", "team_a", "gplayed_a", "gwin_a", "gdraw_a",
                                                      "glost_a",  "scored_a", "received_a", "points_a"};

// Range entry 4 selects the games of season 23, and "9999" stands for every league of the scope.
BretimChoices season23(std::string league = "9999") { return {std::move(league), 4}; }

// ---- the range's games ----

TEST(BretimTableExport, RangeGamesNewestFirstPlayedFromThreeOn) {
  World w;
  w.league("9001", "Europe", "Cup");
  // `game` returns the record number, which grows with each call. The order of these calls
  // therefore matters: it decides which of two games on one day comes first.
  const int a = w.game({"a", "0101", "23", "2023-01-05", "01001", "01002", 1, 0});
  const int b = w.game({"b", "0101", "23", "2023-01-09", "01002", "01001", 1, 0});
  const int c = w.game({"c", "0101", "23", "2023-01-05", "01003", "01001", 2, 0});  // a's day, a later record
  w.game({"cup", "9001", "23", "2023-01-07", "01001", "16001", 3, 3});
  // This game lies inside both season 23 and the January period below, so its absence from those
  // results shows that the state is tested there.
  w.game({"unplayed", "0101", "23", "2023-01-08", "01001", "01003", 0, 0, 'S'});
  const int older = w.game({"other season", "0101", "22", "2022-01-08", "01001", "01003", 0, 0});
  const int today = w.game({"today", "0101", "24", w.at(0), "01001", "01003", 0, 0, 'S'});
  const int inAWeek = w.game({"week", "0101", "24", w.at(7), "01001", "01003", 0, 0, 'S'});
  // One day beyond the last day taken: the coming week runs from today up to and including today +
  // 7.
  w.game({"past the week", "0101", "24", w.at(8), "01001", "01003", 0, 0, 'S'});
  auto games = [&](BretimChoices ch) { return bretimGames(w.ctx(), w.index, ch); };
  // b of 9 January leads. c and a share 5 January, and c has the higher record number. The cup
  // game of 7 January is left out although the choice is every league.
  EXPECT_EQ(games(season23()), (std::vector<int>{b, c, a}));
  EXPECT_EQ(games({"9999", 1}), (std::vector<int>{today})) << "every state for Today";
  EXPECT_EQ(games({"9999", 2}), (std::vector<int>{inAWeek, today}));
  const Date jan1 = Date::fromYmd(2023, 1, 1), jan31 = Date::fromYmd(2023, 1, 31);
  EXPECT_EQ(games({"9999", 3, jan1, jan31}), (std::vector<int>{b, c, a})) << "played only for a period";
  EXPECT_TRUE(games({"9999", 3, jan31, jan1}).empty()) << "a start after the end takes none";
  // Entry 10 is season 17, of which this world has no game.
  EXPECT_TRUE(games({"9999", 10}).empty());
  EXPECT_EQ(games({"9999", 5}), (std::vector<int>{older}));
}

// ---- table export ----

TEST(BretimTableExport, RanksByPointsGoalDifferenceGoalsThenWinsSideBySide) {
  World w;
  // In `echipe` order D, C, B, A, E: the ranking must reorder them.
  for (auto [code, name] : {std::pair{"01004", "D"}, {"01003", "C"}, {"01002", "B"}, {"01001", "A"}, {"01005", "E"}})
    w.team(code, name, {{23, '1'}});
  // Every game is played against E, so the four others have only home games and E has only away
  // games. Each side of the export can then be checked by itself.
  auto played = [&](const char* home, int h, int a) {
    GameSpec g{"g", "0101", "23", "2023-02-01", home, "01005", h, a};
    g.stats[0] = 10, g.stats[1] = 4, g.stats[2] = 5, g.stats[3] = 2;  // suth, suta, sutht, sutat
    w.game(g);
  };
  played("01001", 3, 1);  // A: 3 points, +2, 3 goals
  played("01002", 2, 0);  // B: 3 points, +2, 2 goals
  played("01003", 1, 0);  // C: 3 points, 0, 1 goal, 1 win
  played("01003", 0, 1);
  played("01004", 1, 1);  // D: 3 points, 0, 1 goal, no win
  played("01004", 0, 0);
  played("01004", 0, 0);
  const Table t = w.tables(season23());
  // A and B are level at 3 points and +2, and A leads by 3 goals to 2. C and D are level at 3
  // points, 0 and 1 goal, so only C's one win against none separates them.
  EXPECT_EQ(rows(t, kHome), (std::vector<std::string>{
                                "Eng1 A 1 1 0 0 3 1 3",
                                "Eng1 B 1 1 0 0 2 0 3",
                                "Eng1 C 2 1 0 1 1 1 3",
                                "Eng1 D 3 0 3 0 1 1 3",
                                "Eng1 E 0 0 0 0 0 0 0",
                            }));
  // E's away table: a win, three draws; the others level at nothing keep
  // `echipe` order. Row i pairs place i of both tables.
  EXPECT_EQ(rows(t, kAway), (std::vector<std::string>{
                                "Eng1 E 7 1 3 3 3 7 6",
                                "Eng1 D 0 0 0 0 0 0 0",
                                "Eng1 C 0 0 0 0 0 0 0",
                                "Eng1 B 0 0 0 0 0 0 0",
                                "Eng1 A 0 0 0 0 0 0 0",
                            }));
  // Shots, shots on target, then the same two received: A's single home game gives 10, 5, 4, 2.
  EXPECT_EQ(row(t, 1, {"shots_h", "shotst_h", "shotsr_h", "shotsrt_h"}), "10 5 4 2");
  // E is the visitor in all seven games, so its own figures are the suta and sutat values: 7 x 4 =
  // 28 and 7 x 2 = 14. Those received are 7 x 10 = 70 and 7 x 5 = 35.
  EXPECT_EQ(row(t, 1, {"shots_a", "shotst_a", "shotsr_a", "shotsrt_a"}), "28 14 70 35");
}

TEST(BretimTableExport, EveryLeagueOfTheScopeLabelsAndLeaguesWithoutGames) {
  World w;
  w.league("0102", "England", "Championship");
  w.league("0103", "England", "League One");  // no teams: no rows
  w.league("4801", "Nowhere", "First");       // no short label
  // The pair holds a season and a division digit. The first two digits of the team code and that
  // digit form the league, so B, 01002 with '2', is listed under 0102.
  w.team("01001", "A", {{23, '1'}});
  w.team("01002", "B", {{23, '2'}});
  w.team("48001", "N", {{23, '1'}});
  // A's game against B counts for both, whatever its league.
  w.game({"g", "0102", "23", "2023-02-01", "01001", "01002", 2, 1});
  // A is listed in 0101 and still gets the home game, though the game itself belongs to 0102.
  // Teams are placed by the team list, and their games are counted from the whole range.
  EXPECT_EQ(rows(w.tables(season23()), {"league_h", "team_h", "gplayed_h", "league_a", "team_a", "gplayed_a"}),
            (std::vector<std::string>{"Eng1 A 1 Eng1 A 0", "Eng2 B 0 Eng2 B 1", "_ N 0 _ N 0"}));
  EXPECT_EQ(rows(w.tables(season23("0102")), {"team_h", "team_a"}), (std::vector<std::string>{"B B"}));
  EXPECT_EQ(bretimLeagueLabel("3401"), "USA1");
  EXPECT_EQ(bretimLeagueLabel("0601"), "Aus1");
  // A league code without a label gives an empty text, which is also what the row of team N shows
  // above.
  EXPECT_EQ(bretimLeagueLabel("0203"), "");
}

TEST(BretimTableExport, TeamListSeasonOfTheRange) {
  World w;
  w.league("1601", "Norway", "Eliteserien");
  // Each team is listed at one season only, so the names in a result tell which position of the
  // team list was read.
  w.team("01001", "At 23", {{23, '1'}});
  w.team("01002", "At 17", {{17, '1'}});
  w.team("01003", "At 22", {{22, '1'}});
  w.team("16001", "Norway at 16", {{16, '1'}});
  w.team("16002", "Norway at 17", {{17, '1'}});
  w.game({"g", "0101", "23", "2023-02-01", "01002", "01001", 2, 1});
  // The only game is of season 23, outside entry 10. The teams are listed all the same, with
  // zeros.
  const std::vector<std::string> entry10 = rows(w.tables({"9999", 10}), {"team_h", "gplayed_h", "points_h", "team_a"});
  EXPECT_EQ(entry10, (std::vector<std::string>{"At 17 0 0 At 17", "Norway at 16 0 0 Norway at 16"}))
      << "season 17, position 16 for Norway, nothing counted";
  EXPECT_EQ(rows(w.tables({"9999", 5}), {"team_h"}), (std::vector<std::string>{"At 22"}));
  // Today's range reads the team list at season 23, while the tests here store today's games under
  // season 24.
  EXPECT_EQ(rows(w.tables({"9999", 1}), {"team_h"}), (std::vector<std::string>{"At 23"}));
}

TEST(BretimTableExport, LeagueWorkTableHoldsTheLastLeaguesAwayTable) {
  World w;
  w.league("0102", "England", "Championship");
  w.team("01001", "A", {{23, '1'}});
  w.team("01002", "B", {{23, '2'}});
  w.team("01003", "C", {{23, '2'}});
  w.game({"g", "0102", "23", "2023-02-01", "01002", "01003", 0, 2});
  // The table passed in only has to exist: `tables` replaces it with the one the export filled.
  Table work("bretim2", bretim2Schema());
  w.tables(season23(), &work);
  // League 0101 comes first and its team A is gone, since the work table is refilled for each
  // league. What remains is 0102 by away results: C won 2-0 away, B has no away game.
  EXPECT_EQ(rows(work, {"echipa", "mj", "mc", "me", "mp", "gm", "gp", "gol", "pct"}),
            (std::vector<std::string>{"C 1 1 0 0 2 0 2 3", "B 0 0 0 0 0 0 0 0"}));
}

TEST(BretimTableExport, UnplayedGamesOfTodayAreNoResult) {
  World w;
  w.team("01001", "A", {{23, '1'}});
  w.team("01002", "B", {{23, '1'}});
  // Today's range takes games of every state, and an unplayed one is stored as 0-0. If the tables
  // counted it, A would show two home games and a draw instead of one game and none.
  w.game({"scheduled", "0101", "24", w.at(0), "01001", "01002", 0, 0, 'S'});
  w.game({"postponed", "0101", "24", w.at(0), "01002", "01001", 0, 0, 'P'});
  w.game({"played", "0101", "24", w.at(0), "01001", "01002", 1, 0});
  EXPECT_EQ(rows(w.tables({"9999", 1}), {"team_h", "gplayed_h", "gdraw_h", "team_a", "gplayed_a", "gdraw_a"}),
            (std::vector<std::string>{"A 1 0 A 0 0", "B 0 0 B 1 0"}));
}

// ---- match export ----

TEST(BretimMatchExport, LastFiveGroupsTheirPlacesAndWhatCounts) {
  World w;
  w.league("9001", "Europe", "Champions League");
  const std::string day = "2023-03-01";
  // Ten home goals do not fit the single character the result has for them, so 10-2 is written as
  // "*-2" below.
  const int game = w.game({"game", "0101", "23", day, "01001", "01002", 10, 2});
  w.places(game, "3", "2", "7", "5");
  // The earlier games are in the same season range and get rows of their own, so the test finds
  // its row by this name.
  w.matches().setStr(w.matches().field("txtechipa1"), game, "The game");
  // The home team's three earlier home games, the oldest first.
  const int h1 = w.game({"h1", "0101", "23", "2023-02-01", "01001", "01003", 1, 0});
  const int h2 = w.game({"h2", "0101", "23", "2023-02-08", "01001", "01004", 1, 1});
  const int h3 = w.game({"h3", "9001", "23", "2023-02-15", "01001", "90001", 0, 2});  // a cup game counts
  // In these values the first digit tells the game and the second the field, from 1 for place1 to
  // 4 for place2d. A 34 in the result is thus place2d of h3.
  w.places(h1, "11", "12", "13", "14");
  w.places(h2, "21", "22", "23", "24");
  w.places(h3, "31", "32", "33", "34");
  // Only games before the game's own day count. If this one did, its win would take slot 5 from
  // h3.
  w.game({"same day", "0101", "23", day, "01001", "01005", 5, 0});
  // Later than h3, so if unplayed games counted it would head the group as a draw.
  w.game({"unplayed", "0101", "23", "2023-02-20", "01001", "01006", 0, 0, 'S'});
  // One game of each other group.
  const int b = w.game({"b", "0101", "23", "2023-02-10", "01007", "01002", 0, 1});  // away team away, won
  const int c = w.game({"c", "0101", "23", "2023-02-11", "01008", "01001", 2, 2});  // home team away, drawn
  const int d = w.game({"d", "0101", "23", "2023-02-12", "01002", "01009", 0, 3});  // away team at home, lost
  w.places(b, "41", "42", "43", "44");
  w.places(c, "51", "52", "53", "54");
  w.places(d, "61", "62", "63", "64");

  const Table t = w.games(season23());
  // `locate` gives 0 when no record fits, hence the check before the row is read.
  const int r = t.locate([&](int rec) { return text::trim(t.str(t.field("hometeam"), rec)) == "The game"; });
  ASSERT_NE(r, 0);
  EXPECT_EQ(row(t, r, {"country", "league", "totalhome", "homeplace", "totalaway", "awayplace", "result"}),
            "England Premier League 3 2 7 5 *-2");
  // Slot 5 is filled first, with the newest game: h3 lost 0-2, h2 drew 1-1, h1 won 1-0. With only
  // three games, slots 2 and 1 keep a blank letter and place 0.
  EXPECT_EQ(row(t, r, {"homehome5", "awayplace5", "homehome4", "awayplace4", "homehome3", "awayplace3", "homehome2",
                       "awayplace2", "homehome1", "awayplace1"}),
            "L 34 D 24 W 14 _ 0 _ 0")
      << "A: place2d of each, newest in 5";
  // The letter is seen from the followed team, not the host: b ended 0-1 and its visitor is the
  // away team, so it is a W. The place is the opponent's, here the host's.
  EXPECT_EQ(row(t, r, {"awayaway5", "homeplace5", "awayaway4"}), "W 42 _") << "B: place1a";
  EXPECT_EQ(row(t, r, {"homeaway5", "awaypl5", "homeaway4"}), "D 51 _") << "C: place1";
  EXPECT_EQ(row(t, r, {"awayhome5", "homepl5", "awayhome4"}), "L 63 _") << "D: place2";
}

TEST(BretimMatchExport, FieldsOfTheGameAndBlankResultUntilPlayed) {
  World w;
  GameSpec g{"today", "0101", "24", w.at(0), "01001", "01002", 0, 0, 'S'};
  // Slot 0 comes out as oddhome and slot 3 as oddover.
  g.odds[0] = 2.15, g.odds[3] = 1.8;
  const int r = w.game(g);
  Table& m = w.matches();
  m.setStr(m.field("orameci"), r, "1945");
  m.setStr(m.field("etapa"), r, "12");
  m.setStr(m.field("txtechipa1"), r, "Home side");
  m.setStr(m.field("txtechipa2"), r, "Away side");
  // World has no row for league 4801 and no team names are set, so the names stay blank, yet the
  // game still gets its row and its result.
  w.game({"no league", "4801", "24", w.at(0), "48001", "48002", 1, 2});
  const Table t = w.games({"9999", 1});
  ASSERT_EQ(t.count(), 2);
  EXPECT_EQ(row(t, 1, {"country", "kickoff", "gameday", "hometeam", "awayteam", "result"}), "_ _ _ _ _ 1-2")
      << "newest first: of one day the later record; blank names without a league row";
  // The stored 0-0 must not show as a result while the state is 'S'. A home team without earlier
  // games has a blank letter and place 0.
  EXPECT_EQ(row(t, 2, {"country", "kickoff", "gameday", "hometeam", "awayteam", "result", "homehome5", "awayplace5"}),
            "England 1945 12 Home side Away side _ _ 0");
  EXPECT_DOUBLE_EQ(t.num(t.field("oddhome"), 2), 2.15);
  EXPECT_DOUBLE_EQ(t.num(t.field("oddover"), 2), 1.8);
  EXPECT_EQ(t.date(t.field("date"), 2), w.today());
}

TEST(BretimMatchExport, CaptionWithSixCharacterNumbers) {
  World w;
  for (int i = 0; i < 12; ++i) w.game({"g", "0101", "23", "2023-01-10", "01001", "01002", 1, 0});
  w.games(season23());
  const auto& texts = w.progress.texts;
  // Each number is padded on the left to six characters. The game number follows "no" directly,
  // while the total has one more blank before it.
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Processing game no     1 out of     12"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Processing game no    12 out of     12"), texts.end());
  EXPECT_EQ(texts.back(), "Processing...");
  // A six-digit game number fills its width and touches "no". A longer total is not cut. Without a
  // width, as in the next line, one blank stands before each number.
  EXPECT_EQ(gameCaption(123456, 1234567, 6), "Processing game no123456 out of 1234567");
  EXPECT_EQ(gameCaption(3, 40), "Processing game no 3 out of 40");
}

// ---- range list ----

TEST(BretimRangeList, EntriesAtOpeningAndAfterAChange) {
  // After a change the list loses its 2017/2018 entry, so each older season moves up one position:
  // 2011/2012 goes from index 9 to index 8.
  const std::vector<std::string> opening = bretimRangeItems(false), changed = bretimRangeItems(true);
  ASSERT_EQ(opening.size(), 10u);
  ASSERT_EQ(changed.size(), 9u);
  EXPECT_EQ(opening[2], "Select period");
  EXPECT_EQ(opening[3], "2017/2018");
  EXPECT_EQ(opening[9], "2011/2012");
  EXPECT_EQ(changed[3], "2016/2017");
  EXPECT_EQ(changed[8], "2011/2012");
}

}  // namespace
}  // namespace zelkor::privatescreens
