// "H2H rating system" over one league and seasons 16 to 22 (S = 19): the
// golden rows of a pair, the incomplete choice told and nothing changed,
// the captions of N = 3 and 15, fewer meetings than N with halves adding
// to 100, the same team twice, a team absent from a row's roster, the
// team lists of a calendar-year league (season 18, looked up at 19), two
// clubs of one name kept apart by code, and the progress texts.
#include <gtest/gtest.h>

#include "private/fixture.h"
#include "private/h2hrating.h"
#include "private/progresscaptions.h"
#include "private/ratingyieldparams.h"
#include "private/ratingyieldtables.h"

namespace zelkor::privatescreens::testing {
namespace {

// A game of the league with shots, shots on target and possession.
GameSpec g(const char* label, const char* season, const char* day, const char* home, const char* away, int h, int a,
           std::array<double, 6> stats = {10, 10, 4, 4, 50, 50}, const char* league = "0101", char stare = 'J') {
  GameSpec s{label, league, season, day, home, away, h, a, stare};
  std::copy(stats.begin(), stats.end(), s.stats);
  return s;
}

class H2H : public ::testing::Test {
 protected:
  H2H() {
    f.league("0101", "England", "Premier League");
    f.league("0102", "England", "Championship");
    f.league("1601", "Sweden", "Allsvenskan");
    std::map<int, char> always;
    for (int s = 16; s <= 22; ++s) always[s] = '1';
    f.team("01001", "Alder", always);
    f.team("01002", "Birch", always);
    std::map<int, char> cedar = always;
    cedar[18] = '2';  // out of the league in season 18
    f.team("01003", "Cedar", cedar);
    f.team("01004", "Elm", {{19, '1'}});
    f.team("01005", "Elm", {{19, '1'}});
    f.team("01006", "Fir", {{19, '2'}});  // another division
    // Sweden: Gran in the league in 18 only, Hassel in 18 and 19.
    f.team("16001", "Hassel", {{18, '1'}, {19, '1'}});
    f.team("16002", "Gran", {{18, '1'}});

    // Season 19.
    f.game(g("g1", "19", "2018-09-01", "01001", "01002", 2, 1, {10, 5, 4, 2, 60, 40}));
    f.game(g("g2", "19", "2018-10-01", "01002", "01001", 0, 0, {8, 8, 3, 3, 50, 50}));
    f.game(g("g3", "19", "2019-01-10", "01001", "01003", 1, 1, {6, 6, 2, 2, 50, 50}));
    f.game(g("g4", "19", "2019-03-01", "01001", "01002", 3, 0, {12, 4, 6, 1, 65, 35}));
    f.game(g("g5", "19", "2019-05-01", "01001", "01002", 0, 0, {9, 9, 9, 9, 50, 50}, "0101", 'N'));  // not played
    f.game(g("g6", "19", "2019-02-01", "01001", "01002", 5, 0, {20, 1, 10, 0, 70, 30}, "0102"));     // another league
    f.game(g("g7", "19", "2019-04-01", "01004", "01005", 1, 0, {7, 3, 3, 1, 55, 45}));
    // Season 18.
    f.game(g("g8", "18", "2017-09-01", "01001", "01002", 1, 0, {9, 7, 3, 2, 55, 45}));
    f.game(g("g9", "18", "2017-10-01", "01003", "01002", 2, 2, {5, 5, 2, 2, 50, 50}));
    // Season 17: Alder plays away only.
    f.game(g("g10", "17", "2016-09-01", "01002", "01001", 1, 2, {11, 9, 5, 4, 52, 48}));
    // Season 16.
    f.game(g("g11", "16", "2015-09-01", "01001", "01002", 0, 1, {8, 10, 2, 5, 45, 55}));
    // Later seasons count in rows 5 and 6.
    f.game(g("g12", "20", "2019-09-01", "01001", "01002", 2, 2, {14, 12, 5, 5, 51, 49}));
    f.game(g("g13", "21", "2020-09-01", "01001", "01003", 4, 0, {16, 3, 8, 1, 62, 38}));
    f.game(g("g14", "21", "2020-10-01", "01002", "01001", 0, 1, {6, 9, 1, 3, 44, 56}));
    // Sweden, season 19.
    f.game(g("s1", "19", "2019-05-01", "16001", "16002", 1, 0, {9, 3, 4, 1, 60, 40}, "1601"));
    resetHeadToHead(table, 19);
  }

  // The six rows as text: caption, then the home and the away figures.
  std::vector<std::string> rows() const {
    std::vector<std::string> out;
    table.forEach([&](int r) {
      std::string line = table.str(table.field("season"), r);
      for (const char* side : {"h", "a"}) {
        line += " |";
        for (const char* m : {"games", "tsr", "tsotr", "tgr", "xtgr", "lb", "bposs", "pdo"})
          line += " " + table.text(table.field(std::string(m) + side), r);
      }
      out.push_back(line);
    });
    return out;
  }

  bool run(const char* home, const char* away, int meetings = 3, int last = 3, const char* league = "0101") {
    H2HChoice c;
    c.leagueCode = league;
    c.homeTeam = home;
    c.awayTeam = away;
    c.lastMeetings = meetings;
    c.lastGames = last;
    return calculateH2HRating(f.ctx(), 19, c, f.index, table);
  }

  Fixture f;
  Table table{"marvok2", headToHeadSchema()};
};

constexpr const char* kZero = "0 0.0000 0.0000 0.0000 0.0000 0.0000 0.0000 0.0000";

TEST_F(H2H, GoldenRowsOfAPair) {
  ASSERT_TRUE(run("01001", "01002"));
  // Counted apart: row 1 Alder at home g1, g3, g4 (SF 28, SA 15, TF 12,
  // TA 5, GF 6, GA 2: TSR 65.1163, PDO 1080.9524), Birch away g1 and g4;
  // row 2 Birch away g8 and g9; row 3 Alder found without a home game;
  // row 5 the meetings g12, g4, g1 (the newest three) from both sides; row
  // 6 Alder's home g13, g12, g4 and Birch's away g12, g4, g1.
  EXPECT_EQ(rows(), (std::vector<std::string>{
                        "Season 2018/2019 | 3 65.1163 70.5882 75.0000 77.5763 -3.3210 58.3333 1080.9524 | 2 29.0323 23.0769 16.6667 19.0317 -12.4267 37.5000 883.8384",
                        "Season 2017/2018 | 1 56.2500 60.0000 100.0000 62.5745 59.8095 55.0000 1111.1111 | 2 46.1538 44.4444 40.0000 42.5682 -6.0330 47.5000 952.3810",
                        "Season 2016/2017 | 0 0.0000 0.0000 0.0000 -1.2595 -100.0000 0.0000 0.0000 | 0 0.0000 0.0000 0.0000 -1.2595 -100.0000 0.0000 0.0000",
                        "Season 2015/2016 | 1 44.4444 28.5714 0.0000 24.6478 -100.0000 45.0000 900.0000 | 1 55.5556 71.4286 100.0000 78.8150 26.8794 55.0000 1100.0000",
                        "H2H last  3 games | 3 63.1579 65.2174 70.0000 69.8266 0.2483 58.6667 1051.5873 | 3 36.8421 34.7826 30.0000 31.3601 -4.3370 41.3333 948.4127",
                        "League last  3 games | 3 68.8525 73.0769 81.8182 81.2651 0.6805 59.3333 1109.0226 | 3 36.8421 34.7826 30.0000 31.3601 -4.3370 41.3333 948.4127",
                    }));
}

TEST_F(H2H, AnIncompleteChoiceIsToldAndChangesNothing) {
  ASSERT_TRUE(run("01001", "01002"));
  const std::vector<std::string> before = rows();
  for (auto [league, home, away] : {std::tuple{"", "01001", "01002"}, {"0101", "", "01002"}, {"0101", "01001", ""}}) {
    SCOPED_TRACE(std::string(league) + "/" + home + "/" + away);
    f.prompter.clear();
    EXPECT_FALSE(run(home, away, 3, 3, league));
    ASSERT_EQ(f.prompter.told().size(), 1u);
    EXPECT_EQ(f.prompter.told()[0].line(), "Incorrect selection: Please select the league and the both teams!");
    EXPECT_EQ(f.prompter.told()[0].icon, Icon::Stop);
    EXPECT_EQ(rows(), before);
  }
}

TEST_F(H2H, CaptionsAndFewerMeetingsThanAsked) {
  // Birch at home against Alder: g2, g14 and g10, three meetings for N = 5.
  ASSERT_TRUE(run("01002", "01001", 5, 15));
  const Field games = table.field("gamesh"), gamesA = table.field("gamesa"), season = table.field("season");
  EXPECT_EQ(table.str(season, 5), "H2H last  5 games");
  EXPECT_EQ(table.str(season, 6), "League last 15 games");
  EXPECT_EQ(table.num(games, 5), 3);
  EXPECT_EQ(table.num(gamesA, 5), 3);
  for (const char* m : {"tsr", "tsotr", "tgr"})
    EXPECT_NEAR(table.num(table.field(std::string(m) + "h"), 5) + table.num(table.field(std::string(m) + "a"), 5), 100,
                1e-3)
        << m;
  ASSERT_TRUE(run("01002", "01001", 15, 3));
  EXPECT_EQ(table.str(season, 5), "H2H last 15 games");
  EXPECT_EQ(table.str(season, 6), "League last  3 games");
  EXPECT_EQ(h2hMeetingsCaption(3), "H2H last  3 games");
  EXPECT_EQ(h2hLastGamesCaption(12), "League last 12 games");
}

TEST_F(H2H, TheSameTeamTwiceFillsTheHomeHalfOnly) {
  ASSERT_TRUE(run("01001", "01001"));
  const std::vector<std::string> r = rows();
  for (size_t i = 0; i < r.size(); ++i) EXPECT_EQ(r[i].substr(r[i].rfind('|') + 2), kZero) << i;
  EXPECT_EQ(table.num(table.field("gamesh"), 1), 3);
  EXPECT_EQ(table.num(table.field("gamesh"), 5), 0);  // no game against itself
  EXPECT_EQ(table.str(table.field("season"), 5), "H2H last  3 games");
}

TEST_F(H2H, ATeamOutsideARowsRosterKeepsItsZeros) {
  ASSERT_TRUE(run("01003", "01001"));
  const std::vector<std::string> r = rows();
  // Cedar played g9 at home in season 18, but in another division.
  const std::string home2 = r[1].substr(r[1].find('|') + 2, r[1].rfind('|') - r[1].find('|') - 3);
  EXPECT_EQ(home2, kZero);
  // Found in season 19 without a home game: the empty set's figures, not
  // the reset's 0.
  EXPECT_EQ(table.num(table.field("gamesh"), 1), 0);
  EXPECT_EQ(table.num(table.field("xtgrh"), 1), -1.2595);
  EXPECT_EQ(table.num(table.field("xtgrh"), 2), 0);
  EXPECT_EQ(table.num(table.field("gamesa"), 2), 0);   // Alder found, no away game in 18
  EXPECT_EQ(table.num(table.field("xtgra"), 2), -1.2595);
  EXPECT_EQ(table.num(table.field("lba"), 2), -100);
}

TEST_F(H2H, ACalendarYearLeagueListsSeason18AndLooksUp19) {
  const ScreenParams p = marvokParams();
  const int season = h2hTeamListSeason(p, "1601", f.ctx().state());
  EXPECT_EQ(season, 18);
  EXPECT_EQ(h2hTeamListSeason(p, "0101", f.ctx().state()), 19);
  std::vector<std::string> listed;
  for (const H2HTeam& t : h2hTeamList(f.teams(), "1601", season)) listed.push_back(t.name + " " + t.code);
  EXPECT_EQ(listed, (std::vector<std::string>{"Gran 16002", "Hassel 16001"}));
  // Gran, listed, is not in the league in season 19: rows 1, 5 and 6 keep
  // its zeros; Hassel's home game of 19 counts.
  ASSERT_TRUE(run("16001", "16002", 3, 3, "1601"));
  for (int r : {1, 5, 6}) EXPECT_EQ(table.num(table.field("gamesa"), r), 0) << r;
  EXPECT_EQ(table.num(table.field("gamesh"), 1), 1);
  EXPECT_EQ(table.num(table.field("gamesh"), 6), 1);
  EXPECT_EQ(table.str(table.field("season"), 5), "H2H last  3 games");  // the home half was written
  // frmtessin lists the release's seasons.
  f.ctx().state().selection.vpsezoncurentnr = 25;
  f.ctx().state().selection.vpsezoncurentnrv = 24;
  EXPECT_EQ(h2hTeamListSeason(tessinParams(), "1601", f.ctx().state()), 24);
  EXPECT_EQ(h2hTeamListSeason(tessinParams(), "0101", f.ctx().state()), 25);
}

TEST_F(H2H, TwoClubsOfOneNameStayApart) {
  std::vector<std::string> listed;
  for (const H2HTeam& t : h2hTeamList(f.teams(), "0101", 19)) listed.push_back(t.name + " " + t.code);
  EXPECT_EQ(listed, (std::vector<std::string>{"Alder 01001", "Birch 01002", "Cedar 01003", "Elm 01004", "Elm 01005"}));
  ASSERT_TRUE(run("01004", "01005"));
  // g7 from both sides: the home Elm's shots 7 of 10, the away Elm's 3.
  EXPECT_EQ(table.num(table.field("gamesh"), 5), 1);
  EXPECT_EQ(table.num(table.field("gamesa"), 5), 1);
  EXPECT_EQ(table.num(table.field("tsrh"), 5), 70);
  EXPECT_EQ(table.num(table.field("tsra"), 5), 30);
  EXPECT_EQ(table.num(table.field("gamesh"), 1), 1);
  EXPECT_EQ(table.num(table.field("gamesa"), 1), 1);
}

TEST_F(H2H, ProgressTexts) {
  f.progress.texts.clear();
  ASSERT_TRUE(run("01001", "01002"));
  std::vector<std::string> want = {std::string(caption::kCreateDatabase)};
  for (int i = 0; i < 6; ++i) {
    want.emplace_back(caption::kDeleteGames);
    want.emplace_back(caption::kProcessing);
  }
  EXPECT_EQ(f.progress.texts, want);
}

}  // namespace
}  // namespace zelkor::privatescreens::testing
