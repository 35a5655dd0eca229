// The selection caption of each sub-page.

#include <gtest/gtest.h>

#include "data/programstate.h"
#include "tables/caption.h"

namespace zelkor::tables {
namespace {

// Compares the caption text built from a CaptionInput with whole expected strings, so wording,
// order and punctuation are all fixed here. The first test runs a table of cases, each a small
// change to one shared base selection. The second builds the input through
// CaptionInput::fromState, which ties the numeric codes of the program state to the same words. A
// change to any phrase of the caption has to be repeated in these strings.
TEST(Caption, ItemsOfEachSubPage) {
  CaptionInput base;
  base.vpalegerecorecta = true;
  // The blanks at both ends are deliberate: sel has none, so the caption must trim the text before
  // it appends to it.
  base.vptxttaracampsezon = " England, Premier League, season 2024/2025 ";
  const std::string sel = "England, Premier League, season 2024/2025";
  const std::string hint = ". To reset click Table button on Menu Bar";
  struct Case { const char* name; void (*change)(CaptionInput&); std::string expected; };
  // The lambdas capture nothing, which lets them convert to the plain function pointer in Case.
  const Case cases[] = {
      {"Defaults", [](CaptionInput&) {}, sel + ", all games, home & away, entire game" + hint},
      {"HomeSecondHalfLastTen",
       [](CaptionInput& c) { c.venue = football::Venue::Home; c.half = football::Half::Second; c.period = football::Period::Last10Games; },
       sel + ", last 10 games, home, 2nd half" + hint},
      {"WindowReplacesTheHalf",
       [](CaptionInput& c) { c.venue = football::Venue::Home; c.half = football::Half::Second; c.period = football::Period::Last10Games; c.minuteWindow = 9; },
       sel + ", last 10 games, home, between 76-85 min" + hint},
      {"FifteenMinuteWindow", [](CaptionInput& c) { c.minuteWindow = 12; },
       sel + ", all games, home & away, between 16-30 min" + hint},
      {"StatisticOver",
       [](CaptionInput& c) { c.subPage = 2; c.vp2foragainst = 0; c.vp2cmdover = 1; c.cmbOver = " 2.5 "; },
       sel + ", home & away, entire game, over 2.5" + hint},
      {"StatisticGoals", [](CaptionInput& c) { c.subPage = 2; c.statisticTablesHalf = football::Half::First; },
       sel + ", home & away, 1st half, goals/game" + hint},
      {"HtFt",
       [](CaptionInput& c) {
         // StatisticGoals shows that sub-page 2 ends in goals/game by default, so vp2foragainst is
         // cleared here before the other choice is set.
         c.subPage = 2; c.vp2foragainst = 0; c.vp2cmdhtft = 1; c.cmbhtft = "1"; c.cmbhtft2 = "X";
       },
       sel + ", home & away, entire game, HT/FT: 1+X" + hint},
      {"MoreStatistics", [](CaptionInput& c) { c.subPage = 3; c.counted = football::CountedStatistic::Corners; c.statisticHalf = football::Half::First; },
       sel + ", all games, home & away, entire game, corners of the 1st half" + hint},
      {"Groups", [](CaptionInput& c) { c.subPage = 4; c.groupsVenue = football::Venue::Away; },
       sel + ", away, entire game" + hint},
      {"Chart", [](CaptionInput& c) { c.subPage = 6; }, ""},
      {"NoSeasonYet", [](CaptionInput& c) { c.vpalegerecorecta = false; c.vptxttaracampsezon = "England "; },
       "England, please select a season"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy keeps the changes of one case out of the next.
    CaptionInput in = base;
    c.change(in);
    EXPECT_EQ(selectionCaption(in), c.expected);
  }
}

TEST(Caption, FromTheProgramState) {
  ProgramState state;
  state.selection.vpalegerecorecta = true;
  state.selection.vptxttaracampsezon = "Spain, La Liga, last 2 seasons";
  // Codes 1, 2 and 1 must come out as last 30 days, away and 1st half.
  state.tables.vplastdays = 1;
  state.tables.vphomeaway = 2;
  state.tables.vphalf12 = 1;
  EXPECT_EQ(selectionCaption(CaptionInput::fromState(state, 1)),
            "Spain, La Liga, last 2 seasons, last 30 days games, away, 1st half. To reset click Table button on "
            "Menu Bar");
}

}  // namespace
}  // namespace zelkor::tables
