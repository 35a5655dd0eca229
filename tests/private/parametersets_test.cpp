// The parameter-set export on tiny worlds: the set text, the history
// count K, the five histories, G's own values and its goal texts.
#include <gtest/gtest.h>

#include "private/fixture.h"
#include "private/parametersets.h"

namespace zelkor::privatescreens {
namespace {

using testing::Fixture;

const Date kToday = Date::fromYmd(2024, 3, 1);

TEST(ParameterSetExport, SetText) {
  using S = ParameterSet;
  // The expected sets show what happens to odd text. In "10-5,8-3" the 8 after the comma is lost
  // and the second set is {0, 3}; in "5;-;5" the number after the dash is lost; an eleventh set is
  // dropped.
  struct Case {
    const char* text;
    std::vector<S> sets;  // the first sets; the rest are empty
  };
  const Case cases[] = {
      {"10-5 20-10", {{10, 5}, {20, 10}}},
      {"10-5,8-3", {{10, 5}, {0, 3}}},
      {"05-03", {{5, 3}}},
      {"10- 5", {{10, 5}}},
      {"5;-;5", {{5, 0}}},
      {"-5", {{0, 5}}},
      {"7-", {{7, 0}}},
      {"no dash", {}},
      {"1-1 2-2 3-3 4-4 5-5 6-6 7-7 8-8 9-9 10-10 11-11",
       {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::array<ParameterSet, 10> got = parseSetText(c.text);
    // Every one of the ten slots is checked, so a number left in an unused slot is noticed; the
    // size test keeps the read of c.sets in range.
    for (size_t k = 0; k < 10; ++k) {
      const S want = k < c.sets.size() ? c.sets[k] : S{0, 0};
      EXPECT_EQ(got[k].last, want.last) << k;
      EXPECT_EQ(got[k].direct, want.direct) << k;
    }
  }
  EXPECT_EQ(setFileName({10, 5}), "10-5.xls");
  EXPECT_EQ(falzoProgressText(false, {10, 5}, 3, 40), "Processing game no 3 out of 40");
  EXPECT_EQ(falzoProgressText(true, {10, 5}, 3, 40), "Set 10- 5 .Processing game no 3 out of 40");
}

// The options list one day, so games of earlier days serve as history and those of kToday become
// rows of falzo. A test adds its games first, then calls run() and reads the stored figures by
// field name.
struct World {
  Fixture fx;
  Table falzo{"falzo", falzoSchema()};
  ParameterSetOptions options;

  World() {
    fx.league("0101", "England", "Premier League");
    options.first = options.last = kToday;
  }
  // Season 23 is the default although g() adds a game of season 24, because the season figures are
  // taken from 23. A larger `days` makes an older game.
  int played(const std::string& home, const std::string& away, int h, int a, int days, const std::string& season = "23",
             const std::string& league = "0101") {
    return fx.game({"past", league, season, kToday.addDays(-days).toIso(), home, away, h, a});
  }
  int g(char stare = 'S', int h = 0, int a = 0) {
    return fx.game({"G", "0101", "24", kToday.toIso(), "01001", "01002", h, a, stare});
  }
  const Table& run(ParameterSet set) {
    CustomerRows rows(falzo);
    parameterSet(fx.index, fx.matches(), fx.leagues(), options, set, rows);
    rows.putInto(falzo);
    return falzo;
  }
  double num(const char* f, int r = 1) const { return falzo.num(falzo.field(f), r); }
  std::string str(const char* f, int r = 1) const { return falzo.str(falzo.field(f), r); }
};

TEST(ParameterSetExport, LayoutHasTheFiveCopiedAndTheFiguresUnderTheColumnLimit) {
  const Schema s = falzoSchema();
  EXPECT_EQ(s.size(), 195u);
  EXPECT_EQ(s[5].name, "league");
  EXPECT_EQ(s.back().name, "gtha");
}

// With last = 0 the set asks for no last games. Of the two meetings only the 2-1 had 01002 away,
// hence one away meeting with 1 goal for and 2 against, while the 0-0 gives the draw.
TEST(ParameterSetExport, KZeroEmptiesTheLastGamesWhileSeasonAndMeetingsCount) {
  World w;
  w.played("01001", "01002", 2, 1, 10);
  w.played("01002", "01001", 0, 0, 20);
  w.g();
  w.run({0, 5});
  for (const char* f : {"hresp", "aresp", "co15", "ccs", "hgft", "havggst"}) EXPECT_EQ(w.num(f), 0) << f;
  EXPECT_EQ(w.num("hmpt"), 2);
  EXPECT_EQ(w.num("ampt"), 2);
  EXPECT_EQ(w.num("ah2hp"), 2);
  EXPECT_EQ(w.num("ah2hl"), 1);  // the away team lost 2-1 away
  EXPECT_EQ(w.num("ah2hd"), 1);
  EXPECT_EQ(w.num("ah2hap"), 1);
  EXPECT_EQ(w.num("ah2hagf"), 1);
  EXPECT_EQ(w.num("ah2haga"), 2);
}

// K is the smallest of the set's 50, the home team's 5 records and the away team's 2. The home
// team is cut as well: it has four earlier wins, but hresp shows 2.
TEST(ParameterSetExport, OneTeamShortOfLLimitsBoth) {
  World w;
  // The home team has five records of the digit, the away team two (G included).
  for (int d = 1; d <= 4; ++d) w.played("01001", "01009", 1, 0, d);
  w.played("01008", "01002", 0, 3, 1);
  w.g();
  w.run({50, 5});
  EXPECT_EQ(w.num("hresp"), 2);  // K = 2
  EXPECT_EQ(w.num("hresw"), 2);
  EXPECT_EQ(w.num("aresp"), 1);  // only one earlier played game
  EXPECT_EQ(w.num("aresaw"), 1);
  EXPECT_EQ(w.num("agfa"), 3);
  EXPECT_EQ(w.num("hmpt"), 4);  // the season history is not cut
}

// Season 23 leaves the 3-0 at home and the 1-1 away: 3 + 1 = 4 points and 3 + 1 = 4 goals, 4 / 2 =
// 2 a game. The season 24 game joins in hresp only, the cup game in neither.
TEST(ParameterSetExport, SeasonTwentyThreeForAGameOfAnotherSeason) {
  World w;
  w.played("01001", "01009", 3, 0, 5, "23");
  w.played("01001", "01009", 3, 0, 6, "24");
  w.played("01009", "01001", 1, 1, 7, "23");
  w.played("01001", "01009", 3, 0, 8, "23", "9001");  // a cup
  for (int d = 1; d <= 4; ++d) w.played("01002", "01010", 0, 0, d, "22");  // so that K is not cut by the away team
  w.g();
  w.run({50, 5});
  EXPECT_EQ(w.num("hmpt"), 2);
  EXPECT_EQ(w.num("hmph"), 1);
  EXPECT_EQ(w.num("hptst"), 4);
  EXPECT_EQ(w.num("hgoft"), 4);
  EXPECT_DOUBLE_EQ(w.num("havggost"), 2);
  EXPECT_EQ(w.num("hresp"), 3);  // the last games of every season
}

TEST(ParameterSetExport, GsOwnValuesAndGoalTexts) {
  World w;
  const int played = w.g('J', 2, 1);
  Table& m = w.fx.matches();
  std::string mh(90, '0'), ma(90, '0');
  // Index 22 is minute 23, as the string counts from 0. The 'D' puts that minute into the texts
  // twice, and in minute 50 the home goal stands before the away one.
  mh[22] = 'D', mh[49] = '1', ma[49] = '1';
  m.setStr(m.field("mgolh"), played, mh);
  m.setStr(m.field("mgola"), played, ma);
  // Raises the score to 3-1, in line with the three home goals of the minute string: 23 twice and
  // 50 once.
  m.setNum(m.field("scor1"), played, 3);
  m.setNum(m.field("scorp1"), played, 2);
  w.g('S');
  w.run({50, 5});
  EXPECT_EQ(w.str("gtha", 1), "23(H),23(H),50(H),50(A)");
  EXPECT_EQ(w.str("gt", 1), "23,23,50,50");
  EXPECT_EQ(w.str("ht", 1), "2-0");
  EXPECT_EQ(w.str("ht1x2", 1), "1");
  EXPECT_EQ(w.str("ft", 1), "3-1");
  EXPECT_EQ(w.str("dr", 1), "1/1");
  EXPECT_EQ(w.str("league", 1), "England-Premier League");
  for (const char* f : {"ht", "ht1x2", "ft", "ft1x2", "dr", "gt", "gtha"}) EXPECT_EQ(w.str(f, 2), "") << f;
  EXPECT_EQ(w.num("ah2hp", 1), 0);  // never met before
}

TEST(ParameterSetExport, ReversedDatesListNothing) {
  World w;
  w.g();
  // The range now starts a day after it ends, so even the game of kToday is outside it.
  w.options.first = kToday.addDays(1);
  EXPECT_EQ(w.run({50, 5}).count(), 0);
}

}  // namespace
}  // namespace zelkor::privatescreens
