// The rating of one game on a tiny league built in code, worked by hand:
// league averages over two seasons, two similar games, the teams' capped
// means, the Poisson figures and the blend; then the edge cases.

#include <gtest/gtest.h>

#include "data/coretables.h"
#include "rating/ratingcalc.h"
#include "rating/ratinglist.h"

namespace zelkor::rating {
namespace {

const Date kDay = Date::fromYmd(2024, 3, 10);

struct TinyLeague {
  Table t{"meciuri", meciuriSchema()};
  MatchFields f{t};

  int game(const char* league, const char* season, int day, const char* home, const char* away, int h, int a,
           double eloHome = 1300, double eloAway = 1300, const char* stare = "J") {
    const int r = t.append();
    t.setStr(f.codmeci, r, std::string(league) + std::to_string(100000 + r));
    t.setStr(f.sezonul, r, season);
    t.setStr(f.stare, r, stare);
    t.setDate(f.datameci, r, Date::fromYmd(2024, 3, day));
    t.setStr(f.codechipa1, r, home);
    t.setStr(f.codechipa2, r, away);
    t.setNum(f.scor1, r, h);
    t.setNum(f.scor2, r, a);
    t.setNum(f.elohomeo, r, eloHome);
    t.setNum(f.eloawayo, r, eloAway);
    t.setNum(f.elohomen, r, eloHome);
    t.setNum(f.eloawayn, r, eloAway);
    return r;
  }
  TinyLeague() {
    const int g1 = game("0101", "20", 1, "01001", "01003", 2, 1, 1500, 1490);  // similar
    const int g2 = game("0101", "20", 2, "01003", "01002", 5, 0);               // 01002 concedes 5: 3 in its means
    const int g3 = game("0101", "20", 3, "01004", "01001", 1, 1);
    const int g4 = game("0102", "20", 4, "01001", "01005", 3, 0);  // another league: a home game all the same
    const int g5 = game("0101", "19", 5, "01006", "01002", 1, 2, 1520, 1470);  // similar, the season before
    game("0101", "20", 10, "01001", "01002", 4, 4, 1500, 1480);  // the rated day itself: never counted
    game("0101", "20", 6, "01001", "01002", 0, 0, 1500, 1480, "S");  // not played
    t.setNum(f.elohomen, g4, 1540);  // 01001: +40, mark 1
    t.setNum(f.eloawayn, g3, 1285);  // 01001: -15, mark 5
    t.setNum(f.elohomen, g1, 1500);  // 01001: 0, mark 4
    t.setNum(f.eloawayn, g5, 1500);  // 01002: +30, mark 1
    t.setNum(f.eloawayn, g2, 1269);  // 01002: -31, mark 7
  }
  RatedGame rated(const char* home = "01001", const char* league = "0101") const {
    return {std::string(league) + "999999", 20, kDay, home, "01002", 1500, 1480};
  }
};

RatingSettings settings(int minSimilar, double eloWeight = 0.75) {
  RatingSettings s;
  s.minSimilar = minSimilar;
  s.eloWeight = eloWeight;
  s.formWeight = 1 - eloWeight;
  return s;
}

void expectFigures(const RatingFigures& got, std::array<double, 5> want) {
  EXPECT_NEAR(got.p1, want[0], 1e-9);
  EXPECT_NEAR(got.px, want[1], 1e-9);
  EXPECT_NEAR(got.p2, want[2], 1e-9);
  EXPECT_NEAR(got.po, want[3], 1e-9);
  EXPECT_NEAR(got.pu, want[4], 1e-9);
}

TEST(RatingCalculation, ARowWorkedByHand) {
  // LH 9/4, LA 4/4; two similar games (2-1, 1-2); 01001 at home 2-1, 3-0;
  // 01002 away 0-5 (capped 0-3), 2-1: λ 1.4815 and 0.75.
  TinyLeague l;
  RatingCalculator calc(l.t);
  const RatingFigures r = calc.rate(l.rated(), settings(1), true);
  expectFigures(r, {51.135891498109, 6.623863602303, 42.240244899589, 84.596550408878, 15.403449591122});
  EXPECT_EQ(r.trust, 2);
  EXPECT_NEAR(r.p1 + r.px + r.p2, 100, 1e-9);
  EXPECT_NEAR(r.po + r.pu, 100, 1e-9);
  EXPECT_EQ(r.homeForm, (std::array<int, 5>{1, 5, 4, 0, 0}));
  EXPECT_EQ(r.awayForm, (std::array<int, 5>{1, 7, 0, 0, 0}));
  // Without form marks the fields stay 0.
  EXPECT_EQ(calc.rate(l.rated(), settings(1), false).homeForm, (std::array<int, 5>{}));
}

TEST(RatingCalculation, TooFewSimilarGamesAndTheWeights) {
  TinyLeague l;
  RatingCalculator calc(l.t);
  // n equal to the minimum is not enough: the Poisson figures alone, with
  // factors of 1, and the trust count still 2.
  const RatingFigures few = calc.rate(l.rated(), settings(2), false);
  expectFigures(few, {76.538010937631, 16.512900728057, 6.949088334312, 49.866866299381, 50.133133700619});
  EXPECT_EQ(few.trust, 2);
  // W1 = 1: the similar games' rates themselves.
  expectFigures(calc.rate(l.rated(), settings(1, 1.0), false), {50, 0, 50, 100, 0});
}

TEST(RatingCalculation, AllHomeWinsStillBlend) {
  TinyLeague l;
  l.t.setNum(l.f.scor1, 5, 3);  // the season-19 similar game becomes 3-2: both similar games home wins
  RatingCalculator calc(l.t);
  expectFigures(calc.rate(l.rated(), settings(1, 1.0), false), {100, 0, 0, 100, 0});
}

TEST(RatingCalculation, EmptyLeagueAndTeamsWithoutEarlierGames) {
  TinyLeague l;
  RatingCalculator calc(l.t);
  // No earlier game of league 0199: averages 0, nothing similar.
  const RatingFigures empty = calc.rate(l.rated("01001", "0199"), settings(1), false);
  expectFigures(empty, {0, 100, 0, 0, 100});
  EXPECT_EQ(empty.trust, 0);
  // 01005 has no earlier home game: zeros, but the trust count and the
  // form marks are kept.
  const RatingFigures none = calc.rate(l.rated("01005"), settings(1), true);
  expectFigures(none, {0, 0, 0, 0, 0});
  EXPECT_EQ(none.trust, 2);
  EXPECT_EQ(none.homeForm[0], 4);
}

TEST(RatingCalculation, FormMarkBounds) {
  RatingSettings s;  // T1 30, T2 15, T3 5
  const std::pair<double, int> cases[] = {{-30.5, 7}, {-30, 6}, {-15.5, 6}, {-15, 5}, {-5.5, 5}, {-5, 4}, {0, 4},
                                          {4.9, 4},   {5, 3},   {14.9, 3},  {15, 2},  {29.9, 2}, {30, 1}, {99, 1}};
  for (auto [change, mark] : cases) EXPECT_EQ(formMark(change, s), mark) << change;
}

// The pass over a list: archived rows skipped but counted, the stop asked
// before each row, the rows left as they were.
TEST(RatingCalculation, PassOverTheListSkipsArchivedRowsAndStops) {
  TinyLeague l;
  RatingCalculator calc(l.t);
  Table list{"meciurirating", ratingListSchema()};
  const RatingListFields f(list);
  auto row = [&](const char* home, const char* country) {
    const int r = list.append();
    list.setStr(f.codmeci, r, "0101999999");
    list.setStr(f.sezonul, r, "20");
    list.setDate(f.datameci, r, kDay);
    list.setStr(f.codechipa1, r, home);
    list.setStr(f.codechipa2, r, "01002");
    list.setNum(f.elohomeo, r, 1500);
    list.setNum(f.eloawayo, r, 1480);
    list.setStr(f.country, r, country);
    list.setNum(f.p1, r, 33);
    return r;
  };
  const int archived = row("01001", "1"), first = row("01001", ""), second = row("01001", "");
  std::vector<std::pair<int, int>> seen;
  int asked = 0;
  RatingPass pass{[&] { return ++asked > 1; }, [&](int at, int rows) { seen.push_back({at, rows}); }};
  EXPECT_EQ(rateRows(list, calc, settings(1), true, pass), 1);
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{2, 3}}));
  EXPECT_EQ(list.num(f.p1, archived), 33);
  EXPECT_NEAR(list.num(f.p1, first), 51.135891498109, 1e-9);
  EXPECT_EQ(list.num(f.nrmeciuri, first), 2);
  EXPECT_EQ(list.num(f.mhr[0], first), 1);
  EXPECT_EQ(list.num(f.mar[1], first), 7);
  EXPECT_EQ(list.num(f.p1, second), 33);  // after the stop
  EXPECT_EQ(rateRows(list, calc, settings(1), false), 2);
  EXPECT_NEAR(list.num(f.p1, second), 51.135891498109, 1e-9);
  EXPECT_EQ(list.num(f.mhr[0], second), 0);  // no form marks asked
}

}  // namespace
}  // namespace zelkor::rating
