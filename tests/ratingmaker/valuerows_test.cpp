// The value rows' transitions and the weight check, as pure functions.
#include <gtest/gtest.h>

#include "ratingmaker/valuerows.h"

namespace zelkor::ratingmaker {
namespace {

// The tests below start from a ticked row, because a default one has its controls and band off.
Row on() { return ticked(Row{}, true); }

// Index is list position less one. Positions 1 ("Select") and 4 (the separator) are fixed, so the
// arguments are positions 2, 3, 5 and 6: calcs(false, false, true, false) leaves "Select" and
// position 5 on.
std::array<bool, kCalculationEntries> calcs(bool percent, bool games, bool average, bool goals) {
  return {true, percent, games, false, average, goals};
}

TEST(RatingSystemRows, TheListsKeepTheirPositions) {
  // ASSERT rather than EXPECT: the lines below index into these lists, and a shorter one would be
  // read past its end.
  ASSERT_EQ(valueEntries().size(), 20u);
  ASSERT_EQ(rangeEntries().size(), 8u);
  ASSERT_EQ(calculationEntries().size(), 6u);
  ASSERT_EQ(venueEntries().size(), 6u);
  // p is a stored position, counted from 1, so position 7 is index 6.
  for (int p : {7, 10, 14, 17}) EXPECT_EQ(valueEntries()[size_t(p - 1)], kSeparator) << p;
  EXPECT_EQ(calculationEntries()[3], kSeparator);
  EXPECT_EQ(valueEntries()[17], "Shots");
  EXPECT_EQ(valueEntries()[19], "Ball possesion");
  EXPECT_EQ(calculationEntries()[1], "Percent from total games");
  EXPECT_EQ(venueEntries()[5], "Head to head games H vs A");
  for (auto list : {valueEntries(), rangeEntries(), calculationEntries(), venueEntries()}) EXPECT_EQ(list[0], "Select");

  // At opening: nothing on but the tick box, the lists whole, 100, 0, 100.
  const Row r;
  EXPECT_FALSE(r.view.controls);
  EXPECT_FALSE(r.view.band);
  EXPECT_EQ(r.view.calculation, calcs(true, true, true, true));
  for (bool b : r.view.range) EXPECT_TRUE(b);
  // Limits and weight are whole tenths, so 1000 stands for 100.0. The four list positions start at
  // 1, which is "Select".
  EXPECT_EQ(r.values, (ValueRow{false, 1, 1, 1, 1, 1000, 0, 1000}));

  // A stored position outside its list, or a separator, reads as "Select".
  EXPECT_EQ(readPosition(19, kValueEntries, isValueSeparator), 19);
  // 7 lies within the twenty entries and is refused only through the separator test; 21 is one
  // past the end and fails on range.
  EXPECT_EQ(readPosition(7, kValueEntries, isValueSeparator), 1);
  EXPECT_EQ(readPosition(21, kValueEntries, isValueSeparator), 1);
  EXPECT_EQ(readPosition(0, kRangeEntries), 1);
  // A fraction is not cut down to position 2; it falls back to 1 like any other unusable number.
  EXPECT_EQ(readPosition(2.5, kRangeEntries), 1);
  EXPECT_EQ(readPosition(4, kCalculationEntries, isCalculationSeparator), 1);
  EXPECT_EQ(readPosition(6, kVenueEntries), 6);
}

TEST(RatingSystemRows, AValueDecidesTheCalculationsAndTheSeasonRanges) {
  struct Case {
    int value;
    std::array<bool, kCalculationEntries> offered;
    bool seasons;
  } cases[] = {
      {2, calcs(true, true, false, false), true},   {6, calcs(true, true, false, false), true},
      {11, calcs(true, true, false, false), true},  {13, calcs(true, true, false, false), true},
      {15, calcs(true, true, false, false), true},  {16, calcs(true, true, false, false), true},
      {8, calcs(false, false, true, true), true},   {9, calcs(false, false, true, true), true},
      {18, calcs(false, false, true, false), false}, {19, calcs(false, false, true, false), false},
      {20, calcs(false, false, true, false), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Row r = on();
    // Range 6 is one of the season ranges (5 to 8), so it survives a value that offers them and
    // drops to 1 under a value that does not.
    r.values.range = 6;  // "Last 3 seasons"
    // The first six cases still offer position 3, yet the calculation returns to 1: choosing a
    // value resets it whether or not the old choice is still on the list.
    r.values.calculation = 3;
    r = valueChosen(r, c.value);
    EXPECT_EQ(r.view.calculation, c.offered);
    for (int p = 5; p <= 8; ++p) EXPECT_EQ(r.view.range[size_t(p - 1)], c.seasons);
    for (int p = 1; p <= 4; ++p) EXPECT_TRUE(r.view.range[size_t(p - 1)]);
    EXPECT_EQ(r.values.range, c.seasons ? 6 : 1);
    EXPECT_EQ(r.values.calculation, 1);
    EXPECT_TRUE(r.view.band);
    EXPECT_EQ(r.view.bandHigh, 1000);
    EXPECT_EQ(r.values.min, 0);
    EXPECT_EQ(r.values.max, 1000);
  }
  // "Select" keeps the entries the row had.
  const Row shots = valueChosen(on(), 18);
  // Value 18 had narrowed the calculations to the average. Choosing "Select" keeps that narrowed
  // list, but the chosen calculation still goes back to 1.
  const Row back = valueChosen(shots, 1);
  EXPECT_EQ(back.view.calculation, shots.view.calculation);
  EXPECT_EQ(back.values.calculation, 1);
  // A goal value after a shot value gives the season ranges back, the
  // range kept.
  Row r = valueChosen(on(), 19);
  // Position 2 is offered under shot and goal values alike, so the next choice has no cause to
  // reset it.
  r.values.range = 2;
  r = valueChosen(r, value::GoalsScored);
  for (bool b : r.view.range) EXPECT_TRUE(b);
  EXPECT_EQ(r.values.range, 2);
}

// The upper limit depends on the value only under calculation 5: 25.0 for value 18, 15.0 for 19,
// 100.0 for 20 and 6.0 for 8, 9 and "Select". The other calculations tried give 100.0, and
// calculation 2 also turns the band off.
TEST(RatingSystemRows, TheCalculationSetsTheBand) {
  struct Case {
    int value, calculation;
    bool band;
    int high;
  } cases[] = {
      {18, 5, true, 250}, {19, 5, true, 150}, {20, 5, true, 1000}, {8, 5, true, 60}, {9, 5, true, 60},
      {1, 5, true, 60},   {2, 2, false, 1000}, {2, 3, true, 1000}, {8, 6, true, 1000}, {8, 1, true, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " " + std::to_string(c.calculation));
    Row r = on();
    // The value is set directly, not through valueChosen, so the results come from
    // calculationChosen alone.
    r.values.value = c.value;
    // 30 and 70 match no limit in the table, so a limit left untouched would fail the checks
    // below.
    r.values.min = 30;
    r.values.max = 70;
    r = calculationChosen(r, c.calculation);
    EXPECT_EQ(r.view.band, c.band);
    EXPECT_EQ(r.view.bandHigh, c.high);
    EXPECT_EQ(r.values.min, 0);
    EXPECT_EQ(r.values.max, c.high);
    EXPECT_EQ(r.values.calculation, c.calculation);
  }
  // "Percent from total games" holds the band off; untick and tick open it
  // with its numbers.
  Row r = calculationChosen(valueChosen(on(), 2), calc::Percent);
  EXPECT_FALSE(r.view.band);
  r = ticked(r, false);
  EXPECT_FALSE(r.view.controls);
  EXPECT_FALSE(r.view.band);
  // Ticking opens the band even though the calculation is still Percent: ticked does not apply the
  // calculation's rule again.
  r = ticked(r, true);
  EXPECT_TRUE(r.view.controls);
  EXPECT_TRUE(r.view.band);
  EXPECT_EQ(r.values.min, 0);
  EXPECT_EQ(r.values.max, 1000);
  EXPECT_EQ(r.values.calculation, calc::Percent);
  // "Average per game" on shots, then a goal value: "Select", 0-100.
  r = calculationChosen(valueChosen(on(), 18), calc::Average);
  EXPECT_EQ(r.values.max, 250);
  // The new value must widen the limit along with resetting the calculation; otherwise the shots'
  // 25.0 would stay in force under "Select".
  r = valueChosen(r, value::GoalsScored);
  EXPECT_EQ(r.values.calculation, 1);
  EXPECT_EQ(r.view.bandHigh, 1000);
  EXPECT_EQ(r.values.max, 1000);
}

// Weights are in tenths. Rows beyond the list stay as SideRows makes them, and k is not checked,
// so the list must not be longer than a side.
SideRows side(std::initializer_list<std::pair<bool, int>> rows) {
  SideRows s;
  size_t k = 0;
  for (auto [t, w] : rows) {
    s[k].ticked = t;
    s[k].weight = w;
    ++k;
  }
  return s;
}

// Only ticked rows count, and a side passes at a sum of exactly 0 or 1000. Each side is judged
// alone, but calculating needs both: with 0 and 70 the home side passes and the calculation stays
// off.
TEST(RatingSystemWeights, SidesPassAtZeroOrAHundred) {
  struct Case {
    const char* what;
    SideRows home, away;
    bool homeOk, awayOk, calculate;
  } cases[] = {
      {"none ticked", side({}), side({}), true, true, true},
      {"60 + 40", side({{true, 600}, {true, 400}}), side({}), true, true, true},
      {"60 + 45", side({{true, 600}, {true, 450}}), side({}), false, true, false},
      {"45 unticked, 60 left", side({{true, 600}, {false, 450}}), side({}), false, true, false},
      {"both unticked", side({{false, 600}, {false, 450}}), side({}), true, true, true},
      {"a single 100", side({{true, 1000}}), side({{true, 1000}}), true, true, true},
      {"100 and 0", side({{true, 1000}}), side({{false, 700}}), true, true, true},
      {"0 and 70", side({}), side({{true, 700}}), true, false, false},
      {"5.1 + 64.1 + 30.8", side({{true, 51}, {true, 641}, {true, 308}}), side({}), true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const WeightCheck w = checkWeights(c.home, c.away);
    EXPECT_EQ(w.homeOk, c.homeOk);
    EXPECT_EQ(w.awayOk, c.awayOk);
    EXPECT_EQ(w.calculateOn, c.calculate);
  }
  // In doubles the last case would miss: the reason for tenths.
  EXPECT_NE(5.1 + 64.1 + 30.8, 100.0);
}

}  // namespace
}  // namespace zelkor::ratingmaker
