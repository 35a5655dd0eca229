// The Poisson export's work table: known figures, the edge λ, the list's
// order, and the spreadsheet as a Python reader sees it.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "data/tableexport.h"
#include "data/upcominglist.h"
#include "fixture.h"
#include "football/poisson.h"
#include "support/tempdir.h"
#include "upcoming/exports/poissonexport.h"

namespace zelkor::upcoming {
namespace {

struct Game {
  const char* code;
  double lh, la;
};

Table listOf(std::initializer_list<Game> games) {
  Table list("meciuriupcoming", meciuriupcomingSchema());
  for (const Game& g : games) {
    const int r = list.append();
    list.setStr(list.field("codmeci"), r, g.code);
    list.setStr(list.field("txtechipa1"), r, std::string(g.code) + " home");
    list.setStr(list.field("league"), r, "  Premier  ");
    list.setNum(list.field("customh"), r, g.lh);
    list.setNum(list.field("customa"), r, g.la);
  }
  return list;
}

double at(const Table& t, int r, const char* name) { return t.num(t.field(name), r); }

TEST(PoissonExport, KnownFiguresAndTheEdgeLambdas) {
  const Table list = listOf({{"A", 1.8, 1.1}, {"B", 0, 0}, {"C", 12, 0}, {"D", -2, 0}});
  Table out("poisson", poissonSchema());
  fillPoisson(list, {1, 2, 3, 4}, out);
  ASSERT_EQ(out.count(), 4);
  EXPECT_EQ(out.fieldCount(), 11 + 20 + 3 + 10 + 20 + 4 + 34);
  // 1.8 against 1.1, the figures every user of the model knows.
  struct Figure {
    const char* field;
    double value, within;
  } known[] = {
      {"goalsh0", 16.5, 0.05}, {"goalsh2", 26.8, 0.05}, {"goalsa1", 36.6, 0.05}, {"homewin", 53.8, 0.05},
      {"draw", 23.1, 0.05},    {"under25", 44.6, 0.05}, {"over45", 16.8, 0.05},  {"scor00", 5.5, 0.05},
      {"scor14", 0.6, 0.05},   {"gg", 0.557, 0.0005},   {"ng", 0.443, 0.0005},   {"ah00h", 0.699, 0.0005},
      {"ah00a", 0.301, 0.0005},
  };
  for (const Figure& f : known) EXPECT_NEAR(at(out, 1, f.field), f.value, f.within) << f.field;
  EXPECT_NEAR(at(out, 1, "odd") + at(out, 1, "even"), 1, 1e-4);
  EXPECT_EQ(out.str(out.field("league"), 1), "Premier");

  // No goals expected: a sure draw; the sides that start ahead are sure.
  EXPECT_EQ(at(out, 2, "goalsh0"), 100);
  EXPECT_EQ(at(out, 2, "draw"), 100);
  EXPECT_EQ(at(out, 2, "under05"), 100);
  EXPECT_EQ(at(out, 2, "even"), 1);
  EXPECT_EQ(at(out, 2, "ah00h"), 0);
  EXPECT_EQ(at(out, 2, "ah012a"), 1);
  EXPECT_EQ(at(out, 2, "ah120h"), 1);
  // λ 12: more than half the column lies past nine goals and goes to 0-2.
  double column = 0;
  for (int g = 0; g < 10; ++g) column += at(out, 3, ("goalsh" + std::to_string(g)).c_str());
  EXPECT_NEAR(column, 100, 0.05);
  EXPECT_GT(at(out, 3, "goalsh0"), 10);
  // A negative λ is 0.
  for (size_t i = 7; i < out.schema().size(); ++i) {
    const char* name = out.schema()[i].name.c_str();
    EXPECT_EQ(at(out, 4, name), at(out, 2, name)) << name;
  }
}

TEST(PoissonExport, TheListsRowsInItsOrderAndTheFileThroughXlrd) {
  const Table list = listOf({{"A", 1.5, 1.0}, {"B", 2, 2}, {"C", 0.7, 3}});
  Table out("poisson", poissonSchema());
  fillPoisson(list, {3, 1}, out);  // the filter hides B, the order puts C first
  ASSERT_EQ(out.count(), 2);
  EXPECT_EQ(out.str(out.field("codmeci"), 1), "C");
  EXPECT_EQ(out.str(out.field("codmeci"), 2), "A");
  // A second export starts from an empty table.
  fillPoisson(list, {2}, out);
  EXPECT_EQ(out.count(), 1);

  zelkor::testing::TempDir dir("poissonxls");
  auto files = makeRealFiles();
  fillPoisson(list, {3, 1}, out);
  exportTable(*files, out, dir / "ZelkorPoisson.xls");
  const std::string script =
      "import xlrd,sys\n"
      "s=xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
      "h=s.row_values(0)\n"
      "print(s.nrows,s.ncols,h[0],h[11],h[-1],s.cell_value(1,h.index('codmeci')),round(s.cell_value(2,h.index('homewin')),2))\n";
  std::ofstream(dir / "read.py") << script;
  int status = 0;
  const std::string got = zelkor::testing::runOutput(
      "/usr/bin/python3 " + (dir / "read.py").string() + " " + (dir / "ZelkorPoisson.xls").string() + " 2>&1", &status);
  ASSERT_EQ(status, 0) << got;
  char expect[160];
  std::snprintf(expect, sizeof expect, "3 102 league goalsh0 ah20a C %.2f\n", at(out, 2, "homewin"));
  EXPECT_EQ(got, expect);
}

}  // namespace
}  // namespace zelkor::upcoming

namespace zelkor::upcoming {
namespace {

TEST(PoissonExport, FieldsFoundByNameInOneRewriteWithTheProgress) {
  // The shipped layout names the model's handicap lines in their order.
  std::vector<std::string_view> lines;
  for (const auto& l : football::poisson::handicapLines()) {
    lines.push_back(l.homeField);
    lines.push_back(l.awayField);
  }
  EXPECT_TRUE(std::ranges::equal(lines, poissonHandicapFields()));

  // A table whose fields stand in another order gets the same values.
  const Table list = listOf({{"A", 1.5, 1.0}, {"B", 0.4, 2.2}});
  Schema reversed = poissonSchema();
  std::reverse(reversed.begin(), reversed.end());
  Table inOrder("poisson", poissonSchema()), backwards("poisson", reversed);
  fillPoisson(list, {2, 1}, inOrder);
  zelkor::upcoming::testing::RecordingProgress bar;
  fillPoisson(list, {2, 1}, backwards, &bar);
  for (const FieldDef& f : inOrder.schema())
    for (int r = 1; r <= 2; ++r) EXPECT_EQ(inOrder.text(inOrder.field(f.name), r), backwards.text(backwards.field(f.name), r)) << f.name;
  EXPECT_EQ(bar.begins, std::vector<int>{2});
  EXPECT_EQ(bar.steps, (std::vector<int>{2, 1}));
  EXPECT_EQ(bar.ends, 1);

  // A table without the model's fields refuses the refill and keeps its rows.
  Table other("poisson", {C("league", 30)});
  other.append();
  EXPECT_THROW(fillPoisson(list, {1}, other), Failure);
  EXPECT_EQ(other.count(), 1);
}

// A list long enough to be priced on several threads, a stretch at a time:
// every row lands in the list's order with the figures it has on its own,
// names outside ASCII and blanks at both ends included, and the bar steps
// at every row.
TEST(PoissonExport, ALongListPricedInBlocksAsEachGameOnItsOwn) {
  Table list("meciuriupcoming", meciuriupcomingSchema());
  const int n = 5000;
  list.appendBlank(n);
  for (int r = 1; r <= n; ++r) {
    list.setStr(list.field("codmeci"), r, std::to_string(100000 + r));
    list.setStr(list.field("txtechipa1"), r, (r % 7 ? r % 5 ? "Home " : "  Home " : "  München ") + std::to_string(r));
    list.setStr(list.field("league"), r, r % 3 ? "League" : "Léague ");
    list.setNum(list.field("scor1"), r, r % 4);
    list.setNum(list.field("customh"), r, (r % 37) / 10.0);
    list.setNum(list.field("customa"), r, (r % 23) / 7.0);
  }
  std::vector<int> rows;
  for (int r = n; r >= 1; r -= 2) rows.push_back(r);
  for (int r = 1; r <= n; r += 2) rows.push_back(r);
  Table out("poisson", poissonSchema());
  zelkor::upcoming::testing::RecordingProgress bar;
  fillPoisson(list, rows, out, &bar);
  ASSERT_EQ(out.count(), n);
  EXPECT_EQ(bar.steps, rows);
  for (size_t k = 0; k < rows.size(); k += 97) {
    SCOPED_TRACE(rows[k]);
    Table alone("poisson", poissonSchema());
    fillPoisson(list, {rows[k]}, alone);
    for (const FieldDef& f : out.schema())
      EXPECT_EQ(out.text(out.field(f.name), int(k) + 1), alone.text(alone.field(f.name), 1)) << f.name;
  }
  const int seventh = int(std::find(rows.begin(), rows.end(), 21) - rows.begin()) + 1;
  EXPECT_EQ(out.str(out.field("hometeam"), seventh), "München 21");
  EXPECT_EQ(out.str(out.field("league"), seventh), "Léague");
  EXPECT_EQ(out.str(out.field("league"), seventh + 1), "League");
  EXPECT_EQ(out.str(out.field("hometeam"), seventh - 3), "Home 15");
}

}  // namespace
}  // namespace zelkor::upcoming
