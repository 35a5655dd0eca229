// The release constants and every season list derived from them.

#include <gtest/gtest.h>

#include "data/codes.h"
#include "data/release.h"
#include "support/tempdir.h"

using namespace zelkor;
using zelkor::testing::TempDir;

namespace {

using Codes = std::vector<std::string>;

TEST(Release, SeasonListsOfRelease25) {
  Release r;  // the release "25"
  // A set letter picks single seasons counted back from the release's current one, followed for
  // some sets by group codes: 52 is the last two seasons, 55 the last five and 99 all of them. Set
  // D leaves out the current season, and E and F have no group codes.
  EXPECT_EQ(treeSeasonSet(r, 'A'), (Codes{"25", "24", "23", "22", "52", "55", "99"}));
  EXPECT_EQ(treeSeasonSet(r, 'B'), (Codes{"25", "24", "23", "22", "52", "99"}));
  EXPECT_EQ(treeSeasonSet(r, 'C'), (Codes{"25", "24", "23", "22", "21", "52", "99"}));
  EXPECT_EQ(treeSeasonSet(r, 'D'), (Codes{"24", "23", "22", "21", "52", "99"}));
  EXPECT_EQ(treeSeasonSet(r, 'E'), (Codes{"25", "24", "23"}));
  EXPECT_EQ(treeSeasonSet(r, 'F'), (Codes{"25", "24"}));
  EXPECT_THROW(treeSeasonSet(r, 'G'), Failure);
  // Lists the tree gives league by league.
  EXPECT_EQ(seasonList(r, "1 2 3 4 5 6 L2 ALL"), (Codes{"24", "23", "22", "21", "20", "19", "52", "99"}));
  // A number in the text is an offset back from the current season, so 3 under release 25 gives
  // 22. Blanks and commas both separate items, L2 and ALL give the codes 52 and 99, and an unknown
  // word throws instead of being skipped.
  EXPECT_EQ(seasonList(r, "0,3,4,5"), (Codes{"25", "22", "21", "20"}));
  EXPECT_THROW(seasonList(r, "0 X"), Failure);
  // Offsets 6, 4, 3, 2 and 0 from season 25, oldest first, with a colon after the last one too.
  EXPECT_EQ(upcomingSeasonsText(r), "19:21:22:23:25:");
  EXPECT_EQ(bannerSeason(r), "Season 2024/2025");

  std::vector<SeasonItem> items = selectorSeasons(r);
  // Single seasons fill indexes 0 to 20, the groups of recent seasons 21 to 24, and the entry for
  // all seasons is 25.
  ASSERT_EQ(items.size(), 26u);
  const char* labels[] = {"2024/2025", "2023/2024", "2022/2023", "2021/2022", "2020/2021", "2019/2020",
                          "2018/2019", "2017/2018", "2016/2017", "2015/2016", "2014/2015", "2013/2014",
                          "2012/2013", "2011/2012", "2010/2011", "2009/2010", "2008/2009", "2007/2008",
                          "2006/2007", "2005/2006", "2004/2005"};
  for (int k = 1; k <= 21; ++k) {
    // A code is the year in which its season ends, so k = 1 gives 25 for 2024/2025 and k = 21
    // gives 05 for 2004/2005.
    EXPECT_EQ(items[size_t(k - 1)].label, labels[k - 1]);
    EXPECT_EQ(items[size_t(k - 1)].code, codes::twoDigits(26 - k));
  }
  EXPECT_EQ(items[21].label, "Last 2 seasons");
  EXPECT_EQ(items[21].code, "52");
  EXPECT_EQ(items[24].label, "Last 5 seasons");
  EXPECT_EQ(items[24].code, "55");
  EXPECT_EQ(items[25].label, "All seasons");
  EXPECT_EQ(items[25].code, "99");

  // The upsets page's fifteen seasons, oldest first.
  const std::vector<std::string> recent = recentSeasonLabels(r, 15);
  ASSERT_EQ(recent.size(), 15u);
  // Fifteen seasons ending with 25 begin at 25 - 14 = 11, labelled 2010/2011; index 9 is then 11 +
  // 9 = 20.
  EXPECT_EQ(recent.front(), "2010/2011");
  EXPECT_EQ(recent[9], "2019/2020");
  EXPECT_EQ(recent.back(), "2024/2025");
}

TEST(Release, ALaterReleaseMovesEveryList) {
  Release r = Release::of(26, 26, 1);
  EXPECT_EQ(treeSeasonSet(r, 'F'), (Codes{"26", "25"}));
  EXPECT_EQ(selectorSeasons(r).front().label, "2025/2026");
  // Twenty seasons back from 26 is 6, which must keep its leading zero because season codes are
  // matched as text.
  EXPECT_EQ(selectorSeasons(r)[20].code, "06");
  EXPECT_EQ(upcomingSeasonsText(r), "20:22:23:24:26:");
  EXPECT_EQ(recentSeasonLabels(r, 15).front(), "2011/2012");
}

TEST(Release, Labels) {
  EXPECT_EQ(seasonNodeText("19"), "2018/2019");
  EXPECT_EQ(seasonNodeText("52"), "Last 2 seasons");
  EXPECT_EQ(seasonNodeText("99"), "All seasons");
  EXPECT_EQ(seasonCaption("25"), "season 2024/2025");
  EXPECT_EQ(seasonCaption("54"), "last 4 seasons");
  EXPECT_EQ(seasonCaption("99"), "all seasons");
  EXPECT_EQ(seasonNodeText("60"), "");
}

TEST(Release, SeasonSelections) {
  Release r;
  // A group counts back from 25 with 25 included, so 52 takes 25 and 24, and 55 reaches down to
  // 21. A single season must match as text, so 5 is not 05. An unreadable selection or an empty
  // season selects nothing.
  struct {
    const char* selection;
    const char* season;
    bool in;
  } cases[] = {{"52", "25", true},  {"52", "24", true},  {"52", "23", false}, {"55", "21", true},
               {"55", "20", false}, {"25", "25", true},  {"05", "5", false},  {"05", "05", true},
               {"99", "01", true},  {"53", "23", true},  {"xx", "25", false}, {"52", "", false}};
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.selection) + " " + c.season);
    EXPECT_EQ(seasonSelected(r, c.selection, c.season), c.in);
  }
  SeasonRange last3 = seasonRangeOf(r, "53");
  EXPECT_TRUE(last3.contains(23));
  EXPECT_FALSE(last3.contains(22));
  EXPECT_TRUE(seasonRangeOf(r, "99").contains(1));
  EXPECT_FALSE(seasonRangeOf(r, "bad").contains(25));
}

TEST(Release, CurrentSeasonAndPairing) {
  Release r = Release::of(25, 24, 1);
  EXPECT_EQ(currentSeasonOf(r, "1601001234"), "24");  // Norway: calendar year
  EXPECT_EQ(currentSeasonOf(r, "0101001234"), "25");
  // The two leading digits alone identify the league as well as a full code does, and 42 follows
  // the calendar year like 16.
  EXPECT_EQ(currentSeasonNrOf(r, "42"), 24);
  EXPECT_TRUE(inCurrentSeason(r, "1601001234", "24"));
  EXPECT_FALSE(inCurrentSeason(r, "1601001234", "25"));

  Release paired;  // "25", pairing 1
  // A Norwegian game of season 25 is recorded as 26 and looked up in 25.
  std::string recorded = recordedSeason(paired, "1601001234", "25");
  EXPECT_EQ(recorded, "26");
  // With pairing 1, recording adds a season for such a league and looking up takes one off. A
  // season that did not come from recording, like the current 25 below, therefore lands on 24.
  EXPECT_EQ(lookupSeason(paired, "16", recorded), "25");
  EXPECT_EQ(lookupSeason(paired, "16", paired.vpsezoncurent), "24");  // after "Today"
  EXPECT_EQ(recordedSeason(paired, "0101001234", "25"), "25");

  // Pairing 0 switches the shift off in both directions.
  Release unpaired = Release::of(25, 25, 0);
  EXPECT_EQ(recordedSeason(unpaired, "1601001234", "25"), "25");
  EXPECT_EQ(lookupSeason(unpaired, "16", "25"), "25");
}

TEST(Release, TableRoundTripAndInvalidReleases) {
  TempDir dir;
  auto files = makeRealFiles();
  Path baze = dir / "baze";
  files->createDirectories(baze);
  EXPECT_THROW(readRelease(*files, baze), Failure);

  Release r = Release::of(26, 25, 0);
  writeRelease(*files, baze, r);
  EXPECT_EQ(readRelease(*files, baze), r);

  auto broken = [&](auto change) {
    Table t = Table::open(*files, baze / "sezoncurent.dbf");
    change(t);
    return releaseFromTable(t);
  };
  EXPECT_THROW(broken([](Table& t) { t.setStr(t.field("sezcrt"), 1, "27"); }), Failure);
  EXPECT_THROW(broken([](Table& t) { t.setNum(t.field("sezdif"), 1, 2); }), Failure);
  EXPECT_THROW(broken([](Table& t) { t.append(); }), Failure);
  // Writing over the existing table must leave one that reads back, and season 5 returns as the
  // two-digit text.
  writeRelease(*files, baze, Release::of(5, 5, 1));
  EXPECT_EQ(readRelease(*files, baze).vpsezoncurent, "05");
}

}  // namespace
