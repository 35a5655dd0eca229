// The market catalogue: every market name once, every rule compiles, each
// row's rules select exactly the games its figures count over the small
// generated folder, and the shipped file reads back through python3-dbfread
// as the catalogue.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "advancedgoals/engine.h"
#include "advancedgoals/marketcatalogue.h"
#include "advancedgoals/tables.h"
#include "advancedgoals/tallies.h"
#include "data/coretables.h"
#include "data/release.h"
#include "support/agsreference.h"
#include "support/demotemplate.h"
#include "support/tempdir.h"
#include "agsfixture.h"
#include "support/testcontext.h"

namespace zelkor::advancedgoals::testing {
namespace {

namespace ref = zelkor::testing::agsref;

// The names as the two tables of markets list them, written out here.
std::vector<std::string> expectedNames() {
  // The position in this list is part of the expectation: the first test compares entry i with
  // catalogue row i and expects marketsort i + 1, so the loops must run in the catalogue's own
  // order.
  std::vector<std::string> out;
  // Each part gives a block of 45 names: 3 results, 7 Over, 7 Under, 25 scores and 3 more. Three
  // blocks fill positions 1 to 135.
  for (const char* part : {"FT", "1ST", "2ND"}) {
    const std::string p = part;
    for (const char* n : {" Home win", " Draw", " Away win"}) out.push_back(p + n);
    for (const char* line : {"0.5", "1.5", "2.5", "3.5", "4.5", "5.5", "6.5"}) out.push_back(p + " Over " + line);
    for (const char* line : {"0.5", "1.5", "2.5", "3.5", "4.5", "5.5", "6.5"}) out.push_back(p + " Under " + line);
    // The home goals are the outer loop, so "CS 0-4" is followed by "CS 1-0".
    for (int x = 0; x <= 4; ++x)
      for (int y = 0; y <= 4; ++y) out.push_back(p + " CS " + std::to_string(x) + "-" + std::to_string(y));
    for (const char* n : {" CS Other", " GG", " NG"}) out.push_back(p + n);
  }
  // The whole match counts up to 9 goals and each half only up to 5, which adds 10 + 12 = 22
  // names.
  for (int k = 0; k <= 9; ++k) out.push_back("FT " + std::to_string(k) + " goals");
  for (const char* p : {"1ST", "2ND"})
    for (int k = 0; k <= 5; ++k) out.push_back(std::string(p) + " " + std::to_string(k) + " goals");
  // Here the side is the outer loop and the part the inner one, while the Over and Under names
  // below nest them the other way round. Swapping either pair keeps the set of names but breaks
  // the comparison by position.
  for (const char* side : {"H", "A"})
    for (const char* p : {"FT", "1ST", "2ND"})
      for (int k = 0; k <= 5; ++k) out.push_back(std::string(p) + " " + side + " " + std::to_string(k) + " goals");
  for (const char* p : {"FT", "1ST", "2ND"})
    for (const char* side : {"H", "A"}) {
      // All five Over lines of a side come before its Under lines; k = 0 gives "Over 0.5".
      for (int k = 0; k <= 4; ++k) out.push_back(std::string(p) + " " + side + " Over " + std::to_string(k) + ".5");
      for (int k = 0; k <= 4; ++k) out.push_back(std::string(p) + " " + side + " Under " + std::to_string(k) + ".5");
    }
  // These 23 names close the list: 135 + 22 + 36 + 60 + 23 = 276.
  for (const char* n : {"FT H Sc 1st", "FT A Sc 1st", "FT 1XX", "FT 2XX", "FT 11X", "FT 12X", "FT 21X", "FT 22X",
                        "FT 111", "FT 112", "FT 121", "FT 122", "FT 211", "FT 212", "FT 221", "FT 222", "FT ---",
                        "FT 1--", "FT 2--", "FT 11-", "FT 12-", "FT 21-", "FT 22-"})
    out.push_back(n);
  return out;
}

TEST(AgsMarketCatalogue, EveryNameOnceEveryRuleCompiles) {
  const std::span<const MarketRow> cat = marketCatalogue();
  const std::vector<std::string> names = expectedNames();
  ASSERT_EQ(names.size(), 276u);
  // This has to be an ASSERT, since the loop below reads names[i] for every catalogue row and
  // would run past the end of a shorter list.
  ASSERT_EQ(cat.size(), names.size());
  std::set<std::string> seen;
  // The rules are checked against the schema's field names alone, so no table of games is needed
  // here.
  const expr::TableNames games(goalspage3Schema());
  for (size_t i = 0; i < cat.size(); ++i) {
    const MarketRow& r = cat[i];
    EXPECT_EQ(r.market0, names[i]);
    EXPECT_TRUE(seen.insert(r.market0).second) << r.market0;
    EXPECT_EQ(r.marketsort, int(i) + 1);
    // rfind(text, 0) == 0 asks whether the name starts with the text. "FT" gives 1, "1ST" gives 2
    // and what remains gives 3.
    EXPECT_EQ(r.showhtft, r.market0.rfind("FT", 0) == 0 ? 1 : r.market0.rfind("1ST", 0) == 0 ? 2 : 3) << r.market0;
    EXPECT_TRUE(r.showmarket >= 2 && r.showmarket <= 12 && r.showmarket != 7) << r.market0;
    ASSERT_FALSE(r.filtru.empty()) << r.market0;
    // The check returns something that tests true when a rule does not compile to a logical value,
    // so false is the good result.
    EXPECT_FALSE(expr::check(r.filtru, games, expr::Type::Logical)) << r.market0 << ": " << r.filtru;
    if (!r.filtruf.empty()) {
      EXPECT_FALSE(expr::check(r.filtruf, games, expr::Type::Logical)) << r.market0;
    }
    if (!r.filtrue.empty()) {
      EXPECT_FALSE(expr::check(r.filtrue, eventRuleNames(), expr::Type::Logical)) << r.market0;
    }
    // Both sides are negative statements: a row lacks an event rule exactly when it is not a
    // full-time row.
    EXPECT_EQ(r.filtrue.empty(), r.showhtft != 1) << r.market0;
    const bool order = r.showmarket == 5 || r.showmarket == 12;
    // The goal-order rows, groups 5 and 12, are the ones without a filtruf rule; every other row
    // must have one.
    EXPECT_EQ(r.filtruf.empty(), order) << r.market0;
    EXPECT_LE(std::max({r.filtru.size(), r.filtruf.size(), r.filtrue.size()}), 120u) << r.market0;
  }
  // An unknown name gives 0, which is no group of the catalogue, so a misspelt name below fails
  // instead of passing unnoticed.
  auto group = [&](const std::string& name) {
    for (const MarketRow& r : cat)
      if (r.market0 == name) return r.showmarket;
    return 0;
  };
  // At least one name is pinned for each group from 2 to 12, with 7 unused. Over lines and goal
  // counts of both sides together share group 3.
  EXPECT_EQ(group("FT Draw"), 2);
  EXPECT_EQ(group("1ST Over 2.5"), 3);
  EXPECT_EQ(group("FT 3 goals"), 3);
  EXPECT_EQ(group("2ND NG"), 4);
  EXPECT_EQ(group("FT H Sc 1st"), 5);
  EXPECT_EQ(group("FT CS 2-1"), 6);
  EXPECT_EQ(group("FT H Over 1.5"), 8);
  EXPECT_EQ(group("1ST A Under 0.5"), 9);
  EXPECT_EQ(group("FT H 2 goals"), 10);
  EXPECT_EQ(group("2ND A 0 goals"), 11);
  EXPECT_EQ(group("FT 121"), 12);
}

// Whether a goal-count or goal-order market (rows 136-276) holds for a
// game of `goalspage3`, as the table of those markets states it.
bool countMarket(const std::string& name, int s1, int s2, int p1, int p2, const std::string& h, const std::string& a,
                 const std::string& seq) {
  // Index 0 is the whole match, 1 the first half and 2 the second half, which is found by
  // subtraction: 3-1 with 1-1 at half time leaves 2-0.
  const int parts[3][2] = {{s1, s2}, {p1, p2}, {s1 - p1, s2 - p2}};
  const std::string prefixes[3] = {"FT ", "1ST ", "2ND "};
  for (int p = 0; p < 3; ++p) {
    if (name.rfind(prefixes[p], 0) != 0) continue;
    const std::string rest = name.substr(prefixes[p].size());
    const int H = parts[p][0], A = parts[p][1];
    // Goals are whole numbers, so "Over 1.5" is more than 1 and "Under 1.5" is at most 1. Values
    // of k for which no market exists do no harm, as no name matches them. An order name such as
    // "FT 121" matches nothing here and falls through to the code below.
    for (int k = 0; k <= 9; ++k) {
      if (rest == std::to_string(k) + " goals") return H + A == k;
      if (rest == "H " + std::to_string(k) + " goals") return H == k;
      if (rest == "A " + std::to_string(k) + " goals") return A == k;
      if (rest == "H Over " + std::to_string(k) + ".5") return H > k;
      if (rest == "H Under " + std::to_string(k) + ".5") return H <= k;
      if (rest == "A Over " + std::to_string(k) + ".5") return A > k;
      if (rest == "A Under " + std::to_string(k) + ".5") return A <= k;
    }
  }
  // Who scored first, from the strings.
  auto first = [](const std::string& s) {
    // A character stands for one minute, '1' for one goal and 'D' for two. The result is the
    // minute counted from 1, so that 0 can mean no goal: "0001" gives 4.
    for (size_t i = 0; i < s.size(); ++i)
      if (s[i] == '1' || s[i] == 'D') return int(i) + 1;
    return 0;
  };
  const int fh = first(h), fa = first(a);
  // When both sides score first in the same minute, the home side counts as first. With goals at
  // 30 and 30, home is true and away false.
  const bool home = fh && (!fa || fh <= fa), away = fa && (!fh || fa < fh);
  // "FT 1XX" and "FT 2XX" must be answered before the 'X' case below, which would compare the
  // first two goals with "1X" and never match.
  if (name == "FT H Sc 1st" || name == "FT 1XX") return home;
  if (name == "FT A Sc 1st" || name == "FT 2XX") return away;
  const std::string order = name.substr(3);
  // The order of these cases matters. "---" also fits the two-dash test, and "1--" also fits the
  // one-dash test, where it would be compared with the text "1-".
  if (order == "---") return seq.empty();
  // An 'X' leaves the rest open: "12X" holds for "12" and for "1211", but not for "1". A dash
  // means no further goal, so "12-" holds for "12" alone.
  if (order.size() == 3 && order[2] == 'X') return seq.size() >= 2 && seq.substr(0, 2) == order.substr(0, 2);
  if (order.size() == 3 && order[2] == '-' && order[1] == '-') return seq == order.substr(0, 1);
  if (order.size() == 3 && order[2] == '-') return seq == order.substr(0, 2);
  // Three digits fix only the first three goals, so "121" also holds for the sequence "1212".
  return seq.size() >= 3 && seq.substr(0, 3) == order;
}

TEST(AgsMarketCatalogue, RulesSelectTheCountedGames) {
  SmallFolderContext small;
  Context& c = small.ctx();
  AgsEngine engine;
  AgsState& state = small.state;
  AgsHost host;
  // Two tallies: a window that cuts both halves, and the score at minute 70.
  for (int variant = 0; variant < 2; ++variant) {
    AgsOptions o;
    o.source.source = 1;
    if (variant == 0) {
      o.windowFrom = 30;
      o.windowTo = 75;
    } else {
      o.firstMinute = 60;
      o.lastMinute = 70;
    }
    ASSERT_TRUE(engine.calculate(c, state, o, host).ran);
    const Table& g = c.tables().at(slot::goalspage3);
    const Table& m = c.tables().at(slot::goalspage7);
    // A folder that gave few or no games would let the comparisons below agree without testing
    // much.
    ASSERT_GT(g.count(), 1000);
    const expr::TableNames names(g);
    auto n = [&](const char* f, int r) { return int(g.num(g.field(f), r)); };
    for (const MarketRow& row : marketCatalogue()) {
      SCOPED_TRACE(row.market0);
      const expr::Compiled filtru = expr::compile(row.filtru, names, expr::Type::Logical);
      // An empty rule is replaced by the constant false, so it compiles and selects no game. The
      // same is done for the event rule.
      const expr::Compiled filtruf = expr::compile(row.filtruf.empty() ? ".F." : row.filtruf, names, expr::Type::Logical);
      const expr::Compiled filtrue =
          expr::compile(row.filtrue.empty() ? ".F." : row.filtrue, eventRuleNames(), expr::Type::Logical);
      // The programs are dereferenced for every game below, so a rule that failed to compile has
      // to end the test here.
      ASSERT_TRUE(filtru && filtruf && filtrue);
      int selected = 0, selectedBefore = 0, before = 0, literal = 0;
      bool eventsAgree = true;
      g.forEach([&](int r) {
        const bool chosen = filtru.program->passes(g, r);
        selected += chosen;
        selectedBefore += filtruf.program->passes(g, r);
        const int j = row.marketsort - 1;
        if (j < kTallyMarkets) {
          // The tally rows lie in equal blocks, one for each part, so the quotient of the position
          // is the part and the remainder the outcome within it.
          const int part = j / kOutcomesPerPart, k = j % kOutcomesPerPart;
          // These are the goals from before the window, laid out as whole, first half and second
          // half. They are what the filtruf rule reads, so its selection must equal this count.
          const int b[3][2] = {{n("scor1f", r), n("scor2f", r)},
                               {n("scorp1f", r), n("scorp2f", r)},
                               {n("scor1f", r) - n("scorp1f", r), n("scor2f", r) - n("scorp2f", r)}};
          before += ref::outcome(k, b[part][0], b[part][1], false);
        } else {
          literal += countMarket(row.market0, n("scor1", r), n("scor2", r), n("scorp1", r), n("scorp2", r),
                                 g.str(g.field("mgolh"), r), g.str(g.field("mgola"), r), g.str(g.field("sequence"), r));
        }
        // The event rule over the same counts chooses the same games.
        if (!row.filtrue.empty()) {
          // The values are handed over by position, so their order has to follow eventRuleNames().
          // The game's own figures take the place of those of an event window, which lets both
          // forms of a rule be compared on the same input.
          const std::vector<Value> values = {Value(double(n("scor1", r))), Value(double(n("scor2", r))),
                                             Value(g.str(g.field("mgolh"), r)),      Value(g.str(g.field("mgola"), r)),
                                             Value(g.str(g.field("sequence"), r))};
          // One flag is gathered over all games and tested once after the loop, so a wrong rule
          // reports one failure and not one for each game.
          eventsAgree = eventsAgree && filtrue.program->passes(values) == chosen;
        }
      });
      EXPECT_TRUE(eventsAgree);
      // For the tally rows the expected number is the "won" figure the run stored. The later rows
      // are compared with countMarket instead, whose answer does not come from the engine's tally.
      if (row.marketsort <= kTallyMarkets) {
        const int r = m.locate([&](int x) { return m.str(m.field("market0"), x) == row.market0; });
        EXPECT_EQ(selected, int(m.num(m.field("won"), r)));
        EXPECT_EQ(selectedBefore, before);
      } else {
        EXPECT_EQ(selected, literal);
      }
    }
  }
}

// Strict decoding makes a byte that does not fit the code page raise an error. The padding of the
// text fields is stripped, and float() gives zero one spelling, "0.0"; a blank figure would be
// read as None and raise.
constexpr const char* kScript = R"(
import sys, dbfread
t = dbfread.DBF(sys.argv[1], char_decode_errors='strict')
for r in t:
    print('|'.join([r['MARKET0'].strip(), str(int(r['MARKETSORT'])), str(int(r['SHOWMARKET'])),
                    str(int(r['SHOWHTFT'])), r['FILTRU'].strip(), r['FILTRUF'].strip(), r['FILTRUE'].strip(),
                    r['MARKET'].strip(), repr(float(r['WONPR']))]))
)";

TEST(AgsMarketCatalogue, ShippedFilesEqualTheCatalogue) {
  demodata::Options d;
  // A fixed day keeps the generated folder from depending on when the test runs.
  d.today = Date::fromYmd(2025, 3, 1);
  d.pictures = false;
  const Path& folder = zelkor::testing::smallDemoTemplate(d);
  zelkor::testing::TempDir dir("zk-ags-shipped");
  const Path script = dir.path() / "read.py";
  // The stream is a temporary, so the script is flushed and closed at the end of this statement,
  // before Python reads it.
  std::ofstream(script) << kScript;
  std::string expected;
  // The columns must stand in the order the script prints them. The name comes twice because the
  // shipped caption, MARKET, equals MARKET0, and the last column expects a figure of zero.
  for (const MarketRow& r : marketCatalogue())
    expected += r.market0 + "|" + std::to_string(r.marketsort) + "|" + std::to_string(r.showmarket) + "|" +
                std::to_string(r.showhtft) + "|" + r.filtru + "|" + r.filtruf + "|" + r.filtrue + "|" + r.market0 +
                "|0.0\n";
  for (const char* name : {"goalspage7.dbf", "goalspage72.dbf"}) {
    int status = 0;
    // Standard error is joined to the output so that a Python traceback appears in the message of
    // the failed status check.
    const std::string out = zelkor::testing::runOutput(
        "/usr/bin/python3 " + script.string() + " " + (Folders::under(folder).baze / name).string() + " 2>&1", &status);
    ASSERT_EQ(status, 0) << out;
    EXPECT_EQ(out, expected) << name;
  }
}

// A missing file is made from the catalogue; a name the file lacks is
// added; the window's copy starts from the shipped names without figures.
TEST(AgsMarketCatalogue, OpeningRepairsTheFile) {
  zelkor::testing::TestContext tc("zk-ags-open");
  Context& c = tc.open();
  std::filesystem::create_directories(c.folders().baze);
  // No file exists yet in the new folder, so this call has to create it with all its rows.
  Table& first = openMarketTable(c, slot::goalspage7, tbl::goalspage7);
  EXPECT_EQ(first.count(), kMarketRows);
  // The table is closed before the test changes its file directly; `first` must not be used after
  // this.
  c.tables().close(slot::goalspage7);
  {
    Table file = Table::open(tc.realFiles(), c.folders().baze / "goalspage7.dbf");
    const Field market0 = file.field("market0"), won = file.field("won"), market = file.field("market");
    // Removing the row and packing takes it out of the file, so the next opening finds a name
    // missing. Row 1, changed below, keeps its number because "FT GG" stands further down.
    file.remove(file.locate([&](int r) { return file.str(market0, r) == "FT GG"; }));
    file.pack();
    file.setNum(won, 1, 12);
    file.setStr(market, 1, "46-90 Home win");
  }
  const Table& again = openMarketTable(c, slot::goalspage7, tbl::goalspage7);
  EXPECT_EQ(again.count(), kMarketRows);
  // "FT 22-" is still last, so the restored "FT GG" went back to its own place and was not left at
  // the end.
  EXPECT_EQ(again.str(again.field("market0"), again.count()), "FT 22-");  // in marketsort order
  const int gg = again.locate([&](int r) { return again.str(again.field("market0"), r) == "FT GG"; });
  EXPECT_GT(gg, 0);
  EXPECT_EQ(again.num(again.field("won"), 1), 0);
  EXPECT_EQ(again.str(again.field("market"), 1), "FT Home win");
  // The file is opened afresh to show that the missing row was also written back to disk.
  EXPECT_EQ(Table::open(tc.realFiles(), c.folders().baze / "goalspage7.dbf").count(), kMarketRows);
}

}  // namespace
}  // namespace zelkor::advancedgoals::testing
