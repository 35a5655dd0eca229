// The database export and the customer export: the rows each lets out,
// the goal figures before each match, the minute lists, the file's bytes,
// the sheet's limits and Esc; then the customer's form tables.

#include <gtest/gtest.h>

#include <algorithm>

#include "data/coretables.h"
#include "export/database.h"
#include "fixture.h"
#include "platform/files.h"
#include "platform/text.h"
#include "support/faultyfiles.h"

using namespace zelkor;
using namespace zelkor::exporting;
using zelkor::exporting::testing::Fixture;
using zelkor::exporting::testing::Game;
using zelkor::exporting::testing::readXls;
using Rows = std::vector<std::vector<std::string>>;

namespace {

DataSelection selection(std::initializer_list<const char*> leagues = {"0101"}) {
  DataSelection s = DataSelection::initial(25, Date::fromYmd(2025, 1, 15));
  for (const char* l : leagues) s.leagues[size_t(leagueBoxOf(l))] = true;
  return s;
}

Game game(std::string date, std::string home, std::string away, int ft1, int ft2, std::string state = "J",
          std::string season = "25", std::string league = "0101") {
  Game g;
  g.date = std::move(date);
  g.home = std::move(home);
  g.away = std::move(away);
  g.ft1 = ft1;
  g.ft2 = ft2;
  g.state = std::move(state);
  g.season = std::move(season);
  g.league = std::move(league);
  return g;
}

std::vector<std::string> codesOf(Fixture& fx, const std::vector<int>& rows) {
  std::vector<std::string> out;
  for (int r : rows) out.push_back(fx.codeOf(r).substr(0, 4) + ":" + std::to_string(r));
  return out;
}

// Games of A (01001) before the target on 1 October: at home 2-1 and 0-0,
// away 3-1 (a loss), a scheduled game, a game on the target's day and one
// of last season; B (01002) has one away game, 1-2 (a win).
class GoalFiguresTest : public ::testing::Test {
 protected:
  GoalFiguresTest() {
    fx.game(game("2024-08-10", "01001", "01005", 2, 1));
    fx.game(game("2024-08-17", "01006", "01001", 3, 1));
    fx.game(game("2024-08-24", "01001", "01007", 0, 0));
    fx.game(game("2024-08-31", "01001", "01008", 0, 0, "S"));
    fx.game(game("2024-09-07", "01009", "01002", 1, 2));
    fx.game(game("2024-10-01", "01005", "01001", 4, 4));
    fx.game(game("2024-05-01", "01001", "01002", 7, 7, "J", "24"));
    target = fx.game(game("2024-10-01", "01001", "01002", 1, 1));
  }
  Fixture fx;
  int target = 0;
};

TEST_F(GoalFiguresTest, TotalsAndAveragesOfEitherVenueOrTheRowsOwn) {
  struct Case {
    const char* name;
    bool average, split;
    GoalFigures want;
  } cases[] = {
      {"total, home+away", false, false, {3, 4, 2, 1}},
      {"total, home/away", false, true, {2, 1, 2, 1}},
      {"average, home+away", true, false, {1, 1.33, 2, 1}},
      {"average, home/away", true, true, {1, 0.5, 2, 1}},
  };
  DatabaseExporter x(fx.ctx());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataSelection s = selection();
    s.seasons.assign(21, true);
    s.average = c.average;
    s.homeAwaySplit = c.split;
    const DatabaseRows set = x.databaseRows(s);
    const auto figures = x.goalFigures(set.rows, set.history, s, nullptr);
    ASSERT_TRUE(figures);
    const size_t at = size_t(std::find(set.rows.begin(), set.rows.end(), target) - set.rows.begin());
    ASSERT_LT(at, set.rows.size());
    EXPECT_EQ((*figures)[at], c.want);
    EXPECT_EQ((*figures)[0], GoalFigures{});  // a first game of the season: nothing before it
  }
}

TEST_F(GoalFiguresTest, TheHistoryIsTakenBeforeTheDateFilter) {
  DataSelection s = selection();
  s.period = true;
  s.first = s.last = Date::fromYmd(2024, 10, 1);
  s.columns[32] = s.columns[33] = true;
  DatabaseExporter x(fx.ctx());
  const DatabaseRows set = x.databaseRows(s);
  EXPECT_EQ(set.rows.size(), 2u);  // the two games of 1 October
  const std::string file = fx.saveAs("db.xls");
  ASSERT_EQ(x.exportDatabase(s).outcome, Outcome::Written);
  const Rows rows = readXls(file);
  ASSERT_EQ(rows.size(), 3u);
  const size_t gsh = size_t(std::find(rows[0].begin(), rows[0].end(), "gsh") - rows[0].begin());
  EXPECT_EQ(rows[2][gsh] + "/" + rows[2][gsh + 1], "3/4");  // the August games still count
  EXPECT_EQ(fx.prompter.toldLines(), (std::vector<std::string>{
                                         "Information: Click OK and then wait for the confirmation message!",
                                         "Information: Everything seems to be OK!"}));
  EXPECT_EQ(fx.prompter.told().back().icon, Icon::Warning);
}

TEST(DatabaseExport, OnlyTickedLeaguesPlayedOrNot) {
  Fixture fx;
  const int eng = fx.game(game("2024-09-01", "01001", "01002", 1, 0));
  const int engLater = fx.game(game("2024-09-02", "01003", "01004", 0, 0, "S"));
  fx.game(game("2024-09-01", "02001", "02002", 1, 0, "J", "25", "0201"));         // not ticked
  const int arg = fx.game(game("2024-09-01", "31001", "31002", 1, 0, "J", "25", "3102"));  // the hidden box
  fx.game(game("2024-09-01", "95001", "95002", 1, 0, "J", "25", "9501"));         // no box: never
  fx.game(game("2024-09-01", "96001", "96002", 1, 0, "J", "25", "9601"));
  // Seasons without a box were never chosen: before the first box, after
  // the current season, a code that is not a number.
  std::vector<int> unboxed;
  for (const char* season : {"04", "26", "ab"})
    unboxed.push_back(fx.game(game("2024-09-01", "01001", "01002", 1, 0, "J", season)));
  const int unticked = fx.game(game("2024-09-01", "01001", "01002", 1, 0, "J", "24"));
  DatabaseExporter x(fx.ctx());
  DataSelection s = selection();
  EXPECT_EQ(codesOf(fx, x.databaseRows(s).rows), codesOf(fx, {eng, engLater}));
  // The customer export lets out the same seasons, its history all of them.
  auto sorted = [](std::vector<int> rows) {
    std::sort(rows.begin(), rows.end());
    return rows;
  };
  const DatabaseRows felk = x.felkRows(s);
  EXPECT_EQ(sorted(felk.rows), (std::vector<int>{eng, engLater}));
  EXPECT_EQ(sorted(felk.history), (std::vector<int>{eng, engLater, unboxed[0], unboxed[1], unboxed[2], unticked}));
  // With "Between:" ticked the dates decide, whatever the season.
  DataSelection between = s;
  between.period = true;
  between.first = between.last = Date::fromYmd(2024, 9, 1);
  EXPECT_EQ(codesOf(fx, x.databaseRows(between).rows), codesOf(fx, {eng, unboxed[0], unboxed[1], unboxed[2], unticked}));
  EXPECT_EQ(sorted(x.felkRows(between).rows), (std::vector<int>{eng, unboxed[0], unboxed[1], unboxed[2], unticked}));
  s.leagues[size_t(leagueBoxOf("3102"))] = true;
  s.playedOnly = true;
  EXPECT_EQ(codesOf(fx, x.databaseRows(s).rows), codesOf(fx, {eng, arg}));

  // Nothing left: the message before any dialog.
  DataSelection none = selection({});
  EXPECT_EQ(x.exportDatabase(none).outcome, Outcome::Cancelled);
  EXPECT_EQ(fx.prompter.toldLines(),
            std::vector<std::string>{"Information: Nothing to export here...please make a new selection!"});
  EXPECT_TRUE(fx.prompter.prompts.size() == 1);
}

TEST(DatabaseExport, TheTextFilesBytes) {
  Fixture fx;
  std::string minutes(90, '0');
  minutes[2] = '1';
  minutes[44] = 'D';
  Game g = game("2024-09-01", "01001", "01002", 3, 0);
  g.mgolh = minutes;
  const int r = fx.game(g);
  Table& m = fx.table(slot::meciuri);
  m.setStr(m.field("txtechipa1"), r, "Say \"Hi\" FC");
  m.setNum(m.field("cotaa"), r, 1.85);
  DataSelection s = selection();
  s.text = true;
  s.columns.fill(false);
  for (int box : {1, 3, 5, 11, 36, 43}) s.columns[size_t(box)] = true;
  const std::string file = fx.saveAs("db.txt");
  ASSERT_EQ(DatabaseExporter(fx.ctx()).exportDatabase(s).outcome, Outcome::Written);
  EXPECT_EQ(fx.prompter.prompts[0].line(), "Txt file:: ZelkorDatabase.txt");
  std::string line = "\"Eng1\"\t20240901\t\"1500\"\t\"Say \"\"Hi\"\" FC\"\t1.85\t\"3;45;45;\"\t\"3\"\t\"45\"\t\"45\"\t";
  for (int k = 0; k < 6 + 10; ++k) line += "\"\"\t";  // gh4-gh9, the empty away list and ga1-ga9
  line += "\"J\"\t\"01001\"\t\"01002\"\r\n";
  EXPECT_EQ(fx.realFiles().readAll(Path(file)), line);
}

TEST(DatabaseExport, BeyondASheetTheTextFileIsOfferedAndEscWritesNothing) {
  Fixture fx;
  for (int i = 0; i < 16384; ++i) fx.game(game("2024-09-01", "01001", "01002", 1, 0));
  DataSelection s = selection();
  DatabaseExporter x(fx.ctx());
  fx.prompter.answers = {false};
  EXPECT_EQ(x.exportDatabase(s).outcome, Outcome::Refused);
  ASSERT_EQ(fx.prompter.prompts.size(), 1u);  // no dialog
  EXPECT_NE(fx.prompter.prompts[0].text.find("16384 rows"), std::string::npos);

  fx.prompter.clear();
  fx.prompter.answers = {true};
  const std::string file = fx.saveAs("big.txt");
  EXPECT_EQ(x.exportDatabase(s).outcome, Outcome::Written);
  EXPECT_EQ(fx.prompter.prompts[1].line(), "Txt file:: ZelkorDatabase.txt");
  const std::string text = fx.realFiles().readAll(Path(file));
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 16384);  // no header line

  // Esc in either pass: nothing written, and it says so.
  for (int box : {32, 36}) {
    SCOPED_TRACE(box);
    fx.prompter.clear();
    fx.progress.stopAt = 1;
    fx.progress.passes = 0;
    DataSelection e = s;
    e.columns[size_t(box)] = true;
    EXPECT_EQ(x.exportDatabase(e).outcome, Outcome::Cancelled);
    EXPECT_EQ(fx.prompter.toldLines(), std::vector<std::string>{"Export: Export stopped, nothing was written."});
  }
}

// ---- the customer export ----

Table readTable(Fixture& fx, std::string_view name) {
  return Table::open(fx.realFiles(), fx.ctx().tables().pathFor(name));
}

TEST(FelkExport, FormFieldsFromTheHistoryAcrossSeasons) {
  Fixture fx;
  // Team 01001: eleven games of last season, then two of this one; a
  // scheduled game; the row of interest on 1 October.
  for (int k = 0; k < 11; ++k) {
    Game g = game("2024-03-" + std::to_string(10 + k), k % 2 ? "01009" : "01001", k % 2 ? "01001" : "01009", k % 3, 1,
                  "J", "24");
    g.h = 1.5 + k;
    g.d = 3.1;
    g.a = 4.2 + k;
    g.under = 1.9;
    fx.game(g);
  }
  fx.game(game("2024-08-10", "01001", "01005", 2, 1));
  fx.game(game("2024-08-17", "01006", "01001", 3, 1));
  const int scheduled = fx.game(game("2024-10-08", "01001", "01002", 0, 0, "S"));
  const int row = fx.game(game("2024-10-01", "01001", "01002", 1, 1));
  (void)scheduled;
  (void)row;
  DataSelection s = selection();
  s.seasons.assign(21, true);
  const std::string file = fx.saveAs("felk.xls");
  ASSERT_EQ(DatabaseExporter(fx.ctx()).exportFelk(s).outcome, Outcome::Written);
  const Table felk = readTable(fx, "felk");
  EXPECT_EQ(felk.count(), 15);
  EXPECT_LT(felk.fieldCount(), 256);
  // The sort: league, then date: the row of 1 October is the 14th.
  const int r = 14;
  auto str = [&](std::string_view f) { return felk.str(felk.field(f), r); };
  auto num = [&](std::string_view f) { return felk.num(felk.field(f), r); };
  EXPECT_EQ(felk.date(felk.field("datameci"), r), Date::fromYmd(2024, 10, 1));
  EXPECT_EQ(str("country"), "Eng1");
  EXPECT_EQ(std::vector<double>({num("home_t_w"), num("home_t_d"), num("home_t_l"), num("home_t_gs"), num("home_t_gc")}),
            (std::vector<double>{1, 0, 1, 3, 4}));
  EXPECT_EQ(std::vector<double>({num("home_h_w"), num("home_h_gs"), num("home_h_gc")}), (std::vector<double>{1, 2, 1}));
  EXPECT_EQ(num("away_t_w") + num("away_t_d") + num("away_t_l"), 0);  // B's first game
  // Last ten, newest first: this season's two, then last season's from the latest.
  std::string letters, ou;
  for (int k = 1; k <= 10; ++k) {
    letters += str("home_" + std::string(k < 10 ? "0" : "") + std::to_string(k));
    ou += str("home_ou_" + std::string(k < 10 ? "0" : "") + std::to_string(k));
  }
  // Last season's game k (10 the latest): 01001 at home when k is even,
  // the home side scoring k % 3 against 1: D W W D L L D W for k = 10..3.
  EXPECT_EQ(letters, "LW" "DWWDLLDW");
  EXPECT_EQ(ou, "OO" "UUOUUOUU");
  EXPECT_EQ(num("home_w_03"), 1.5 + 10);  // at home: the home-win price
  EXPECT_EQ(num("home_w_04"), 4.2 + 9);   // away: the away-win price
  EXPECT_EQ(num("home_d_03"), 3.1);
  EXPECT_EQ(num("home_u_03"), 1.9);
  EXPECT_EQ(str("home_h_01") + str("home_h_02") + str("home_h_03"), "WDW");  // 10 August, k = 10, k = 8
  EXPECT_EQ(str("away_01") + str("away_a_01"), "");  // no earlier game at all
  // The scheduled row has no form fields.
  EXPECT_EQ(felk.str(felk.field("home_01"), 15), "");
  EXPECT_EQ(felk.num(felk.field("home_t_gs"), 15), 0);
  // The file holds felk whole.
  const Rows rows = readXls(file);
  EXPECT_EQ(rows.size(), 16u);
  EXPECT_EQ(rows[0].size(), size_t(felk.fieldCount()));
}

TEST(FelkExport, EveryRunRebuildsBothTables) {
  Fixture fx;
  fx.game(game("2024-09-01", "01001", "01002", 1, 0));
  fx.game(game("2024-09-01", "02001", "02002", 1, 0, "J", "25", "0201"));  // not ticked: in neither table
  DatabaseExporter x(fx.ctx());
  EXPECT_FALSE(fx.ctx().tables().locate("felk"));
  // The third run's dialog is cancelled: the tables are refilled all the
  // same, and the file begun before the dialog goes.
  const Path data = fx.ctx().tables().pathFor(exporting::tbl::felk).parent_path();
  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE(run);
    if (run < 3) fx.saveAs("felk.txt");
    DataSelection s = selection();
    s.text = true;
    ASSERT_EQ(x.exportFelk(s).outcome, run < 3 ? Outcome::Written : Outcome::Cancelled)
        << ::testing::PrintToString(fx.prompter.toldLines());
    EXPECT_EQ(readTable(fx, "felk").count(), 1);
    EXPECT_EQ(readTable(fx, "meciuri_felk").count(), 1);
    for (const std::string& name : fx.realFiles().list(data)) EXPECT_FALSE(isStaleTemporaryName(name)) << name;
  }
}

TEST(FelkExport, TheSortListOrdersTheRows) {
  Fixture fx;
  const int a = fx.game(game("2024-09-02", "01001", "01002", 1, 0, "J", "25", "0102"));
  const int b = fx.game(game("2024-09-01", "01003", "01004", 1, 0));
  Game round10 = game("2024-09-01", "01001", "01004", 1, 0);
  round10.round = "10";
  const int c = fx.game(round10);
  Game round9 = game("2024-09-01", "01002", "01004", 1, 0);
  round9.round = "9";
  const int d = fx.game(round9);
  DatabaseExporter x(fx.ctx());
  DataSelection s = selection({"0101", "0102"});
  // League, date, season, round as text ("10" before "9"), home team.
  EXPECT_EQ(x.felkRows(s).rows, (std::vector<int>{b, c, d, a}));
  s.sort = {SortItem::Date, SortItem::HomeTeam, SortItem::League, SortItem::Season, SortItem::Round, SortItem::AwayTeam};
  EXPECT_EQ(x.felkRows(s).rows, (std::vector<int>{c, d, b, a}));
}

// `felk` is made while `meciuri_felk` is written, and committed with it:
// when the history cannot be put in place, the old `felk` stays byte for
// byte, and the failure is told.
TEST(FelkExport, AFailedHistoryLeavesTheOldFelk) {
  Fixture fx;
  fx.game(game("2024-09-01", "01001", "01002", 1, 0));
  DatabaseExporter x(fx.ctx());
  DataSelection s = selection();
  s.text = true;
  fx.saveAs("felk.txt");
  ASSERT_EQ(x.exportFelk(s).outcome, Outcome::Written);
  Files& files = fx.realFiles();
  const Path felkPath = fx.ctx().tables().pathFor(exporting::tbl::felk),
             history = fx.ctx().tables().pathFor(exporting::tbl::meciuriFelk);
  const std::string oldFelk = files.readAll(felkPath);

  fx.game(game("2024-09-08", "01002", "01001", 2, 2));
  files.remove(history);
  files.createDirectories(history / "in the way");  // the rename into place fails
  fx.saveAs("felk.txt");
  EXPECT_EQ(x.exportFelk(s).outcome, Outcome::Failed);
  EXPECT_EQ(files.readAll(felkPath), oldFelk);
  // Nor does the file begun before the tables were committed stay.
  for (const std::string& name : files.list(felkPath.parent_path())) EXPECT_FALSE(isStaleTemporaryName(name)) << name;
  ASSERT_FALSE(fx.prompter.toldLines().empty());
  EXPECT_NE(fx.prompter.toldLines().back().find("The customer tables could not be written"), std::string::npos)
      << fx.prompter.toldLines().back();
}

// `felk` and `meciuri_felk` are one group of renames: a sync or rename of
// the commit that fails (a full disk) leaves both old, or, once either is
// opened (which finishes the commit), both new; never the new history
// beside the old felk.
TEST(FelkExport, BothTablesChangeTogether) {
  Fixture fx;
  fx.game(game("2024-09-01", "01001", "01002", 1, 0));
  DatabaseExporter x(fx.ctx());
  DataSelection s = selection();
  s.text = true;
  Files& real = fx.realFiles();
  const Path felkPath = fx.ctx().tables().pathFor(exporting::tbl::felk),
             history = fx.ctx().tables().pathFor(exporting::tbl::meciuriFelk);
  fx.saveAs("felk.txt");
  ASSERT_EQ(x.exportFelk(s).outcome, Outcome::Written);
  const std::string oldFelk = real.readAll(felkPath), oldHistory = real.readAll(history);
  fx.game(game("2024-09-08", "01002", "01001", 2, 2));
  fx.saveAs("felk.txt");
  ASSERT_EQ(x.exportFelk(s).outcome, Outcome::Written);
  const std::string newFelk = real.readAll(felkPath), newHistory = real.readAll(history);
  ASSERT_NE(newHistory, oldHistory);
  int failed = 0;
  for (const bool rename : {false, true})
    for (int nth = 1;; ++nth) {
      SCOPED_TRACE(std::string(rename ? "rename " : "sync ") + std::to_string(nth));
      real.writeAll(felkPath, oldFelk);
      real.writeAll(history, oldHistory);
      zelkor::testing::FaultyFiles faulty(real);
      fx.ctx().services().files = &faulty;
      if (rename) faulty.failRename(nth);
      else faulty.failSync(nth);
      fx.saveAs("felk.txt");
      const Outcome end = x.exportFelk(s).outcome;
      fx.ctx().services().files = &real;
      if (!faulty.failed()) break;
      failed += end == Outcome::Failed;
      (void)Table::open(real, nth % 2 ? felkPath : history);
      const bool isOld = real.readAll(felkPath) == oldFelk && real.readAll(history) == oldHistory;
      const bool isNew = real.readAll(felkPath) == newFelk && real.readAll(history) == newHistory;
      EXPECT_TRUE(isOld || isNew) << (end == Outcome::Failed ? "failed" : "written");
      if (HasFailure()) return;
    }
  EXPECT_GT(failed, 1);
}

// The text file is made while felk is written, reading felk's records as
// they come: a write that fails at any point ends the export (the file
// does not wait for records that never come), a failed table is told, and
// no temporary stays behind. A failed write of the file itself is made
// again once its name is chosen, so that export may still end written.
TEST(FelkExport, AWriteThatFailsAnywhereEndsTheExport) {
  Fixture fx;
  for (int k = 0; k < 24; ++k)
    fx.game(game("2024-09-" + std::string(k < 9 ? "0" : "") + std::to_string(k + 1), "0100" + std::to_string(1 + k % 4),
                 "0100" + std::to_string(1 + (k + 1) % 4), k % 3, k % 2));
  DatabaseExporter x(fx.ctx());
  x.setBlockRows(2);  // many blocks for the file to follow
  DataSelection s = selection();
  s.text = true;
  zelkor::testing::FaultyFiles faulty(fx.realFiles());
  fx.ctx().services().files = &faulty;
  fx.saveAs("felk.txt");
  ASSERT_EQ(x.exportFelk(s).outcome, Outcome::Written);
  const int writes = faulty.writes();
  ASSERT_GT(writes, 20);
  const Path baze = fx.ctx().tables().pathFor(exporting::tbl::felk).parent_path();
  int failed = 0;
  for (int nth = 1; nth <= writes; ++nth) {
    SCOPED_TRACE(nth);
    fx.saveAs("felk.txt");
    faulty.failWrite(nth);
    const Outcome end = x.exportFelk(s).outcome;
    EXPECT_TRUE(end == Outcome::Failed || end == Outcome::Written);
    failed += end == Outcome::Failed;
    faulty.failWrite(0);
    for (const Path& d : {baze, fx.dir()})
      for (const std::string& name : fx.realFiles().list(d)) EXPECT_FALSE(isStaleTemporaryName(name)) << name;
  }
  EXPECT_GT(failed, writes / 2);
  fx.ctx().services().files = &fx.realFiles();
}

}  // namespace
