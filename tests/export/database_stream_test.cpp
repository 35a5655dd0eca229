// The streamed database exports against the whole-table path they replace:
// the reference below builds every row in memory first, as the exports did
// before they wrote a block at a time (minute lists as strings of their
// own, `meciuri_felk` and `felk` as whole memory tables saved at once, the
// file written from `felk` in memory). Over the small generated folder,
// for a table of selections, the file and both customer tables must come
// out byte for byte the same.

#include <gtest/gtest.h>

#include <array>

#include "data/coretables.h"
#include "export/columns.h"
#include "export/database.h"
#include "fixture.h"
#include "football/goalminutes.h"
#include "football/matchstate.h"
#include "football/teamrecord.h"
#include "platform/text.h"
#include "support/demotemplate.h"

using namespace zelkor;
using namespace zelkor::exporting;
using zelkor::exporting::testing::Fixture;

namespace {

// Boxes 32 to 35 are the four goal figures. When none is ticked the figures are not computed, and
// the vectors below stay empty.
bool anyGoalFigure(const DataSelection& s) { return s.column(32) || s.column(33) || s.column(34) || s.column(35); }

// ---- the whole-table reference ----

ExportResult referenceDatabase(Context& ctx, DatabaseExporter& x, const DataSelection& s) {
  // The reference for the plain database file: it gathers figures and minute lists for all rows
  // first, then describes the columns in order, and writes the sheet in one go.
  const DatabaseRows set = x.databaseRows(s);
  const Table& m = ctx.tables().at(slot::meciuri);
  const size_t n = set.rows.size();
  std::vector<GoalFigures> figures;
  if (anyGoalFigure(s)) figures = *x.goalFigures(set.rows, set.history, s, nullptr);
  std::vector<std::string> homeLists, awayLists;
  if (s.column(36))
    for (int r : set.rows) {
      // The lists are pushed in the order of set.rows, which is what lets place find them again by
      // record number.
      homeLists.push_back(football::exportGoalMinuteList(m.raw(m.field("mgolh"), r)));
      awayLists.push_back(football::exportGoalMinuteList(m.raw(m.field("mgola"), r)));
    }
  // Columns are asked for a cell by record number, while figures and minute lists are stored by
  // row position, so this table leads from one to the other. With rows 12 and 5, place[12] is 0
  // and place[5] is 1. It has one entry more because records count from 1.
  std::vector<int> place(size_t(m.recordCount()) + 1, 0);
  for (size_t i = 0; i < n; ++i) place[size_t(set.rows[i])] = int(i);
  const Field codmeci = m.field("codmeci");
  // Many of these columns hold references to figures, place and the minute lists, so those must
  // live, unmoved, until runExport has returned.
  std::vector<OutColumn> cols;
  for (const OutGroup& g : outGroups()) {
    if (!s.column(g.box)) continue;
    for (std::string_view name : g.fields) {
      if (name == "country") {
        cols.push_back({"country", [&m, codmeci](int rec) {
                          // The first four characters of the game code are the league. A league
                          // without a box gives an empty cell instead of an index of -1.
                          const int box = leagueBoxOf(m.raw(codmeci, rec).substr(0, 4));
                          return Cell::of(box < 0 ? std::string() : leagueBoxes()[size_t(box)].shortCode);
                        }});
      } else if (g.box >= 32 && g.box <= 35) {
        // Turns the box into an index of the four figures: box 32 gives 0, home scored, and box 34
        // gives 2, away scored.
        const int which = g.box - 32;
        cols.push_back({std::string(name), [&figures, &place, which](int rec) {
                          const GoalFigures& f = figures[size_t(place[size_t(rec)])];
                          const double v[4] = {f.homeScored, f.homeConceded, f.awayScored, f.awayConceded};
                          return Cell::of(v[which]);
                        }});
      } else {
        cols.push_back(fieldColumn(m, name));
      }
    }
  }
  if (s.column(36))
    for (int side = 0; side < 2; ++side) {
      const std::vector<std::string>& lists = side == 0 ? homeLists : awayLists;
      cols.push_back({side == 0 ? "mgolh" : "mgola",
                      [&lists, &place](int rec) { return Cell::of(lists[size_t(place[size_t(rec)])]); }});
      // The nine single-minute columns belong to the minute list. Box 43 adds them only when box
      // 36 is ticked too, and they follow the list of their side: mgolh, gh1 to gh9, then mgola,
      // ga1 to ga9.
      if (!s.column(43)) continue;
      for (int k = 0; k < 9; ++k)
        cols.push_back({std::string(side == 0 ? "gh" : "ga") + std::to_string(k + 1), [&lists, &place, k](int rec) {
                          return Cell::of(football::firstNineMinutes(lists[size_t(place[size_t(rec)])])[size_t(k)]);
                        }});
    }
  // These fields come last and depend on no box.
  for (std::string_view name : alwaysFields()) cols.push_back(fieldColumn(m, name));
  ExportJob job = databaseJob(s, ctx.prompter());
  job.rows = int(n);
  job.columns = int(cols.size());
  job.write = [&cols, &set](Sheet& sheet) { writeRows(sheet, cols, set.rows); };
  return runExport(ctx.prompter(), ctx.files(), std::move(job));
}

// The league code in `codmeci` and its short code in `country`, record by record.
void leagueCodes(Table& t) {
  const Field code = t.field("codmeci"), country = t.field("country");
  t.forEach([&](int r) {
    // A copy is taken first, because the same field is overwritten two lines below.
    const std::string league(t.raw(code, r).substr(0, 4));
    const int box = leagueBoxOf(league);
    t.setStr(code, r, league);
    // For a league without a box the code is still cut to four characters, but country stays as it
    // was.
    if (box >= 0) t.setStr(country, r, leagueBoxes()[size_t(box)].shortCode);
  });
}

// The reference for the customer export. It saves the history table, fills the whole of felk in
// memory, saves that, and last writes the file from it. The order of the fills matters little, but
// felk must be complete before it is saved.
ExportResult referenceFelk(Context& ctx, DatabaseExporter& x, const DataSelection& s) {
  const DatabaseRows set = x.felkRows(s);
  const Table& m = ctx.tables().at(slot::meciuri);
  const MatchFields mf(m);
  std::vector<GoalFigures> figures;
  // The selected rows serve as their own history here, where the database export passes
  // set.history. Figures thus count just the games that are in the export.
  if (anyGoalFigure(s)) figures = *x.goalFigures(set.rows, set.rows, s, nullptr);
  {
    // The block ends the life of the history table once it is saved, before the large felk table
    // is built.
    Table history(std::string(exporting::tbl::meciuriFelk), meciuriFelkSchema(), freeFormat());
    history.appendRecords(m, set.history);
    leagueCodes(history);
    history.saveAs(ctx.files(), ctx.tables().pathFor(exporting::tbl::meciuriFelk));
  }
  Table felk(std::string(exporting::tbl::felk), felkSchema(), freeFormat());
  // Records are appended in the order of set.rows, so row i of the selection is record i + 1 of
  // felk. Everything below relies on this pairing.
  felk.appendRecords(m, set.rows);
  leagueCodes(felk);
  auto field = [&felk](const std::string& name) { return felk.field(name); };
  for (size_t i = 0; i < set.rows.size(); ++i) {
    const int r = int(i) + 1, src = set.rows[i];
    if (!figures.empty()) {
      felk.setNum(field("gsh"), r, figures[i].homeScored);
      felk.setNum(field("gch"), r, figures[i].homeConceded);
      felk.setNum(field("gsa"), r, figures[i].awayScored);
      felk.setNum(field("gca"), r, figures[i].awayConceded);
    }
    if (s.column(36))
      for (const char* side : {"mgolh", "mgola"})
        felk.setStr(field(side), r, felk.fit(field(side), football::exportGoalMinuteList(m.raw(m.field(side), src))));
  }
  // One flag per record, with an extra place as records count from 1. It marks games that are both
  // in the history and played.
  std::vector<uint8_t> counted(size_t(m.recordCount()) + 1, 0);
  for (int r : set.history) counted[size_t(r)] = football::isPlayed(m.raw(mf.stare, r)) ? 1 : 0;
  // The filter refers to counted, so that vector has to outlive the team record. Games without a
  // flag do not enter totals or last games.
  football::TeamRecord record(x.index().teams(), [&counted](const Table&, int r) { return counted[size_t(r)] != 0; });
  auto letter = [](const football::TeamRecord::Game& g) {
    return g.scored > g.conceded ? "W" : g.scored == g.conceded ? "D" : "L";
  };
  // Turns a position counted from 0 into the number in the field names, so 0 becomes 01.
  auto two = [](size_t k) { return padded(int(k) + 1); };
  auto fill = [&](int r, const std::string& side, const std::string& venueName, std::string_view team,
                  std::string_view season, Date day, football::TeamVenue venue) {
    // The first totals cover both venues and go to the fields with t, the second only this venue
    // and go to those with h or a. Both stop before the day of the row and stay within its season.
    const football::TeamTotals t[2] = {record.beforeInSeason(m, team, season, day, football::TeamVenue::Any),
                                       record.beforeInSeason(m, team, season, day, venue)};
    static constexpr const char* kWhat[5] = {"w", "d", "l", "gs", "gc"};
    for (int v = 0; v < 2; ++v) {
      const int values[5] = {t[v].wins, t[v].draws, t[v].losses, t[v].scored, t[v].conceded};
      for (size_t k = 0; k < 5; ++k)
        felk.setNum(field(side + "_" + (v == 0 ? "t" : venueName) + "_" + kWhat[k]), r, values[k]);
    }
    // No season is passed, so the last ten may reach into earlier seasons. Fewer games come back
    // for a new team, and the fields beyond them stay as they were appended.
    const auto ten = record.lastGames(m, team, day, football::TeamVenue::Any, 10);
    for (size_t k = 0; k < ten.size(); ++k) {
      const football::TeamRecord::Game& g = ten[k];
      felk.setStr(field(side + "_" + two(k)), r, letter(g));
      felk.setStr(field(side + "_ou_" + two(k)), r, g.scored + g.conceded > 2 ? "O" : "U");
      // The side is the one the team had in the earlier game, not the one it has in this row.
      felk.setNum(field(side + "_w_" + two(k)), r, m.num(g.home ? mf.cotaa : mf.cotad, g.rec));
      felk.setNum(field(side + "_d_" + two(k)), r, m.num(mf.cotae, g.rec));
      felk.setNum(field(side + "_u_" + two(k)), r, m.num(mf.cotau, g.rec));
    }
    const auto five = record.lastGames(m, team, day, venue, 5);
    for (size_t k = 0; k < five.size(); ++k) felk.setStr(field(side + "_" + venueName + "_" + two(k)), r, letter(five[k]));
  };
  for (size_t i = 0; i < set.rows.size(); ++i) {
    const int r = int(i) + 1, src = set.rows[i];
    // Games not yet played keep their form fields empty, though their goal figures and minute
    // lists were filled above.
    if (!football::isPlayed(m.raw(mf.stare, src))) continue;
    const std::string_view season = text::trim(m.raw(mf.sezonul, src));
    const Date day = m.date(mf.datameci, src);
    fill(r, "home", "h", text::trim(m.raw(mf.codechipa1, src)), season, day, football::TeamVenue::Home);
    fill(r, "away", "a", text::trim(m.raw(mf.codechipa2, src)), season, day, football::TeamVenue::Away);
  }
  felk.saveAs(ctx.files(), ctx.tables().pathFor(exporting::tbl::felk));
  std::vector<std::string_view> fields;
  // The file has the fields of the customer table in schema order, so the ticked column boxes do
  // not decide which columns are in it.
  for (const FieldDef& d : felk.schema()) fields.push_back(d.name);
  const std::vector<OutColumn> cols = fieldColumns(felk, fields);
  const std::vector<int> rows = felk.rows();
  ExportJob job = databaseJob(s, ctx.prompter());
  job.rows = int(rows.size());
  job.columns = int(cols.size());
  job.write = [&cols, &rows](Sheet& sheet) { writeRows(sheet, cols, rows); };
  return runExport(ctx.prompter(), ctx.files(), std::move(job));
}

// ---- the comparison ----

class StreamedExports : public ::testing::Test {
 protected:
  StreamedExports() {
    fx.ctx().tables().put(slot::meciuri, zelkor::testing::smallDemoMatches());
    base = DataSelection::initial(25, Date::fromYmd(2025, 3, 1));
    // The base selection ticks three leagues, all seasons and all columns; the cases then take
    // things away from it.
    for (const char* l : {"0101", "0102", "0201"}) base.leagues[size_t(leagueBoxOf(l))] = true;
    base.seasons.assign(base.seasons.size(), true);
    base.columns.fill(true);
    base.text = true;
  }
  std::string bytes(const Path& p) { return fx.realFiles().readAll(p); }
  Path tablePath(std::string_view name) { return fx.ctx().tables().pathFor(name); }

  Fixture fx;
  DataSelection base;
};

// The selections both exports are compared over.
struct Case {
  const char* name;
  bool text, average, split, period, playedOnly;
  std::vector<int> off;  // column boxes unticked
  std::vector<std::string> leagues = {};  // instead of the three
};

std::vector<Case> cases() {
  // The cases cover both file kinds, both ways of counting goals, a date range, and the two ways
  // of dropping minute columns: box 36 with its lists, or box 43 with the single minutes alone.
  return {
      {"every column as text", true, false, false, false, false, {}},
      {"averages, home/away, played only", true, true, true, false, true, {}},
      {"a date range", true, true, false, true, false, {}},
      {"no goal figures nor minutes", true, false, false, false, false, {32, 33, 34, 35, 36}},
      {"minutes without their columns", true, false, false, false, false, {43}},
      {"one league as a workbook", false, true, true, false, false, {}, {"0201"}},
  };
}

// The selection is taken by value, so the base stays as it is for the next case.
DataSelection selectionOf(DataSelection s, const Case& c) {
  s.text = c.text;
  s.average = c.average;
  s.homeAwaySplit = c.split;
  s.playedOnly = c.playedOnly;
  s.period = c.period;
  if (c.period) {
    s.first = Date::fromYmd(2023, 10, 1);
    s.last = Date::fromYmd(2024, 5, 31);
  }
  if (!c.leagues.empty()) {
    // Cleared first, since the listed leagues stand in place of the base ones and are not added to
    // them.
    s.leagues.assign(s.leagues.size(), false);
    for (const std::string& l : c.leagues) s.leagues[size_t(leagueBoxOf(l))] = true;
  }
  for (int box : c.off) s.columns[size_t(box)] = false;
  return s;
}

// Writes each selection twice, once by the reference and once by the streamed export, and compares
// the two files.
TEST_F(StreamedExports, TheDatabaseFileIsTheWholeTablePathsByteForByte) {
  DatabaseExporter x(fx.ctx());
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    const DataSelection s = selectionOf(base, c);
    const std::string name = c.text ? ".txt" : ".xls";
    const std::string want = fx.saveAs("reference" + name);
    ASSERT_EQ(referenceDatabase(fx.ctx(), x, s).outcome, Outcome::Written) << ::testing::PrintToString(fx.prompter.toldLines());
    const std::string got = fx.saveAs("streamed" + name);
    ASSERT_EQ(x.exportDatabase(s).outcome, Outcome::Written) << ::testing::PrintToString(fx.prompter.toldLines());
    const std::string a = bytes(want), b = bytes(got);
    // Two files that are both nearly empty would be equal as well, so the size is checked first.
    EXPECT_GT(a.size(), 100000u);
    // Compared as a truth value, so that a failure prints two sizes and not two whole files.
    EXPECT_TRUE(a == b) << "sizes " << a.size() << " and " << b.size();
  }
}

TEST_F(StreamedExports, TheCustomerTablesAndFileAreTheWholeTablePathsByteForByte) {
  DatabaseExporter x(fx.ctx());
  // Blocks far smaller than the result make rows cross many block borders, where a row lost,
  // doubled or given another's figures would change the bytes.
  x.setBlockRows(1000);  // many blocks, and a last one part full
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    const DataSelection s = selectionOf(base, c);
    const std::string name = c.text ? ".txt" : ".xls";
    const std::string want = fx.saveAs("reference" + name);
    ASSERT_EQ(referenceFelk(fx.ctx(), x, s).outcome, Outcome::Written) << ::testing::PrintToString(fx.prompter.toldLines());
    // Both paths save their tables under the same names, so the reference's bytes have to be read
    // before the streamed export overwrites them.
    const std::string wantFelk = bytes(tablePath(exporting::tbl::felk)), wantHistory = bytes(tablePath(exporting::tbl::meciuriFelk));
    const std::string got = fx.saveAs("streamed" + name);
    ASSERT_EQ(x.exportFelk(s).outcome, Outcome::Written) << ::testing::PrintToString(fx.prompter.toldLines());
    // More records than one block holds, or the run would not have tested the joining of blocks.
    EXPECT_GT(Table::open(fx.realFiles(), tablePath(exporting::tbl::felk)).count(), 1000);
    EXPECT_TRUE(bytes(tablePath(exporting::tbl::felk)) == wantFelk);
    EXPECT_TRUE(bytes(tablePath(exporting::tbl::meciuriFelk)) == wantHistory);
    const std::string a = bytes(want), b = bytes(got);
    EXPECT_TRUE(a == b) << "sizes " << a.size() << " and " << b.size();
  }
}

// The sort list's order over every row of the small folder, every league
// ticked (enough rows for runs sorted on two threads and their merge),
// against the rows sorted by comparing the fields one after another. The six fields tell every two matches
// apart, so the order does not hang on the rows' order before the sort.
TEST_F(StreamedExports, TheSortListOrdersEveryRowAsItsFieldsCompare) {
  DatabaseExporter x(fx.ctx());
  const Table& m = fx.ctx().tables().at(slot::meciuri);
  const MatchFields f(m);
  // One day number per record, counted from 0, hence the a - 1 and b - 1 below.
  const int32_t* days = m.days(f.datameci);
  using S = SortItem;
  // The default order first, then three orders that start with other fields, so that different
  // fields take turns at deciding early and late.
  const std::vector<std::array<SortItem, 6>> lists = {
      base.sort,
      {S::Date, S::HomeTeam, S::League, S::Season, S::Round, S::AwayTeam},
      {S::AwayTeam, S::Round, S::Season, S::League, S::Date, S::HomeTeam},
      {S::Round, S::Season, S::HomeTeam, S::AwayTeam, S::Date, S::League},
  };
  for (const std::array<SortItem, 6>& list : lists) {
    DataSelection s = base;
    s.leagues.assign(s.leagues.size(), true);
    s.sort = list;
    const std::vector<int> got = x.felkRows(s).rows;
    ASSERT_GT(got.size(), 5000u);
    std::vector<int> want = got;
    // Back to record order first, so that the expected order owes nothing to the order the
    // exporter returned.
    std::sort(want.begin(), want.end());
    std::stable_sort(want.begin(), want.end(), [&](int a, int b) {
      for (SortItem k : list) {
        int c = 0;
        // Text fields are compared as stored, padding included, so rounds too are ordered as text
        // and not as numbers. Dates are compared as day numbers.
        switch (k) {
          case S::League: c = m.raw(f.codmeci, a).substr(0, 4).compare(m.raw(f.codmeci, b).substr(0, 4)); break;
          case S::Date: c = days[a - 1] < days[b - 1] ? -1 : days[a - 1] > days[b - 1] ? 1 : 0; break;
          case S::Season: c = m.raw(f.sezonul, a).compare(m.raw(f.sezonul, b)); break;
          case S::Round: c = m.raw(f.etapa, a).compare(m.raw(f.etapa, b)); break;
          case S::HomeTeam: c = m.raw(f.codechipa1, a).compare(m.raw(f.codechipa1, b)); break;
          case S::AwayTeam: c = m.raw(f.codechipa2, a).compare(m.raw(f.codechipa2, b)); break;
        }
        // The first field that differs decides; later ones in the list count only between rows
        // equal so far.
        if (c != 0) return c < 0;
      }
      // Equal rows must give false, as the sort needs a strict order.
      return false;
    });
    EXPECT_TRUE(got == want);
  }
}

}  // namespace
