// The yield table: the flat-stake yields of each team of a league on the
// seven standard markets, under the eight settings of the sub-page; the
// header sorts and the export read back by a spreadsheet reader.

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "data/coretables.h"
#include "demodata/demodata.h"
#include "fixture.h"
#include "football/matchindex.h"
#include "support/tempdir.h"
#include "tables/subpagetables.h"
#include "tables/yieldtable.h"

namespace zelkor::tables::testing {
namespace {

using football::StandardMarket;
using football::Venue;

// Prices of a game: home win, draw, away win, over 2.5, under 2.5, GG, NG.
using Prices = std::array<double, 7>;

// The peer script: reads a spreadsheet back (xlrd) or computes the yields
// of a league from the tables of a data folder (dbfread).
std::string yieldPeer(const std::string& command) {
  return std::string("/usr/bin/python3 ") + ZK_TEST_SOURCE_DIR + "/tests/tables/yieldpeer.py " + command;
}
constexpr Prices kEven = {2, 2, 2, 2, 2, 2, 2};

class YieldTable : public ::testing::Test, public Fixture {
 protected:
  YieldTable() {
    registerSubPageLayouts(ctx().layouts());
    openSubPageTables(ctx().tables());
    namedLeague("0101", "England", "Premier League");
    team('A', "Alder");
    team('B', "Birch");
    team('C', "Cedar");
  }

  void namedLeague(const std::string& cod, const std::string& country, const std::string& name) {
    league(cod);
    Table& l = leagues();
    const LeagueFields f(l);
    l.setStr(f.tara, l.recordCount(), country);
    l.setStr(f.denumire, l.recordCount(), name);
  }

  int priced(const std::string& line, Prices p = kEven, std::string league = "0101") {
    const int r = game(line, league);
    Table& m = matches();
    const char* fields[] = {"cotaa", "cotae", "cotad", "cotao", "cotau", "gg", "ng"};
    for (int i = 0; i < 7; ++i) m.setNum(m.field(fields[i]), r, p[size_t(i)]);
    return r;
  }

  YieldOptions options() {
    YieldOptions o;
    o.league = "0101";
    o.release = Release::of(25, 25, 1);
    return o;
  }

  // "team games yield1 yieldx yield2 yieldo yieldu yieldgg yieldng", in
  // the table's order; places checked to run from 1.
  std::vector<std::string> run(const YieldOptions& o) {
    computeYields(ctx(), o, index_);
    return rows();
  }
  std::vector<std::string> rows() {
    const Table& y = ctx().tables().at(slot::yield);
    const YieldFields f(y);
    std::vector<std::string> out;
    int place = 0;
    for (int r : y.rows()) {
      EXPECT_EQ(y.num(f.pl, r), ++place);
      std::ostringstream line;
      line << y.str(f.team, r) << ' ' << y.num(f.games, r);
      for (Field yf : f.yields) line << ' ' << y.num(yf, r);
      out.push_back(line.str());
    }
    return out;
  }
  std::string rowOf(const std::vector<std::string>& rows, const std::string& team) {
    for (const std::string& r : rows)
      if (r.rfind(team + " ", 0) == 0) return r;
    return "";
  }

  football::MatchIndex index_;
};

TEST_F(YieldTable, AllWonAtEvensIsPlusHundredNoneWonMinusHundred) {
  priced("25 2024-08-10 A-B 2-0");
  priced("25 2024-08-17 C-A 0-1");
  priced("25 2024-08-24 A-C 3-1");
  priced("25 2024-08-31 B-C 1-1");
  priced("24 2024-04-30 A-B 0-5");  // last season: not counted
  priced("25 2024-09-07 B-A -");    // not played
  const auto rows = run(options());
  // Ordered by the team-win yield, highest first; every league team has a
  // row with the minimum 0; equal yields keep the league's team order.
  EXPECT_EQ(rows, (std::vector<std::string>{"Alder 3 100 -100 -100 -33.33 33.33 -33.33 33.33",
                                            "Birch 2 -100 0 0 -100 100 0 0",
                                            "Cedar 3 -100 -33.33 33.33 -33.33 33.33 33.33 -33.33"}));
}

TEST_F(YieldTable, TheSettings) {
  // Alder's games, newest first: a home win at 1.50, an away draw, a home
  // loss in May, an away win at 2.40 in April.
  priced("25 2025-05-20 A-B 2-1", {1.5, 4, 6, 2, 2, 2, 2});
  priced("25 2025-05-10 C-A 1-1", {2, 3.2, 3.5, 2, 2, 2, 2});
  priced("25 2025-05-02 A-C 0-1", {1.8, 3.5, 4.5, 2, 2, 2, 2});
  priced("25 2025-04-12 B-A 0-2", {2.8, 3.3, 2.4, 2, 2, 2, 2});
  priced("25 2025-01-05 A-B 1-0", {2, 3, 4, 2, 2, 2, 2});
  struct Case {
    const char* name;
    std::function<void(YieldOptions&)> set;
    const char* alder;  // Alder's row, "" for none
  } cases[] = {
      {"everything", [](YieldOptions&) {}, "Alder 5 18 -36 -10 -60 60 -20 20"},
      // The team's own price: the home win at home, the away win away.
      {"odds bounds, both included", [](YieldOptions& o) { o.oddsLow = 1.8; o.oddsHigh = 2.4; },
       "Alder 3 46.67 -100 50 -100 100 -100 100"},
      {"the lower bound above the upper", [](YieldOptions& o) { o.oddsLow = 3; o.oddsHigh = 2; },
       "Alder 0 0 0 0 0 0 0 0"},
      {"the minimum games", [](YieldOptions& o) { o.minGames = 6; }, ""},
      // The newest three, then the odds test: two of them are left.
      {"last N before the odds test", [](YieldOptions& o) { o.lastOnly = true; o.lastN = 3; o.oddsLow = 1.6; },
       "Alder 2 -100 60 125 -100 100 0 0"},
      {"last N beyond the games", [](YieldOptions& o) { o.lastOnly = true; o.lastN = 10; },
       "Alder 5 18 -36 -10 -60 60 -20 20"},
      // Home games only, and only the home column of the chosen market
      // tested: 1.50 and 1.80 pass 1.00-1.90, 2.00 does not.
      {"home games", [](YieldOptions& o) { o.venue = Venue::Home; o.oddsHigh = 1.9; },
       "Alder 2 -25 -100 125 0 0 0 0"},
      {"away games", [](YieldOptions& o) { o.venue = Venue::Away; },
       "Alder 2 20 60 -100 -100 100 0 0"},
      {"Q2 April-June", [](YieldOptions& o) { o.period = 15; }, "Alder 4 -2.5 -20 12.5 -50 50 0 0"},
      {"May", [](YieldOptions& o) { o.period = 6; }, "Alder 3 -50 6.67 50 -33.33 33.33 33.33 -33.33"},
      {"Q1 January-March", [](YieldOptions& o) { o.period = 14; }, "Alder 1 100 -100 -100 -100 100 -100 100"},
      {"the chosen market decides the odds test", [](YieldOptions& o) { o.market = StandardMarket::Draw; o.oddsLow = 3.3; },
       "Alder 3 30 -100 50 -33.33 33.33 -33.33 33.33"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    YieldOptions o = options();
    c.set(o);
    EXPECT_EQ(rowOf(run(o), "Alder"), c.alder);
  }
}

// A game without a price on a market is no bet there: its stake does not
// count, won or not; the games counted stay the games of the odds test.
TEST_F(YieldTable, EachMarketCountsTheGamesThatHaveItsPrice) {
  priced("25 2024-08-10 A-B 1-1", {2, 0, 3, 2, 2, 2, 2});   // a draw without a draw price
  priced("25 2024-08-17 A-C 1-1", {2, 3, 3, 2, 2, 1, 2});   // GG won at no price
  priced("25 2024-08-24 C-A 0-0", {2, 3, 3, 2, 2, 2, 2});
  EXPECT_EQ(rowOf(run(options()), "Alder"), "Alder 3 -100 200 -100 -100 100 0 -33.33");
}

TEST_F(YieldTable, PairedSeasonsOfACalendarYearLeague) {
  // Country 14 plays in calendar years: its teams' division is read at
  // position 26, the calendar-year current season. With the pairing its
  // games of seasons 25 and 24 count; without, only those of 25.
  namedLeague("1401", "Norway", "Eliteserien");
  team('A', "Molde", "14", std::string(25, '2') + "1");
  team('B', "Brann", "14", std::string(25, '1') + "2");
  priced("25 2025-06-01 A-B 1-0", kEven, "1401");
  priced("24 2024-06-01 B-A 0-1", kEven, "1401");
  priced("23 2023-06-01 A-B 0-1", kEven, "1401");
  YieldOptions o = options();
  o.league = "1401";
  o.release = Release::of(25, 26, 1);
  EXPECT_EQ(run(o), std::vector<std::string>{"Molde 2 100 -100 -100 -100 100 -100 100"});
  o.release = Release::of(25, 26, 0);
  EXPECT_EQ(run(o), std::vector<std::string>{"Molde 1 100 -100 -100 -100 100 -100 100"});
}

TEST_F(YieldTable, AllLeaguesLeaveTheCupsOutAndOtherSelectionsStayEmpty) {
  priced("25 2024-08-10 A-B 2-0");
  game("25 2024-09-18 A-B 0-3", "0101", "9001000001");  // a European cup game of the same clubs
  YieldOptions o = options();
  o.league = "9901";
  EXPECT_EQ(rowOf(run(o), "Alder"), "Alder 1 100 -100 -100 -100 100 -100 100");
  for (const char* selection : {"8101", "9101", "9001"}) {
    SCOPED_TRACE(selection);
    o.league = selection;
    EXPECT_TRUE(run(o).empty());
  }
}

TEST_F(YieldTable, HeaderSortsRenumberThePlacesAndPlAndGamesDoNothing) {
  priced("25 2024-08-10 A-B 2-0", {2, 3, 4, 1.5, 2.5, 2, 1.7});
  priced("25 2024-08-17 B-C 1-1", {2, 3, 4, 1.5, 2.5, 2, 1.7});
  priced("25 2024-08-24 C-A 3-0", {2, 3, 4, 1.5, 2.5, 2, 1.7});
  run(options());
  EXPECT_EQ(yieldSortOf(1), std::nullopt);  // "Pl."
  EXPECT_EQ(yieldSortOf(4), std::nullopt);  // "Games"
  ASSERT_EQ(yieldSortOf(2), YieldSort::Team);
  auto names = [&] {
    std::string s;
    for (const std::string& r : rows()) s += r.substr(0, r.find(' ')) + " ";
    return s;
  };
  sortYields(ctx(), YieldSort::Team);
  EXPECT_EQ(names(), "Alder Birch Cedar ");
  // "Yield (%) over", highest first: Alder and Cedar -25 keep their order.
  sortYields(ctx(), *yieldSortOf(8));
  EXPECT_EQ(names(), "Alder Cedar Birch ");
  // "Yield (%) draw": Birch and Cedar 50, Alder -100.
  sortYields(ctx(), *yieldSortOf(6));
  EXPECT_EQ(names(), "Cedar Birch Alder ");
}

TEST_F(YieldTable, ExportReadsBackAndAFailedWriteKeepsTheTable) {
  priced("25 2024-08-10 A-B 2-0");
  run(options());
  const Path file = dir() / "ZelkorExport.xls";
  exportYields(ctx(), file);
  auto read = [&](const Path& f) { return zelkor::testing::runOutput(yieldPeer("read") + " " + f.string() + " 2>&1"); };
  const std::string out = read(file);
  EXPECT_EQ(out,
            "pl|team|league|games|yield1|yieldx|yield2|yieldo|yieldu|yieldgg|yieldng\n"
            "1.0|Alder|England-Premier League|1.0|100.0|-100.0|-100.0|-100.0|100.0|-100.0|100.0\n"
            "2.0|Cedar|England-Premier League|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0\n"
            "3.0|Birch|England-Premier League|1.0|-100.0|-100.0|100.0|-100.0|100.0|-100.0|100.0\n");
  // No rows is a sheet of the header alone.
  clearYields(ctx());
  exportYields(ctx(), dir() / "empty.xls");
  EXPECT_EQ(read(dir() / "empty.xls"),
            "pl|team|league|games|yield1|yieldx|yield2|yieldo|yieldu|yieldgg|yieldng\n");
  run(options());
  EXPECT_THROW(exportYields(ctx(), dir() / "no-such-folder" / "x.xls"), Failure);
  EXPECT_EQ(rows().size(), 3u);
}

// One league of the small generated folder against the peer's computation
// of the same yields from the tables on disk.
TEST_F(YieldTable, OneLeagueOfTheSmallFolderAsThePeerComputesIt) {
  zelkor::testing::TempDir folder("zk-yield-demo");
  demodata::Options d;
  d.outDir = folder.path();
  d.today = Date::fromYmd(2025, 3, 1);
  d.scale = demodata::Scale::Small;
  d.pictures = false;
  const Release release = demodata::generate(d).release;
  auto files = makeRealFiles();
  Services services;
  services.files = files.get();
  services.clock = &clock;
  services.prompter = &prompter;
  services.progress = &progress;
  Context demo(Folders::under(folder.path()), services);
  registerCoreLayouts(demo.layouts());
  registerSubPageLayouts(demo.layouts());
  OpenOptions readOnly;
  readOnly.readOnly = true;
  for (auto [slot, name] : {std::pair{zelkor::slot::meciuri, "meciuri"}, {zelkor::slot::echipe, "echipe"},
                            {zelkor::slot::campionate, "campionate"}})
    demo.tables().open(slot, name, false, readOnly);
  openSubPageTables(demo.tables());

  for (const char* league : {"0101", "1601"}) {  // a calendar-year league too
    SCOPED_TRACE(league);
    YieldOptions o;
    o.league = league;
    o.release = release;
    computeYields(demo, o, index_);
    const Table& y = demo.tables().at(slot::yield);
    const YieldFields f(y);
    std::ostringstream ours;
    std::string leagueText;
    for (int r : y.rows()) {
      ours << y.str(f.team, r) << '|' << y.num(f.games, r);
      for (Field yf : f.yields) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "|%.2f", y.num(yf, r));
        ours << buf;
      }
      ours << '\n';
      leagueText = y.str(f.league, r);
    }
    ASSERT_GT(y.count(), 10);
    ours << leagueText << '\n';
    const std::string peer = zelkor::testing::runOutput(
        yieldPeer("oracle") + " " + folder.path().string() + " " + league + " " +
        std::to_string(release.vpsezoncurentnr) + " " + std::to_string(release.vpsezoncurentnrv) + " " +
        std::to_string(release.vpsezoanediferite) + " 2>&1");
    EXPECT_EQ(ours.str(), peer);
  }
}

}  // namespace
}  // namespace zelkor::tables::testing
