// The private export's eight runs over a recording engine: the modes in
// turn, later runs matched by game code, the stops, the two files read
// back by xlrd, a failed write.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/coretables.h"
#include "data/shippedtables.h"
#include "data/upcominglist.h"
#include "export/privateexport.h"
#include "support/faultyfiles.h"
#include "support/tempdir.h"
#include "support/testcontext.h"
#include "upcoming/tables/layouts.h"

namespace zelkor::exporting {
namespace {

using upcoming::RunOutcome;

// A league table of three rows, the list in its slot, and an engine that
// records each run's mode and lists the games the test set, with values
// that name the run: home 10 * mode + k, away -(10 * mode + k) for the
// k-th listed game.
class WessaExport : public ::testing::Test, public zelkor::testing::TestContext {
 protected:
  // Opens a context with a small league table and the upcoming list, then ties the host's calls to
  // this object. `0101` and `0102` both begin with 01, which lets a test see that the first of
  // them gives the country. One yes is queued for the opening question; a test that declines
  // replaces it.
  WessaExport() : TestContext("zk-wessa") {
    Context& c = TestContext::open();
    registerCoreLayouts(c.layouts());
    upcoming::registerUpcomingLayouts(c.layouts());
    registerPrivateExportLayouts(c.layouts());
    Table& leagues = c.tables().put(zelkor::slot::campionate, Table("campionate", campionateSchema()));
    const LeagueFields lf(leagues);
    for (auto [cod, tara] : {std::pair{"0101", "England"}, {"0102", "England 2"}, {"0201", "Italy"}}) {
      const int r = leagues.append();
      leagues.setStr(lf.cod, r, cod);
      leagues.setStr(lf.tara, r, tara);
    }
    upcoming::openUpcomingList(c.tables());
    host.run = [this] { return engineRun(); };
    host.hideCustomColumns = [this] { ++hidden; };
    prompter.answers = {true};
  }

  // Takes the place of the upcoming list's calculation. The mode is not passed in: it is read from
  // `vpexportwessa` in the shared state, which the export sets for each run. The results go into
  // the list table, where the export must pick them up before the next run empties it.
  RunOutcome engineRun() {
    const int mode = ctx().state().upcoming.vpexportwessa;
    // Noted before the stop check, so a stopped run is listed too: escAt 3 gives 1, 2, 3.
    modes.push_back(mode);
    RunOutcome out;
    // Modes go from 1 to 8, so the default escAt of 0 stops no run. A stop leaves the list as the
    // run before filled it.
    if (mode == escAt) {
      out.end = RunOutcome::End::Stopped;
      return out;
    }
    Table& list = ctx().tables().at(upcoming::slot::meciuriupcoming);
    const upcoming::UpcomingFields f(list);
    list.zap();
    // Runs 1 and 5, the first of each table, use `first`; the other six use `later` once a test
    // has filled it. An empty `later` means the same games in all runs, not a run without games.
    const std::vector<std::string>& games = mode != 1 && mode != 5 && !later.empty() ? later : first;
    int k = 0;
    for (const std::string& code : games) {
      ++k;
      list.appendFilled([&](Table& t, int r) {
        t.setStr(f.codmeci, r, code);
        t.setStr(f.codsteag, r, code.substr(0, 2));
        t.setStr(f.league, r, "League " + code.substr(0, 4));
        t.setDate(f.datameci, r, Date::fromYmd(2025, 3, 1));
        t.setStr(f.orameci, r, "1930");
        t.setStr(f.etapa, r, "12");
        t.setStr(f.txtechipa1, r, "Home " + code);
        t.setStr(f.txtechipa2, r, "Away " + code);
        t.setStr(f.place1, r, "3 (2)");
        t.setStr(f.place2, r, "7 (9)");
        t.setNum(f.cotaa, r, 1.85);
        t.setNum(f.cotae, r, 3.4);
        t.setNum(f.cotad, r, 4.2);
        t.setStr(f.h2h, r, "1-0 20%");
        t.setNum(f.customh, r, 5);
        // The third game of run 4 gets 43 and -43. k is the place in this run's own list, so
        // `0201000002` has 12 in run 1 but 21 in run 2 when the first game is gone.
        t.setNum(f.homeValue[1], r, 10 * mode + k);
        t.setNum(f.awayValue[1], r, -(10 * mode + k));
      });
    }
    // Column 2, counted from 1, is element 1 of homeValue and awayValue, the one filled above.
    out.homeColumn = out.awayColumn = 2;
    out.end = games.empty() ? RunOutcome::End::NoGames : RunOutcome::End::Done;
    return out;
  }

  // Slot 900 serves the tests for looking into a finished table; use the reference only until the
  // slot is closed.
  Table& open(const char* name) { return ctx().tables().open(900, name); }
  // Copies the values in record order and closes the slot, so that the next call can open another
  // table there.
  std::vector<double> column(const char* table, const char* field) {
    Table& t = open(table);
    std::vector<double> out;
    t.forEach([&](int r) { out.push_back(t.num(t.field(field), r)); });
    ctx().tables().close(900);
    return out;
  }
  // The order matters: the export asks for the first table's file, then for the second's.
  void saveBoth() {
    prompter.saves.push_back((dir() / "fhg.xls").string());
    prompter.saves.push_back((dir() / "shg.xls").string());
  }

  PrivateExportHost host;
  std::vector<int> modes;
  // The third game's country code, 03, has no league in the table.
  std::vector<std::string> first{"0101000001", "0201000002", "0301000003"}, later;
  int escAt = 0, hidden = 0;
};

TEST_F(WessaExport, EightRunsInOrderIntoTwoTables) {
  // This flag and the two strings of zeros together are the case in which the custom columns get
  // hidden.
  host.fromRefreshAll = true;
  ctx().state().upcomingColumns.vpcolumnsh = "00000";
  ctx().state().upcomingColumns.vpcolumnsa = "00000";
  saveBoth();
  EXPECT_EQ(offerPrivateExport(ctx(), host), PrivateExportEnd::Finished);
  EXPECT_EQ(modes, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(ctx().state().upcoming.vpexportwessa, 0);
  // Table and column follow from the mode: runs 1 to 4 fill set1 to set4 of `wessa_fhg`, runs 5 to
  // 8 the same columns of `wessa_shg`. So -41 in set4a is run 4, and 71 in the second table's
  // set3h is run 7.
  EXPECT_EQ(column("wessa_fhg", "set1h"), (std::vector<double>{11, 12, 13}));
  EXPECT_EQ(column("wessa_fhg", "set4a"), (std::vector<double>{-41, -42, -43}));
  EXPECT_EQ(column("wessa_shg", "set1h"), (std::vector<double>{51, 52, 53}));
  EXPECT_EQ(column("wessa_shg", "set3h"), (std::vector<double>{71, 72, 73}));
  // Step 6: no value column on either side hides the custom columns; the
  // custom values of the list go to 0 (the list is the eighth run's).
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(prompter.toldLines().back(), "Private export.: Hi Wessa!\n\nExport finished! Please check your files.");
  EXPECT_EQ(prompter.askedLines(),
            (std::vector<std::string>{"Private export.: Hi Wessa!\n\nDo you want to run your private export?"}));

  // The country of the first league beginning with the flag code; none for "03".
  Table& t = open("wessa_fhg");
  const Field country = t.field("country");
  std::vector<std::string> countries;
  t.forEach([&](int r) { countries.push_back(t.str(country, r)); });
  EXPECT_EQ(countries, (std::vector<std::string>{"England", "Italy", ""}));
}

TEST_F(WessaExport, LaterRunsAreMatchedByGameCode) {
  // After midnight the first game is gone from runs 2-4 and 6-8; the
  // later games keep their own values instead of moving up a row.
  later = {"0201000002", "0301000003"};
  saveBoth();
  EXPECT_EQ(offerPrivateExport(ctx(), host), PrivateExportEnd::Finished);
  // The missing game has 0, and the others get the values of places 1 and 2 in run 2's shorter
  // list. Matching by row would give 21, 22, 0.
  EXPECT_EQ(column("wessa_fhg", "set2h"), (std::vector<double>{0, 21, 22}));
  EXPECT_EQ(column("wessa_fhg", "set1h"), (std::vector<double>{11, 12, 13}));
  EXPECT_EQ(column("wessa_shg", "set4a"), (std::vector<double>{0, -81, -82}));
  // Not started by REFRESH!: the custom columns stay.
  EXPECT_EQ(hidden, 0);
}

TEST_F(WessaExport, DeclinedOrConfirmationsOffRunsNothing) {
  prompter.answers = {false};
  EXPECT_EQ(offerPrivateExport(ctx(), host), PrivateExportEnd::Declined);
  // With this at 1 the question is not put at all and counts as a no: questions() stays at the 1
  // of the call before.
  ctx().state().options.vphelpconfirm = 1;
  EXPECT_EQ(offerPrivateExport(ctx(), host), PrivateExportEnd::Declined);
  EXPECT_EQ(prompter.questions(), 1);
  EXPECT_TRUE(modes.empty());
}

TEST_F(WessaExport, EscInTheThirdRunStopsWithoutAFile) {
  escAt = 3;
  saveBoth();
  EXPECT_EQ(offerPrivateExport(ctx(), host), PrivateExportEnd::Stopped);
  EXPECT_EQ(modes, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ctx().state().upcoming.vpexportwessa, 0);
  EXPECT_EQ(prompter.toldLines().back(), "Private export.: The private export was stopped.");
  EXPECT_EQ(prompter.saves.size(), 2u);  // no save question asked
  EXPECT_FALSE(realFiles().exists(dir() / "fhg.xls"));
}

// A run that refuses its input stops the export with its words; a fault
// goes on to the error handler. The mode is reset either way.
TEST_F(WessaExport, ARefusalInARunStopsAFaultGoesOnAndBothResetTheMode) {
  // Throws in run 5, when the four runs of the first table are done. The export ends by itself on
  // a refusal() and tells its words on a second line; the plain Failure further down reaches the
  // caller.
  host.run = [this]() -> RunOutcome {
    if (ctx().state().upcoming.vpexportwessa == 5) throw Failure::refusal(err::NotFound, "the notes cannot be read");
    return engineRun();
  };
  EXPECT_EQ(offerPrivateExport(ctx(), host), PrivateExportEnd::Stopped);
  EXPECT_EQ(ctx().state().upcoming.vpexportwessa, 0);
  EXPECT_EQ(prompter.toldLines().back(), "Private export.: The private export was stopped.\nthe notes cannot be read");

  // The lines told so far contain `stopped`, which the loop at the end must not find, and the
  // queued yes is used up.
  prompter.prompts.clear();
  prompter.answers = {true};
  host.run = [this]() -> RunOutcome {
    if (ctx().state().upcoming.vpexportwessa == 5) throw Failure(err::NoTable, "the list is gone");
    return engineRun();
  };
  try {
    offerPrivateExport(ctx(), host);
    ADD_FAILURE() << "the fault stayed in the export";
  } catch (const Failure& f) {
    EXPECT_EQ(f.message(), "the list is gone");
  }
  EXPECT_EQ(ctx().state().upcoming.vpexportwessa, 0);
  for (const std::string& line : prompter.toldLines()) EXPECT_EQ(line.find("stopped"), std::string::npos) << line;
}

TEST_F(WessaExport, TheFilesReadBackWithTheirColumns) {
  saveBoth();
  ASSERT_EQ(offerPrivateExport(ctx(), host), PrivateExportEnd::Finished);
  // Prints columns 0, 1, 5, 6, 9, 12, 19 and 20, counted from 0; set1h and set4a show the first
  // and the last run of each file. `%g` writes 11.0 as 11 and fails on a text cell, so the odds
  // and values must be stored as numbers.
  const char* script = R"(import sys, xlrd
for name in sys.argv[1:]:
    sh = xlrd.open_workbook(name).sheet_by_index(0)
    print('|'.join(sh.row_values(0)))
    for r in range(1, sh.nrows):
        row = sh.row_values(r)
        print('%s|%s|%s|%s|%g|%g|%g|%s' % (row[0], row[1], row[5], row[6], row[9], row[12], row[19], row[20]))
)";
  realFiles().writeAll(dir() / "read.py", script);
  // Standard error joins the output, so a Python error shows up in the failed comparison.
  const std::string out = zelkor::testing::runOutput("/usr/bin/python3 " + (dir() / "read.py").string() + " " +
                                                     (dir() / "fhg.xls").string() + " " +
                                                     (dir() / "shg.xls").string() + " 2>&1");
  const std::string header =
      "country|league|date|time|week|home|posh|away|posa|homeodds|drawodds|awayodds|set1h|set1a|set2h|set2a|"
      "set3h|set3a|set4h|set4a|h2h\n";
  const std::string fhg = "England|League 0101|Home 0101000001|3 (2)|1.85|11|-41|1-0 20%\n"
                          "Italy|League 0201|Home 0201000002|3 (2)|1.85|12|-42|1-0 20%\n"
                          "|League 0301|Home 0301000003|3 (2)|1.85|13|-43|1-0 20%\n";
  const std::string shg = "England|League 0101|Home 0101000001|3 (2)|1.85|51|-81|1-0 20%\n"
                          "Italy|League 0201|Home 0201000002|3 (2)|1.85|52|-82|1-0 20%\n"
                          "|League 0301|Home 0301000003|3 (2)|1.85|53|-83|1-0 20%\n";
  EXPECT_EQ(out, header + fhg + header + shg);
}

TEST_F(WessaExport, AnEmptyListGivesFilesWithTheHeaderOnly) {
  first.clear();
  saveBoth();
  // All eight runs end as NoGames here, which is no stop: the export goes on and both files are
  // still asked for.
  EXPECT_EQ(offerPrivateExport(ctx(), host), PrivateExportEnd::Finished);
  EXPECT_TRUE(column("wessa_fhg", "set1h").empty());
  EXPECT_TRUE(realFiles().exists(dir() / "shg.xls"));
}

// The save question arms the fault: the spreadsheet's first write fails.
class ArmingPrompter : public zelkor::testing::ScriptedPrompter {
 public:
  // Arming only now lets the writes made before the dialog go through, so the failure falls on the
  // export file.
  std::optional<std::string> saveFile(std::string_view prompt, std::string_view name, std::string_view ext) override {
    if (files) files->failWrite(1);
    return ScriptedPrompter::saveFile(prompt, name, ext);
  }
  // Not owned; while it is null the prompter answers as its base does.
  zelkor::testing::FaultyFiles* files = nullptr;
};

TEST_F(WessaExport, AFailedWriteGetsTheStandardMessage) {
  zelkor::testing::FaultyFiles faulty(realFiles());
  ArmingPrompter arming;
  arming.files = &faulty;
  arming.answers = {true};
  arming.saves.push_back((dir() / "fhg.xls").string());
  Services s;
  s.files = &faulty;
  s.prompter = &arming;
  // Opens the context anew on the faulty files and the arming prompter, so layouts and tables have
  // to be set up again. The host's calls go through ctx() and therefore work on this one.
  Context& c = TestContext::open(s);
  registerCoreLayouts(c.layouts());
  upcoming::registerUpcomingLayouts(c.layouts());
  registerPrivateExportLayouts(c.layouts());
  c.tables().put(zelkor::slot::campionate, Table("campionate", campionateSchema()));
  upcoming::openUpcomingList(c.tables());
  EXPECT_EQ(offerPrivateExport(c, host), PrivateExportEnd::WriteFailed);
  EXPECT_EQ(c.state().upcoming.vpexportwessa, 0);
  const std::string last = arming.toldLines().back();
  // rfind() with position 0 compares only the start of the message; the cause follows on the next
  // line and is left open.
  EXPECT_EQ(last.rfind("Export: Please be sure the file where you want to export is not opened!\n", 0), 0u) << last;
  EXPECT_FALSE(realFiles().exists(dir() / "fhg.xls"));
  EXPECT_TRUE(arming.saves.empty());  // the second file is not asked for
  // The context was opened on `faulty` and `arming`, which end with this body while the fixture
  // object lives on, so it has to be closed first.
  TestContext::close();
}

}  // namespace
}  // namespace zelkor::exporting
