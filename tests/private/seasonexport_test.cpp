// The date-range statistics export on tiny worlds: the season counts over
// the whole league season (the game itself and later games in), the same
// counts in every game of a team's season, won + draw + lost = played,
// `teamno` by the division character, the league name and its "-", an
// unplayed game of a season without played games; the book against the
// literal season gathering.
#include <gtest/gtest.h>

#include "private/fixture.h"
#include "private/seasonexport.h"

namespace zelkor::privatescreens {
namespace {

using testing::Fixture;

const Date kDay = Date::fromYmd(2024, 3, 1);

struct World {
  Fixture fx;
  Table kuvret1{"kuvret1", kuvret1Schema()};
  SeasonExportOptions options;

  World() {
    fx.league("0101", "England", "Premier League");
    options.from = kDay;
    options.to = kDay.addDays(10);
  }
  int game(const std::string& home, const std::string& away, int h, int a, int day, char stare = 'J',
           const std::string& league = "0101", const std::string& season = "23") {
    return fx.game({"g", league, season, kDay.addDays(day).toIso(), home, away, h, a, stare});
  }
  const Table& run() {
    CustomerRows rows(kuvret1);
    seasonExport(fx.index, fx.matches(), fx.teams(), fx.leagues(), options, rows, fx.progress);
    rows.putInto(kuvret1);
    return kuvret1;
  }
  double num(const char* field, int r = 1) const { return kuvret1.num(kuvret1.field(field), r); }
  std::string str(const char* field, int r = 1) const { return kuvret1.str(kuvret1.field(field), r); }
};

TEST(SeasonExport, CountsTheWholeLeagueSeasonInEveryGame) {
  World w;
  w.game("01001", "01002", 2, 0, -20);  // before the range
  w.game("01003", "01001", 1, 1, -10);
  w.game("01001", "01002", 0, 3, 2);    // in the range, played
  w.game("01002", "01001", 0, 0, 5, 'S');  // in the range, not played
  w.game("01001", "01003", 4, 1, 30);   // after the range
  w.game("01001", "01002", 9, 9, -5, 'J', "0102");  // another league
  w.run();
  ASSERT_EQ(w.kuvret1.count(), 2);
  for (int r = 1; r <= 2; ++r) {
    SCOPED_TRACE(r);
    const char* h = r == 1 ? "h_" : "a_";  // 01001 is home in row 1, away in row 2
    auto n = [&](const std::string& f) { return w.num((std::string(h) + f).c_str(), r); };
    EXPECT_EQ(n("played"), 4);
    EXPECT_EQ(n("won"), 2);
    EXPECT_EQ(n("draw"), 1);
    EXPECT_EQ(n("lost"), 1);
    EXPECT_EQ(n("won") + n("draw") + n("lost"), n("played"));
    EXPECT_EQ(n("scored"), 7);
    EXPECT_EQ(n("conced"), 5);
    EXPECT_EQ(n("clean"), 1);
    EXPECT_EQ(n("fail"), 1);
    EXPECT_DOUBLE_EQ(w.num("l_scored_h", r), 7.0 / 4);
    EXPECT_DOUBLE_EQ(w.num("l_scored_a", r), 5.0 / 4);
  }
  // 01001's home games: 2-0, 0-3, 4-1; its away game 1-1.
  EXPECT_EQ(w.num("h_played_h"), 3);
  EXPECT_EQ(w.num("h_won_h"), 2);
  EXPECT_EQ(w.num("h_lost_h"), 1);
  EXPECT_EQ(w.num("h_clean_h"), 1);
  EXPECT_EQ(w.num("h_fail_h"), 1);
  EXPECT_EQ(w.num("a_played_a", 2), 1);
  EXPECT_EQ(w.num("a_draw_a", 2), 1);
  // 01002: 0-2, 3-0 away; the scheduled game does not count.
  EXPECT_EQ(w.num("a_played"), 2);
  EXPECT_EQ(w.num("a_played_a"), 2);
  EXPECT_EQ(w.num("a_won_a"), 1);
  EXPECT_EQ(w.num("score_home"), 0);
  EXPECT_EQ(w.num("score_away"), 3);
  EXPECT_EQ(w.str("league"), "England-Premier League");
  EXPECT_EQ(w.str("season"), "23");
  // Each figure equals the literal gathering.
  for (int r = 1; r <= 2; ++r)
    for (const auto& [field, value] : seasonFiguresByScan(w.fx.matches(), r == 1 ? 3 : 4))
      EXPECT_DOUBLE_EQ(w.num(field.c_str(), r), value) << field << " row " << r;
}

TEST(SeasonExport, TeamnoCountsTheDivisionCharacterOfTheSeason) {
  World w;
  w.fx.team("01001", "A", {{23, '1'}});
  w.fx.team("01002", "B", {{23, '1'}, {22, '2'}});
  w.fx.team("01003", "C", {{22, '1'}});  // "0" at 23: not counted
  w.fx.team("01004", "D", {{23, '2'}});
  w.fx.team("02001", "E", {{23, '1'}});  // another country
  w.game("01001", "01002", 0, 0, 1, 'S');
  w.run();
  EXPECT_EQ(w.num("teamno"), 2);
}

TEST(SeasonExport, ASeasonWithoutPlayedGamesGivesZerosWhileTheStoredValuesStand) {
  World w;
  const int g = w.fx.game({"g", "0777", "25", kDay.toIso(), "07001", "07002", 0, 0, 'S'});
  Table& m = w.fx.matches();
  m.setStr(m.field("place1"), g, " 4");
  m.setStr(m.field("place2"), g, "12");
  m.setNum(m.field("elohomeo"), g, 1530);
  m.setNum(m.field("formaa"), g, -7);
  m.setStr(m.field("orameci"), g, "1945");
  w.run();
  ASSERT_EQ(w.kuvret1.count(), 1);
  EXPECT_EQ(w.str("league"), "-");
  EXPECT_EQ(w.num("l_scored_h"), 0);
  EXPECT_EQ(w.num("h_played"), 0);
  EXPECT_EQ(w.num("a_conced_a"), 0);
  EXPECT_EQ(w.num("h_ladder"), 4);
  EXPECT_EQ(w.num("a_ladder"), 12);
  EXPECT_EQ(w.num("h_elo"), 1530);
  EXPECT_EQ(w.num("a_form"), -7);
  EXPECT_EQ(w.str("time_fix"), "1945");
  EXPECT_EQ(w.kuvret1.date(w.kuvret1.field("date_fix"), 1), kDay);
}

TEST(SeasonExport, AReversedRangeListsNothingAndTheLayoutHoldsThe55) {
  World w;
  w.game("01001", "01002", 1, 0, 1);
  w.options.from = kDay.addDays(5);
  w.options.to = kDay;
  w.run();
  EXPECT_EQ(w.kuvret1.count(), 0);
  EXPECT_EQ(kuvret1Schema().size(), 4u + 55u);
  EXPECT_EQ(kuvret1Schema()[4].name, "league");
  EXPECT_EQ(kuvret1Schema().back().name, "a_conced_a");
}

}  // namespace
}  // namespace zelkor::privatescreens
