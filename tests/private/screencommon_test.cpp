// The steps every calculating customer screen shares: the league choice
// and its codes, the narrowing, the period list, the current seasons, the
// rows a stop leaves, the status texts and the window-owned tables.

#include <gtest/gtest.h>

#include "data/coretables.h"
#include "private/demoworld.h"
#include "private/fixture.h"
#include "private/leaguechoice.h"
#include "private/leaguecodes.h"
#include "private/leaguescope.h"
#include "private/periods.h"
#include "private/progresscaptions.h"
#include "private/screencommon.h"
#include "private/screentables.h"

namespace zelkor::privatescreens {
namespace {

using testing::Fixture;
using testing::GameSpec;
using testing::OracleWorld;

// ---- league choice over the shipped league table ----

using PrivateCommonSteps = OracleWorld;

// The row's code is compared with the code field of the record it shows, so a fixed or reordered
// list of codes would fail here. Both fixed lists run through the same checks, because records
// have to follow whichever fixed choices come first.
TEST_F(PrivateCommonSteps, LeagueChoiceRowsHoldTheCodeOfTheRecordTheyShow) {
  const LeagueFields f(l());
  auto record = [&](int rec) { return l().str(f.cod, rec); };
  struct Case {
    const char* name;
    std::span<const FixedChoice> fixed;
  };
  for (const Case& c : {Case{"filter screens", kFilterLeagueChoices}, Case{"frmsorb", kLeagueChoiceList}}) {
    SCOPED_TRACE(c.name);
    const std::vector<LeagueChoice> rows = leagueChoices(l(), c.fixed);
    const size_t fixed = c.fixed.size();
    // An assertion that stops the test, as the indexing below relies on this size: fixed choices
    // first, then one row per league record with no gaps.
    ASSERT_EQ(rows.size(), fixed + size_t(l().count()));
    for (size_t i = 0; i < fixed; ++i) EXPECT_EQ(rows[i].code, c.fixed[i].code);
    EXPECT_EQ(rows[0].text, "All leagues");
    EXPECT_EQ(rows[0].code, "9999");
    EXPECT_EQ(rows[1].code, "1111");
    // League entries 1, 2, 5, 8 and the last: the record's own code and name.
    for (int k : {1, 2, 5, 8, l().count()}) {
      // Records count from 1 and rows from 0, hence the minus 1. With four fixed choices, record 5
      // stands at rows[4 + 5 - 1], which is rows[8].
      const LeagueChoice& row = rows[fixed + size_t(k) - 1];
      EXPECT_EQ(row.code, record(k)) << k;
      EXPECT_EQ(row.text, leagueDisplayName(l(), k)) << k;
    }
  }
  // Index 4 is the first row after the four fixed filter choices, so it shows record 1. The
  // default text leaves the code out; NameAndCode appends it after a space.
  EXPECT_EQ(leagueChoices(l(), kFilterLeagueChoices)[4].text, "England-Premier League");
  EXPECT_EQ(leagueChoices(l(), kFilterLeagueChoices, LeagueText::NameAndCode)[4].text, "England-Premier League 0101");
  EXPECT_EQ(std::string(kFilterLeagueChoices[3].text), "My leagues 3");
  EXPECT_EQ(std::string(kLeagueChoiceList[6].code), "6666");
}

TEST_F(PrivateCommonSteps, RecordSixSelectsItsOwnLeagueNotTheOldListsSixth) {
  // The old lists mapped a position to a fixed code: our record 6 is
  // England's sixth league, the standard list's sixth code Serie A.
  const LeagueFields f(l());
  const std::vector<LeagueChoice> rows = leagueChoices(l(), kFilterLeagueChoices);
  EXPECT_EQ(l().str(f.cod, 6), "0106");
  EXPECT_EQ(kStandardLeagueCodes[5], "0201");
  // Four fixed choices, then record 6 at offset 5. The same offset 5 in the standard list gives
  // 0201, so a lookup by position would pick an Italian league for an English row.
  EXPECT_EQ(rows[4 + 5].code, "0106");
  EXPECT_EQ(rows[4 + 5].text.substr(0, 8), "England-");
}

TEST_F(PrivateCommonSteps, NarrowingReadsEveryMyLeaguesEntry) {
  ProgramState& state = ctx->state();
  const LeagueFields f(l());
  std::vector<std::string> codes;
  l().forEach([&](int r) { codes.push_back(l().str(f.cod, r)); });
  // Entry 87 is unticked and codes[86] read further down, so the test stops here if the table has
  // another size.
  ASSERT_EQ(codes.size(), 89u);
  // Builds a tick list of four characters per league, in record order. The third character of the
  // code gives way to the flag: 0101 becomes 01T1 when ticked and stays 0101 when not. The
  // callback gets entry numbers from 1, while k counts from 0.
  auto listWith = [&](auto flagged) {
    std::string list;
    for (size_t k = 0; k < codes.size(); ++k)
      list += codes[k].substr(0, 2) + (flagged(k + 1) ? "T" : "0") + codes[k].substr(3, 1);
    return list;
  };
  // Nothing ticked: none of the 89 leagues stays.
  state.lists.vpmyleagues[1] = listWith([](size_t) { return false; });
  // Choice 2222 is checked against slot 1 of the lists and 3333 below against slot 2, so each
  // choice has its own ticks.
  const LeagueScope none = LeagueScope::of("2222", state);
  for (const std::string& c : codes) EXPECT_FALSE(none.keepsLeague(c)) << c;
  // Entry 87 unticked drops its league; the others, and a league the list
  // names nowhere, stay.
  state.lists.vpmyleagues[2] = listWith([](size_t k) { return k != 87; });
  const LeagueScope all = LeagueScope::of("3333", state);
  for (size_t k = 1; k <= codes.size(); ++k) EXPECT_EQ(all.keepsLeague(codes[k - 1]), k != 87) << k;
  EXPECT_TRUE(all.keepsLeague("4799"));
  // codes[86] is entry 87, which slot 2 has just unticked. It stays under 9999, as the tick lists
  // do not narrow "All leagues".
  EXPECT_TRUE(LeagueScope::of("9999", state).keepsLeague(codes[86]));
  // A game is kept by the league code that opens its own code, here four digits followed by six
  // more.
  EXPECT_TRUE(LeagueScope::of(codes[3], state).keepsGame(codes[3] + "000001"));
  EXPECT_FALSE(LeagueScope::of(codes[3], state).keepsGame(codes[4] + "000001"));
}

// ---- periods, over a tiny world on 19 February 2025 ----

class PeriodGames : public ::testing::Test {
 protected:
  // Records are numbered from 1 in the order added, and the tests expect those numbers. Several
  // games sit at the edges of a window: record 1 on the last day of "Next 3 days" and record 8 a
  // day after it, record 7 on the first day of "Last 7 days" and record 9 a day before it.
  PeriodGames() {
    w.league("0101", "England", "Premier League");
    w.league("0201", "Italy", "Serie A");
    // Record order differs from date order on purpose.
    for (auto [league, day] : {std::pair{"0101", "2025-02-22"}, {"0201", "2025-02-19"}, {"9001", "2025-02-20"},
                               {"0101", "2025-02-19"}, {"9501", "2025-02-21"}, {"0201", "2025-02-18"},
                               {"0101", "2025-02-12"}, {"0101", "2025-02-23"}, {"0101", "2025-02-11"}})
      w.game(GameSpec{.label = "", .league = league, .season = "25", .day = day, .home = "01001", .away = "01002", .stare = 'P'});
  }
  // The two dates matter to Period::Select; the other periods are called without them and count
  // from the fixed day below, so results do not depend on the clock.
  std::vector<int> games(Period p, PeriodGamesOptions o = {}, Date d1 = {}, Date d2 = {}) {
    return periodGames(w.index, w.matches(), PeriodWindow::of(p, today, d1, d2), LeagueScope::allLeagues(), o);
  }
  Fixture w;
  Date today = Date::fromYmd(2025, 2, 19);
};

TEST_F(PeriodGames, WindowsCountFromToday) {
  struct Case {
    Period p;
    int from, to;
  };
  // Both ends are inclusive. Forward windows start today, so "Next 3 days" covers four dates;
  // backward ones end yesterday, so "Last 7 days" covers exactly seven. "Last 30 days" crosses a
  // month: 20 January to 18 February.
  for (const Case& c : {Case{Period::Today, 0, 0}, {Period::Tomorrow, 1, 1}, {Period::Next3Days, 0, 3},
                        {Period::Next7Days, 0, 7}, {Period::Yesterday, -1, -1}, {Period::Last7Days, -7, -1},
                        {Period::Last30Days, -30, -1}, {Period::Last60Days, -60, -1}, {Period::Last90Days, -90, -1},
                        {Period::Next10Days, 0, 10}}) {
    SCOPED_TRACE(std::string(periodText(c.p)));
    EXPECT_EQ(PeriodWindow::of(c.p, today), (PeriodWindow{today.addDays(c.from), today.addDays(c.to)}));
  }
  // The whole season is not expressed as dates, so its window reports empty. A caller has to treat
  // this period separately from a range without days.
  EXPECT_TRUE(PeriodWindow::of(Period::AllCurrentSeason, today).empty());
  EXPECT_EQ(selectLastAtOpening(today), today.addDays(3));
}

TEST_F(PeriodGames, GamesOfAPeriodAnyStateCupsOutRecordOrderOnRequest) {
  auto labels = [&](const std::vector<int>& rows) {
    std::string out;
    for (int r : rows) out += std::to_string(r) + " ";
    return out;
  };
  // "Next 3 days": 19 to 22 February, four days; the cup (3) and the
  // tournament (5) out; by date, one day in record order.
  EXPECT_EQ(labels(games(Period::Next3Days)), "2 4 1 ");
  // Record order changes the sequence and not the selection: the same three games come back as 1,
  // 2, 4.
  EXPECT_EQ(labels(games(Period::Next3Days, {.recordOrder = true})), "1 2 4 ");
  // The minute-goal screens keep the cups.
  EXPECT_EQ(labels(games(Period::Next3Days, {.keepCups = true, .recordOrder = true})), "1 2 3 4 5 ");
  // "Last 7 days": 12 to 18 February, today out.
  EXPECT_EQ(labels(games(Period::Last7Days)), "7 6 ");
  // Select takes both dates as inclusive, so one day given twice finds that day's game. An end
  // before the start finds nothing.
  const Date d = Date::fromYmd(2025, 2, 23);
  EXPECT_EQ(labels(games(Period::Select, {}, d, d)), "8 ");
  EXPECT_EQ(labels(games(Period::Select, {}, d, d.addDays(-1))), "");
  EXPECT_EQ(labels(games(Period::Today)), "2 4 ");
}

TEST(PrivatePeriodLists, EachScreensItemsAndFirstChoice) {
  // Joins the items in list order and puts the first choice after ">", so one comparison catches a
  // missing, added or moved item and a changed default.
  auto texts = [](const PeriodList& l) {
    std::string out;
    for (Period p : l.items) out += std::string(periodText(p)) + "|";
    return out + ">" + std::string(periodText(l.initial));
  };
  EXPECT_EQ(texts(kVinsalPeriods),
            "Today|Tomorrow|Next 3 days|Next 7 days|Yesterday|Last 7 days|Last 30 days|Last 60 days|Last 90 "
            "days|>Next 3 days");
  EXPECT_EQ(texts(kJuvetPeriods), "Today|Tomorrow|Next 3 days|Next 7 days|Yesterday|Last 7 days|>Next 3 days");
  EXPECT_EQ(texts(kKemroPeriods),
            "Today|Tomorrow|Next 3 days|Next 7 days|Yesterday|Last 7 days|All current season|>Next 3 days");
  EXPECT_EQ(texts(kPelmarPeriods), "Today|Tomorrow|Next 3 days|Next 7 days|Next 10 days|Select|>Select");
}

// ---- seasons, stops, captions ----

TEST(PrivateScreenSeasons, TheCurrentSeasonByTheGamesCountry) {
  ProgramState state;
  state.selection.vpsezoncurent = "25";
  state.selection.vpsezoncurentv = "24";
  struct Case {
    const char* name;
    ScreenSeasons seasons;
    const char *england, *sweden, *brazil;
  };
  // Only the first pair reads both globals; oneGlobal gives season 25 to calendar-year countries
  // too.
  for (const Case& c : {Case{"globals", ScreenSeasons::globals(state), "25", "24", "24"},
                        {"one global", ScreenSeasons::oneGlobal(state), "25", "25", "25"},
                        {"frmjuvet", ScreenSeasons::fixed("23", "22"), "23", "22", "22"},
                        {"frmfalzo", ScreenSeasons::fixed("23", "23"), "23", "23", "23"}}) {
    SCOPED_TRACE(c.name);
    // The country is taken from the leading two digits, so a full game code, a league code and a
    // bare country code all work.
    EXPECT_EQ(c.seasons.of("0101000123"), c.england);
    EXPECT_EQ(c.seasons.of("2501"), c.sweden);
    EXPECT_EQ(c.seasons.of("30"), c.brazil);
  }
}

TEST(PrivateUnreachedRows, DroppedUnderAFilterKeptElsewhere) {
  for (UnreachedRows rule : {UnreachedRows::Drop, UnreachedRows::Keep}) {
    Table t("t", Schema{{"n", FieldType::Numeric, 4, 0}});
    for (int i = 0; i < 5; ++i) t.setNum(t.field("n"), t.append(), i);
    t.remove(4);  // the filter dropped a reached row already
    // The loop runs backwards, so the 2 passed below means that rows 5 and 4 were reached, not
    // rows 1 and 2. Rows 3, 2 and 1 are then unreached: Drop removes those three and leaves row 5,
    // while Keep leaves the four that the filter had not removed.
    const std::vector<int> loop = {5, 4, 3, 2, 1};
    const int dropped = settleUnreachedRows(t, loop, 2, rule);
    EXPECT_EQ(dropped, rule == UnreachedRows::Drop ? 3 : 0);
    EXPECT_EQ(t.count(), rule == UnreachedRows::Drop ? 1 : 4);
    EXPECT_EQ(settleUnreachedRows(t, loop, loop.size(), rule), 0);  // a full pass drops nothing
  }
}

TEST(PrivateStatusTexts, AsTheLabelShowsThem) {
  EXPECT_EQ(gameCaption(7, 12), "Processing game no 7 out of 12");
  // Spacing is part of the expected text. The set's second number is padded to two characters, and
  // the "Processing...." captions pad each number to six, so 7 gets five spaces and 12 gets four.
  EXPECT_EQ(setGameCaption(10, 5, 7, 12), "Set 10- 5 .Processing game no 7 out of 12");
  EXPECT_EQ(numberedGameCaption(7), "Processing.... game no.     7");
  EXPECT_EQ(stoppableGameCaption(7, 12),
            "Processing.... game no.     7 out of    12    Press ESC key in order to interrupt the process!");
  EXPECT_EQ(teamCaption("England-Premier League", 3, 18),
            "England-Premier League.   Processing team no 3 out of 18");
  EXPECT_EQ(caption::kPleaseWait, "Please wait....this may take a while");
  EXPECT_EQ(caption::kCreateDatabase, "Processing...create the database");
  EXPECT_EQ(caption::kDeleteGames, "Processing...delete the unnecessary games.");
  EXPECT_EQ(caption::kUnnecessaryDeleted, "The unnecessary games deleted.....");
}

// ---- window-owned tables ----

TEST(PrivateScreenTable, AHeldTableSurvivesASecondHolder) {
  Fixture w;
  TableStore& store = w.ctx().tables();
  w.ctx().layouts().add("quilp", Schema{{"codmeci", FieldType::Character, 10, 0}});
  const ScreenTable launcher(store, "quilp", true);
  // This row is what the second holder is expected to clear; without it the zero count below would
  // prove nothing.
  launcher->setStr(launcher->field("codmeci"), launcher->append(), "0101000001");
  {
    // The screen opened from the home page while the launcher stands.
    const ScreenTable screen(store, "quilp", true);
    // Both holders share one table under the same name, so opening the screen empties what the
    // launcher had put there.
    EXPECT_EQ(&screen.get(), &launcher.get());
    EXPECT_EQ(screen->count(), 0);
    screen->append();
  }
  // Leaving the block ends the second holder, which must not close the slot while the launcher
  // still uses it. This stops the test before at() is asked for a closed slot.
  ASSERT_TRUE(store.isOpen(launcher.slot()));
  EXPECT_EQ(&store.at(launcher.slot()), &launcher.get());
  // The one row is the screen's: the launcher's own was cleared, and the row appended later
  // outlives the screen.
  EXPECT_EQ(launcher->count(), 1);
}

}  // namespace
}  // namespace zelkor::privatescreens
