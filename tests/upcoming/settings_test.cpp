// The run's settings snapshot: derived values, the sharing of "H  = A",
// the private export's eight modes, the checks and the advanced filter
// switches.

#include <gtest/gtest.h>

#include "fixture.h"
#include "upcoming/settings.h"

namespace zelkor::upcoming::testing {
namespace {

using ValueColumn = ProgramState::UpcomingColumns::ValueColumn;

TEST(UpcomingSettings, DerivedValues) {
  EXPECT_DOUBLE_EQ(goalLineOf(1), 0.0);
  EXPECT_DOUBLE_EQ(goalLineOf(6), 2.5);
  EXPECT_DOUBLE_EQ(goalLineOf(14), 6.5);
  // The number keeps the sign written after the letter, and a text holding no number reads as 0
  // instead of failing.
  EXPECT_DOUBLE_EQ(handicapOf("A -0.5"), -0.5);
  EXPECT_DOUBLE_EQ(handicapOf("H +1.5"), 1.5);
  EXPECT_DOUBLE_EQ(handicapOf("No handicap"), 0.0);
  EXPECT_EQ(handicapText(8, false), "A -1.0");

  // Each score loses its dash and takes the next slot, so "2-1" becomes "21". The trailing space
  // adds no fourth score, and the five unused slots hold "x".
  const std::array<std::string, 8> three = scoreSlots("2-1 0-0 4-3 ");
  EXPECT_EQ(three, (std::array<std::string, 8>{"21", "00", "43", "x", "x", "x", "x", "x"}));
  // An empty text and the selector's own caption both mean that no score is chosen, so all eight
  // slots stay "x".
  for (const char* caption : {"", "Select score(s)"}) {
    SCOPED_TRACE(caption);
    for (const std::string& slot : scoreSlots(caption)) EXPECT_EQ(slot, "x");
  }
}

TEST(UpcomingSettings, HandicapOnlyForTheOptionsThatTakeOne) {
  ProgramState state;
  PageControls pc = startValues(state, Date::fromYmd(2025, 2, 19));
  pc.home.handicap = "H +1.5";
  // The handicap text stays "H +1.5" throughout, so only the option decides the result: 1, 3, 11
  // and 13 pass it on as 1.5, while 4 and 14 drop it to 0.
  for (auto [option, expected] : {std::pair{1, 1.5}, {3, 1.5}, {4, 0.0}, {11, 1.5}, {13, 1.5}, {14, 0.0}}) {
    SCOPED_TRACE(option);
    // The option is read from the state at each take(), so changing it here needs no new
    // PageControls.
    state.upcomingColumns.vpvaluesh[0][0] = option;
    EXPECT_DOUBLE_EQ(EngineSettings::take(state, pc).home.handicap, expected);
  }
}

TEST(UpcomingSettings, CustomTermsPastTheListReadOneAndOne) {
  ProgramState state;
  PageControls pc = startValues(state, Date::fromYmd(2025, 2, 19));
  struct Case {
    int option, custom1, custom2, want1, want2, passes;
  };
  // One term past its list resets both. For option 23 the first term may be 6 but not 7, so 7 and
  // 2 read as 1 and 1. For option 24, 16 is kept while a second term of 17 also turns the valid 3
  // into 1. Option 21 accepts 20 and 27 and is the one case here with two passes.
  for (const Case& c : {Case{23, 7, 2, 1, 1, 1}, Case{23, 6, 3, 6, 3, 1}, Case{24, 16, 2, 16, 2, 1},
                        Case{24, 3, 17, 1, 1, 1}, Case{21, 20, 27, 20, 27, 2}}) {
    SCOPED_TRACE(c.option * 1000 + c.custom1 * 10 + c.custom2);
    state.upcomingColumns.vpvaluesh[0][0] = c.option;
    pc.home.custom1 = c.custom1;
    pc.home.custom2 = c.custom2;
    const SideSettings s = EngineSettings::take(state, pc).home;
    EXPECT_EQ(s.custom1, c.want1);
    EXPECT_EQ(s.custom2, c.want2);
    EXPECT_EQ(s.passes, c.passes);
  }
}

// Home column 2 and away column 3 with distinct fields: with "H  = A" the
// away side takes the home limits and odds windows but keeps its option,
// goal line, line owner and its own panel.
TEST(UpcomingSettings, SharedSettingsCopyTheHomeLimits) {
  ProgramState state;
  // By position, element 0 is the option, 10 to 13 are the season scope, last seasons, last games
  // and add-last-season, 14 is the venue style, 15 the half mode, 16 and 17 the minutes, and 20
  // the line owner. The two columns differ in all of these, so a value taken from the wrong side
  // shows.
  ValueColumn home = {7, 1, 4, 1, 75, 0, 1, 1, 1, 1, 2, 3, 10, 1, 2, 4, 30, 60, 1, 1, 2};
  ValueColumn away = {8, 1, 10, 1, 75, 0, 1, 1, 1, 1, 4, 7, 20, 0, 3, 1, 1, 90, 1, 1, 3};
  // The array counts columns from 0 and the controls count from 1: index 1 is home column 2, and
  // index 2 is away column 3.
  state.upcomingColumns.vpvaluesh[1] = home;
  state.upcomingColumns.vpvaluesa[2] = away;
  PageControls pc = startValues(state, Date::fromYmd(2025, 2, 19));
  pc.home.column = 2;
  pc.away.column = 3;
  pc.home.odds1x2 = 5;
  pc.home.odds1x2From = 1.5;
  pc.away.odds1x2 = 2;
  pc.away.scoredMode = 3;
  pc.away.eloWindow = 40;

  const EngineSettings shared = EngineSettings::take(state, pc);
  EXPECT_FALSE(shared.ownSettings);
  const SideSettings& a = shared.away;
  EXPECT_EQ(a.column, 3);
  EXPECT_EQ(a.option, 8);
  EXPECT_DOUBLE_EQ(a.goalLine, 4.5);
  EXPECT_EQ(a.lineOwner, 3);
  // From here to the odds window the expected values are the home side's. The away column's own
  // scope of 4, 7 seasons and 20 games must not appear.
  EXPECT_EQ(a.seasonScope, 2);
  EXPECT_EQ(a.lastSeasons, 3);
  EXPECT_EQ(a.lastGames, 10);
  EXPECT_EQ(a.addLastSeason, 1);
  EXPECT_EQ(a.venueStyle, 2);
  EXPECT_EQ(a.halfMode, 4);
  EXPECT_EQ(a.minute1, 30);
  EXPECT_EQ(a.minute2, 60);
  EXPECT_EQ(a.odds1x2, 5);
  EXPECT_DOUBLE_EQ(a.odds1x2From, 1.5);
  EXPECT_EQ(a.scoredMode, 3);
  EXPECT_EQ(a.eloWindow, 40);
  EXPECT_DOUBLE_EQ(shared.home.goalLine, 1.5);

  // With choice 2 nothing is copied, so the same state and controls now give the away side its
  // stored limits and its own odds choice.
  pc.settingsChoice = 2;
  const EngineSettings own = EngineSettings::take(state, pc);
  EXPECT_TRUE(own.ownSettings);
  EXPECT_EQ(own.away.seasonScope, 4);
  EXPECT_EQ(own.away.venueStyle, 3);
  EXPECT_EQ(own.away.halfMode, 1);
  EXPECT_EQ(own.away.minute1, 1);  // the window counts only in half mode 4
  EXPECT_EQ(own.away.minute2, 90);
  EXPECT_EQ(own.away.odds1x2, 2);
}

TEST(UpcomingSettings, ExportModesOverrideBothSides) {
  struct Mode {
    int style, homeOption, awayOption, half;
    HeadToHead h2h;
  };
  // Entry m - 1 belongs to mode m. Modes 5 to 8 repeat the options and venue styles of 1 to 4. The
  // half changes from 1 to 2 for the last three, while modes 1 and 5 share half 3 and differ only
  // in the head-to-head scores.
  const Mode modes[8] = {{2, 14, 14, 3, HeadToHead::HalfTimeScores}, {1, 4, 5, 1, HeadToHead::None},
                         {1, 5, 4, 1, HeadToHead::None},            {2, 14, 14, 1, HeadToHead::None},
                         {2, 14, 14, 3, HeadToHead::FullTimeScores}, {1, 4, 5, 2, HeadToHead::None},
                         {1, 5, 4, 2, HeadToHead::None},            {2, 14, 14, 2, HeadToHead::None}};
  for (int settingsChoice : {1, 2}) {
    ProgramState state;
    // Both sides start with a scope, venue style and half mode that no export mode uses, so a
    // field the mode fails to override is caught.
    for (auto* side : {&state.upcomingColumns.vpvaluesh, &state.upcomingColumns.vpvaluesa}) {
      (*side)[0][10] = 3;  // all seasons
      (*side)[0][14] = 3;  // "A vs H"
      (*side)[0][15] = 4;  // minutes
    }
    state.upcoming.vpfiltruupcoming[0] = 5;
    PageControls pc = startValues(state, Date::fromYmd(2025, 2, 19));
    pc.settingsChoice = settingsChoice;
    pc.advancedStats = 6;
    for (int m = 1; m <= 8; ++m) {
      SCOPED_TRACE("mode " + std::to_string(m) + ", settings " + std::to_string(settingsChoice));
      state.upcoming.vpexportwessa = m;
      const EngineSettings e = EngineSettings::take(state, pc);
      const Mode& want = modes[m - 1];
      EXPECT_EQ(e.range, Range::ThreeDays);
      EXPECT_EQ(e.headToHead, want.h2h);
      EXPECT_EQ(e.home.option, want.homeOption);
      EXPECT_EQ(e.away.option, want.awayOption);
      for (const SideSettings* s : {&e.home, &e.away}) {
        EXPECT_EQ(s->venueStyle, want.style);
        EXPECT_EQ(s->halfMode, want.half);
        EXPECT_EQ(s->seasonScope, 1);
        // The window is the full 90 minutes because no mode leaves a side in half mode 4.
        EXPECT_EQ(s->minute2, 90);
      }
      // An empty result from check() means that nothing refuses the run. The forced season scope
      // of 1 matters here, as a minutes interval with another scope can be refused.
      EXPECT_FALSE(e.check());
    }
  }
}

// Elements 26 and 27 are indexes 25 and 26, where 2 means on and 1 off. The two separate switch
// fields start with the opposite values, which proves that take() ignores them and that
// writeBack() then overwrites them, as 1 and 0.
TEST(UpcomingSettings, SwitchesComeFromElements26And27) {
  ProgramState state;
  state.upcoming.vpfiltruupcoming[25] = 2;
  state.upcoming.vpfiltruupcoming[26] = 1;
  state.upcoming.vpupcomingfilterhome = 0;
  state.upcoming.vpupcomingfilteraway = 1;
  const EngineSettings e = EngineSettings::take(state, startValues(state, Date::fromYmd(2025, 2, 19)));
  EXPECT_TRUE(e.home.filterOn);
  EXPECT_FALSE(e.away.filterOn);
  e.writeBack(state);
  EXPECT_EQ(state.upcoming.vpupcomingfilterhome, 1);
  EXPECT_EQ(state.upcoming.vpupcomingfilteraway, 0);
}

// The checks in their order, each before anything changes: the wait
// window closes before the message, the list and the state stay.
TEST(UpcomingSettings, ChecksStopTheRunBeforeAnythingChanges) {
  struct Case {
    const char* name;
    int homeOption, awayOption;
    bool own;
    int awayHalf, awayScope;
    const char* message;
  };
  // In the first case both sides lack a score, yet only the home message appears, so the home
  // check comes first. The third needs its own away settings: when shared, the half mode and scope
  // would come from the home column and the conflict would vanish.
  const Case cases[] = {
      {"home CS without score", 15, 15, false, 3, 1, "Please select at least one score for the home team!"},
      {"away CS without score", 1, 15, false, 3, 1, "Please select at least one score for the away team!"},
      {"away minutes beyond the season", 1, 1, true, 4, 2,
       "It is possible to select minutes interval only for the current season!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fixture for each case keeps prompts, view calls and state from carrying over into the
    // next one.
    Fixture fx;
    fx.game("0101 25 2025-02-19 1500 A-B S");
    Table& list = fx.list();
    // The one row already in the list lets the count below show that a refused run neither clears
    // nor refills it.
    list.append();
    ProgramState& st = fx.ctx().state();
    st.upcomingColumns.vpvaluesh[0][0] = c.homeOption;
    st.upcomingColumns.vpvaluesa[0][0] = c.awayOption;
    st.upcomingColumns.vpvaluesa[0][15] = c.awayHalf;
    st.upcomingColumns.vpvaluesa[0][10] = c.awayScope;
    fx.controls.settingsChoice = c.own ? 2 : 1;
    // The league and date chosen here differ from what the state is expected to hold afterwards,
    // so storing the controls before the checks would fail the test.
    fx.controls.leagueSelector = 31;
    fx.controls.date0 = Date::fromYmd(2025, 3, 1);
    const RunOutcome out = fx.run();
    EXPECT_EQ(out.end, RunOutcome::End::Refused);
    // This has to be an ASSERT, since the next lines read prompts[0], which does not exist when no
    // prompt was shown.
    ASSERT_EQ(fx.prompter.prompts.size(), 1u);
    EXPECT_EQ(fx.prompter.prompts[0].line(), std::string("Info.: ") + c.message);
    EXPECT_EQ(fx.prompter.prompts[0].icon, Icon::Stop);
    // The grid is attached again even though the run was refused, so every detach keeps its
    // matching attach.
    EXPECT_EQ(fx.view.calls, (std::vector<std::string>{"detachGrid@0", "openWait@0", "closeWait@0", "attachGrid@1"}));
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(st.upcoming.vpupcomingleagues, 1);
    EXPECT_EQ(st.upcoming.vpupcomingtoday, fx.clock.today());
    EXPECT_EQ(st.upcoming.vpdatechanged, 1);
    EXPECT_EQ(fx.recording.ends, 0);
  }
}

}  // namespace
}  // namespace zelkor::upcoming::testing
