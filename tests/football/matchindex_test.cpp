// The match index: groups by league and season in record order, what a
// change of the table does to them, and the per-match columns.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "data/coretables.h"
#include "football/matchindex.h"
#include "platform/text.h"
#include "support/demotemplate.h"

namespace zelkor::football {
namespace {

// Builds small match tables by hand, and one generated table, and checks what a `MatchIndex` says
// about them. `game` appends a played game unless told otherwise and returns its record number,
// counted from 1; it sets no date, so tests of date order write `datameci` themselves. The index
// answers for the table as it was at the last update, so after a write a test calls `update`,
// `updateColumns`, `updateDated` or `resultChanged` before it asks again. Larger results are
// compared with a plain scan of the same table.
struct Games {
  Table t{"meciuri", meciuriSchema()};
  MatchFields f{t};
  int game(const char* code, const char* season, const char* home = "01001", const char* away = "01002",
           const char* place1a = "", const char* stare = "J") {
    const int r = t.append();
    t.setStr(f.codmeci, r, code);
    t.setStr(f.sezonul, r, season);
    t.setStr(f.codechipa1, r, home);
    t.setStr(f.codechipa2, r, away);
    t.setStr(f.place1a, r, place1a);
    t.setStr(f.stare, r, stare);
    t.setStr(f.etapa, r, " 7");
    return r;
  }
};

// Copies a span into a vector, since spans have no `==` for the test macros to use.
std::vector<int> list(std::span<const int> s) { return {s.begin(), s.end()}; }

TEST(MatchIndex, GroupsByLeagueAndSeasonInRecordOrder) {
  Games g;
  g.game("0101000001", "25");  // 1
  g.game("0201000001", "25");  // 2
  g.game("0101000002", "24");  // 3
  g.game("0101000003", "25");  // 4
  g.game("xx01000001", "25");  // 5: no league
  g.game("0101000004", "5 ");  // 6: "5" with a trailing blank
  g.game("0101000005", "5");   // 7
  MatchIndex index;
  index.update(g.t);
  const LeagueSeasonGroups& groups = index.games();
  // The league key is the first four digits of the code read as a number, so `0101` is asked for
  // as 101.
  EXPECT_EQ(list(groups.records(101, "25")), (std::vector<int>{1, 4}));
  EXPECT_EQ(list(groups.records(101, "5")), (std::vector<int>{6, 7}));
  EXPECT_TRUE(groups.records(101, "23").empty());
  EXPECT_EQ(list(groups.leagueRecords(101)), (std::vector<int>{1, 3, 4, 6, 7}));
  EXPECT_EQ(groups.leagues(), (std::vector<int>{101, 201}));
  // `select` runs across leagues and still returns record order. Record 5 is of season 25 too, but
  // having no league it is in no group.
  EXPECT_EQ(groups.select([](int, std::string_view s) { return s == "25"; }), (std::vector<int>{1, 2, 4}));

  // Unchanged, nothing is built again; a removal or a new game is seen.
  EXPECT_FALSE(g.t.version() == 0);
  // `groups` refers to the index's own groups, so it shows each later `update` without being
  // fetched again.
  EXPECT_TRUE(groups.current(g.t));
  g.t.remove(4);
  EXPECT_FALSE(groups.current(g.t));
  index.update(g.t);
  EXPECT_EQ(list(groups.records(101, "25")), (std::vector<int>{1}));
  g.game("0101000006", "25");
  index.update(g.t);
  // The removed record keeps its number: seven games were appended before, so the new one is
  // record 8, not 4.
  EXPECT_EQ(list(groups.records(101, "25")), (std::vector<int>{1, 8}));
}

TEST(MatchIndex, ColumnsReadEachMatchOnce) {
  Games g;
  g.game("0101000001", "14", "01001", "01002", " 3");
  g.game("0101000002", "13", "01002", "01003", "", "S");
  MatchIndex index;
  index.updateColumns(g.t);
  // 01002 plays away in the first game and at home in the second, and is counted once with a
  // single id.
  EXPECT_EQ(index.teamCount(), 3);
  EXPECT_EQ(index.teamOf("01002"), index.homeTeam(2));
  EXPECT_EQ(index.teamCode(index.awayTeam(2)), "01003");
  EXPECT_EQ(index.teamOf("99999"), -1);
  EXPECT_EQ(index.homePlace(1), 3);
  // A blank place reads as 0, while the blank-padded ` 3` of the first game reads as 3.
  EXPECT_EQ(index.homePlace(2), 0);
  EXPECT_EQ(index.seasonValue(2), 13);
  EXPECT_EQ(index.round(1), 7);
  EXPECT_TRUE(index.played(1));
  EXPECT_FALSE(index.played(2));
  // Another table in the same place is built anew.
  Games other;
  other.game("0101000001", "14", "05001", "05002");
  index.updateColumns(other.t);
  EXPECT_EQ(index.teamOf("01001"), -1);
  EXPECT_EQ(index.teamCode(index.homeTeam(1)), "05001");
}

// A result written and told: the index holds it for the table's new
// version, as a fresh build would.
TEST(MatchIndex, AResultToldIsTakenWithoutBuildingAgain) {
  Games g;
  g.game("6601000001", "25", "66001", "66002", "", "S");
  g.game("6601000002", "25", "66003", "66004", "", "S");
  MatchIndex index;
  index.updateColumns(g.t);
  g.t.setNum(g.f.scor1, 2, 2);
  g.t.setStr(g.f.stare, 2, "J");
  EXPECT_FALSE(index.games().current(g.t));
  // Both writes move the table's version, and one call after the last of them brings the index up
  // to it. Called between the two, it would leave the index behind again.
  index.resultChanged(g.t, 2);
  EXPECT_TRUE(index.games().current(g.t));
  EXPECT_TRUE(index.played(2));
  EXPECT_FALSE(index.played(1));
  MatchIndex fresh;
  fresh.updateColumns(g.t);
  for (int r = 1; r <= 2; ++r) EXPECT_EQ(index.played(r), fresh.played(r));
  EXPECT_EQ(list(index.games().records(6601, "25")), list(fresh.games().records(6601, "25")));
}

// ---- in date order, against sequential scans ----

// Every visible record the condition keeps, in (`datameci`, record) order.
template <class Keep> std::vector<int> scanned(const Table& t, Keep keep) {
  std::vector<int> rows = t.select(keep);
  // Records count from 1 and the day array from 0, hence `day[a - 1]`. `select` gives the records
  // in ascending order and the sort is stable, so games of one day stay in record order.
  const int32_t* day = t.days(t.field("datameci"));
  std::stable_sort(rows.begin(), rows.end(), [day](int a, int b) { return day[a - 1] < day[b - 1]; });
  return rows;
}

TEST(MatchIndex, DatedListsEqualSequentialScansOfTheGeneratedFolder) {
  Table t = zelkor::testing::smallDemoMatches();
  // The lines below write to fixed records, such as 10 and 11, and need a table that has them.
  ASSERT_GT(t.count(), 1000);
  const MatchFields f(t);
  // Gaps, an undated game and a code that is no league, as a user's
  // table may have them.
  t.remove(3);
  t.remove(t.recordCount() / 2);
  t.setDate(f.datameci, 10, Date());
  t.setStr(f.codmeci, 11, "AB12000001");

  MatchIndex index;
  ASSERT_TRUE(index.updateDated(t));
  const DatedRecords& d = index.dated();
  const int32_t* day = t.days(f.datameci);
  auto leagueOf = [&](int r) { return leagueKey(t.raw(f.codmeci, r)); };
  auto seasonOf = [&](int r) { return std::string(text::trimRight(t.raw(f.sezonul, r))); };

  EXPECT_EQ(list(d.all().records()), scanned(t, [](int) { return true; }));
  std::vector<int> leagues;
  std::vector<std::string> seasons;
  t.forEach([&](int r) {
    // Each game adds its league, so the random picks below favour leagues with many games; record
    // 11, whose code is no league, adds none.
    if (leagueOf(r) >= 0) leagues.push_back(leagueOf(r));
    seasons.push_back(std::string(t.raw(f.sezonul, r)));
  });
  std::sort(seasons.begin(), seasons.end());
  seasons.erase(std::unique(seasons.begin(), seasons.end()), seasons.end());
  std::vector<std::string> shown = d.seasons();
  // Pads each season to the two characters the table stores, so that a one-digit season equals its
  // raw form in `seasons`.
  for (std::string& s : shown) s.resize(2, ' ');
  EXPECT_EQ(shown, seasons);

  std::mt19937 rng(11);
  const Date lo = Date::fromJulian(day[0]).addDays(-30);
  for (int q = 0; q < 60; ++q) {
    const int league = leagues[rng() % leagues.size()];
    const std::string season = std::string(text::trimRight(seasons[rng() % seasons.size()]));
    // `last` lies between 5 days before `first` and 54 days after it. Five of the sixty offsets
    // are negative, and for such a reversed range both `between` and the scan must give nothing.
    const Date first = lo.addDays(int(rng() % 4000)), last = first.addDays(int(rng() % 60) - 5);
    SCOPED_TRACE(std::to_string(league) + " " + season + " " + std::to_string(first.julian()));
    EXPECT_EQ(list(d.league(league).records()), scanned(t, [&](int r) { return leagueOf(r) == league; }));
    EXPECT_EQ(list(d.leagueSeason(league, season).records()),
              scanned(t, [&](int r) { return leagueOf(r) == league && seasonOf(r) == season; }));
    EXPECT_EQ(list(d.season(season).records()), scanned(t, [&](int r) { return seasonOf(r) == season; }));
    // `before` leaves its day out, while `between` takes in both its first and its last day.
    EXPECT_EQ(list(d.league(league).before(first)),
              scanned(t, [&](int r) { return leagueOf(r) == league && day[r - 1] < first.julian(); }));
    EXPECT_EQ(list(d.all().between(first, last)), scanned(t, [&](int r) {
                return day[r - 1] >= first.julian() && day[r - 1] <= last.julian();
              }));
    EXPECT_EQ(list(d.leagueSeason(league, season).between(first, last)), scanned(t, [&](int r) {
                return leagueOf(r) == league && seasonOf(r) == season && day[r - 1] >= first.julian() &&
                       day[r - 1] <= last.julian();
              }));
  }
  // The undated game comes first and is before any date; the code that is
  // no league is in no league but in its season.
  EXPECT_EQ(d.all().records().front(), 10);
  EXPECT_EQ(d.all().before(Date::fromYmd(1990, 1, 1)).size(), 1u);
  EXPECT_NE(std::ranges::find(d.season(seasonOf(11)).records(), 11), d.season(seasonOf(11)).records().end());
  EXPECT_TRUE(d.league(-1).empty());
  EXPECT_TRUE(d.leagueSeason(leagues[0], "XYZ").empty());
  // A league lists just the seasons in which it has a game, so the count must match the seasons
  // whose group is not empty.
  EXPECT_EQ(d.seasons(leagues[0]).size(), size_t(std::ranges::count_if(seasons, [&](const std::string& s) {
              return !d.leagueSeason(leagues[0], s).empty();
            })));
}

TEST(MatchIndex, DatedListsBuiltAgainAfterAWriteAndOnlyThen) {
  Games g;
  const int a = g.game("0101000001", "25"), b = g.game("0101000002", "25"), c = g.game("0201000001", "24");
  g.t.setDate(g.f.datameci, a, Date::fromYmd(2025, 2, 1));
  g.t.setDate(g.f.datameci, b, Date::fromYmd(2025, 1, 1));
  g.t.setDate(g.f.datameci, c, Date::fromYmd(2025, 1, 1));
  MatchIndex index;
  // The return value says whether the lists were built: true the first time, false while the table
  // has not changed since.
  EXPECT_TRUE(index.updateDated(g.t));
  EXPECT_FALSE(index.updateDated(g.t));
  // `b` and `c` share a day and follow in record order; `a` has the lowest record number but the
  // latest date, so it comes last.
  EXPECT_EQ(list(index.dated().all().records()), (std::vector<int>{b, c, a}));
  // A game moved to another day is found there.
  g.t.setDate(g.f.datameci, a, Date::fromYmd(2024, 12, 1));
  EXPECT_TRUE(index.updateDated(g.t));
  EXPECT_FALSE(index.updateDated(g.t));
  EXPECT_EQ(list(index.dated().league(101).records()), (std::vector<int>{a, b}));
  EXPECT_EQ(list(index.dated().season("24").records()), (std::vector<int>{c}));
  // Another table in the same place is built anew.
  Games other;
  other.game("0301000001", "25");
  EXPECT_TRUE(index.updateDated(other.t));
  EXPECT_TRUE(index.dated().league(101).empty());
  EXPECT_EQ(list(index.dated().league(301).records()), (std::vector<int>{1}));
}

TEST(MatchIndex, HoldsTheTeamGames) {
  Games g;
  g.game("0101000001", "25", "01001", "01002");
  g.game("0101000002", "25", "01003", "01001");
  g.t.setDate(g.f.datameci, 1, Date::fromYmd(2025, 1, 1));
  g.t.setDate(g.f.datameci, 2, Date::fromYmd(2025, 1, 8));
  MatchIndex index;
  // Needs no update call first, as it is given the table. Home and away games are both found, the
  // latest first.
  EXPECT_EQ(list(index.teamGames(g.t, "01001")), (std::vector<int>{2, 1}));
  // `teams()` relies on the call above having built the lists for this table.
  EXPECT_EQ(list(index.teams().games(g.t, "01002")), (std::vector<int>{1}));
}

TEST(TeamIds, ManyCodesEachFoundAgain) {
  TeamIds ids;
  // Ids run from 0 in the order of adding, so 10007, the eighth code, has id 7, and adding it
  // again returns that id.
  for (int i = 0; i < 5000; ++i) EXPECT_EQ(ids.add(std::to_string(10000 + i)), i);
  EXPECT_EQ(ids.add("10007"), 7);
  EXPECT_EQ(ids.find("10007 "), 7);  // blank-padded as stored
  EXPECT_EQ(ids.find("20000"), -1);
  // Still 5000: neither the repeated `add` nor the failed `find` made a new entry.
  EXPECT_EQ(ids.size(), 5000u);
}

}  // namespace
}  // namespace zelkor::football
