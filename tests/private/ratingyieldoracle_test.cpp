// Pages 1 and 2 of the rating-and-yield screen over the small generated
// folder of 1 March 2024 (seasons 22 to 24): for a dozen option sets,
// also with the current-season number moved to 24, the engine's rows
// equal the literal steps' (tests/support/ratingyieldreference.h) bit for
// bit, and their stored values equal those of an independent count
// (tests/private/ratingyield_oracle.py, over python3-dbfread). The same
// for `frmtessin`'s seven yields and for page 3's rows of a few pairs,
// run on season 24 (the folder holds no season 19) with team lists of 24.

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "data/coretables.h"
#include "data/numfmt.h"
#include "private/demoworld.h"
#include "private/h2hrating.h"
#include "private/ratingyieldparams.h"
#include "private/ratingyieldratings.h"
#include "private/ratingyieldtables.h"
#include "private/ratingyieldyields.h"
#include "private/tessinyields.h"
#include "support/demotemplate.h"
#include "support/fakes.h"
#include "support/ratingyieldreference.h"
#include "support/tempdir.h"

namespace zelkor::privatescreens::testing {
namespace {

namespace ref = zelkor::testing::ratingyield;

// One option set of page 1 or 2. The cases fill it by position, so a new member belongs at the
// end. Venue 1 is home, 2 away and 0 both; `last` 0 sets no limit to the latest games. The members
// from market on matter to the yield page alone.
struct Case {
  std::string page;  // "yield" or "rating"
  int c, entry;
  std::string league;
  int venue = 0, last = 0, market = 1;
  double low = 1, high = 25, yieldAtLeast = -100;
  int gamesAbove = 1;
};

// Turns one Case into the engine's options and into those of the literal steps. The two functions
// must stay in step: an option passed on one side alone would make the test compare two different
// selections.
class Oracle : public OracleWorld {
 protected:
  SelectionChoice choiceOf(const Case& c) const {
    ScreenParams p = marvokParams();
    p.fixedSeason = c.c;
    // The rating page takes its teams from the season of the entry, the yield page from the
    // current season. The namespace prefix is needed because this member function hides the free
    // one of the same name.
    SelectionChoice s =
        privatescreens::choiceOf(p, seasonPlan(p, c.c, c.page == "rating" ? Roster::EntrySeason : Roster::CurrentSeason), c.entry);
    s.leagueCode = c.league;
    s.venue = c.venue == 1 ? football::Venue::Home : c.venue == 2 ? football::Venue::Away : football::Venue::All;
    s.lastOnly = c.last > 0;
    s.lastN = c.last;
    return s;
  }
  ref::LiteralChoice literalOf(const Case& c) const {
    ref::LiteralChoice l;
    l.currentSeason = c.c;
    l.entry = c.entry;
    l.rosterOfEntry = c.page == "rating";
    l.leagueCode = c.league;
    l.lastOnly = c.last > 0;
    l.lastN = c.last;
    l.venue = c.venue;
    return l;
  }

};

// A row's texts as the table stores them, joined by '|'. The engine's rows and the script's both
// pass through here, so both are rounded alike. A table of at most five fields keeps its yield
// column, which is the figure under test there.
std::string line(const Table& t, int r) {
  std::string out;
  for (int f = 0; f < t.fieldCount(); ++f) {
    if (t.def(Field{f}).name == "yield" && t.fieldCount() > 5) continue;  // page 2's is another page's
    out += (out.empty() ? "" : "|") + t.text(Field{f}, r);
  }
  return out;
}

// Three results meet here: the engine against the literal steps on unrounded doubles, then the
// engine's stored rows against the script's. `ours` holds the stored rows case by case, and the
// script's blocks are matched to it by order alone.
TEST_F(Oracle, BothPagesAgreeWithTheLiteralStepsAndAnIndependentCount) {
  // Read by position, the second case is season 23, entry 1, league 0101, home games, no limit to
  // the latest ones, market 2, odds from 2.5 to 4.0, a yield of at least 0 and gamesAbove 2.
  const std::vector<Case> cases = {
      {"yield", 23, 1, "9999"},
      {"yield", 23, 1, "0101", 1, 0, 2, 2.5, 4.0, 0, 2},
      {"yield", 24, 1, "9999", 2, 5, 4, 1.5, 3.0, -100, 1},
      {"yield", 24, 2, "9999", 0, 0, 5, 1, 25, -100, 3},
      {"yield", 24, 1, "1111", 0, 0, 3},
      {"yield", 24, 1, "4444", 0, 10, 1},
      {"yield", 23, 2, "1601", 0, 0, 1},
      {"rating", 23, 1, "9999"},
      {"rating", 23, 2, "9999"},
      {"rating", 24, 1, "9999", 0, 10},
      {"rating", 24, 2, "0201", 1},
      {"rating", 24, 3, "9999", 2},
      {"rating", 24, 1, "1111"},
      {"rating", 24, 2, "4444", 0, 3},
  };
  zelkor::testing::TempDir dir("zk-ratingyield-oracle");
  std::vector<std::vector<std::string>> ours;
  size_t rows = 0, withGames = 0;
  {
    // The enclosing block ends before the script is started, which closes this stream and writes
    // out what it still buffers; otherwise the script could read a cut-off list.
    std::ofstream list(dir.path() / "cases.txt");
    for (const Case& c : cases) {
      SCOPED_TRACE(c.page + " " + std::to_string(c.c) + " " + std::to_string(c.entry) + " " + c.league);
      list << c.page << ' ' << c.c << ' ' << c.entry << ' ' << c.league << ' ' << c.venue << ' ' << c.last << ' '
           << c.market << ' ' << c.low << ' ' << c.high << ' ' << c.yieldAtLeast << ' ' << c.gamesAbove << ' '
           << myLeagues << ' ' << myTeams << '\n';
      const Table &m = ctx->tables().at(slot::meciuri), &e = ctx->tables().at(slot::echipe),
                  &l = ctx->tables().at(slot::campionate);
      std::vector<std::string> lines;
      if (c.page == "yield") {
        MyYieldOptions o;
        o.selection = choiceOf(c);
        // Markets are numbered from 1 and the array from 0, so market 2 is element 1.
        o.market = football::kSevenSideMarkets[size_t(c.market - 1)];
        o.oddsLow = c.low, o.oddsHigh = c.high, o.yieldAtLeast = c.yieldAtLeast, o.gamesAbove = c.gamesAbove;
        const std::vector<YieldRow> got = computeMyYield(*ctx, o, index);
        const std::vector<YieldRow> want =
            ref::literalMyYield(m, e, l, ctx->state(), literalOf(c), c.market, c.low, c.high, c.yieldAtLeast, c.gamesAbove);
        // Ends the test when the counts differ, as the loop below reads want[i] for every row of
        // got.
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
          EXPECT_EQ(got[i].team, want[i].team);
          EXPECT_EQ(got[i].league, want[i].league);
          EXPECT_EQ(got[i].games, want[i].games);
          EXPECT_EQ(got[i].yield, want[i].yield) << got[i].team;  // bit for bit
        }
        Table t("marvok", yieldTableSchema());
        writeYieldTable(t, got);
        t.forEach([&](int r) { lines.push_back(line(t, r)); });
        // Counts the rows with games behind them, so that agreement on empty rows alone cannot
        // pass the test.
        for (const YieldRow& r : got) withGames += r.games > 0;
      } else {
        const std::vector<RatingRow> got = computeMyRatings(*ctx, choiceOf(c), index);
        const std::vector<RatingRow> want = ref::literalMyRatings(m, e, l, ctx->state(), literalOf(c));
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
          EXPECT_EQ(got[i].team, want[i].team);
          EXPECT_EQ(got[i].games, want[i].games);
          const football::TeamRatios &a = got[i].ratios, &b = want[i].ratios;
          // Compared without tolerance; a NaN would fail here even if both sides had it.
          EXPECT_TRUE(a.tsr == b.tsr && a.tsotr == b.tsotr && a.tgr == b.tgr && a.possession == b.possession &&
                      a.pdo == b.pdo && a.xtgr == b.xtgr && a.lb == b.lb)
              << got[i].team;
        }
        Table t("marvok0", ratingTableSchema());
        writeRatingTable(t, got);
        t.forEach([&](int r) { lines.push_back(line(t, r)); });
        for (const RatingRow& r : got) withGames += r.games > 0;
      }
      rows += lines.size();
      ours.push_back(std::move(lines));
    }
  }
  EXPECT_GT(rows, 400u);
  EXPECT_GT(withGames, 300u);

  int status = 0;
  // The error stream is joined to the output, so a script failure shows its own text in the
  // assertion below.
  const std::string theirs = zelkor::testing::runOutput("/usr/bin/python3 " ZK_TEST_SOURCE_DIR
                                                        "/tests/private/ratingyield_oracle.py " +
                                                            oracleFolder().string() + " " +
                                                            (dir.path() / "cases.txt").string() + " 2>&1",
                                                        &status);
  ASSERT_EQ(status, 0) << theirs;
  // The count's unrounded figures, stored as the tables store them.
  std::istringstream in(theirs);
  std::string text;
  size_t k = 0;
  std::vector<std::string> counted;
  // Checks the block read so far against its case. It runs at every header and once more after the
  // loop; at the first header k is still 0 and there is nothing to compare. Blocks count from 1,
  // so block k belongs to ours[k - 1].
  auto compare = [&] {
    if (k == 0) return;
    SCOPED_TRACE("case " + std::to_string(k));
    EXPECT_EQ(counted, ours[k - 1]);
  };
  while (std::getline(in, text)) {
    if (text.rfind("case ", 0) == 0) {
      compare();
      ++k;
      counted.clear();
      continue;
    }
    // The cells are pl, team, league and games, then the figures from cell 4 on. at() throws on a
    // short line, which fails the test instead of reading past the end.
    std::vector<std::string> w;
    std::stringstream cells(text);
    for (std::string cell; std::getline(cells, cell, '|');) w.push_back(cell);
    const bool yield = cases[k - 1].page == "yield";
    Table t("count", yield ? yieldTableSchema() : ratingTableSchema());
    const int r = t.append();
    t.setNum(t.field("pl"), r, std::stod(w.at(0)));
    t.setStr(t.field("team"), r, w.at(1));
    t.setStr(t.field("league"), r, w.at(2));
    t.setNum(t.field("games"), r, std::stod(w.at(3)));
    const std::vector<const char*> figures =
        yield ? std::vector<const char*>{"yield"}
              : std::vector<const char*>{"tsr", "tsotr", "tgr", "pdo", "bposs", "xtgr", "lb"};
    for (size_t i = 0; i < figures.size(); ++i) t.setNum(t.field(figures[i]), r, std::strtod(w.at(4 + i).c_str(), nullptr));
    counted.push_back(line(t, r));
  }
  // The last block has no header after it to start its comparison.
  compare();
  // Only blocks that were read are compared, so a script that printed too few would pass without
  // this count.
  EXPECT_EQ(k, cases.size());
}

// An empty cell between two marks is kept, one after the last mark is not: "a||b|" gives a, an
// empty text and b.
std::vector<std::string> cellsOf(const std::string& line) {
  std::vector<std::string> w;
  std::stringstream cells(line);
  for (std::string cell; std::getline(cells, cell, '|');) w.push_back(cell);
  return w;
}

// An option set of the seven yields. It carries two season numbers, c for the current season and v
// for the calendar one, and bounds the number of games from both sides where Case has gamesAbove.
struct TessinCase {
  int c, v, entry;
  std::string league;
  int venue = 0, last = 0, market = 1;
  double low = 1, high = 25, yieldAtLeast = -100;
  int gamesFrom = 0, gamesTo = 100, period = 1;
};

// Two kinds of case share one list for the script, first the seven yields and then the pairs.
// `ours` is filled in that same order, and the comparison at the end relies on it.
TEST_F(Oracle, SevenYieldsAndHeadToHeadRowsAgreeWithTheLiteralStepsAndAnIndependentCount) {
  // Read by position, the fourth case is entry 11 of league 0101, both venues, market 4, odds from
  // 1 to 25, a yield of at least 0, 5 to 40 games and period 15.
  const std::vector<TessinCase> tessin = {
      {24, 24, 1, "9999"},
      {24, 24, 8, "9999", 0, 0, 7, 1.5, 2.0},
      {24, 24, 9, "9999", 1, 10, 2, 1, 25, -100, 0, 100, 3},
      {24, 24, 11, "0101", 0, 0, 4, 1, 25, 0, 5, 40, 15},
      {24, 23, 1, "1111", 0, 0, 6},
      {24, 24, 2, "4444", 2, 5, 3, 2, 4},
      {24, 24, 10, "1601", 0, 0, 5, 1, 25, -100, 10, 100, 15},
  };
  ScreenParams h2hScreen = tessinParams();
  h2hScreen.h2hSeason = 24;
  h2hScreen.h2hTeamList = h2hScreen.h2hTeamListCalendar = 24;
  struct Pair {
    std::string league;
    int first, second, meetings, last;  // positions in the team list
  };
  // The first two pairs swap home and away, and the third sets a team against itself.
  const std::vector<Pair> pairs = {{"0101", 0, 1, 3, 3},   {"0101", 1, 0, 5, 10}, {"0101", 2, 2, 3, 15},
                                   {"0102", 0, 3, 15, 5},  {"0201", 4, 1, 3, 3},  {"1601", 0, 1, 4, 12},
                                   {"1601", 3, 2, 15, 15}};
  zelkor::testing::TempDir dir("zk-ratingyield-oracle2");
  const Table &m = ctx->tables().at(slot::meciuri), &e = ctx->tables().at(slot::echipe),
              &l = ctx->tables().at(slot::campionate);
  std::vector<std::vector<std::string>> ours;
  std::ofstream list(dir.path() / "cases.txt");
  size_t listed = 0, withGames = 0;
  for (const TessinCase& c : tessin) {
    SCOPED_TRACE("tessin " + std::to_string(c.entry) + " " + c.league);
    list << "tessin " << c.c << ' ' << c.v << ' ' << c.entry << ' ' << c.league << ' ' << c.venue << ' ' << c.last
         << ' ' << c.market << ' ' << c.low << ' ' << c.high << ' ' << c.yieldAtLeast << ' ' << c.gamesFrom << ' '
         << c.gamesTo << ' ' << c.period << ' ' << myLeagues << ' ' << myTeams << '\n';
    TessinYieldOptions o;
    // This replaces the whole selection, so the settings that follow would be lost if they came
    // before it.
    o.selection = privatescreens::choiceOf(tessinParams(), sevenYieldPlan(c.c, c.v), c.entry);
    o.selection.excludedCountries.push_back("66");
    o.selection.leagueCode = c.league;
    o.selection.venue = c.venue == 1 ? football::Venue::Home : c.venue == 2 ? football::Venue::Away : football::Venue::All;
    o.selection.lastOnly = c.last > 0;
    o.selection.lastN = c.last;
    o.selection.period = c.period;
    o.market = football::StandardMarket(c.market);
    o.oddsLow = c.low, o.oddsHigh = c.high, o.yieldAtLeast = c.yieldAtLeast, o.gamesFrom = c.gamesFrom,
    o.gamesTo = c.gamesTo;
    const std::vector<TessinYieldRow> got = computeTessinYields(*ctx, o, index);
    ref::LiteralChoice lc;
    lc.currentSeason = c.c;
    lc.currentSeasonCalendar = c.v;
    lc.entry = c.entry;
    lc.sevenYields = true;
    lc.leagueCode = c.league;
    lc.lastOnly = c.last > 0;
    lc.lastN = c.last;
    lc.venue = c.venue;
    lc.period = c.period;
    const std::vector<TessinYieldRow> want = ref::literalTessinYields(m, e, l, ctx->state(), lc, c.market, c.low, c.high,
                                                                c.yieldAtLeast, c.gamesFrom, c.gamesTo);
    ASSERT_EQ(got.size(), want.size());
    // The engine sorts as the table stores the yields; so do the literal steps.
    std::vector<TessinYieldRow> sorted = got;
    // Orders by the first yield rounded to two decimals, highest first. If 3.141 stands before
    // 3.144, both count as 3.14 and keep that order, which is why the sort has to be stable;
    // unrounded, they would change places.
    std::stable_sort(sorted.begin(), sorted.end(), [](const TessinYieldRow& a, const TessinYieldRow& b) {
      return numfmt::roundTo(a.yields[0], 2) > numfmt::roundTo(b.yields[0], 2);
    });
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(sorted[i].team, want[i].team);
      EXPECT_EQ(sorted[i].league, want[i].league);
      EXPECT_EQ(sorted[i].games, want[i].games);
      EXPECT_TRUE(sorted[i].yields == want[i].yields) << sorted[i].team;  // bit for bit
      withGames += sorted[i].games > 0;
    }
    Table t("tessin", sevenYieldSchema());
    // Writes `got` and not the sorted copy, so the later check against the script also tests the
    // engine's own order.
    writeTessinYields(t, got);
    std::vector<std::string> lines;
    t.forEach([&](int r) { lines.push_back(line(t, r)); });
    listed += lines.size();
    ours.push_back(std::move(lines));
  }
  for (const Pair& p : pairs) {
    SCOPED_TRACE("h2h " + p.league);
    const std::vector<H2HTeam> teams = h2hTeamList(e, p.league, h2hTeamListSeason(h2hScreen, p.league, ctx->state()));
    ASSERT_GT(teams.size(), size_t(std::max(p.first, p.second)));
    H2HChoice c;
    c.leagueCode = p.league;
    c.homeTeam = teams[size_t(p.first)].code;
    c.awayTeam = teams[size_t(p.second)].code;
    c.lastMeetings = p.meetings;
    c.lastGames = p.last;
    list << "h2h 24 24 " << p.league << ' ' << c.homeTeam << ' ' << c.awayTeam << ' ' << p.meetings << ' ' << p.last
         << '\n';
    const H2HRows got = computeH2HRating(*ctx, 24, c, index);
    const H2HRows want = ref::literalH2H(m, e, 24, c);
    for (size_t i = 0; i < got.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(got[i].caption, want[i].caption);
      // Visits the home and the away half through member pointers. A half may be absent, but then
      // it must be so on both sides; it is skipped because an empty optional must not be
      // dereferenced.
      for (auto half : {&H2HRow::home, &H2HRow::away}) {
        ASSERT_EQ((got[i].*half).has_value(), (want[i].*half).has_value());
        if (!(got[i].*half)) continue;
        const H2HHalf &a = *(got[i].*half), &b = *(want[i].*half);
        EXPECT_EQ(a.games, b.games);
        EXPECT_TRUE(a.ratios.tsr == b.ratios.tsr && a.ratios.tsotr == b.ratios.tsotr && a.ratios.tgr == b.ratios.tgr &&
                    a.ratios.possession == b.ratios.possession && a.ratios.pdo == b.ratios.pdo &&
                    a.ratios.xtgr == b.ratios.xtgr && a.ratios.lb == b.ratios.lb);
        withGames += a.games > 0;
      }
    }
    Table t("marvok2", headToHeadSchema());
    resetHeadToHead(t, 24);
    writeH2HRating(t, got);
    std::vector<std::string> lines;
    // The team list itself, names and codes in order, becomes the first line of the case and is
    // checked against the script's own.
    std::string teamLine = "list";
    for (const H2HTeam& team : teams) teamLine += "|" + team.name + "|" + team.code;
    lines.push_back(teamLine);
    t.forEach([&](int r) { lines.push_back(line(t, r)); });
    ours.push_back(std::move(lines));
  }
  // The stream is still in scope when the script starts below, so it has to be closed by hand for
  // the list to be complete on disk.
  list.close();
  EXPECT_GT(listed, 300u);
  EXPECT_GT(withGames, 250u);

  const std::vector<std::vector<std::string>> counted = countedCases("ratingyield_oracle.py", dir.path() / "cases.txt");
  ASSERT_EQ(counted.size(), ours.size());
  for (size_t k = 0; k < counted.size(); ++k) {
    SCOPED_TRACE("case " + std::to_string(k + 1));
    // The first seven blocks are the seven-yield cases and the rest are pairs; the position alone
    // decides which schema a block is read with.
    const bool seven = k < tessin.size();
    std::vector<std::string> stored;
    for (const std::string& text : counted[k]) {
      const std::vector<std::string> w = cellsOf(text);
      if (w.at(0) == "list") {
        stored.push_back(text);
        continue;
      }
      Table t("count", seven ? sevenYieldSchema() : headToHeadSchema());
      const int r = t.append();
      // Here the cells follow the schema field by field, so a column added to the schema needs a
      // cell from the script too; at() throws when one is missing.
      for (int f = 0; f < t.fieldCount(); ++f) {
        const Field field{f};
        if (t.def(field).type == FieldType::Character) t.setStr(field, r, w.at(size_t(f)));
        else t.setNum(field, r, std::strtod(w.at(size_t(f)).c_str(), nullptr));
      }
      stored.push_back(line(t, r));
    }
    EXPECT_EQ(stored, ours[k]);
  }
}

// Checks the tables as the folder holds them, not results of the engine. Both head-to-head tables
// must have six captions in this order: four seasons from the newest to the oldest, then the two
// rows of last games.
TEST_F(Oracle, TheHeadToHeadTableShipsItsSixRows) {
  OpenOptions readOnly;
  readOnly.readOnly = true;
  const Table t = Table::open(*files, Folders::under(oracleFolder()).baze / "marvok2.dbf", readOnly);
  std::vector<std::string> captions;
  t.forEach([&](int r) { captions.push_back(t.str(t.field("season"), r)); });
  EXPECT_EQ(captions, (std::vector<std::string>{"Season 2018/2019", "Season 2017/2018", "Season 2016/2017",
                                                "Season 2015/2016", "H2H last games", "League last games"}));
  for (const char* name : {"marvok", "marvok0", "marvok1", "tessin", "tessin0", "tessin1"})
    EXPECT_TRUE(files->exists(Folders::under(oracleFolder()).baze / (std::string(name) + ".dbf"))) << name;
  const Table tessin2 = Table::open(*files, Folders::under(oracleFolder()).baze / "tessin2.dbf", readOnly);
  std::vector<std::string> again;
  tessin2.forEach([&](int r) { again.push_back(tessin2.str(tessin2.field("season"), r)); });
  EXPECT_EQ(again, captions);
}

}  // namespace
}  // namespace zelkor::privatescreens::testing
