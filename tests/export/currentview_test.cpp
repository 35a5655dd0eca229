// The export of the current view: each module's source, columns, name,
// question and notice; the head-to-head pair; the two list exports with
// their own columns; every file read back.

#include <gtest/gtest.h>

#include "data/gamelists.h"
#include "data/upcominglist.h"
#include "export/currentview.h"
#include "fixture.h"
#include "headtohead/gamelist.h"
#include "rating/ratinglist.h"
#include "statistics/statistics.h"
#include "tables/subpagetables.h"
#include "tables/subtables.h"
#include "tables/worktables.h"
#include "valuerating/valueratinglist.h"

using namespace zelkor;
using namespace zelkor::exporting;
using zelkor::exporting::testing::Fixture;
using zelkor::exporting::testing::Game;
using zelkor::exporting::testing::readByPython;
using zelkor::exporting::testing::readXls;
using Rows = std::vector<std::vector<std::string>>;

namespace {

// The boxes of a run as "kind title: text".
std::vector<std::string> boxes(const zelkor::testing::ScriptedPrompter& p) {
  std::vector<std::string> out;
  // The boxes stay in the order they came up, so comparing this list with an expected one checks
  // the sequence of dialogs as well as their wording.
  for (const auto& b : p.prompts) out.push_back(b.kind + " " + b.line());
  return out;
}

// The field is looked up by name on each call, so the tests can set cells of any list table
// without holding handles.
void setText(Table& t, int r, std::string_view field, std::string_view v) { t.setStr(t.field(field), r, v); }
void setNum(Table& t, int r, std::string_view field, double v) { t.setNum(t.field(field), r, v); }

// A row whose every text reads "x" and every number 1, so each cell shows.
void fillRow(Table& t) {
  const int r = t.append();
  // A Field can be built straight from its position, counted from 0, so this works on any schema
  // without knowing its names.
  for (int i = 0; i < t.fieldCount(); ++i) {
    const Field f{i};
    // Fields of other types, dates among them, are left as append made them; only text and number
    // cells get a visible value.
    if (t.def(f).type == FieldType::Character) {
      t.setStr(f, r, "x");
    } else if (t.def(f).type == FieldType::Numeric || t.def(f).type == FieldType::Float) {
      t.setNum(f, r, 1);
    }
  }
}

// Each case is one page of the program, given by the active module, the country and the sub page.
// The test runs the export on it, compares the boxes shown, and reads the file back to see which
// list was written.
TEST(CurrentViewExport, EachModuleWritesItsListUnderItsName) {
  const std::string q = "okcancel Export: ";
  // An empty transcript means that the boxes are not compared, as in the two standings cases.
  // There the answers matter: No turns down the games table, then Yes gives the plain standings of
  // 31 columns and No the ones by league, of 33.
  struct Case {
    const char* name;
    std::string module, country;
    int subPage;
    std::vector<Answer> choices;  // the Yes/No/Cancel answers
    std::vector<std::string> transcript;
    size_t columns;
    std::string firstHeadings;  // the first three headings
  } cases[] = {
      {"filters", "Filters", "01", 1, {},
       {q + "This option will export current filters table to an Excel file!", "save Excel file:: ZelkorYourFilters.xls"},
       16, "sezonul datameci etapa"},
      {"upsets", "Upsets", "01", 1, {},
       {q + "This option will export current Upsets table to an Excel file!", "save Excel file:: ZelkorUpsets.xls"},
       18, "sezonul datameci etapa"},
      {"world cup", "Tables", "95", 1, {},
       {q + "This option will export all World Cup archive to an Excel file!", "save Excel file:: ZelkorWorldCup.xls"},
       14, "sezonul datameci etapa"},
      {"statistic table", "Tables", "01", 2, {},
       {q + "This option will export current statistic table to an Excel file!",
        "save Excel file:: ZelkorStatisticTable.xls"},
       6, "loc echipa column3"},
      {"more statistics", "Tables", "01", 3, {},
       {q + "This option will export current statistic table to an Excel file!",
        "save Excel file:: ZelkorMoreStatisticTable.xls", "tell Export: Export done!"},
       27, "loc echipa mj"},
      {"yield", "Tables", "01", 5, {},
       {q + "This option will export current yield table to an Excel file!", "save Excel file:: ZelkorYieldTable.xls",
        "tell Export: Export done!"},
       11, "pl team league"},
      {"games", "Tables", "01", 1, {Answer::Yes},
       {"yesnocancel Export: Click YES to export the current games table to an Excel file!\n"
        "Click NO if you want to export the standings table to an Excel file!",
        "save Excel file:: ZelkorDatabase.xls"},
       26, "sezonul datameci etapa"},
      {"standings", "Tables", "01", 1, {Answer::No, Answer::Yes}, {}, 31, "loc echipa rating"},
      {"standings by league", "Tables", "01", 1, {Answer::No, Answer::No}, {}, 33, "country loc echipa"},
      {"statistics", "Statistics", "01", 1, {},
       {q + "This option will export current Statistics table to an Excel file!",
        "save Excel file:: ZelkorStatistics.xls"},
       34, "no country league"},
      {"rating", "Rating", "01", 1, {},
       {q + "This option will export current Rating table to an Excel file!", "save Excel file:: ZelkorRating.xls"},
       25, "country league datameci"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh fixture for each case, so that no row, queued answer or recorded box of one case
    // reaches the next.
    Fixture fx;
    // The league code starts with 95, the country of the world cup case. The game is added in the
    // other cases too and must not show up in their row count.
    Game wc;
    wc.league = "9501";
    fx.game(wc);
    // Every list table gets its row in every case. An exporter that read the wrong list would
    // still write two lines, so it is the column count and the first headings below that tell the
    // lists apart.
    for (int slot : {zelkor::slot::filtersgrid, zelkor::slot::upsetsgrid, tables::slot::clsgridtables2,
                     tables::slot::clsgridtables, tables::slot::yield, tables::slot::meciurigridtables,
                     statistics::slot::tablestatistics, rating::slot::meciurirating})
      fillRow(fx.table(slot));
    fx.ctx().state().pages.vpbutonactiv = c.module;
    fx.ctx().state().selection.vptara = c.country;
    // This answers the OK/Cancel question, while the Yes/No/Cancel questions take their replies
    // from choices, in order.
    fx.prompter.answer = true;
    fx.prompter.choices.assign(c.choices.begin(), c.choices.end());
    const std::string file = fx.saveAs("out.xls");
    ViewExporter x(fx.ctx());
    ViewHost host;
    // The exporter asks the host for the sub page when it needs it. The lambda refers to the
    // loop's case, which outlives the run below.
    host.tablesSubPage = [&] { return c.subPage; };
    x.run(host);
    if (!c.transcript.empty()) {
      EXPECT_EQ(boxes(fx.prompter), c.transcript);
    }
    const Rows rows = readXls(file);
    ASSERT_EQ(rows.size(), 2u);  // the header and the one row
    // Asserted rather than expected, since the next line reads the first three cells of the
    // header.
    ASSERT_EQ(rows[0].size(), c.columns);
    EXPECT_EQ(rows[0][0] + " " + rows[0][1] + " " + rows[0][2], c.firstHeadings);
  }
}

// Two kinds of page have no list. Goals and Settings say so in a box, while sub pages 4, 6 and 7
// of Tables stay silent. In neither kind may a question or a save dialog appear, which the exact
// transcript would show.
TEST(CurrentViewExport, PagesWithoutAListWriteNothing) {
  struct Case {
    const char* module;
    int subPage;
    std::vector<std::string> transcript;
  } cases[] = {
      {"Goals", 1,
       {"tell Export: This option will export current database to an Excel file!\nbut nothing to export here..."}},
      {"Settings", 1,
       {"tell Export: This option will export current database to an Excel file!\nbut nothing to export here..."}},
      {"Tables", 4, {}},
      {"Tables", 6, {}},
      {"Tables", 7, {}},
  };
  for (const Case& c : cases) {
    // The sub page is part of the trace because three of the cases share the module Tables.
    SCOPED_TRACE(std::string(c.module) + std::to_string(c.subPage));
    Fixture fx;
    fx.ctx().state().pages.vpbutonactiv = c.module;
    ViewHost host;
    host.tablesSubPage = [&] { return c.subPage; };
    ViewExporter(fx.ctx()).run(host);
    EXPECT_EQ(boxes(fx.prompter), c.transcript);
  }
}

TEST(CurrentViewExport, HeadToHeadWritesTwoFilesAndACancelledFirstWritesNeither) {
  Fixture fx;
  fx.ctx().state().pages.vpbutonactiv = "H2h";
  Table& home = fx.table(headtohead::slot::meciurigridh2hhome);
  // One row for the home list only. The away list is left empty on purpose, for the header check
  // at the end.
  setText(home, home.append(), "txtechipa1", "Arsenal");
  fx.prompter.answer = true;

  // Cancelled first dialog: the second is not offered.
  ViewExporter x(fx.ctx());
  // No save path has been queued, so the first save dialog comes back as cancelled and the run
  // must end there.
  x.run({});
  EXPECT_EQ(boxes(fx.prompter),
            (std::vector<std::string>{"okcancel Export: This option will export current H2H tables to an Excel file!\n\n"
                                      "Will export the home team table then the away team table",
                                      "save Excel file:: ZelkorH2H_Home.xls"}));

  // A failed first write still offers the second; the empty away list gives a header only.
  fx.prompter.clear();
  // The folder "missing" is not created, so writing there fails. The paths are used in order: this
  // one answers the home dialog, and the one queued next answers the away dialog.
  fx.prompter.saves.push_back((fx.dir() / "missing" / "home.xls").string());
  const std::string away = fx.saveAs("away.xls");
  x.run({});
  const std::vector<std::string> b = boxes(fx.prompter);
  // The four boxes are the question, the home dialog, the failure notice and the away dialog. The
  // assertion guards the indexing below.
  ASSERT_EQ(b.size(), 4u);
  // A find limited to position 0 is a prefix test, so whatever the notice says after its first
  // line is not compared.
  EXPECT_EQ(b[2].rfind("tell Export: Please be sure the file where you want to export is not opened!\n", 0), 0u);
  EXPECT_EQ(b[3], "save Excel file:: ZelkorH2H_Away.xls");
  const Rows rows = readXls(away);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].size(), 14u);
}

TEST(CurrentViewExport, StandingsCarryRatingsOrTheSidesLeagueCodes) {
  Fixture fx;
  // The string has one character per season, the current one last. The earlier seasons all hold 2,
  // so a lookup that fell back on the season before would give Eng2 instead of the expected Eng1.
  fx.team("01001", 1612, std::string(24, '2') + "0");  // no division this season: division 1
  fx.team("01002", 1500, std::string(24, '0') + "3");
  Table& t = fx.table(tables::slot::clsgridtables);
  // One standings row names three different teams, for the overall, home and away sides, so that a
  // code taken from the wrong side shows.
  const int r = t.append();
  setText(t, r, "codechipa", "01001");
  setText(t, r, "codechipah", "01002");
  setText(t, r, "codechipaa", "99001");  // a country outside the 45: no code
  fx.ctx().state().pages.vpbutonactiv = "Tables";
  ViewExporter x(fx.ctx());
  const std::string standard = fx.saveAs("standard.xls");
  // Called directly, without the Yes/No questions. False stands for the plain standings with the
  // rating column, true for the ones that carry a league code for each side.
  x.exportStandings(false);
  const Rows s = readXls(standard);
  EXPECT_EQ(s[0][2], "rating");
  EXPECT_EQ(s[1][2], "1612");
  const std::string codes = fx.saveAs("codes.xls");
  x.exportStandings(true);
  const Rows c = readXls(codes);
  EXPECT_EQ(c[0][0] + c[0][10] + c[0][20], "countrycountryhcountrya");
  // The three sides start at columns 0, 10 and 20. Team 01001 has 0 for this season and counts as
  // division 1, giving Eng1; 01002 has 3, giving Eng3; 99001 belongs to no known country, giving
  // N/A.
  EXPECT_EQ(c[1][0] + " " + c[1][10] + " " + c[1][20], "Eng1 Eng3 N/A");
}

TEST(CurrentViewExport, StatisticsRowsNameTheirCountryAndRating) {
  Fixture fx;
  fx.team("02007", 1710);
  Table& t = fx.table(statistics::slot::tablestatistics);
  // The first row stands for a team, with a code of five digits, and the second for a league, with
  // a code of four. Both go through the same code field.
  for (const auto& [flag, code] : {std::pair{"02", "02007"}, std::pair{"01", "0101"}}) {
    const int r = t.append();
    setText(t, r, "codsteag", flag);
    setText(t, r, "codmeci", code);
  }
  fx.ctx().state().pages.vpbutonactiv = "Statistics";
  fx.prompter.answer = true;
  const std::string file = fx.saveAs("stat.xls");
  ViewExporter(fx.ctx()).run({});
  const Rows rows = readXls(file);
  ASSERT_EQ(rows.size(), 3u);
  // The country cell joins two fields of the row: flag 02 becomes Italy and the code 02007 follows
  // it. The rating is not in the row; it comes from the team record made above.
  EXPECT_EQ(rows[1][1] + "|" + rows[1][3], "Italy 02007|1710");
  EXPECT_EQ(rows[2][1] + "|" + rows[2][3], "England 0101|0");  // a league row has no rating
}

TEST(CurrentViewExport, TheRatingPagesShowChoiceDecidesTheRows) {
  Fixture fx;
  Table& t = fx.table(rating::slot::meciurirating);
  // Rows: nothing set, a probability, odds, a filter with odds of another
  // market, a filter with the odds of its market.
  const std::vector<std::vector<std::string>> flags = {{}, {"mp1"}, {"mcotao"}, {"filtrux", "mcotaa"}, {"filtru2", "mcotad"}};
  for (size_t i = 0; i < flags.size(); ++i) {
    const int r = t.append();
    // The row's name goes into the league field because that is column 1 of the rating export,
    // from which it is read back below.
    setText(t, r, "league", "row" + std::to_string(i));
    for (const std::string& f : flags[i]) setNum(t, r, f, 1);
  }
  // Indexed by the page's show choice less 1: everything, probabilities, odds, either of these
  // two, filters, and filters backed by odds of their own market. Row 3 has a filter and odds that
  // do not match, so it passes choice 5 but not 6; row 4 passes both.
  const std::vector<std::string> expected[6] = {{"row0", "row1", "row2", "row3", "row4"}, {"row1"},
                                                {"row2", "row3", "row4"},                 {"row1", "row2", "row3", "row4"},
                                                {"row3", "row4"},                         {"row4"}};
  fx.ctx().state().pages.vpbutonactiv = "Rating";
  // The six passes share one table, so an export that changed the flags or dropped rows would
  // upset the passes after it.
  for (int show = 1; show <= 6; ++show) {
    SCOPED_TRACE(show);
    fx.prompter.answer = true;
    const std::string file = fx.saveAs("rating" + std::to_string(show) + ".xls");
    ViewHost host;
    host.ratingShow = [show] { return show; };
    ViewExporter(fx.ctx()).run(host);
    std::vector<std::string> leagues;
    const Rows rows = readXls(file);
    // Starts at 1 to step over the header.
    for (size_t i = 1; i < rows.size(); ++i) leagues.push_back(rows[i][1]);
    EXPECT_EQ(leagues, expected[show - 1]);
  }
}

// ---- the two list exports ----

class ListExport : public ::testing::Test {
 protected:
  ListExport() {
    // A played match with goals in minutes 7, 23 (two) and 88 for the home side.
    std::string goals(90, '0');
    // Minute n sits at index n - 1, so index 6 is minute 7, 22 is minute 23 and 87 is minute 88.
    // The letter D stands for two goals in the same minute.
    goals[6] = '1';
    goals[22] = 'D';
    goals[87] = '1';
    Game g;
    g.league = "0201";
    g.date = "2025-01-10";
    g.home = "02001";
    g.away = "02002";
    g.mgolh = goals;
    // Ninety zeros mean no goal, which the exports must write as an empty cell.
    g.mgola = std::string(90, '0');
    match = fx.game(g);
    // With this setting the exports must show 2330 GMT on 20 January as 0130 on the 21st, so the
    // shift has to move the date along with the hour.
    fx.ctx().state().display.vptimezone = 15;
  }
  // A row of a list for the match, kicking off at 2330 GMT on 20 January.
  int listRow(Table& list) {
    const int r = list.append();
    // The code ties the row to the played match. The row sets no goal string of its own, so the
    // minutes in the files have to come from that match.
    setText(list, r, "codmeci", fx.codeOf(match));
    setText(list, r, "codsteag", "02");
    setText(list, r, "codechipa1", "02001");
    setText(list, r, "codechipa2", "02002");
    setText(list, r, "txtechipa1", "Roma");
    list.setDate(list.field("datameci"), r, Date::fromYmd(2025, 1, 20));
    setText(list, r, "orameci", "2330");
    return r;
  }
  Fixture fx;
  int match = 0;
};

TEST_F(ListExport, TheValueRatingListShiftsTheKickOffAndListsTheMinutes) {
  Table& list = fx.table(valuerating::slot::ratingv);
  listRow(list);
  fx.ctx().state().pages.vpbutonactiv = "vrating";
  ViewHost host;
  // The chosen columns come as pairs of digits: 01, 05, 06, 08, 60 and 61, which turn into the six
  // headings expected below, in that order.
  host.chooseRatingv = [] { return std::string("010506086061"); };
  for (int run = 1; run <= 2; ++run) {  // twice the same: the list keeps its GMT time
    SCOPED_TRACE(run);
    fx.prompter.clear();
    fx.prompter.answer = true;
    const std::string file = fx.saveAs("ratingv" + std::to_string(run) + ".xls");
    ViewExporter(fx.ctx()).run(host);
    EXPECT_EQ(boxes(fx.prompter),
              (std::vector<std::string>{"okcancel Export: This option will export current RatingV table to an Excel file!",
                                        "save Excel file:: ZelkorRatingV.xls", "tell Export: Export done!"}));
    const Rows rows = readByPython(file, "xls");
    // Minutes are padded to two places and joined by commas, and the double goal of minute 23 is
    // listed twice. The away side has no goals and gives an empty text.
    EXPECT_EQ(rows, (Rows{{"country", "datameci", "orameci", "txtechipa1", "goalminh", "goalmina"},
                          {"Italy", "21/01/2025", "0130", "Roma", " 7,23,23,88", ""}}));
    // The shift may only touch the file. Were it stored in the list, the second run would start
    // from 0130 and move the time again.
    EXPECT_EQ(list.str(list.field("orameci"), 1), "2330");
  }
}

TEST_F(ListExport, TheUpcomingListWritesHeadingsMinutesAndTheLastFive) {
  // Earlier home games of 02001 this season and one of last season.
  for (const auto& [date, season, ft1, ft2] :
       {std::tuple{"2024-12-01", "25", 2, 1}, std::tuple{"2024-12-08", "25", 0, 0}, std::tuple{"2024-05-01", "24", 5, 5}})
  {
    // The game of last season ended 5-5, a score no other game here has, so it would be easy to
    // spot if it were counted.
    Game g;
    g.league = "0201";
    g.season = season;
    g.date = date;
    g.home = "02001";
    g.away = "02009";
    g.ft1 = ft1;
    g.ft2 = ft2;
    fx.game(g);
  }
  Table& list = fx.table(upcoming::slot::meciuriupcoming);
  const int r = listRow(list);
  // The last-five columns look at games of the row's own season, so the row has to carry one.
  setText(list, r, "sezonul", "25");
  setText(list, r, "datamecic", "24/25 21/01/25 01:30");
  fx.ctx().state().upcoming.vpseparatedgoalsupcoming = "1";
  fx.ctx().state().pages.vpbutonactiv = "Upcoming";
  // Five pairs of digits choose the columns 06, 07, 09, 65 and 66; the three digits after them are
  // options, not columns.
  UpcomingChoice choice = *parseExportFieldString("0607096566" "211");
  // Headings are counted from 0, so index 64 renames column 65.
  choice.headings[64] = "minutes_h";
  ViewHost host;
  host.chooseUpcoming = [&] { return std::optional(choice); };
  const std::string file = fx.saveAs("upcoming.csv");
  ViewExporter(fx.ctx()).run(host);
  // Unlike the other lists, this one asks no OK/Cancel question: after the choice of columns the
  // save dialog comes at once.
  EXPECT_EQ(boxes(fx.prompter), (std::vector<std::string>{"save CSV file:: ZelkorUpcoming.csv", "tell Export: Export done!"}));
  const Rows rows = readByPython(file, "csv");
  ASSERT_EQ(rows.size(), 2u);
  // The first five headings are the chosen columns, with the new name in fourth place. The two
  // team codes and the ten last-five columns were not among the chosen numbers.
  EXPECT_EQ(rows[0], (std::vector<std::string>{"datameci", "orameci", "txtechipa1", "minutes_h", "goalmina", "codechipa1",
                                               "codechipa2", "lasthome1", "lasthome2", "lasthome3", "lasthome4",
                                               "lasthome5", "lastaway1", "lastaway2", "lastaway3", "lastaway4",
                                               "lastaway5"}));
  // Newest first: the game of the 10th, 8 December, 1 December; last season's is not counted.
  EXPECT_EQ(rows[1], (std::vector<std::string>{"21/01/2025", "0130", "Roma", " 7;23;23;88", "", "02001", "02002", "0-0",
                                               "0-0", "2-1", "", "", "0-0", "", "", "", ""}));
  // The row was made without a country, so the name found here was put into the list by the export
  // itself.
  EXPECT_EQ(list.str(list.field("country"), r), "Italy");
}

// A heading has to be usable as a field name and may not collide with another. The test changes
// one heading per case and expects the notice to be the only box, with no save dialog after it.
TEST_F(ListExport, UpcomingHeadingsThatCannotNameAColumnStopBeforeTheDialog) {
  Table& list = fx.table(upcoming::slot::meciuriupcoming);
  listRow(list);
  fx.ctx().state().pages.vpbutonactiv = "Upcoming";
  struct Case {
    const char* name;
    int entry;
    std::string heading;
  } cases[] = {{"two alike", 8, "league"}, {"another field", 9, "codmeci"}, {"a digit first", 9, "9teams"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fx.prompter.clear();
    UpcomingChoice choice = *parseExportFieldString("0209" "110");
    // Entries count from 1 and headings from 0. Entry 8 is not among the picked columns 02 and 09,
    // yet its clash must still stop the export.
    choice.headings[size_t(c.entry - 1)] = c.heading;
    ViewHost host;
    host.chooseUpcoming = [&] { return std::optional(choice); };
    ViewExporter(fx.ctx()).run(host);
    EXPECT_EQ(boxes(fx.prompter), std::vector<std::string>{"tell Export: " + std::string(kRenamingNotice)});
  }
}

}  // namespace
