// The highlight's flags and the bets' record on a small list built in code.

#include <gtest/gtest.h>

#include <vector>

#include "rating/ratinghighlight.h"
#include "rating/ratinglist.h"

namespace zelkor::rating {
namespace {

struct List {
  Table t{"meciurirating", ratingListSchema()};
  RatingListFields f{t};
  // A row: home chance, its price, state, score, trust, ratings.
  int row(double p1, double cotaa, const char* stare, int h, int a, int trust = 50, double eloHome = 1500,
          double eloAway = 1500) {
    const int r = t.append();
    t.setNum(f.p1, r, p1);
    t.setNum(f.px, r, 100 - p1);
    t.setNum(f.cotaa, r, cotaa);
    t.setStr(f.stare, r, stare);
    t.setNum(f.scor1, r, h);
    t.setNum(f.scor2, r, a);
    t.setNum(f.nrmeciuri, r, trust);
    t.setNum(f.elohomeo, r, eloHome);
    t.setNum(f.eloawayo, r, eloAway);
    return r;
  }
  double at(Field x, int r) const { return t.num(x, r); }
};

RatingControls homeBets(int period = 8) {
  RatingControls c;
  c.period = period;
  c.betType = 2;  // "Home win"
  c.betLow = 50;
  c.betHigh = 100;
  return c;
}

TEST(RatingHighlight, ValueAndProbabilityFlagsWithTheirBounds) {
  EXPECT_EQ(valuePercent(50, 2.20), 10);
  List l;
  const int ten = l.row(50, 2.20, "J", 1, 0), low = l.row(49.9, 2.0, "J", 0, 0), zero = l.row(0, 9.0, "J", 0, 0);
  RatingControls c;
  c.probabilities = true;
  c.probabilityLow = 50;
  c.probabilityHigh = 60;
  c.value = true;
  c.valueLow = 10;
  c.valueHigh = 20;
  highlightRatings(l.t, c);
  EXPECT_EQ(l.at(l.f.mp[kHome], ten), 1);
  EXPECT_EQ(l.at(l.f.mp[kDraw], ten), 1);  // 50 too
  EXPECT_EQ(l.at(l.f.mp[kHome], low), 0);
  EXPECT_EQ(l.at(l.f.mcota[kHome], ten), 1);
  EXPECT_EQ(l.at(l.f.mcota[kHome], low), 0);
  EXPECT_EQ(l.at(l.f.mcota[kHome], zero), 0);  // no fair price
  // Value bounds upside down select nothing.
  c.valueLow = 20;
  c.valueHigh = 10;
  highlightRatings(l.t, c);
  EXPECT_EQ(l.at(l.f.mcota[kHome], ten), 0);
  // The game type limits every flag: 1500/1500 is "HT favourite" (d = 1).
  c.gameType = 4;
  highlightRatings(l.t, c);
  EXPECT_EQ(l.at(l.f.mp[kHome], ten), 0);
  EXPECT_TRUE(isGameType(3, 1500, 1500));
  EXPECT_TRUE(isGameType(2, 1800, 1500));
  EXPECT_TRUE(isGameType(6, 1400, 1800));
}

TEST(RatingHighlight, BetsTrustAndTheRecord) {
  List l;
  const int win = l.row(60, 2.00, "J", 2, 0);
  const int loss = l.row(70, 1.50, "J", 0, 1);
  const int evens = l.row(55, 1.00, "J", 1, 0);      // a price of 1.00 is a bet and returns its stake
  const int unpriced = l.row(80, 0, "J", 3, 0);      // no price: no bet
  const int scheduled = l.row(65, 2.5, "S", 0, 0);   // not played: no bet
  const int floor = l.row(90, 3.0, "J", 1, 0, 20);   // trust equal to the floor keeps its flags
  const int below = l.row(90, 3.0, "J", 1, 0, 19);   // below it loses every flag
  const int outside = l.row(40, 3.0, "J", 1, 0);     // outside the range
  RatingControls c = homeBets();
  c.trust = true;
  c.trustFloor = 20;
  c.probabilities = true;
  highlightRatings(l.t, c);
  const std::pair<int, double> bets[] = {{win, 1}, {loss, 1}, {evens, 1}, {unpriced, 0}, {scheduled, 0},
                                         {floor, 1}, {below, 0}, {outside, 0}};
  for (auto [r, flag] : bets) EXPECT_EQ(l.at(l.f.hcota[kHome], r), flag) << r;
  EXPECT_EQ(l.at(l.f.hp[kHome], unpriced), 1);
  EXPECT_EQ(l.at(l.f.mp[kHome], below), 0);
  const RatingRecord rec = settleRatings(l.t, c);
  EXPECT_EQ(rec.bets, 4);
  EXPECT_EQ(rec.won, 3);
  EXPECT_DOUBLE_EQ(rec.returns, 2.0 + 1.0 + 3.0);
  EXPECT_EQ(l.at(l.f.hresult, win), 1);
  EXPECT_EQ(l.at(l.f.hresult, loss), 2);
  EXPECT_EQ(l.at(l.f.hresult, unpriced), 0);
  const RatingRecordTexts t = recordTexts(rec);
  EXPECT_EQ(t.total, "   4");
  EXPECT_EQ(t.lost, "   1");
  EXPECT_EQ(t.yield, " 50.00%");
  EXPECT_TRUE(t.profitable);
  // The odds and value boxes narrow the bets.
  c.odds = true;
  c.oddsLow = 1.5;
  c.oddsHigh = 2.0;
  c.betValue = true;
  c.betValueMin = 20;
  highlightRatings(l.t, c);
  EXPECT_EQ(l.at(l.f.hcota[kHome], win), 1);   // 60 × 2.00 − 100 = 20
  EXPECT_EQ(l.at(l.f.hcota[kHome], loss), 0);  // 5
}

TEST(RatingHighlight, ComingPeriodsAndAYieldOfZero) {
  List l;
  const int r = l.row(60, 2.0, "J", 1, 0);
  l.row(60, 2.0, "J", 0, 1);
  for (int period : {1, 2, 3, 4}) {
    highlightRatings(l.t, homeBets(period));
    EXPECT_EQ(l.at(l.f.hcota[kHome], r), 0);
    EXPECT_EQ(settleRatings(l.t, homeBets(period)).bets, 0);
  }
  highlightRatings(l.t, homeBets());
  const RatingRecord rec = settleRatings(l.t, homeBets());
  EXPECT_EQ(rec.bets, 2);
  const RatingRecordTexts t = recordTexts(rec);
  EXPECT_EQ(t.yield, "  0.00%");
  EXPECT_FALSE(t.profitable);  // 0 shows orange
  EXPECT_EQ(recordTexts(RatingRecord{}).yield, "  0.00%");
}

// The yield shows rounded half away from zero, at the halves of either sign.
TEST(RatingHighlight, TheYieldRoundsHalfAwayFromZero) {
  const struct {
    int bets;
    double returns;
    const char* yield;
  } cases[] = {
      {8, 8.25, "  3.13%"},   // 3.125
      {8, 7.75, " -3.13%"},   // -3.125
      {8, 7.03, "-12.13%"},   // -12.125 less a hair of the double
      {16, 17.0, "  6.25%"},  // nothing to round
      {3, 4.0, " 33.33%"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.yield);
    EXPECT_EQ(recordTexts(RatingRecord{c.bets, 0, c.returns}).yield, c.yield);
  }
}

TEST(RatingHighlight, SettingsBackToTheFactoryValues) {
  RatingSettingValues v{{100, 10, 3, 10, 60, 40}, {100, 10, 3, 10, 60, 40}};
  EXPECT_TRUE(settingsAreFactory(v));
  v.current[0] = 110;
  EXPECT_FALSE(settingsAreFactory(v));
  v.current[0] = 100;
  EXPECT_TRUE(settingsAreFactory(v));
  // From the program's variables: an influence changed and set back.
  ProgramState::Rating r;
  r.vpdiferentarating = r.vpdiferentaratingd = 100;
  r.vpratingprocent1 = r.vpratingprocent1d = 0.6;
  EXPECT_TRUE(settingsAreFactory(settingValuesOf(r)));
  r.vpratingprocent1 = 0.7;
  EXPECT_FALSE(settingsAreFactory(settingValuesOf(r)));
  r.vpratingprocent1 = 0.6;
  EXPECT_TRUE(settingsAreFactory(settingValuesOf(r)));
  r.vpmeciuriback = 12;
  EXPECT_FALSE(settingsAreFactory(settingValuesOf(r)));
}

TEST(RatingHighlight, ShowFiltersAndOnlySelected) {
  List l;
  // Flags set by hand: row 1 none; 2 a probability; 3 an odds flag; 4 a
  // saved filter on the draw with value on the home price; 5 a saved
  // filter and value on the same market, and a bet.
  for (int i = 0; i < 5; ++i) l.row(50, 2, "J", 1, 0);
  l.t.setNum(l.f.mp[kOver], 2, 1);
  l.t.setNum(l.f.mcota[kAway], 3, 1);
  l.t.setNum(l.f.filtru[kDraw], 4, 1);
  l.t.setNum(l.f.mcota[kHome], 4, 1);
  l.t.setNum(l.f.filtru[kUnder], 5, 1);
  l.t.setNum(l.f.mcota[kUnder], 5, 1);
  l.t.setNum(l.f.hcota[kUnder], 5, 1);
  struct Case {
    int show;
    std::vector<int> rows;
  } cases[] = {{kShowAll, {1, 2, 3, 4, 5}},      {kShowProbabilities, {2}},
               {kShowOdds, {3, 4, 5}},             {kShowProbabilitiesOrOdds, {2, 3, 4, 5}},
               {kShowMyFilters, {4, 5}},           {kShowMyFiltersWithOdds, {5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.show);
    EXPECT_EQ(shownRatingRows(l.t, c.show), c.rows);
  }
  EXPECT_EQ(selectedRatingRows(l.t), std::vector<int>{5});
  EXPECT_TRUE(showReadsSavedFilters(kShowMyFilters));
  EXPECT_FALSE(showReadsSavedFilters(kShowProbabilitiesOrOdds));
}

}  // namespace
}  // namespace zelkor::rating
