/*
 * Builds the in-memory tables the export tests run on and reads back what the exports wrote. The
 * constructor registers the layouts, puts a table in each slot used here and fills the leagues
 * from the catalogue. Tests then add matches and teams record by record and queue paths for the
 * save dialog, all on the one context that the export also works on. Two readers turn a finished
 * file into rows of text, one through the program's own workbook reader and one through a Python
 * script, which gives a check independent of the program's code.
 */
#include "fixture.h"

#include "data/catalogue.h"
#include "data/coretables.h"
#include "data/gamelists.h"
#include "data/release.h"
#include "data/upcominglist.h"
#include "export/database.h"
#include "headtohead/gamelist.h"
#include "platform/xlsread.h"
#include "support/matchrecord.h"
#include "rating/ratinglist.h"
#include "statistics/statistics.h"
#include "tables/subpagetables.h"
#include "tables/subtables.h"
#include "tables/worktables.h"
#include "upcoming/tables/layouts.h"
#include "valuerating/valueratinglist.h"

namespace zelkor::exporting::testing {

Fixture::Fixture() : TestContext("zk-export", zelkor::testing::FixedClock(Date::fromYmd(2025, 1, 15))) {
  Context& c = open();
  realFiles().createDirectories(c.folders().baze);
  c.state().begin(clock.today(), Release::of(25, 25, 1));
  LayoutRegistry& l = c.layouts();
  registerCoreLayouts(l);
  registerGameListLayouts(l);
  tables::registerTablesLayouts(l);
  tables::registerSubPageLayouts(l);
  headtohead::registerHeadToHeadLayouts(l);
  upcoming::registerUpcomingLayouts(l);
  statistics::registerStatisticsLayouts(l);
  rating::registerRatingLayouts(l);
  valuerating::registerValueRatingLayouts(l);
  registerExportLayouts(l);
  TableStore& store = c.tables();
  store.put(zelkor::slot::meciuri, Table("meciuri", meciuriSchema()));
  store.put(zelkor::slot::echipe, Table("echipe", echipeSchema()));
  store.put(zelkor::slot::campionate, Table("campionate", campionateSchema()));
  store.put(zelkor::slot::settings, Table("settings", settingsSchema()));
  // The schemas of these lists come from the registry, and the result of find() is dereferenced
  // unchecked: a list added here needs its layout registered above, under the same name.
  for (const auto& [slot, name] : std::vector<std::pair<int, std::string_view>>{
           {zelkor::slot::upsetsgrid, zelkor::tbl::upsetsgrid},
           {zelkor::slot::filtersgrid, zelkor::tbl::filtersgrid},
           {tables::slot::clsgridtables, tables::tbl::clsgridtables},
           {tables::slot::meciurigridtables, tables::tbl::meciurigridtables},
           {tables::slot::clsgridtables2, "clsgridtables2"},
           {tables::slot::yield, tables::tbl::yield},
           {headtohead::slot::meciurigridh2hhome, headtohead::tbl::meciurigridh2hhome},
           {headtohead::slot::meciurigridh2haway, headtohead::tbl::meciurigridh2haway},
           {upcoming::slot::meciuriupcoming, "meciuriupcoming"},
           {statistics::slot::tablestatistics, statistics::tbl::tablestatistics},
           {rating::slot::meciurirating, "meciurirating"},
           {valuerating::slot::ratingv, valuerating::tbl::ratingv}})
    store.put(slot, Table(std::string(name), l.find(name)->schema));
  // The leagues of the catalogue, as the shipped table holds them.
  Table& leagues = store.at(zelkor::slot::campionate);
  const LeagueFields lf(leagues);
  for (const League& lg : zelkor::leagues()) {
    const int r = leagues.append();
    leagues.setStr(lf.cod, r, lg.cod);
    leagues.setStr(lf.tara, r, lg.tara);
    leagues.setStr(lf.denumire, r, lg.denumire);
  }
}

Table& Fixture::table(int slot) { return ctx().tables().at(slot); }

// appendMatch() makes the record from the game and a running number that grows by one a call.
// Scores and odds are then written even when left at their defaults, as 0; the goal minutes only
// when given.
int Fixture::game(const Game& g) {
  Table& m = table(zelkor::slot::meciuri);
  const MatchFields f(m);
  const int r = zelkor::testing::appendMatch(m, f, g, next_++);
  m.setStr(f.orameci, r, g.time);
  m.setNum(f.scor1, r, g.ft1);
  m.setNum(f.scor2, r, g.ft2);
  m.setNum(f.cotaa, r, g.h);
  m.setNum(f.cotae, r, g.d);
  m.setNum(f.cotad, r, g.a);
  m.setNum(f.cotau, r, g.under);
  if (!g.mgolh.empty()) m.setStr(f.mgolh, r, g.mgolh);
  if (!g.mgola.empty()) m.setStr(f.mgola, r, g.mgola);
  return r;
}

// Returned as a copy, so a test can keep the code while `meciuri` goes on changing.
std::string Fixture::codeOf(int rec) {
  const Table& m = table(zelkor::slot::meciuri);
  return m.str(m.field("codmeci"), rec);
}

// There is no look for an existing record: a second call with the same code adds a second team.
void Fixture::team(const std::string& code, double rating, const std::string& sezoane) {
  Table& t = table(zelkor::slot::echipe);
  const TeamFields f(t);
  const int r = t.append();
  t.setStr(f.codechipa, r, code);
  t.setNum(f.rating, r, rating);
  t.setStr(f.sezoane, r, sezoane);
}

// Only queues the path and creates no file. Call it before the export, once for each save dialog
// expected.
std::string Fixture::saveAs(const std::string& name) {
  const std::string p = (dir() / name).string();
  prompter.saves.push_back(p);
  return p;
}

std::vector<std::vector<std::string>> readXls(const Path& file) {
  const zelkor::Sheet s = readFirstSheet(file);
  std::vector<std::vector<std::string>> out;
  for (int r = 0; r < s.rows; ++r) {
    std::vector<std::string> row;
    // Each row gets `s.columns` cells, so all rows have the same length, the heading row included.
    for (int c = 0; c < s.columns; ++c) row.push_back(s.text(r, c));
    out.push_back(std::move(row));
  }
  return out;
}

std::vector<std::vector<std::string>> readByPython(const Path& file, const std::string& kind) {
  const std::string out = zelkor::testing::runOutput(std::string("/usr/bin/python3 ") + ZK_TEST_SOURCE_DIR +
                                                     "/tests/export/readback.py " + kind + " '" + file.string() + "'");
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  std::string cell;
  // One cell a line, "\x1f" between rows' ends: rows end with a line "--".
  size_t i = 0;
  // The lines `|a`, `|` and `--` make one row of `a` and an empty cell. The leading bar keeps a
  // cell whose text is `--` apart from the end mark, and a row is kept only once its end mark has
  // been read.
  while (i < out.size()) {
    const size_t nl = out.find('\n', i);
    const std::string line = out.substr(i, nl == std::string::npos ? std::string::npos : nl - i);
    // The last line may lack its newline; jumping to the end of the text then finishes the loop.
    i = nl == std::string::npos ? out.size() : nl + 1;
    if (line == "--") {
      rows.push_back(std::move(row));
      // A moved-from vector has no promised content, so it is emptied before the next row.
      row.clear();
    } else {
      row.push_back(line.substr(1));  // each cell carries a leading "|"
    }
  }
  return rows;
}

}  // namespace zelkor::exporting::testing
