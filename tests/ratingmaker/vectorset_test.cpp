// The strength-effect dialog's engine: the column checks on whole tenths,
// the save allowed only while no column is flagged, the eight rows it
// writes (a missing one added), and the next step using what was saved.
#include <gtest/gtest.h>

#include "data/coretables.h"
#include "fixture.h"
#include "ratingmaker/strength.h"
#include "ratingmaker/vectorset.h"
#include "support/faultysettings.h"

namespace zelkor::ratingmaker {
namespace {

using testing::Fixture;

struct VectorFixture : Fixture {
  VectorFixture() { state = openRatingMaker(ctx(), argsFor(add({.stare = "S"}))); }
  ~VectorFixture() { returnRatingMaker(ctx()); }
  std::vector<std::string> rows(std::string_view key) {
    Table& t = ctx().tables().at(zelkor::slot::settings);
    const Field nume = t.field("nume"), valoare = t.field("valoare");
    std::vector<std::string> out;
    t.forEach([&](int r) {
      if (t.str(nume, r) == key) out.push_back(t.str(valoare, r));
    });
    return out;
  }
  RatingMakerState state;
};

TEST(RatingMakerVectorDialog, ChecksOnWholeTenthsAndTheSaveLock) {
  VectorFixture fx;
  VectorSet v;
  v.fill(fx.state);
  EXPECT_TRUE(v.vpsave());
  for (int c = 0; c < kVectors; ++c) {
    EXPECT_EQ(v.check(c), 0) << c;  // the defaults balance
    EXPECT_FALSE(v.flagged(c));
  }
  EXPECT_EQ(v.value(kHap, 0), -30);
  EXPECT_EQ(v.value(kAdp, 0), 30);

  // +0.1 flags the column; -0.1 elsewhere in it clears it. 0.1 + 0.2 - 0.3
  // is exactly zero on tenths.
  v.set(kHap, 5, 1);
  EXPECT_EQ(v.check(kHap), 1);
  EXPECT_TRUE(v.flagged(kHap));
  EXPECT_FALSE(v.vpsave());
  EXPECT_FALSE(v.save(fx.ctx().settings(), fx.state));
  v.set(kHam, 3, 1), v.set(kHam, 4, 2), v.set(kHam, 5, -3);
  EXPECT_EQ(v.check(kHam), 0);
  EXPECT_FALSE(v.vpsave());  // balancing another column does not unlock
  v.set(kHap, 6, -1);
  EXPECT_EQ(v.check(kHap), 0);
  EXPECT_TRUE(v.vpsave());

  // Column sums run to ±90.0.
  for (int k = 0; k < 10; ++k) v.set(kAam, k, -95);
  EXPECT_EQ(v.check(kAam), -900);
  EXPECT_EQ(v.value(kAam, 0), -90);
}

TEST(RatingMakerVectorDialog, ShortGarbledOrBeyondRowsFillFieldByField) {
  VectorFixture fx;
  fx.state.vectors[kHap] = "-3.0+2.0";       // short: the rest 0
  fx.state.vectors[kHam] = "+3.0abcd-1.0";   // garbled field: 0
  fx.state.vectors[kHdp] = "+9.9-9.9+0.0";   // beyond ±9: at the limit
  VectorSet v;
  v.fill(fx.state);
  EXPECT_EQ(v.column(kHap), (Tenths{-30, 20, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(v.column(kHam), (Tenths{30, 0, -10, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(v.column(kHdp), (Tenths{90, -90, 0, 0, 0, 0, 0, 0, 0, 0}));
  // Filling flags nothing, whatever the sums.
  for (int c = 0; c < kVectors; ++c) EXPECT_FALSE(v.flagged(c));
  EXPECT_TRUE(v.vpsave());
}

TEST(RatingMakerVectorDialog, SaveWritesEightRowsAndTheStateAndTheNextStepUsesIt) {
  VectorFixture fx;
  // A row gone missing since the opening is added.
  fx.ctx().settings().settingsdelete("Ratingaap");
  ASSERT_TRUE(fx.rows("Ratingaap").empty());
  VectorSet v;
  v.fill(fx.state);
  v.set(kHap, 0, -20), v.set(kHap, 1, 10), v.set(kHap, 2, 10);
  v.check(kHap);
  ASSERT_TRUE(v.save(fx.ctx().settings(), fx.state));
  const std::string hap = "-2.0+1.0+1.0+0.0+0.0+0.0+0.0+0.0+0.0+0.0";
  EXPECT_EQ(fx.state.vectors[kHap], hap);
  EXPECT_EQ(fx.rows("Ratinghap"), std::vector<std::string>{hap});
  EXPECT_EQ(fx.rows("Ratingaap"), std::vector<std::string>{std::string(vectorKeys()[kAap].defaultValue)});
  for (int c = 0; c < kVectors; ++c)
    EXPECT_EQ(fx.rows(vectorKeys()[size_t(c)].key), std::vector<std::string>{fx.state.vectors[size_t(c)]}) << c;
  // Zero is "+0.0".
  EXPECT_EQ(fx.state.vectors[kHap].substr(12, 4), "+0.0");

  fx.state.vpgoals[0] = {100, 200, 250, 200, 100, 50, 40, 30, 20, 10};
  ASSERT_TRUE(strengthStep(fx.state, Strength::HomeAttack, Direction::Plus));
  EXPECT_EQ(fx.state.vpgoals[0][0], 80);
  EXPECT_EQ(fx.state.vpgoals[0][1], 210);
  EXPECT_EQ(fx.state.vpgoals[0][2], 260);
}

TEST(RatingMakerVectorDialog, ASaveKilledAtAnyWriteLeavesTheOldEightRowsOrTheNew) {
  VectorFixture fx;
  zelkor::testing::FaultySettings trials(fx.ctx(), fx.realFiles(), fx.dir() / "settings.dbf");
  VectorSet v;
  v.fill(fx.state);
  for (int c = 0; c < kVectors; ++c) {
    for (int g = 0; g < 10; ++g) v.set(c, g, g == 0 ? -10 : g == 1 ? 10 : 0);
    v.check(c);
  }
  ASSERT_TRUE(v.vpsave());
  std::vector<std::string> keys;
  std::string old;
  for (const VectorKey& k : vectorKeys()) {
    keys.emplace_back(k.key);
    old += fx.ctx().settings().settingsread(k.key).value + "|";
  }
  const std::vector<std::string> seen = trials.afterKills([&] { v.save(fx.ctx().settings(), fx.state); }, keys);
  ASSERT_GE(seen.size(), 2u);
  EXPECT_NE(seen.back(), old);
  for (const std::string& got : seen) EXPECT_TRUE(got == old || got == seen.back()) << got;
}

}  // namespace
}  // namespace zelkor::ratingmaker
