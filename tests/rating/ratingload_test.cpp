// The refill of the rating list: periods, the archive and its tail, the
// league choices, the order and the columns it fills.

#include <gtest/gtest.h>

#include "data/catalogue.h"
#include "data/coretables.h"
#include "football/matchindex.h"
#include "platform/text.h"
#include "rating/ratinglist.h"
#include "rating/ratingload.h"

namespace zelkor::rating {
namespace {

const Date kNow = Date::fromYmd(2026, 10, 15);

struct Folder {
  Table meciuri{"meciuri", meciuriSchema()};
  Table archive{"ratingarchive", ratingArchiveSchema()};
  Table list{"meciurirating", ratingListSchema()};
  MatchFields f{meciuri};

  int game(std::string code, const char* season, int dayOffset, const char* stare, const char* time = "1500",
           int h = 1, int a = 0) {
    const int r = meciuri.append();
    meciuri.setStr(f.codmeci, r, code);
    meciuri.setStr(f.sezonul, r, season);
    meciuri.setDate(f.datameci, r, kNow.addDays(dayOffset));
    meciuri.setStr(f.orameci, r, time);
    meciuri.setStr(f.stare, r, stare);
    meciuri.setNum(f.scor1, r, h);
    meciuri.setNum(f.scor2, r, a);
    return r;
  }
  void archived(std::string code, const char* season, int dayOffset) {
    const int r = archive.append();
    archive.setStr(archive.field("codmeci"), r, code);
    archive.setStr(archive.field("sezonul"), r, season);
    archive.setDate(archive.field("datameci"), r, kNow.addDays(dayOffset));
    archive.setStr(archive.field("stare"), r, "J");
    archive.setNum(archive.field("p1"), r, 40);
  }
  const football::DatedRecords* dated = nullptr;
  RatingLoad load(int period, bool factory = true, std::string league = "") {
    RatingChoice c;
    c.period = period;
    c.league = std::move(league);
    c.today = kNow;
    c.currentSeason = 26;
    c.factorySettings = factory;
    return loadRatingList(list, meciuri, archive, c, dated);
  }
  std::vector<std::string> codes() const {
    std::vector<std::string> out;
    const Field cod = list.field("codmeci");
    list.forEach([&](int r) { out.push_back(std::string(text::trim(list.raw(cod, r)))); });
    return out;
  }
};

TEST(RatingList, DayPeriodsTakeEveryStateButPostponed) {
  Folder d;
  for (int off = -31; off <= 8; ++off) d.game("0101" + std::to_string(100000 + off + 50), "26", off, "S");
  d.game("0101900001", "26", 0, "J");
  d.game("0101900002", "26", 0, "P");
  // One game a day and two today (one played, one postponed): "Next 3
  // days" covers four days.
  struct Case {
    int period;
    size_t rows;
  } cases[] = {{kToday, 2}, {kTomorrow, 1}, {kNext3Days, 5}, {kNext7Days, 9},
               {kPlayedYesterday, 1}, {kPlayedLast3Days, 3}, {kPlayedLast30Days, 30}};
  football::MatchIndex index;
  index.updateDated(d.meciuri);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.period);
    d.dated = nullptr;
    EXPECT_TRUE(d.load(c.period).formMarks);
    const std::vector<std::string> scanned = d.codes();
    EXPECT_EQ(scanned.size(), c.rows);
    // The date lists give the same rows in the same order.
    d.dated = &index.dated();
    d.load(c.period);
    EXPECT_EQ(d.codes(), scanned);
  }
}

TEST(RatingList, CurrentSeasonFromTheArchiveAndItsTail) {
  Folder d;
  d.archived("0101000001", "26", -20);
  d.archived("0101000002", "26", -10);
  d.archived("0101000003", "25", -200);  // another season
  d.game("0101000002", "26", -10, "J");   // already in the archive
  d.game("0101000004", "26", -9, "J");
  d.game("0101000005", "26", -1, "J");
  d.game("0101000006", "26", 0, "J");  // today: not until tomorrow
  d.game("0102000007", "26", -30, "J");
  d.game("0102000008", "26", -2, "S");
  const RatingLoad factory = d.load(kSeasonNow, true, "0101");
  EXPECT_FALSE(factory.formMarks);
  EXPECT_FALSE(factory.highlightOnly);
  EXPECT_EQ(d.codes(), (std::vector<std::string>{"0101000001", "0101000002", "0101000004", "0101000005"}));
  const Field country = d.list.field("country");
  EXPECT_EQ(text::trim(d.list.raw(country, 1)), "1");
  EXPECT_EQ(d.list.num(d.list.field("p1"), 1), 40);
  EXPECT_EQ(text::trim(d.list.raw(country, 3)), "");
  // A league the archive lacks: its whole season up to yesterday.
  d.load(kSeasonNow, true, "0102");
  EXPECT_EQ(d.codes(), (std::vector<std::string>{"0102000007"}));
  // Changed settings: every played game of the season, today's too.
  d.load(kSeasonNow, false, "0101");
  EXPECT_EQ(d.codes(),
            (std::vector<std::string>{"0101000002", "0101000004", "0101000005", "0101000006"}));
  // A past season: the archive's rows alone, the highlight only.
  EXPECT_TRUE(d.load(kSeasonBack1, true).highlightOnly);
  EXPECT_EQ(d.codes(), (std::vector<std::string>{"0101000003"}));
  EXPECT_FALSE(d.load(kSeasonBack1, false).highlightOnly);
  EXPECT_TRUE(d.codes().empty());
}

TEST(RatingList, LeagueChoicesOrderAndColumns) {
  Folder d;
  d.game("0101000001", "26", 0, "J", "2000", 10, 2);
  d.game("0102000002", "26", 0, "S", "1230");
  d.game("5001000003", "26", 0, "S", "1000");  // a cup: never under "All leagues"
  d.game("0101000004", "26", -1, "S", "2100");
  RatingChoice c;
  c.period = kPlayedYesterday;
  c.today = kNow.addDays(1);
  c.currentSeason = 26;
  loadRatingList(d.list, d.meciuri, d.archive, c);
  EXPECT_EQ(d.codes(), (std::vector<std::string>{"0102000002", "0101000001"}));  // by kick-off
  RatingListFields f(d.list);
  EXPECT_EQ(d.list.str(f.result, 2), "10-2 (0-0)");  // ten goals in full
  EXPECT_EQ(d.list.str(f.result, 1), "");
  EXPECT_EQ(d.list.str(f.codsteag, 1), "01");
  EXPECT_EQ(d.list.str(f.league, 2), leagueColumnText("0101000001", "1"));
  c.leaguesType = "0";
  loadRatingList(d.list, d.meciuri, d.archive, c);
  EXPECT_EQ(d.list.str(f.league, 2), leagueColumnText("0101000001", "0"));
  // Days of two dates in date order.
  c.period = kPlayedLast3Days;
  loadRatingList(d.list, d.meciuri, d.archive, c);
  EXPECT_EQ(d.codes(), (std::vector<std::string>{"0101000004", "0102000002", "0101000001"}));
  // My leagues: only the ticked 0102 stays; nothing ticked, nothing listed.
  c.onlyMyLeagues = true;
  c.myLeagues = "01F101T2";
  c.leagueEntries = 2;
  loadRatingList(d.list, d.meciuri, d.archive, c);
  EXPECT_EQ(d.codes(), (std::vector<std::string>{"0102000002"}));
  c.myLeagues = "01F101F2";
  loadRatingList(d.list, d.meciuri, d.archive, c);
  EXPECT_TRUE(d.codes().empty());
}

TEST(RatingList, PeriodCaptionsFollowTheSeason) {
  EXPECT_EQ(ratingPeriodCaption(kToday, 2026), "2026/2027 Today");
  EXPECT_EQ(ratingPeriodCaption(kPlayedLast30Days, 2026), "2026/2027 Played last 30 days");
  EXPECT_EQ(ratingPeriodCaption(kSeasonNow, 2026), "2026/2027 All Played games");
  EXPECT_EQ(ratingPeriodCaption(kSeasonBack3, 2026), "2023/2024");
  EXPECT_EQ(seasonOfPeriod(kSeasonBack2, 26), 24);
}

}  // namespace
}  // namespace zelkor::rating
