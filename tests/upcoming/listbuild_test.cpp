// The list build: which games each range takes, the kept list, weekdays
// and kick-off windows, labels and note signs, league names and period
// statistics. The clock stands on Wednesday 19 February 2025, 14:05.

#include <gtest/gtest.h>

#include "data/catalogue.h"
#include "upcoming/listbuild.h"
#include "fixture.h"

namespace zelkor::upcoming::testing {
namespace {

using Codes = std::vector<std::string>;

// Games around today and of two earlier seasons.
void calendar(Fixture& fx) {
  // The code endings tell why a game is here: T0 is today, D3 three days on, P1 a postponed game
  // one day on. D7 on the 26th and D8 on the 27th stand on either side of the seven-day limit.
  fx.game("0101 25 2025-02-18 1500 A-B S", "0101Y");
  fx.game("0101 25 2025-02-19 1500 C-D S", "0101T0");
  fx.game("0101 25 2025-02-20 1500 E-F P", "0101P1");
  fx.game("0101 25 2025-02-22 1500 G-H S", "0101D3");
  fx.game("0102 25 2025-02-23 1500 A-B S", "0102D4");
  fx.game("0101 25 2025-02-26 1500 C-D S", "0101D7");
  fx.game("0101 25 2025-02-27 1500 E-F S", "0101D8");
  // Season 24 has one game in each of the states J, S and P, so the season cases can tell a
  // played-only selection from an open one.
  fx.game("0101 24 2024-03-01 1500 A-B J 2-1 1-0", "0101J24");
  fx.game("0101 24 2024-03-08 1500 C-D S", "0101S24");
  fx.game("0101 24 2024-03-09 1500 E-F P", "0101P24");
  fx.game("0101 23 2023-03-01 1500 A-B J 1-1 0-0", "0101J23");
}

TEST(UpcomingList, EveryRange) {
  struct Case {
    const char* name;
    Range range;
    std::function<void(Fixture&)> set;
    Codes want;
  };
  // 7d runs from the 19th to the 26th, so D7 is in and D8 out; 3d ends on the 22nd, so D4 on the
  // 23rd is out. P1 on the 20th lies inside both and is dropped for its state alone.
  const Case cases[] = {
      {"7d: eight days from today, no postponed game", Range::SevenDays, {}, {"0101T0", "0101D3", "0102D4", "0101D7"}},
      {"3d: four days", Range::ThreeDays, {}, {"0101T0", "0101D3"}},
      {"Day: the picked day", Range::Day, [](Fixture& f) { f.controls.date0 = Date::fromYmd(2025, 2, 23); }, {"0102D4"}},
      {"dates, both ends included",
       Range::Dates,
       [](Fixture& f) {
         // A date range may reach back before today, so Y on the 18th is taken. P1 falls inside
         // the range and is still left out.
         f.controls.date1 = Date::fromYmd(2025, 2, 18);
         f.controls.date2 = Date::fromYmd(2025, 2, 22);
       },
       {"0101Y", "0101T0", "0101D3"}},
      {"dates the wrong way round",
       Range::Dates,
       [](Fixture& f) {
         // The ends are not swapped: no day is both on or after the 22nd and on or before the
         // 18th, so the list comes out empty.
         f.controls.date1 = Date::fromYmd(2025, 2, 22);
         f.controls.date2 = Date::fromYmd(2025, 2, 18);
       },
       {}},
      {"seasons, played only",
       Range::Seasons,
       [](Fixture& f) { f.controls.season1 = f.controls.season2 = 24; },
       {"0101J24"}},
      {"seasons, every state",
       Range::Seasons,
       [](Fixture& f) {
         // With playedOnly cleared the season takes S24 and also the postponed P24, a state that
         // the day ranges drop.
         f.controls.season1 = f.controls.season2 = 24;
         f.controls.playedOnly = 0;
       },
       {"0101J24", "0101S24", "0101P24"}},
      {"two seasons", Range::Seasons, [](Fixture& f) { f.controls.season1 = 23, f.controls.season2 = 24; },
       {"0101J23", "0101J24"}},
      {"season list", Range::SeasonList,
       [](Fixture& f) { f.ctx().state().upcomingColumns.vpsezoanetxt = "23:24:24:"; }, {"0101J23", "0101J24"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture fx;
    calendar(fx);
    fx.ctx().state().upcoming.vpfiltruupcoming[0] = int(c.range);
    // Calling an empty std::function would throw, so the cases that need no extra controls are
    // skipped here.
    if (c.set) c.set(fx);
    const RunOutcome out = fx.run();
    // The comparison is exact in content and order, so a game listed twice fails too: the season
    // list "23:24:24:" names 24 twice and still wants 0101J24 once.
    EXPECT_EQ(fx.codes(), c.want);
    EXPECT_TRUE(out.rebuilt);
    EXPECT_EQ(out.n, int(c.want.size()));
  }
}

// With a value column and the range unchanged the list is kept: it loses
// its postponed rows and what the selection leaves out, never gains, and
// keeps its computed columns.
TEST(UpcomingList, AKeptListOnlyShrinks) {
  Fixture fx;
  calendar(fx);
  ProgramState& st = fx.ctx().state();
  st.upcoming.vpfiltruupcoming[0] = int(Range::SevenDays);
  // A value column has to be on, or the next run would build the list afresh and the edits below
  // would be lost.
  st.upcomingColumns.vpcolumnsh = "10000";
  EXPECT_TRUE(fx.run().rebuilt);
  EXPECT_EQ(st.upcoming.vpdatechanged, 0);
  Table& list = fx.list();
  const UpcomingFields& f = fx.fields();
  for (int r : list.rows()) {
    // The edits go to the list, not to the matches table: D3 is postponed in the list only, and
    // 55.5 is a mark that survives only while the row is kept.
    if (list.str(f.codmeci, r) == "0101D3") list.setStr(f.stare, r, "P");
    if (list.str(f.codmeci, r) == "0101T0") list.setNum(f.homeValue[0], r, 55.5);
  }

  fx.controls.leagueSelector = 31;  // the first league of the table, 0101
  RunOutcome out = fx.run();
  EXPECT_FALSE(out.rebuilt);
  // D3 goes for its state and D4 for its league 0102, which leaves two of the four rows.
  EXPECT_EQ(fx.codes(), (Codes{"0101T0", "0101D7"}));
  EXPECT_EQ(fx.cell("0101T0", "home_val"), "55.5000");

  // Selector 1 lets league 0102 through again, but D4 is already gone and a kept list is not
  // refilled, so the count stays 2.
  fx.controls.leagueSelector = 1;
  EXPECT_EQ(fx.run().n, 2);

  // The flag forces a rebuild from the matches table, where D3 still has state S, so both lost
  // rows return although the value column is still on.
  st.upcoming.vpdatechanged = 1;
  out = fx.run();
  EXPECT_TRUE(out.rebuilt);
  EXPECT_EQ(fx.codes(), (Codes{"0101T0", "0101D3", "0102D4", "0101D7"}));
}

TEST(UpcomingList, Weekdays) {
  // Days count from Sunday 1 to Saturday 7. When the first is greater than the last, the span
  // wraps over the end of the week: 6 to 2 takes 6, 7, 1 and 2, so Sunday is in and Wednesday, 4,
  // is out.
  EXPECT_TRUE(weekdayIn(6, 6, 2));
  EXPECT_TRUE(weekdayIn(1, 6, 2));
  EXPECT_FALSE(weekdayIn(4, 6, 2));
  struct Case {
    int first, last;
    Codes want;
  };
  for (const Case& c : {Case{6, 2, {"0101F", "0101Sa", "0101Su", "0101M"}}, Case{2, 2, {"0101M"}},
                        Case{1, 7, {"0101W", "0101F", "0101Sa", "0101Su", "0101M"}}, Case{4, 4, {"0101W"}}}) {
    SCOPED_TRACE(std::to_string(c.first) + "-" + std::to_string(c.last));
    Fixture fx;
    fx.game("0101 25 2025-02-19 1500 A-B S", "0101W");
    fx.game("0101 25 2025-02-21 1500 A-B S", "0101F");
    fx.game("0101 25 2025-02-22 1500 A-B S", "0101Sa");
    fx.game("0101 25 2025-02-23 1500 A-B S", "0101Su");
    fx.game("0101 25 2025-02-24 1500 A-B S", "0101M");
    // The seven-day range covers the 19th to the 26th and so holds all five games; a code absent
    // from the result was removed by the weekday step.
    fx.ctx().state().upcoming.vpfiltruupcoming[0] = int(Range::SevenDays);
    fx.controls.dow1 = c.first;
    fx.controls.dow2 = c.last;
    fx.run();
    EXPECT_EQ(fx.codes(), c.want);
  }
}

TEST(UpcomingList, KickOffWindowTexts) {
  using K = KickOffWindow::Kind;
  struct Case {
    const char* text;
    K kind;
    int from, to;
  };
  // A part is read up to its first non-digit, so "16a5" gives 16. A reversed pair, an end past
  // 2359 or a missing dash gives no window at all, while equal ends are a valid window of one
  // minute.
  for (const Case& c : {Case{"All", K::None, 0, 2359}, Case{"aLL", K::None, 0, 2359}, Case{"0000-2359", K::None, 0, 2359},
                        Case{"REST", K::Rest, 0, 2359}, Case{" 1615-2100 ", K::Between, 1615, 2100},
                        Case{"2100-1615", K::None, 0, 2359}, Case{"1615 2100", K::None, 0, 2359},
                        Case{"1615-2400", K::None, 0, 2359}, Case{"16a5-2100", K::Between, 16, 2100},
                        Case{"", K::None, 0, 2359}, Case{"0800-0800", K::Between, 800, 800}}) {
    SCOPED_TRACE(c.text);
    const KickOffWindow w = parseKickOffWindow(c.text);
    EXPECT_EQ(w.kind, c.kind);
    // The ends are compared for Between only; the 0 and 2359 in the other rows are fillers and
    // claim nothing about what the parser leaves there.
    if (c.kind == K::Between) {
      EXPECT_EQ(w.from, c.from);
      EXPECT_EQ(w.to, c.to);
    }
  }
}

TEST(UpcomingList, KickOffWindows) {
  struct Case {
    const char* window;
    int zone;
    Codes want;
  };
  // At 14:05 local time in zone 15 (GMT +2), "Rest" keeps the games whose
  // shown hour is 14 or later, whatever their day.
  const Case cases[] = {
      {"1615-2100", 13, {"0101a", "0101b"}},
      {"2100-1615", 13, {"0101e", "0101z", "0101a", "0101b", "0101c", "0101n"}},
      {"Rest", 15, {"0101z", "0101a", "0101b", "0101c"}},
      {"rest", 13, {"0101a", "0101b", "0101c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " zone " + std::to_string(c.zone));
    Fixture fx;
    fx.game("0101 25 2025-02-19 1100 A-B S", "0101e");  // shown 13:00 in zone 15
    fx.game("0101 25 2025-02-19 1200 A-B S", "0101z");  // 14:00
    fx.game("0101 25 2025-02-19 1615 A-B S", "0101a");
    // Both ends of 1615-2100 are included: the games at 16:15 and 21:00 stay, and the one a minute
    // later goes.
    fx.game("0101 25 2025-02-19 2100 A-B S", "0101b");
    fx.game("0101 25 2025-02-19 2101 A-B S", "0101c");
    fx.game("0101 25 2025-02-20 1100 A-B S", "0101n");  // tomorrow, shown 13:00
    fx.ctx().state().upcoming.vpfiltruupcoming[0] = int(Range::SevenDays);
    // The zone shifts the times before they are compared. Under "Rest" in zone 15 the 12:00 game
    // counts as 14:00 and stays, although the clock shows 14:05, because minutes are ignored; in
    // zone 13 it counts as 12:00 and goes.
    fx.ctx().state().display.vptimezone = c.zone;
    fx.controls.kickOffWindow = c.window;
    fx.run();
    EXPECT_EQ(fx.codes(), c.want);
  }
}

// Labels from my games lose their asterisks; a noted league or team adds
// " N!" once; a missing notes table changes nothing and says nothing.
TEST(UpcomingList, LabelsAndNoteSigns) {
  Fixture fx;
  fx.game("0101 25 2025-02-19 1500 A-B S", "0101L");   // label, league and team noted
  fx.game("0102 25 2025-02-19 1500 C-D S", "0102T");   // away team noted
  fx.game("0201 25 2025-02-19 1500 A-B S", "0201N");   // nothing
  fx.game("0202 25 2025-02-19 1500 A-B S", "0202K");   // label that has the sign
  fx.ctx().tables().put(128, Table("mygames", {C("codmeci", 10), C("verif", 12)}));
  Table& my = fx.ctx().tables().at(128);
  // One label has asterisks to strip. The other already holds the sign in lower case, which must
  // count as present so that no second one is added.
  for (auto [code, label] : {std::pair{"0101L", "*1X*"}, {"0202K", "n! 2"}}) {
    const int r = my.append();
    my.setStr(my.field("codmeci"), r, code);
    my.setStr(my.field("verif"), r, label);
  }
  fx.ctx().state().upcoming.vpfiltruupcoming[0] = int(Range::SevenDays);

  fx.run();
  EXPECT_EQ(fx.cell("0101L", "verif"), "1X");
  EXPECT_EQ(fx.cell("0202K", "verif"), "n! 2");
  EXPECT_TRUE(fx.prompter.prompts.empty());

  // Each row notes either a league or a team and leaves the other field blank. The team codes are
  // those of 01, so team A of league 0201 is not matched.
  fx.writeTable("mynotes", {C("codleague", 4), C("codechipa", 5)},
                {{"0101", ""}, {"", fx.team('A', "01")}, {"", fx.team('D', "01")}, {"0202", ""}});
  fx.run();
  // League 0101 and its team A are both noted, and the sign is still added a single time.
  EXPECT_EQ(fx.cell("0101L", "verif"), "1X N!");
  // With no label before it, the sign stands without its leading blank.
  EXPECT_EQ(fx.cell("0102T", "verif"), "N!");
  EXPECT_EQ(fx.cell("0201N", "verif"), "");
  EXPECT_EQ(fx.cell("0202K", "verif"), "n! 2");
}

TEST(UpcomingList, AMalformedTableEndsTheRunAndKeepsTheList) {
  for (const char* which : {"mynotes", "mygames"}) {
    SCOPED_TRACE(which);
    Fixture fx;
    fx.game("0101 25 2025-02-19 1500 A-B S");
    fx.ctx().state().upcoming.vpfiltruupcoming[0] = int(Range::SevenDays);
    // Each table lacks something the build needs: this mynotes has neither codleague nor
    // codechipa, this mygames has no verif.
    if (std::string(which) == "mynotes") fx.writeTable("mynotes", {C("notes", 10)}, {{"x"}});
    else fx.ctx().tables().put(128, Table("mygames", {C("codmeci", 10)}));
    // A row is put in beforehand so that the count of 1 below shows that the failed run did not
    // empty the list.
    fx.list().append();
    const RunOutcome out = fx.run();
    EXPECT_EQ(out.end, RunOutcome::End::Failed);
    EXPECT_NE(out.message.find(std::string("(") + which + ")"), std::string::npos) << out.message;
    EXPECT_EQ(fx.prompter.prompts.size(), 1u) << "told once, by the run";
    EXPECT_EQ(fx.list().count(), 1);
    EXPECT_EQ(fx.view.calls, (std::vector<std::string>{"detachGrid@0", "openWait@0", "closeWait@0", "attachGrid@1"}));
  }
}

// A malformed table of the user's is refused (above); a fault of the
// program (here the list's slot left empty) leaves the run for the error
// handler, the view put back on the way.
TEST(UpcomingList, AFaultLeavesTheRunWithTheViewPutBack) {
  Fixture fx;
  fx.game("0101 25 2025-02-19 1500 A-B S");
  fx.ctx().state().upcoming.vpfiltruupcoming[0] = int(Range::SevenDays);
  fx.ctx().tables().close(slot::meciuriupcoming);
  try {
    fx.run();
    // Without this line a run that threw nothing would leave the try block without a failure.
    ADD_FAILURE() << "the run went on without its list";
  } catch (const Failure& f) {
    // A refusal is told by the run and ends as Failed; a fault reaches the caller as an exception,
    // with no prompt shown.
    EXPECT_FALSE(f.isRefusal()) << f.message();
  }
  EXPECT_TRUE(fx.prompter.prompts.empty());
  EXPECT_EQ(fx.view.calls, (std::vector<std::string>{"detachGrid@0", "openWait@0", "closeWait@0", "attachGrid@0"}));
}

TEST(UpcomingList, LeagueNamesAndPeriodStatistics) {
  struct Case {
    int half;
    const char* suth0;
  };
  // Modes 1, 2 and 3 take suth1, suth2 and suth, whose values differ so that a mix-up shows. Mode
  // 4 copies none of them, and a freshly built row shows 0.
  for (const Case& c : {Case{1, "4"}, Case{2, "5"}, Case{3, "9"}, Case{4, "0"}}) {
    SCOPED_TRACE(c.half);
    Fixture fx;
    const int r = fx.game("0101 25 2025-02-19 1500 A-B S", "0101S");
    fx.game("9001 25 2025-02-19 1500 A-B S", "9001C");
    fx.game("6601 25 2025-02-19 1500 A-B S", "6601V");
    Table& m = fx.matches();
    m.setNum(m.field("suth1"), r, 4);
    m.setNum(m.field("suth2"), r, 5);
    m.setNum(m.field("suth"), r, 9);
    // Only the full-match field is filled, so yellowa0 is 3 in mode 3 and 0 in the others.
    m.setNum(m.field("yellowa"), r, 3);
    fx.ctx().state().upcoming.vpfiltruupcoming[0] = int(Range::SevenDays);
    fx.ctx().state().upcomingColumns.vpvaluesh[0][15] = c.half;
    fx.run();
    EXPECT_EQ(fx.cell("0101S", "suth0"), c.suth0);
    EXPECT_EQ(fx.cell("0101S", "yellowa0"), c.half == 3 ? "3" : "0");
    EXPECT_EQ(fx.cell("0101S", "league"), leagueNameTables().vpleagues1[0][0]);
    EXPECT_EQ(fx.cell("9001C", "league"), "");
    EXPECT_EQ(fx.cell("6601V", "league"), "Virtual League");
    // The first two digits of the code are filled in even where the league has no name.
    EXPECT_EQ(fx.cell("9001C", "codsteag"), "90");
  }
}

// Half mode 4 leaves the period statistics of a kept list as an earlier
// run wrote them.
TEST(UpcomingList, MinuteWindowKeepsEarlierPeriodStatistics) {
  Fixture fx;
  const int r = fx.game("0101 25 2025-02-19 1500 A-B S", "0101S");
  fx.matches().setNum(fx.matches().field("suth"), r, 9);
  ProgramState& st = fx.ctx().state();
  st.upcoming.vpfiltruupcoming[0] = int(Range::SevenDays);
  st.upcomingColumns.vpcolumnsh = "10000";
  fx.run();
  EXPECT_EQ(fx.cell("0101S", "suth0"), "9");
  st.upcomingColumns.vpvaluesh[0][15] = 4;
  // The source now differs from the list, so the 9 read after the second run can only be the one
  // the first run wrote.
  fx.matches().setNum(fx.matches().field("suth"), r, 7);
  fx.run();
  EXPECT_EQ(fx.cell("0101S", "suth0"), "9");
}

TEST(UpcomingList, SeasonDateText) {
  // Season years below ten are padded with a blank, so "05" gives " 4/ 5", while the date keeps
  // its zeros. The last argument matches the number of blanks before the date.
  EXPECT_EQ(seasonDateText("25", Date::fromYmd(2025, 12, 22), "23", "30", 2), "24/25  22/12/25 23:30");
  EXPECT_EQ(seasonDateText("05", Date::fromYmd(2005, 1, 2), "09", "05", 1), " 4/ 5 02/01/05 09:05");
}

}  // namespace
}  // namespace zelkor::upcoming::testing
