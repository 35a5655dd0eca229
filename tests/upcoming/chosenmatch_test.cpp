// The chosen match's figures: the sample of similar earlier games, the
// counts of each market within its priced set, and the label texts.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "data/coretables.h"
#include "football/matchstate.h"
#include "support/demotemplate.h"
#include "upcoming/chosenmatch.h"

namespace zelkor::upcoming {
namespace {

struct Played {
  const char* code;
  Date day;
  double eloHome, eloAway, formHome, formAway;
  int scor1, scor2;
  double cotaa, cotae, cotad, cotao, cotau;
  const char* stare = "J";
};

class ChosenMatchFigures : public ::testing::Test {
 protected:
  int add(const Played& p) {
    return matches_.appendFilled([&](Table& t, int r) {
      t.setStr(t.field("codmeci"), r, p.code);
      t.setStr(t.field("stare"), r, p.stare);
      t.setDate(t.field("datameci"), r, p.day);
      t.setNum(t.field("elohomeo"), r, p.eloHome);
      t.setNum(t.field("eloawayo"), r, p.eloAway);
      t.setNum(t.field("formah"), r, p.formHome);
      t.setNum(t.field("formaa"), r, p.formAway);
      t.setNum(t.field("scor1"), r, p.scor1);
      t.setNum(t.field("scor2"), r, p.scor2);
      t.setNum(t.field("cotaa"), r, p.cotaa);
      t.setNum(t.field("cotae"), r, p.cotae);
      t.setNum(t.field("cotad"), r, p.cotad);
      t.setNum(t.field("cotao"), r, p.cotao);
      t.setNum(t.field("cotau"), r, p.cotau);
    });
  }
  std::vector<int> sample(const SimilarWindows& w = {}) { return index_.records(matches_, chosen_, w); }

  const Date day_ = Date::fromYmd(2025, 2, 19);
  ChosenMatch chosen_{"0101123456", Date::fromYmd(2025, 2, 19), 1500, 1400, 8, 6};
  Table matches_{"meciuri", meciuriSchema()};
  SimilarSample index_;
};

TEST_F(ChosenMatchFigures, SampleIsPlayedGamesStrictlyBeforeTheDayWithinEveryTickedWindow) {
  const int dayBefore = add({"0101000001", day_.addDays(-1), 1500, 1400, 8, 6, 1, 0, 2, 3, 4, 2, 2});
  add({"0101000002", day_, 1500, 1400, 8, 6, 1, 0, 2, 3, 4, 2, 2});                        // same day
  add({"0101000003", day_.addDays(-2), 1500, 1400, 8, 6, 0, 0, 0, 0, 0, 0, 0, "S"});     // not played
  const int edge = add({"0101000004", day_.addDays(-3), 1550, 1350, 18, 0, 1, 0, 2, 3, 4, 2, 2});
  const int outHome = add({"0101000005", day_.addDays(-3), 1551, 1400, 8, 6, 1, 0, 2, 3, 4, 2, 2});
  const int outForm = add({"0101000006", day_.addDays(-3), 1500, 1400, 8, 17, 1, 0, 2, 3, 4, 2, 2});
  const int otherLeague = add({"0102000007", day_.addDays(-3), 1500, 1400, 8, 6, 1, 0, 2, 3, 4, 2, 2});

  EXPECT_EQ(sample(), (std::vector<int>{dayBefore, edge}));

  SimilarWindows exact;
  exact.eloBand = 0;
  exact.formBand = 0;
  EXPECT_EQ(sample(exact), (std::vector<int>{dayBefore}));

  SimilarWindows noHomeElo;
  noHomeElo.homeElo = false;
  EXPECT_EQ(sample(noHomeElo), (std::vector<int>{dayBefore, edge, outHome}));

  SimilarWindows noForm;
  noForm.homeForm = noForm.awayForm = false;
  noForm.homeElo = false;
  EXPECT_EQ(sample(noForm), (std::vector<int>{dayBefore, edge, outHome, outForm}));

  SimilarWindows everyLeague;
  everyLeague.onlyLeague = false;
  EXPECT_EQ(sample(everyLeague), (std::vector<int>{dayBefore, edge, otherLeague}));

  SimilarWindows formOnly;
  formOnly.homeElo = formOnly.awayElo = false;
  formOnly.onlyLeague = false;
  EXPECT_EQ(sample(formOnly), (std::vector<int>{dayBefore, edge, outHome, otherLeague}));

  // A change of the table is seen.
  matches_.setStr(matches_.field("stare"), dayBefore, "S");
  EXPECT_EQ(sample(), (std::vector<int>{edge}));
}

TEST_F(ChosenMatchFigures, HitsCountOnlyInsideTheirMarketsPricedSet) {
  const Date d = day_.addDays(-1);
  add({"0101000001", d, 1500, 1400, 8, 6, 3, 0, 2.0, 3.0, 4.0, 1.8, 2.0});  // home, over
  add({"0101000002", d, 1500, 1400, 8, 6, 1, 1, 2.5, 3.2, 3.0, 2.1, 1.7});  // draw, under
  add({"0101000003", d, 1500, 1400, 8, 6, 3, 0, 1.5, 0, 5.0, 0, 0});        // no draw price, no O/U
  const SimilarFigures f = index_.figures(matches_, chosen_, {});
  EXPECT_EQ(f.n1, 2);
  EXPECT_EQ(f.n2, 2);
  EXPECT_EQ(f.home.hits, 1);
  EXPECT_DOUBLE_EQ(f.home.stake.returns, 2.0);
  EXPECT_EQ(f.home.stake.stakes, 2);
  EXPECT_EQ(f.draw.hits, 1);
  EXPECT_DOUBLE_EQ(f.draw.stake.returns, 3.2);
  EXPECT_EQ(f.away.hits, 0);
  EXPECT_EQ(f.over.hits, 1);
  EXPECT_EQ(f.under.hits, 1);
  EXPECT_DOUBLE_EQ(f.under.stake.returns, 1.7);

  // A game won at home with no draw price is outside the set: the rate
  // cannot pass 100.
  SimilarFigures alone;
  addGame(alone, 2, 1, 1.9, 0, 4.0, 1.9, 1.9);
  EXPECT_EQ(alone.n1, 0);
  EXPECT_EQ(alone.home.hits, 0);
  EXPECT_EQ(marketLabel(alone.home).text, "   0, (000.00%),     000.00% profit");
  EXPECT_EQ(alone.n2, 1);
  EXPECT_EQ(marketLabel(alone.over).text, "   1, (100.0%),     90.00% profit");
}

TEST_F(ChosenMatchFigures, LabelTexts) {
  auto outcome = [](int hits, int stakes, double returns) {
    OutcomeFigures o;
    o.hits = hits;
    o.stake.stakes = stakes;
    o.stake.returns = returns;
    return o;
  };
  struct Case {
    OutcomeFigures o;
    const char* text;
    bool bold;
  };
  const Case cases[] = {
      {outcome(0, 0, 0), "   0, (000.00%),     000.00% profit", false},
      {outcome(5, 10, 12.5), "   5, (50.00%),     25.00% profit", true},
      {outcome(3, 8, 7), "   3, (37.50%),     -12.5% profit", false},
      {outcome(4, 4, 4), "   4, (100.0%),      0.00% profit", false},
      {outcome(120, 400, 300), " 120, (30.00%),     -25.0% profit", false},
  };
  for (const Case& c : cases) {
    const MarketLabel l = marketLabel(c.o);
    EXPECT_EQ(l.text, c.text);
    EXPECT_EQ(l.bold, c.bold) << c.text;
  }
  EXPECT_EQ(eloLabel(1500, 987), "1500/ 987");
  EXPECT_EQ(formLabel(8, 12), "  8/ 12");
  EXPECT_EQ(totalGamesLabel(42, 7), "  42(1/X/2),   7(O/U)");
  EXPECT_EQ(sampleSizeCaption('H', 12), "H   12 games");
  EXPECT_EQ(sampleSizeCaption('A', 0), "A    0 games");
}

// The index against a plain scan of the generated folder's match table,
// for random matches and windows; the rates of a market add up to 100.
TEST(ChosenMatchOracle, IndexFindsWhatAScanFinds) {
  const Table m = zelkor::testing::smallDemoMatches();
  const Field stare = m.field("stare"), codmeci = m.field("codmeci"), datameci = m.field("datameci"),
              eh = m.field("elohomeo"), ea = m.field("eloawayo"), fh = m.field("formah"), fa = m.field("formaa");
  std::vector<int> played;
  m.forEach([&](int r) {
    if (football::isPlayed(m.raw(stare, r)) && m.num(eh, r) > 0) played.push_back(r);
  });
  ASSERT_GT(played.size(), 100u);
  SimilarSample index;
  std::mt19937 rng(7);
  for (int k = 0; k < 40; ++k) {
    const int r = played[rng() % played.size()];
    const ChosenMatch c{m.str(codmeci, r), m.date(datameci, r), m.num(eh, r), m.num(ea, r), m.num(fh, r),
                        m.num(fa, r)};
    SimilarWindows w;
    w.homeElo = rng() % 2, w.awayElo = rng() % 2, w.homeForm = rng() % 2, w.awayForm = rng() % 2;
    w.eloBand = 5.0 * (rng() % 21);
    w.formBand = 1.0 + rng() % 15;
    w.onlyLeague = rng() % 2;
    SCOPED_TRACE(k);
    std::vector<int> scan;
    auto in = [](double v, double centre, double band) { return v >= centre - band && v <= centre + band; };
    m.forEach([&](int s) {
      if (!football::isPlayed(m.raw(stare, s)) || !(m.date(datameci, s) < c.date)) return;
      if (w.onlyLeague && m.str(codmeci, s).substr(0, 4) != c.codmeci.substr(0, 4)) return;
      if (w.homeElo && !in(m.num(eh, s), c.eloHome, w.eloBand)) return;
      if (w.awayElo && !in(m.num(ea, s), c.eloAway, w.eloBand)) return;
      if (w.homeForm && !in(m.num(fh, s), c.formHome, w.formBand)) return;
      if (w.awayForm && !in(m.num(fa, s), c.formAway, w.formBand)) return;
      scan.push_back(s);
    });
    EXPECT_EQ(index.records(m, c, w), scan);
    const SimilarFigures f = index.figures(m, c, w);
    if (f.n1 > 0) {
      EXPECT_EQ(f.home.hits + f.draw.hits + f.away.hits, f.n1);
    }
    if (f.n2 > 0) {
      EXPECT_EQ(f.over.hits + f.under.hits, f.n2);
    }
  }
}

}  // namespace
}  // namespace zelkor::upcoming
