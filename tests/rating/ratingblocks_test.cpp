// The season list's fast paths against the plain ones they replace, over
// the small generated folder: the similar games counted many at once (on
// several threads) against one count per game, the rows rated a block at
// a time against rate() row by row, and the list's appends by runs against
// one append per picked record.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "data/coretables.h"
#include "football/similar.h"
#include "platform/text.h"
#include "rating/ratingcalc.h"
#include "rating/ratinglist.h"
#include "rating/ratingload.h"
#include "support/demotemplate.h"

namespace zelkor::rating {
namespace {

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

int latestSeason(const Table& meciuri) {
  const MatchFields f(meciuri);
  int season = 0;
  meciuri.forEach([&](int r) { season = std::max(season, std::stoi(std::string(text::trim(meciuri.raw(f.sezonul, r))))); });
  return season;
}

RatingChoice seasonOf(int period, int season, bool factory) {
  RatingChoice c;
  c.period = period;
  c.today = Date::fromYmd(2025, 3, 1);
  c.currentSeason = season;
  c.factorySettings = factory;
  return c;
}

TEST(RatingBlocks, ManyCountsEqualOneCountEach) {
  const Table meciuri = testing::smallDemoMatches();
  const MatchFields f(meciuri);
  std::mt19937 rng(84);
  const std::vector<int> rows = meciuri.rows();
  std::vector<std::string> leagues;  // the queries keep views of these
  std::vector<football::SimilarGames::Query> queries;
  const double bands[] = {10, 25, 60, 150, 0.5};
  for (int k = 0; k < 3000; ++k) {
    const int r = rows[rng() % rows.size()];
    leagues.push_back(k % 97 == 0 ? std::string("9999") : std::string(meciuri.raw(f.codmeci, r).substr(0, 4)));
  }
  for (int k = 0; k < 3000; ++k) {
    const int r = rows[rng() % rows.size()];
    queries.push_back({leagues[size_t(k)], meciuri.date(f.datameci, r).addDays(int(rng() % 5) - 2),
                       meciuri.num(f.elohomeo, r) + double(rng() % 7) - 3, meciuri.num(f.eloawayo, r),
                       bands[k % 5]});
  }
  football::SimilarGames plain(9), many(9);
  for (unsigned threads : {1u, 4u}) {
    SCOPED_TRACE(threads);
    const std::vector<football::SimilarGames::Counts> got = many.countMany(meciuri, queries, threads);
    ASSERT_EQ(got.size(), queries.size());
    int found = 0;
    for (size_t i = 0; i < queries.size(); ++i) {
      const auto& q = queries[i];
      ASSERT_EQ(got[i], plain.count(meciuri, q.league, q.before, q.home, q.away, q.band)) << i;
      found += got[i].n > 0;
    }
    EXPECT_GT(found, 1000);
  }
  EXPECT_TRUE(many.countMany(meciuri, {}, 4).empty());
}

// Every period that rates rows, with and without form marks: the list
// rated by rateRows (blocks, several threads) holds the very bits of
// rate() called row by row on a calculator of its own.
TEST(RatingBlocks, RowsRatedByBlocksEqualRowByRow) {
  const Table meciuri = testing::smallDemoMatches();
  const int season = latestSeason(meciuri);
  const Table archive{"ratingarchive", ratingArchiveSchema()};
  Table list{"meciurirating", ratingListSchema()};
  const RatingListFields lf(list);
  RatingSettings wide;
  wide.band = 150, wide.minSimilar = 5, wide.gamesBack = 20;
  RatingCalculator blocks(meciuri), plain(meciuri);
  size_t longest = 0;
  for (int period : {kPlayedLast30Days, kSeasonNow, kSeasonBack1})
    for (const RatingSettings& s : {RatingSettings{}, wide}) {
      SCOPED_TRACE(period);
      loadRatingList(list, meciuri, archive, seasonOf(period, season, false));
      const std::vector<int> rows = list.rows();
      longest = std::max(longest, rows.size());
      const bool marks = period < kSeasonNow || s.band == 150;
      Table byRow = list.clone("meciurirating");
      RatingPass pass;
      pass.block = 700;
      ASSERT_EQ(rateRows(list, blocks, s, marks, pass), int(rows.size()));
      for (int r : rows) {
        const RatingFigures want = plain.rate(ratedGameOf(byRow, lf, r), s, marks);
        byRow.setNum(lf.p1, r, want.p1);
        byRow.setNum(lf.px, r, want.px);
        byRow.setNum(lf.p2, r, want.p2);
        byRow.setNum(lf.po, r, want.po);
        byRow.setNum(lf.pu, r, want.pu);
        byRow.setNum(lf.nrmeciuri, r, want.trust);
        if (marks)
          for (size_t k = 0; k < 5; ++k) {
            byRow.setNum(lf.mhr[k], r, want.homeForm[k]);
            byRow.setNum(lf.mar[k], r, want.awayForm[k]);
          }
      }
      std::vector<Field> rated = {lf.p1, lf.px, lf.p2, lf.po, lf.pu, lf.nrmeciuri};
      for (size_t k = 0; k < 5; ++k) rated.push_back(lf.mhr[k]), rated.push_back(lf.mar[k]);
      for (int r : rows)
        for (Field fd : rated) ASSERT_TRUE(sameBits(list.num(fd, r), byRow.num(fd, r))) << r << " " << fd.index;
    }
  // More than one block of rows, so that the blocks' seams are crossed.
  EXPECT_GT(longest, 1400u);
}

// The factory settings' current season interleaves the archive's rows and
// the match table's tail: the list appended by runs holds, field for
// field, what one append per record gives.
TEST(RatingBlocks, AppendsByRunsEqualOneAppendPerRecord) {
  const Table meciuri = testing::smallDemoMatches();
  const int season = latestSeason(meciuri);
  const MatchFields mf(meciuri);
  Table archive{"ratingarchive", ratingArchiveSchema()};
  // Every other played game of the season in the archive, to the day
  // before the latest one archived, so the tail follows it.
  const std::string code = std::to_string(season);
  int archived = 0;
  meciuri.forEach([&](int r) {
    if (text::trim(meciuri.raw(mf.sezonul, r)) != code || r % 2 || meciuri.date(mf.datameci, r) > Date::fromYmd(2025, 1, 31))
      return;
    archive.appendRecord(meciuri, r);
    ++archived;
  });
  ASSERT_GT(archived, 100);
  Table list{"meciurirating", ratingListSchema()};
  loadRatingList(list, meciuri, archive, seasonOf(kSeasonNow, season, true));
  const RatingListFields lf(list);
  ASSERT_GT(list.count(), archived);
  // The plain path: each row appended alone from the record it names.
  Table plain{"meciurirating", ratingListSchema()};
  const Field aCod = archive.field("codmeci");
  int fromArchive = 0, fromMatches = 0;
  const std::vector<Field> filled = {lf.codsteag, list.field("league"), list.field("result"),
                                     list.field("selectat1"), list.field("selectat2")};
  list.forEach([&](int r) {
    const std::string_view cod = list.raw(lf.codmeci, r);
    const bool isArchived = text::trim(list.raw(lf.country, r)) == "1";
    const Table& src = isArchived ? archive : meciuri;
    const Field srcCod = isArchived ? aCod : mf.codmeci;
    const std::vector<int> hit = src.select([&](int s) { return src.raw(srcCod, s) == cod; });
    ASSERT_EQ(hit.size(), 1u) << cod;
    const int p = plain.appendRecord(src, hit[0]);
    if (isArchived) plain.setStr(lf.country, p, "1");
    (isArchived ? fromArchive : fromMatches)++;
    for (int k = 0; k < list.fieldCount(); ++k) {
      const Field fd{k};
      if (std::find(filled.begin(), filled.end(), fd) != filled.end()) continue;
      ASSERT_EQ(list.text(fd, r), plain.text(fd, p)) << cod << " " << k;
      const FieldType t = list.def(fd).type;
      if (t == FieldType::Numeric || t == FieldType::Float || t == FieldType::Integer || t == FieldType::Double ||
          t == FieldType::Currency) {
        ASSERT_TRUE(sameBits(list.num(fd, r), plain.num(fd, p))) << cod << " " << k;
      }
    }
  });
  EXPECT_GT(fromArchive, 0);
  EXPECT_GT(fromMatches, 0);
}

}  // namespace
}  // namespace zelkor::rating
