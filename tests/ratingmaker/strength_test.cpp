// The strength steps of page 1 and the named events applied as presses of
// their buttons: captions, limits, clamping, the order of the four
// strengths, and the market table that one recompute at the end of an
// Apply leaves as a recompute per press would.
#include <gtest/gtest.h>

#include "fixture.h"
#include "ratingmaker/strength.h"

namespace zelkor::ratingmaker {
namespace {

using testing::Fixture;

// A state without opening a game: the vectors take their default values from vectorKeys(), and the
// four levels keep the state's own start, which the tests below expect to be 50, the "Normal"
// caption. The goal rows are left for each test to fill.
RatingMakerState defaults() {
  RatingMakerState s;
  for (size_t i = 0; i < s.vectors.size(); ++i) s.vectors[i] = std::string(vectorKeys()[i].defaultValue);
  return s;
}

// A balanced pair of rows, every value away from the clamps.
Goals balanced() {
  // Row 0 holds the home goals and row 1 the away goals, and each row sums to 1000, the total that
  // recomputeMarkets accepts as balanced. The room is limited: a home attack plus takes 30 from
  // the first value, so 100 goes to 70, 40 and 10, and the fourth press clamps it at 0.
  return {{{100, 200, 250, 200, 100, 50, 40, 30, 20, 10}, {150, 250, 250, 150, 100, 50, 20, 15, 10, 5}}};
}

int total(const std::array<int, 10>& row) {
  int t = 0;
  for (int v : row) t += v;
  return t;
}

// The percentage is the level less 50, so 45 reads -5% and 100 reads + 50%. The blanks count: a
// minus is padded before its sign and a plus after it, and the comparison is exact.
TEST(RatingMakerStrength, TheTwentyOneCaptions) {
  const std::pair<int, const char*> cases[] = {
      {0, "Home team attack -50%"},    {5, "Home team attack -45%"},    {10, "Home team attack -40%"},
      {15, "Home team attack -35%"},   {20, "Home team attack -30%"},   {25, "Home team attack -25%"},
      {30, "Home team attack -20%"},   {35, "Home team attack -15%"},   {40, "Home team attack -10%"},
      {45, "Home team attack  -5%"},   {50, "Home team attack - Normal"}, {55, "Home team attack +  5%"},
      {60, "Home team attack + 10%"},  {65, "Home team attack + 15%"},  {70, "Home team attack + 20%"},
      {75, "Home team attack + 25%"},  {80, "Home team attack + 30%"},  {85, "Home team attack + 35%"},
      {90, "Home team attack + 40%"},  {95, "Home team attack + 45%"},  {100, "Home team attack + 50%"},
  };
  for (const auto& [level, caption] : cases) EXPECT_EQ(levelCaption(Strength::HomeAttack, level, false), caption) << level;
  // With the last argument true, the Normal caption has two blanks before the dash instead of one.
  EXPECT_EQ(levelCaption(Strength::HomeAttack, 50, true), "Home team attack  - Normal");
  EXPECT_EQ(levelCaption(Strength::HomeDefence, 50, true), "Home team defence  - Normal");
  EXPECT_EQ(levelCaption(Strength::AwayAttack, 45, false), "Away team attack  -5%");
  EXPECT_EQ(levelCaption(Strength::AwayDefence, 100, false), "Away team defence + 50%");
}

// A level runs from 0 to 100 in steps of 5, so ten presses lead from 50 to the top and twenty from
// there to the bottom. The return value says whether the level moved; it stays true when goal
// values clamp on the way, as they do here from the fourth press on.
TEST(RatingMakerStrength, TenPlusPressesReachTheLimitAndAnEleventhChangesNothing) {
  RatingMakerState s = defaults();
  s.vpgoals = balanced();
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(strengthStep(s, Strength::HomeAttack, Direction::Plus)) << i;
  EXPECT_EQ(s.levels[0], 100);
  EXPECT_EQ(levelCaption(Strength::HomeAttack, s.levels[0], false), "Home team attack + 50%");
  const RatingMakerState before = s;
  EXPECT_FALSE(strengthStep(s, Strength::HomeAttack, Direction::Plus));
  EXPECT_EQ(s.levels, before.levels);
  // A refused press must leave the goals alone too, or the row would drift away from the level
  // shown in the caption.
  EXPECT_EQ(s.vpgoals, before.vpgoals);

  // And down to the other limit.
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(strengthStep(s, Strength::HomeAttack, Direction::Minus)) << i;
  EXPECT_EQ(s.levels[0], 0);
  EXPECT_FALSE(strengthStep(s, Strength::HomeAttack, Direction::Minus));
  EXPECT_EQ(s.levels[0], 0);
}

// One plus adds -30, +20 and +10 to the first three values, which sums to 0 and keeps the row at
// 1000. The minus is its exact opposite, but it restores the row only because nothing was clamped
// in between.
TEST(RatingMakerStrength, PlusThenMinusRestoresTheRow) {
  RatingMakerState s = defaults();
  s.vpgoals = balanced();
  const Goals start = s.vpgoals;
  ASSERT_TRUE(strengthStep(s, Strength::HomeAttack, Direction::Plus));
  EXPECT_EQ(s.vpgoals[0][0], 70);
  EXPECT_EQ(s.vpgoals[0][1], 220);
  EXPECT_EQ(s.vpgoals[0][2], 260);
  EXPECT_EQ(s.vpgoals[1], start[1]);
  ASSERT_TRUE(strengthStep(s, Strength::HomeAttack, Direction::Minus));
  EXPECT_EQ(s.vpgoals, start);
  EXPECT_EQ(levelCaption(Strength::HomeAttack, s.levels[0], false), "Home team attack - Normal");
}

TEST(RatingMakerStrength, EachStrengthMovesItsOwnRow) {
  // Attack moves the side's own goals, defence the opponent's.
  const std::pair<Strength, int> cases[] = {
      {Strength::HomeAttack, 0}, {Strength::HomeDefence, 1}, {Strength::AwayAttack, 1}, {Strength::AwayDefence, 0}};
  // The state is built anew for each strength and direction, so one press is compared with an
  // untouched start and its level must be 55 or 45.
  for (const auto& [strength, row] : cases) {
    for (Direction d : {Direction::Plus, Direction::Minus}) {
      RatingMakerState s = defaults();
      s.vpgoals = balanced();
      const Goals start = s.vpgoals;
      ASSERT_TRUE(strengthStep(s, strength, d));
      EXPECT_NE(s.vpgoals[size_t(row)], start[size_t(row)]) << int(strength);
      EXPECT_EQ(s.vpgoals[size_t(1 - row)], start[size_t(1 - row)]) << int(strength);
      EXPECT_EQ(s.levels[size_t(strength)], d == Direction::Plus ? 55 : 45);
    }
  }
  // The away defence's plus makes fewer home goals (its default is the
  // minus form).
  RatingMakerState s = defaults();
  s.vpgoals = balanced();
  strengthStep(s, Strength::AwayDefence, Direction::Plus);
  // The first home value goes up from 100 to 130, where a home attack plus would bring it down to
  // 70.
  EXPECT_EQ(s.vpgoals[0][0], 130);
}

TEST(RatingMakerStrength, ClampedStepsBreakTheTotalAndClearTheTable) {
  Fixture fx;
  const int game = fx.add({.stare = "S"});
  RatingMakerState s = openRatingMaker(fx.ctx(), fx.argsFor(game));
  s.vpgoals = balanced();
  // The first value is below the 30 that a plus takes away, yet the row still sums to 1000, so the
  // table is filled before the press.
  s.vpgoals[0] = {15, 285, 250, 200, 100, 50, 40, 30, 20, 10};
  ASSERT_EQ(total(s.vpgoals[0]), 1000);
  ASSERT_TRUE(recomputeMarkets(fx.ctx(), s, fx.cache.offers).balanced());
  // A reference to the live table, so the reads after each recompute see its new contents.
  const Table& rating = fx.ctx().tables().at(slot::rating);
  const Field prob = rating.field("prob");
  EXPECT_GT(rating.num(prob, 3), 0);

  ASSERT_TRUE(strengthStep(s, Strength::HomeAttack, Direction::Plus));
  EXPECT_EQ(s.vpgoals[0][0], 0);
  EXPECT_EQ(s.vpgoals[0][1], 305);
  EXPECT_EQ(s.vpgoals[0][2], 260);
  // 15 - 30 is cut to 0, so only 15 is taken while 20 and 10 are added: 1000 becomes 1015.
  EXPECT_EQ(total(s.vpgoals[0]), 1015);
  const TotalCheck t = recomputeMarkets(fx.ctx(), s, fx.cache.offers);
  EXPECT_EQ(t.home, 1015);
  // The same record held a probability above 0 before the press, so the 0 shows that an unbalanced
  // total empties the table.
  EXPECT_EQ(rating.num(prob, 3), 0);

  // A sample without games: the plus vector alone.
  s.vpgoals = {};
  // From all zeros the -30 is clamped away and only +20 and +10 remain, a total of 30.
  ASSERT_TRUE(strengthStep(s, Strength::HomeAttack, Direction::Plus));
  EXPECT_EQ(s.vpgoals[0][0], 0);
  EXPECT_EQ(s.vpgoals[0][1], 20);
  EXPECT_EQ(s.vpgoals[0][2], 10);
  EXPECT_EQ(total(s.vpgoals[0]), 30);
  EXPECT_FALSE(recomputeMarkets(fx.ctx(), s, fx.cache.offers).balanced());
  returnRatingMaker(fx.ctx());
}

// Effects are summed for each strength over the whole selection and then divided by 5, cutting
// toward zero: 3 + 3 gives one press, a single 3 none, and -12 two down, not three.
TEST(RatingMakerEvents, ApplyAsPressesOfTheButtons) {
  struct Case {
    const char* name;
    std::vector<Effects> selected;
    std::array<int, 4> startLevels;
    // Steps are the signed presses asked for, at most ten each way: 70 would be 14 and is reported
    // as 10. Changed counts the presses that moved a level, so from level 70 only 6 of those 10
    // count.
    std::array<int, 4> steps, levels;
    int changed;
  };
  const Case cases[] = {
      {"10 + 15: five presses", {{10, 0, 0, 0}, {15, 0, 0, 0}}, {50, 50, 50, 50}, {5, 0, 0, 0}, {75, 50, 50, 50}, 5},
      {"3 + 3: one", {{3, 0, 0, 0}, {3, 0, 0, 0}}, {50, 50, 50, 50}, {1, 0, 0, 0}, {55, 50, 50, 50}, 1},
      {"a single 3: none", {{3, 0, 0, 0}}, {50, 50, 50, 50}, {0, 0, 0, 0}, {50, 50, 50, 50}, 0},
      {"+20 - 20: none", {{20, 0, 0, 0}, {-20, 0, 0, 0}}, {50, 50, 50, 50}, {0, 0, 0, 0}, {50, 50, 50, 50}, 0},
      {"-12 two down", {{0, -12, 0, 0}}, {50, 50, 50, 50}, {0, -2, 0, 0}, {50, 40, 50, 50}, 2},
      {"away defence +70 from +20%", {{0, 0, 0, 40}, {0, 0, 0, 30}}, {50, 50, 50, 70}, {0, 0, 0, 10},
       {50, 50, 50, 100}, 6},
      {"nothing selected", {}, {50, 50, 50, 50}, {0, 0, 0, 0}, {50, 50, 50, 50}, 0},
      {"all four at once", {{-50, 25, 5, -5}}, {50, 50, 50, 50}, {-10, 5, 1, -1}, {0, 75, 55, 45}, 17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RatingMakerState s = defaults();
    s.vpgoals = balanced();
    s.levels = c.startLevels;
    const AppliedEvents a = applyEvents(s, c.selected);
    EXPECT_EQ(a.steps, c.steps);
    EXPECT_EQ(s.levels, c.levels);
    EXPECT_EQ(a.changed, c.changed);
  }
}

TEST(RatingMakerEvents, TheFixedOrderUnderClampingAndTheSelectionTwice) {
  // Home attack and away defence both move the home row; with clamping
  // the order of the presses counts. Apply presses home attack first.
  RatingMakerState byHand = defaults();
  byHand.vpgoals = balanced();
  byHand.vpgoals[0] = {20, 10, 250, 200, 100, 50, 40, 30, 20, 280};
  RatingMakerState applied = byHand;
  for (int i = 0; i < 2; ++i) strengthStep(byHand, Strength::HomeAttack, Direction::Plus);
  for (int i = 0; i < 3; ++i) strengthStep(byHand, Strength::AwayDefence, Direction::Plus);
  applyEvents(applied, {{10, 0, 0, 15}});
  // Home attack twice takes the first two values from 20, 10 to 0, 30 and 0, 50; away defence
  // three times then gives 30, 30, then 60, 10 and at last 90, 0.
  EXPECT_EQ(applied.vpgoals[0][0], 90);
  EXPECT_EQ(applied.vpgoals[0][1], 0);
  EXPECT_EQ(applied.vpgoals, byHand.vpgoals);
  EXPECT_EQ(applied.levels, byHand.levels);
  // The other order gives another row, which is why the order is fixed.
  RatingMakerState reversed = defaults();
  reversed.vpgoals = balanced();
  reversed.vpgoals[0] = {20, 10, 250, 200, 100, 50, 40, 30, 20, 280};
  for (int i = 0; i < 3; ++i) strengthStep(reversed, Strength::AwayDefence, Direction::Plus);
  for (int i = 0; i < 2; ++i) strengthStep(reversed, Strength::HomeAttack, Direction::Plus);
  // Away defence first gives 50, 0, then 80, 0 and 110, 0, and home attack then ends at 50, 40
  // instead of 90, 0.
  EXPECT_NE(reversed.vpgoals[0], applied.vpgoals[0]);

  // The same selection twice moves the levels twice as far, to the limit.
  RatingMakerState s = defaults();
  s.vpgoals = balanced();
  const std::vector<Effects> selection = {{20, 0, 0, 0}, {15, 0, 0, -30}};
  applyEvents(s, selection);
  // Home attack sums to 35, seven presses up to 85; away defence goes six down to 20. The second
  // Apply would reach 120 and -10 and stops at 100 and 0.
  EXPECT_EQ(s.levels, (std::array<int, 4>{85, 50, 50, 20}));
  applyEvents(s, selection);
  EXPECT_EQ(s.levels, (std::array<int, 4>{100, 50, 50, 0}));
}

TEST(RatingMakerEvents, OneRecomputeAtTheEndEqualsOnePerPress) {
  Fixture fx;
  const int game = fx.add({.stare = "S"});
  RatingMakerState once = openRatingMaker(fx.ctx(), fx.argsFor(game));
  for (size_t i = 0; i < once.vectors.size(); ++i) once.vectors[i] = std::string(vectorKeys()[i].defaultValue);
  once.vpgoals = balanced();
  RatingMakerState each = once;
  const std::vector<Effects> selection = {{15, -10, 5, 20}};
  Table& rating = fx.ctx().tables().at(slot::rating);

  applyEvents(once, selection);
  recomputeMarkets(fx.ctx(), once, fx.cache.offers);
  // Both states recompute into the same table, so the first result must be cloned before the
  // presses below overwrite it.
  const Table afterOnce = rating.clone("once");

  const AppliedEvents a = applyEvents(each, {});
  EXPECT_EQ(a.changed, 0);
  for (size_t i = 0; i < 4; ++i) {
    // The presses that the selection 15, -10, 5, 20 comes to at 5 a press, in the order Apply
    // uses.
    const int steps = std::array<int, 4>{3, -2, 1, 4}[i];
    for (int n = 0; n < std::abs(steps); ++n) {
      strengthStep(each, Strength(i), steps > 0 ? Direction::Plus : Direction::Minus);
      recomputeMarkets(fx.ctx(), each, fx.cache.offers);
    }
  }
  EXPECT_EQ(each.vpgoals, once.vpgoals);
  ASSERT_EQ(rating.recordCount(), afterOnce.recordCount());
  // Records count from 1 and fields from 0; comparing the text of each field catches differences
  // in any column.
  for (int r = 1; r <= rating.recordCount(); ++r)
    for (int f = 0; f < rating.fieldCount(); ++f)
      EXPECT_EQ(rating.text(Field{f}, r), afterOnce.text(Field{f}, r)) << r << " " << f;
  // Two emptied tables would also be equal, so this makes sure the comparison was over a filled
  // one.
  EXPECT_GT(rating.num(rating.field("prob"), 3), 0);
  returnRatingMaker(fx.ctx());
}

}  // namespace
}  // namespace zelkor::ratingmaker
