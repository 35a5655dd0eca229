// The view over a filled list: the flags set again from the panel and the
// rows the view filter keeps.

#include <gtest/gtest.h>

#include <vector>

#include "valuerating/valuerating.h"
#include "valuerating/valueratinglist.h"

namespace zelkor::valuerating {
namespace {

// The defaults give equal ratings and a sample of 300, so a case states just the values its
// condition looks at. Flag 1 means back and 2 means lay, as the case names below show.
struct Row {
  const char* code = "0101000001";
  double eloH = 1500, eloA = 1500;
  int validated = 300;
  std::vector<std::pair<int, int>> flags;      // (market, flag)
  std::vector<std::pair<int, double>> offers;  // (market, price)
};

// Records are numbered by append(), and the tests count them from 1 in row order. Each flag or
// offer pair names the market that indexes the field array; a market left out is not written.
Table listOf(const std::vector<Row>& rows) {
  Table t("ratingv", valueRatingSchema());
  const ValueRatingFields f(t);
  for (const Row& r : rows) {
    const int rec = t.append();
    t.setStr(f.codmeci, rec, r.code);
    t.setNum(f.elohomeo, rec, r.eloH);
    t.setNum(f.eloawayo, rec, r.eloA);
    t.setNum(f.validated, rec, r.validated);
    for (auto [m, v] : r.flags) t.setNum(f.value[size_t(m)], rec, v);
    for (auto [m, p] : r.offers) t.setNum(f.offered[size_t(m)], rec, p);
  }
  return t;
}

TEST(ValueRatingFilter, ConditionsOfTheShowPanelAndTheValueList) {
  // The rows differ in league, rating gap (0, 100, 50, 0), sample, flags and home price (2.0, 0,
  // 3.5, none), so the rows kept tell which condition acted.
  const Table t = listOf({
      {"0101000001", 1500, 1500, 300, {{kMOver25, 1}}, {{kMHome, 2.0}}},
      {"0101000002", 1500, 1600, 300, {{kMHome, 2}}, {{kMHome, 0}}},
      {"0102000003", 1500, 1550, 50, {{kMOver05, 1}}, {{kMHome, 3.5}}},
      {"0102000004", 1500, 1500, 300, {{kMHome, 1}, {kMUnder25, 2}}, {}},
  });
  struct Case {
    const char* name;
    void (*set)(RatingvOptions&);
    const char* league;
    std::vector<int> rows;
  };
  // The bounds are inclusive: the ELO case from 50 to 100 keeps row 3 with a gap of exactly 50 and
  // row 2 with exactly 100. Reversed bounds are not swapped, they match nothing. In the value list
  // one matching item is enough, while separate conditions must hold together.
  const Case cases[] = {
      {"nothing set", [](RatingvOptions&) {}, "", {1, 2, 3, 4}},
      {"item 1 with other items", [](RatingvOptions& o) { o.valueItems = {1, 6}; }, "", {1, 2, 3, 4}},
      {"nothing selected", [](RatingvOptions& o) { o.valueItems = {}; }, "", {1, 2, 3, 4}},
      {"Back Over 2.5 or Lay Home win", [](RatingvOptions& o) { o.valueItems = {6, 19}; }, "", {1, 2}},
      {"Lay Under 2.5", [](RatingvOptions& o) { o.valueItems = {23}; }, "", {4}},
      {"one league", [](RatingvOptions& o) { o.cmbleagues = 13; }, "0102", {3, 4}},
      {"a My Leagues list adds no league test", [](RatingvOptions& o) { o.cmbleagues = 3; }, "0102", {1, 2, 3, 4}},
      {"sample", [](RatingvOptions& o) { o.chkvalidated = true, o.spnvalidated = 100; }, "", {1, 2, 4}},
      {"ELO difference", [](RatingvOptions& o) { o.chkelodiff = true, o.spnelodiff0 = 50, o.spnelodiff = 100; }, "",
       {2, 3}},
      {"reversed ELO bounds", [](RatingvOptions& o) { o.chkelodiff = true, o.spnelodiff0 = 500, o.spnelodiff = 100; },
       "", {}},
      {"offered odds, a price of 0 fails",
       [](RatingvOptions& o) { o.chkoddsoffered = true, o.cmboddsoffered = 1, o.spn1oddsoffered = 1, o.spn2oddsoffered = 12; },
       "", {1, 3}},
      {"reversed odds bounds",
       [](RatingvOptions& o) { o.chkoddsoffered = true, o.spn1oddsoffered = 3, o.spn2oddsoffered = 2; }, "", {}},
      {"value games, market 1: back on any goal line",
       [](RatingvOptions& o) { o.chkshowonlyvalue = true, o.cmbmarket = 1; }, "", {1, 3}},
      {"value games, market 2: back only", [](RatingvOptions& o) { o.chkshowonlyvalue = true, o.cmbmarket = 2; }, "",
       {4}},
      {"value games, market 3", [](RatingvOptions& o) { o.chkshowonlyvalue = true, o.cmbmarket = 3; }, "", {}},
      {"value games and the value list both hold",
       [](RatingvOptions& o) { o.chkshowonlyvalue = true, o.cmbmarket = 2, o.valueItems = {6, 23}; }, "", {4}},
      {"every condition at once",
       [](RatingvOptions& o) {
         // Row 3 passes each test: sample 50 against 10, gap 50 against 60, price 3.5 against 4,
         // and a back flag on Over 0.5 for both market 1 and item 10. Row 4 shares its league but
         // has no price.
         o.cmbleagues = 13, o.chkvalidated = true, o.spnvalidated = 10, o.chkelodiff = true, o.spnelodiff = 60;
         o.chkoddsoffered = true, o.spn2oddsoffered = 4, o.chkshowonlyvalue = true, o.cmbmarket = 1, o.valueItems = {10};
       },
       "0102", {3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RatingvOptions o;
    c.set(o);
    EXPECT_EQ(viewRows(t, o, c.league), c.rows);
  }
  // A removed row is never shown.
  Table removed = listOf({{"0101000001", 1500, 1500, 300, {}, {}}, {"0101000002", 1500, 1500, 300, {}, {}},
                          {"0101000003", 1500, 1500, 300, {}, {}}});
  // Record 3 keeps its number when record 2 goes, so the view returns 1 and 3, not 1 and 2.
  removed.remove(2);
  EXPECT_EQ(viewRows(removed, RatingvOptions{}, ""), (std::vector<int>{1, 3}));
}

TEST(ValueRatingHighlight, TheListPassGivesTheFlagsOfTheRule) {
  // The samples sit on both sides of the gate of 100: 99 fails and 100 passes. Against a fair
  // price of 2.0, the offered 2.4 is 20 percent higher and earns the back flag, and 1.6 is 20
  // percent lower and earns the lay flag.
  Table t = listOf({{"0101000001", 1500, 1500, 99, {{kMHome, 2}}, {{kMHome, 2.4}, {kMOver15, 1.6}}},
                    {"0101000002", 1500, 1500, 100, {}, {{kMHome, 2.4}, {kMOver15, 1.6}}}});
  const ValueRatingFields f(t);
  for (int r = 1; r <= 2; ++r) {
    t.setNum(f.fair[kMHome], r, 2.0);
    t.setNum(f.prob[kMHome], r, 50);
    t.setNum(f.fair[kMOver15], r, 2.0);
    t.setNum(f.prob[kMOver15], r, 80);
  }
  HighlightSettings s;
  s.sampleGate = true;
  s.leastSample = 100;
  s.groups[size_t(ValueGroup::Home)] = {true, 15, 50};
  highlightList(t, s);
  // Below the gate every flag goes, the lay flag it had included.
  EXPECT_EQ(t.num(f.value[kMHome], 1), 0);
  EXPECT_EQ(t.num(f.probFlag[kMOver15], 1), 0);
  EXPECT_EQ(t.num(f.value[kMHome], 2), 1);
  EXPECT_EQ(t.num(f.value[kMOver15], 2), 2);
  EXPECT_EQ(t.num(f.probFlag[kMOver15], 2), 1);
  EXPECT_EQ(t.num(f.probFlag[kMHome], 2), 0);
  // The second pass runs over flags already set. Switching a rule off must clear what the first
  // pass wrote for it, while the Home flag, whose group stays on, must survive.
  s.probability.on = false;
  s.groups[size_t(ValueGroup::Over)].on = false;
  highlightList(t, s);
  EXPECT_EQ(t.num(f.value[kMOver15], 2), 0);
  EXPECT_EQ(t.num(f.probFlag[kMOver15], 2), 0);
  EXPECT_EQ(t.num(f.value[kMHome], 2), 1);
}

}  // namespace
}  // namespace zelkor::valuerating
