// The statistic tables of the small generated folder against a count of
// their own (tests/tables/statistic_oracle.py, over python3-dbfread):
// goals, corners and over 2.5 goals for two seasons of two leagues and of
// all leagues, every row in the same order and every value within the
// stored two decimals.

#include <cmath>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "data/codes.h"
#include "data/coretables.h"
#include "support/demotemplate.h"
#include "support/fakes.h"
#include "support/tempdir.h"
#include "tables/statistictables.h"
#include "tables/subtables.h"
#include "tables/worktables.h"

namespace zelkor::tables::testing {
namespace {

// The four-character league splits into country and championship, so "0201" becomes vptara "02"
// and vpcampionat "01". Venue and half stay plain numbers, because the same values go to the
// script's case list and through the three-based conversions.
struct Case {
  std::string league, season, kind;
  int venue, half;
};

StatisticOptions optionsOf(const Case& c) {
  StatisticOptions o;
  // A kind that is neither "goals" nor "corners" falls through to Over, so a new kind needs its
  // own branch here. The line stays at the options' default, which "over25" relies on being 2.5.
  o.kind = c.kind == "goals" ? StatisticKind::Goals : c.kind == "corners" ? StatisticKind::Corners : StatisticKind::Over;
  o.venue = football::venueFromThreeBased(c.venue);
  o.half = football::halfFromThreeBased(c.half);
  return o;
}

// "place code games column4 column5 column6" as numbers, the code "AVG"
// on the average row.
std::vector<std::string> fields(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  // Splitting at white space needs every column filled: an empty club code would shift the values
  // one place left, hence "AVG".
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

TEST(StatisticTables, AgreeWithAnIndependentCount) {
  demodata::Options d;
  d.today = Date::fromYmd(2025, 3, 1);
  d.pictures = false;
  const Path folder = zelkor::testing::smallDemoTemplate(d);
  const Release release = demodata::releaseFor(d.today);
  std::unique_ptr<Files> files = makeRealFiles();
  // The clock stands on the day the folder and the release are made for, so the result doesn't
  // depend on the day of the run.
  zelkor::testing::FixedClock clock{d.today};
  zelkor::testing::ScriptedPrompter prompter;
  zelkor::testing::EscProgress progress;
  Services s;
  // Services holds bare pointers, so the objects behind them are declared before the context and
  // outlive it.
  s.files = files.get();
  s.clock = &clock;
  s.prompter = &prompter;
  s.progress = &progress;
  Context ctx(Folders::under(folder), s);
  registerCoreLayouts(ctx.layouts());
  registerTablesLayouts(ctx.layouts());
  OpenOptions readOnly;
  readOnly.readOnly = true;
  for (auto [slotNumber, name] : {std::pair{zelkor::slot::meciuri, "meciuri"}, {zelkor::slot::echipe, "echipe"},
                                  {zelkor::slot::evenimente, "evenimente"}})
    ctx.tables().open(slotNumber, name, false, readOnly);
  openTablesWorkTables(ctx.tables());

  const std::string current = release.vpsezoncurent, before = codes::seasonBefore(current);
  std::vector<Case> cases;
  for (const std::string league : {"0101", "0201", "9901"})
    for (const std::string& season : {current, before}) {
      cases.push_back({league, season, "goals", 3, 3});
      cases.push_back({league, season, "corners", 3, 3});
      cases.push_back({league, season, "over25", 3, 3});
    }
  // Five narrower cases join the eighteen above, 23 in all, mixing venues and periods across the
  // kinds.
  for (const Case& c : std::vector<Case>{{"0101", current, "goals", 1, 2},
                                         {"0201", before, "goals", 2, 1},
                                         {"0101", before, "corners", 2, 3},
                                         {"0201", current, "over25", 1, 1},
                                         {"9901", current, "over25", 2, 2}})
    cases.push_back(c);

  zelkor::testing::TempDir dir("zk-statistic-oracle");
  std::string ours;
  {
    // The inner block closes the list before the script starts; otherwise its last lines could
    // still sit in the stream's buffer.
    std::ofstream list(dir.path() / "cases.txt");
    int n = 0;
    for (const Case& c : cases) {
      list << c.league << ' ' << c.season << ' ' << c.kind << ' ' << c.venue << ' ' << c.half << '\n';
      TablesOptions o;
      o.vptara = c.league.substr(0, 2);
      o.vpcampionat = c.league.substr(2, 2);
      o.vpsezon = c.season;
      o.release = release;
      refreshStatisticTables(ctx, o, optionsOf(c));
      ours += "case " + std::to_string(++n) + "\n";
      // Each refresh fills this same table again, so its rows are copied to text before the next
      // case.
      const Table& t = ctx.tables().at(slot::clsgridtables2);
      const StatisticTableFields f(t);
      for (int r : t.rows()) {
        const std::string code = t.str(f.codechipa, r);
        char buf[160];
        std::snprintf(buf, sizeof buf, "%d %s %.2f %.2f %.2f %.2f\n", int(t.num(f.loc, r)),
                      code.empty() ? "AVG" : code.c_str(), t.num(f.column3, r), t.num(f.column4, r),
                      t.num(f.column5, r), t.num(f.column6, r));
        ours += buf;
      }
    }
  }
  int status = 0;
  // Error output is merged in, so a failing script explains itself in the assertion below; on
  // success anything written there would be compared as well.
  const std::string theirs = zelkor::testing::runOutput("/usr/bin/python3 " ZK_TEST_SOURCE_DIR
                                                        "/tests/tables/statistic_oracle.py " +
                                                            folder.string() + " " + (dir.path() / "cases.txt").string() +
                                                            " 2>&1",
                                                        &status);
  ASSERT_EQ(status, 0) << theirs;
  // Guards against agreement over next to nothing, the "case" lines included in the number.
  EXPECT_GT(std::count(ours.begin(), ours.end(), '\n'), 300);
  std::istringstream a(ours), b(theirs);
  std::string la, lb, where;
  int line = 0, counted = 0;
  while (std::getline(a, la)) {
    ++line;
    ASSERT_TRUE(std::getline(b, lb)) << "the count ends at line " << line;
    // Matching headers also show that the previous case had as many rows on both sides.
    if (la.rfind("case ", 0) == 0) {
      where = la;
      ASSERT_EQ(la, lb);
      continue;
    }
    const std::vector<std::string> x = fields(la), y = fields(lb);
    ASSERT_EQ(x.size(), 6u) << la;
    ASSERT_EQ(y.size(), 6u) << lb;
    ASSERT_EQ(x[0] + " " + x[1], y[0] + " " + y[1]) << where << ", line " << line;
    // x[3] is column4; counting its nonzero values keeps tables full of zeros from passing.
    counted += x[3] != "0.00";
    // Games and the three value columns may differ by one hundredth, as 1.23 and 1.24 do; the 1e-9
    // absorbs the floating-point error of that subtraction, while 0.02 still fails.
    for (size_t i = 2; i < 6; ++i)
      EXPECT_LE(std::fabs(std::stod(x[i]) - std::stod(y[i])), 0.01 + 1e-9) << where << ", line " << line << ": " << la
                                                                          << " against " << lb;
  }
  // The loop ends with our lines, so surplus lines of the script would otherwise go unnoticed.
  EXPECT_FALSE(std::getline(b, lb)) << "the count has more lines: " << lb;
  EXPECT_GT(counted, 200);
}

}  // namespace
}  // namespace zelkor::tables::testing
