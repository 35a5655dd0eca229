// The rating against its literal reference (support/ratingreference.h)
// over the small generated folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "data/coretables.h"
#include "platform/text.h"
#include "rating/ratingcalc.h"
#include "rating/ratinglist.h"
#include "rating/ratingload.h"
#include "support/demotemplate.h"
#include "support/ratingreference.h"

namespace zelkor::rating {
namespace {

// Rates the same sampled rows with the calculator and with the reference, both given the form
// marks flag of the same load, and compares every figure.
TEST(RatingOracle, EveryPeriodFourLeaguesThreeSettingsAgreeWithScans) {
  const Table meciuri = testing::smallDemoMatches();
  const MatchFields f(meciuri);
  // Four leagues with the most games, and the latest season.
  std::map<std::string, int> games;
  int season = 0;
  meciuri.forEach([&](int r) {
    // The first four characters of a game code serve as its league key, and the same text is later
    // given to the loader as the league.
    ++games[std::string(meciuri.raw(f.codmeci, r).substr(0, 4))];
    season = std::max(season, std::stoi(std::string(text::trim(meciuri.raw(f.sezonul, r)))));
  });
  std::vector<std::pair<int, std::string>> byCount;
  // The counts are negated so that an ascending sort puts the largest first: -380 comes before
  // -300. Equal counts fall back to the league code. Leagues whose first two digits are 50 or more
  // are left out.
  for (const auto& [l, n] : games)
    if (std::stoi(l.substr(0, 2)) < 50) byCount.push_back({-n, l});
  std::sort(byCount.begin(), byCount.end());
  // The loops below index the first four entries, so a shorter list has to end the test here.
  ASSERT_GE(byCount.size(), 4u);

  RatingSettings wide;
  wide.band = 150, wide.minSimilar = 5, wide.seasonsBack = 2, wide.gamesBack = 20, wide.eloWeight = 0.6,
  wide.formWeight = 0.4;
  RatingSettings narrow;
  narrow.band = 10, narrow.minSimilar = 200, narrow.seasonsBack = 0, narrow.gamesBack = 5, narrow.eloWeight = 1,
  narrow.formWeight = 0;
  const RatingSettings sets[] = {RatingSettings{}, wide, narrow};

  const Table archive{"ratingarchive", ratingArchiveSchema()};
  Table list{"meciurirating", ratingListSchema()};
  const RatingListFields lf(list);
  // One calculator serves all periods, leagues and settings, so anything it might carry from one
  // call to the next is compared as well.
  RatingCalculator calc(meciuri);
  RatingReference ref{meciuri};
  bool seasonRated = false;  // the season periods found rows to compare
  for (int period = kToday; period <= kSeasonBack3; ++period)
    for (int l = 0; l < 4; ++l) {
      RatingChoice c;
      c.period = period;
      c.league = byCount[size_t(l)].second;
      c.today = Date::fromYmd(2025, 3, 1);
      c.currentSeason = season;
      c.factorySettings = false;
      const RatingLoad load = loadRatingList(list, meciuri, archive, c);
      // Every row of the short periods; a spread sample of a season.
      const std::vector<int> rows = list.rows();
      // The lower bound of 1 keeps the loop moving on short lists. Up to 23 rows are all compared;
      // 100 rows give a step of 8 and 13 comparisons.
      const size_t step = std::max<size_t>(1, rows.size() / 12);
      for (size_t i = 0; i < rows.size(); i += step)
        for (const RatingSettings& s : sets) {
          const RatedGame g = ratedGameOf(list, lf, rows[i]);
          SCOPED_TRACE(g.codmeci + " period " + std::to_string(period) + " band " + std::to_string(s.band));
          const RatingFigures a = calc.rate(g, s, load.formMarks), b = ref.rate(g, s, load.formMarks);
          // The percentages get a tiny tolerance because sums taken in another order can differ in
          // their last bits; trust and the forms must match exactly.
          EXPECT_NEAR(a.p1, b.p1, 1e-9);
          EXPECT_NEAR(a.px, b.px, 1e-9);
          EXPECT_NEAR(a.p2, b.p2, 1e-9);
          EXPECT_NEAR(a.po, b.po, 1e-9);
          EXPECT_NEAR(a.pu, b.pu, 1e-9);
          EXPECT_EQ(a.trust, b.trust);
          EXPECT_EQ(a.homeForm, b.homeForm);
          EXPECT_EQ(a.awayForm, b.awayForm);
          seasonRated = seasonRated || period >= kSeasonNow;
        }
    }
  // Without this the season periods could pass on empty lists, having compared nothing.
  EXPECT_TRUE(seasonRated);
}

}  // namespace
}  // namespace zelkor::rating
