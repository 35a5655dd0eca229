// The highlight rules without widgets: scales and bounds, the flag pass,
// the Filters tab's expression and all/none filters, the custom columns,
// the free-text filter's history and the configuration load's scope.

#include <gtest/gtest.h>

#include "support/faultyfiles.h"
#include "support/tempdir.h"
#include "upcoming/builders/valuecolumns.h"
#include "upcoming/highlight/filtertext.h"
#include "upcoming/highlight/highlight.h"

namespace zelkor::upcoming {
namespace {

using ValueColumn = ProgramState::UpcomingColumns::ValueColumn;

// Only elements 0, 1 and 5 are set. The rest stay as kValueColumnStart has them, so a case differs
// from the starting column just in statistic, mode and ft.
ValueColumn settings(int statistic, int mode = 1, int ft = 0) {
  ValueColumn v = ProgramState::UpcomingColumns::kValueColumnStart;
  v[0] = statistic;
  v[1] = mode;
  v[5] = ft;
  return v;
}

// A small upcoming list held in memory. f is built from t, so t has to stay declared first:
// members are initialised in declaration order.
struct List {
  Table t{"meciuriupcoming", meciuriupcomingSchema()};
  UpcomingFields f{t};
  // Fills value and games of home column 1 only, and returns the record number so that a test can
  // remove or check that row later.
  int row(double value, double games) {
    const int r = t.append();
    t.setNum(f.homeValue[0], r, value);
    t.setNum(f.homeGames[0], r, games);
    return r;
  }
  std::vector<int> flagged(Field flag) const {
    std::vector<int> out;
    // Record numbers start at 1 and the walk goes upwards, so the result can be compared directly
    // with a literal list in ascending order.
    for (int r = 1; r <= t.recordCount(); ++r)
      if (t.flag(flag, r)) out.push_back(r);
    return out;
  }
};

// Statistics 4 and 5 are the ones whose scale depends on more than the statistic: they are decimal
// with mode 1 and ft 0, and turn to percent when either of the two changes.
TEST(HighlightCriteria, ScaleFollowsTheStatisticAndItsMode) {
  struct Case {
    ValueColumn s;
    ValueScale scale;
  };
  const Case cases[] = {
      {settings(6), ValueScale::Decimal},   {settings(14), ValueScale::Decimal}, {settings(16), ValueScale::Decimal},
      {settings(17), ValueScale::Decimal},  {settings(19), ValueScale::Decimal}, {settings(21), ValueScale::Decimal},
      {settings(4, 1, 0), ValueScale::Decimal}, {settings(5, 1, 0), ValueScale::Decimal},
      {settings(4, 1, 1), ValueScale::Percent}, {settings(5, 2, 0), ValueScale::Percent},
      {settings(4, 3, 0), ValueScale::Percent}, {settings(1), ValueScale::Percent},
      {settings(7), ValueScale::Percent},  {settings(15), ValueScale::Percent},
  };
  for (const Case& c : cases) {
    // Packs the three settings into one readable number for a failure message: statistic 4, mode
    // 1, ft 1 gives 411, and statistic 14 with the defaults gives 1410.
    SCOPED_TRACE(c.s[0] * 100 + c.s[1] * 10 + c.s[5]);
    EXPECT_EQ(valueScale(c.s), c.scale);
  }
  const auto pct = valueListItems(ValueScale::Percent);
  const auto num = valueListItems(ValueScale::Decimal);
  ASSERT_EQ(pct.size(), 20u);
  // The decimal list runs from 0 to 25 in steps of 0.05, both ends included: 25 / 0.05 + 1 = 501
  // entries. Index 44 is therefore 44 * 0.05 = 2.20, and the text drops to one decimal at 10.0,
  // index 200.
  ASSERT_EQ(num.size(), 501u);
  EXPECT_EQ(pct.front(), "5%");
  EXPECT_EQ(pct.back(), "100%");
  EXPECT_EQ(num[0], "0.00");
  EXPECT_EQ(num[44], "2.20");
  EXPECT_EQ(num[199], "9.95");
  EXPECT_EQ(num[200], "10.0");
  EXPECT_EQ(num.back(), "25.0");
}

// Every position of both lists: a value equal to the bound passes "more
// than" and fails "less than", as the user reads the list.
TEST(HighlightCriteria, AValueEqualToTheBoundPassesAtEveryPosition) {
  int checked = 0;
  for (ValueScale scale : {ValueScale::Percent, ValueScale::Decimal}) {
    for (int p = 1; p <= positionCount(scale); ++p) {
      // The shown value is a double while the bound is in whole hundredths. Position 4 gives 0.05
      // * 3, which is not exactly 0.15 in binary, so a plain comparison of the two could put an
      // equal value on the wrong side of the bound.
      const double shown = scale == ValueScale::Percent ? 5.0 * p : 0.05 * (p - 1);
      HighlightTest t{true, 1, boundHundredths(scale, p), 0, 0};
      ASSERT_TRUE(passesTest(t, shown, 0)) << p;
      t.comparison = 2;
      ASSERT_FALSE(passesTest(t, shown, 0)) << p;
      ++checked;
    }
  }
  // 20 percent positions plus 501 decimal ones. Without this count a positionCount that came back
  // too small would shorten the loops and the test would still pass.
  EXPECT_EQ(checked, 521);
}

TEST(HighlightCriteria, ComparisonsBoundsAndTheMinimum) {
  // The test's members are, in order: on, comparison, first bound, second bound, minimum games.
  // Bounds are in hundredths, so 220 stands for 2.20. Comparison 1 is more than, 2 less than, 3
  // between and 4 not between.
  struct Case {
    const char* name;
    HighlightTest test;
    std::vector<int> flagged;  // of values 0, 2.2, 5, 10 with 3, 5, 5, 9 games
  };
  // Between includes both of its bounds: 2.20 to 5 flags rows 2 and 3. With the bounds inverted no
  // value can lie between them, so not between takes every row, and only the minimum still removes
  // one: row 1 has 3 games, short of 5.
  const Case cases[] = {
      {"off", {false, 1, 0, 0, 0}, {}},
      {"more than 0.00", {true, 1, 0, 0, 0}, {1, 2, 3, 4}},
      {"more than 2.20", {true, 1, 220, 0, 0}, {2, 3, 4}},
      {"less than 5", {true, 2, 500, 0, 0}, {1, 2}},
      {"between 2.20 and 5", {true, 3, 220, 500, 0}, {2, 3}},
      {"between inverted", {true, 3, 500, 220, 0}, {}},
      {"not between inverted", {true, 4, 500, 220, 0}, {1, 2, 3, 4}},
      {"not between inverted, minimum 5", {true, 4, 500, 220, 5}, {2, 3, 4}},
      {"more than 100%", {true, 1, 10000, 0, 0}, {}},
      {"more than, second bound ignored", {true, 1, 500, 0, 0}, {3, 4}},
      {"minimum 6", {true, 1, 0, 0, 6}, {4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh list for each case, so no flag from the case before can be mistaken for a result.
    // The four rows become records 1 to 4, the numbers the expected lists use.
    List l;
    l.row(0, 3), l.row(2.2, 5), l.row(5, 5), l.row(10, 9);
    const HighlightMember m = criterionMember(l.f, true, 1);
    setHighlightFlags(l.t, m, c.test);
    EXPECT_EQ(l.flagged(m.flag), c.flagged);
  }
}

TEST(HighlightCriteria, EveryTabTestsColumnOnesSampleSize) {
  List l;
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    const HighlightMember h = criterionMember(l.f, true, k), a = criterionMember(l.f, false, k);
    EXPECT_EQ(h.games, l.f.homeGames[0]);
    EXPECT_EQ(a.games, l.f.awayGames[0]);
    EXPECT_EQ(h.value, l.f.homeValue[size_t(k - 1)]);
    // Home and away flags alternate in the table: home column k has selectat(2k-1) and away column
    // k selectat(2k). Column 3 at home is thus selectat5, which is index 4 of the selectat array
    // used below.
    EXPECT_EQ(l.t.def(h.flag).name, "selectat" + std::to_string(2 * k - 1));
    EXPECT_EQ(l.t.def(a.flag).name, "selectat" + std::to_string(2 * k));
  }
  // Column 3's value, column 1's games: a game short of the minimum
  // carries no flag of column 3 whatever its value.
  const int r = l.t.append();
  l.t.setNum(l.f.homeValue[2], r, 99);
  // Column 3's own 20 games would meet both minimums below, so the two results can differ only if
  // the 2 games of column 1 are the ones tested. The second pass also shows that the minimum
  // itself is enough.
  l.t.setNum(l.f.homeGames[2], r, 20);
  l.t.setNum(l.f.homeGames[0], r, 2);
  setHighlightFlags(l.t, criterionMember(l.f, true, 3), {true, 1, 0, 0, 3});
  EXPECT_FALSE(l.t.flag(l.f.selectat[4], r));
  setHighlightFlags(l.t, criterionMember(l.f, true, 3), {true, 1, 0, 0, 2});
  EXPECT_TRUE(l.t.flag(l.f.selectat[4], r));
  // Custom columns 1 and 3 are home, 2 and 4 away.
  EXPECT_EQ(customMember(l.f, 1).games, l.f.homeGames[0]);
  EXPECT_EQ(customMember(l.f, 2).games, l.f.awayGames[0]);
  EXPECT_EQ(customMember(l.f, 3).games, l.f.homeGames[0]);
  EXPECT_EQ(customMember(l.f, 4).value, l.f.custom4);
}

TEST(HighlightCriteria, UntickAndTickAgainGiveTheSameFlags) {
  List l;
  for (int i = 0; i < 40; ++i) l.row(i * 2.5, i % 7);
  // By its numbers this row would be flagged, as 50 lies between 10 and 60 and 10 games exceed the
  // minimum of 3. It stays without a flag only because the pass skips removed records.
  const int deleted = l.row(50, 10);
  l.t.remove(deleted);
  const HighlightMember m = criterionMember(l.f, true, 1);
  // Of the 40 rows, values from 10 to 60 leave i = 4 to 24, and at least 3 games leave those with
  // i % 7 of 3 or more: 12 rows in all.
  const HighlightTest on{true, 3, 1000, 6000, 3};
  setHighlightFlags(l.t, m, on);
  const auto first = l.flagged(m.flag);
  EXPECT_FALSE(first.empty());
  HighlightTest off = on;
  off.on = false;
  // A pass with the test off has to clear the flags set earlier, not just return, or rows would
  // stay highlighted after the box is unticked.
  setHighlightFlags(l.t, m, off);
  EXPECT_TRUE(l.flagged(m.flag).empty());
  setHighlightFlags(l.t, m, on);
  EXPECT_EQ(l.flagged(m.flag), first);
  EXPECT_FALSE(l.t.flag(m.flag, deleted));
}

TEST(HighlightCriteria, TotalGoalsPositionFortyFiveMeansFiveOnThePercentScale) {
  // Statistic 14 is on the decimal scale, whose first position is 0.00, so position 45 is 44 steps
  // of 0.05. The percent scale starts at 5%, so there the bound is simply 500 times the position.
  EXPECT_EQ(boundHundredths(valueScale(settings(14)), 45), 220);
  EXPECT_EQ(boundHundredths(valueScale(settings(1)), 1), 500);  // "W": the reloaded list at "5%"
  // The percent list keeps the position when it fits, else 1.
  EXPECT_EQ(boundHundredths(ValueScale::Percent, 20), 10000);
}

TEST(HighlightFilters, TheExpressionTakesTheCountedBoxesInOrder) {
  HighlightBoxes b;
  // One character per value column, '1' where the column exists. Ticks are indexed 0 to 4 for
  // home, 5 to 9 for away and 10 to 13 for custom columns, and the expression follows that order,
  // so the odd selectat flags come before the even ones.
  b.columnsHome = b.columnsAway = "11111";
  b.homeSwitch.fill(true);
  b.awaySwitch.fill(true);
  b.customSwitch.fill(true);
  // With nothing ticked the result is a condition that is true for every row, not an empty text,
  // so it can still be joined to another term.
  EXPECT_EQ(highlightExpression(b), ".t.");
  b.ticked[1] = true;   // chkc2h
  b.ticked[11] = true;  // chkcca
  EXPECT_EQ(highlightExpression(b), "selectat3 AND selectatc2");
  b.ticked.fill(true);
  EXPECT_EQ(highlightExpression(b),
            "selectat1 AND selectat3 AND selectat5 AND selectat7 AND selectat9 AND selectat2 AND selectat4 AND "
            "selectat6 AND selectat8 AND selectat10 AND selectatc1 AND selectatc2 AND selectatc3 AND selectatc4");
  // Boxes that do not count: a column that does not exist, a switch off.
  b.columnsHome = "10111";
  b.awaySwitch[0] = false;
  b.customSwitch[3] = false;
  EXPECT_FALSE(boxCounts(b, 1));
  EXPECT_FALSE(boxCounts(b, 5));
  EXPECT_FALSE(boxCounts(b, 13));
  EXPECT_TRUE(boxCounts(b, 12));
  // All the ticks are still set. Only selectat3, selectat2 and selectatc4 drop out, because their
  // boxes no longer count.
  EXPECT_EQ(highlightExpression(b),
            "selectat1 AND selectat5 AND selectat7 AND selectat9 AND selectat4 AND selectat6 AND selectat8 AND "
            "selectat10 AND selectatc1 AND selectatc2 AND selectatc3");
  // It compiles over the list, combined with the page filters' term.
  EXPECT_FALSE(expr::check(combinedCondition(".t.", highlightExpression(b)), expr::TableNames(meciuriupcomingSchema()),
                           expr::Type::Logical));
}

TEST(HighlightFilters, AllNoneFiltersReadTheTenValueFlagsOnly) {
  List l;
  // Choice 2 wants a flag on the home side and one on the away side, in whichever columns, while
  // choice 3 is content with either side. Choice 1 means no filter and gives a null function,
  // which must not be called.
  const int none = l.t.append(), homeOnly = l.t.append(), both = l.t.append(), customOnly = l.t.append();
  l.t.setFlag(l.f.selectat[4], homeOnly, true);  // home column 3
  l.t.setFlag(l.f.selectat[0], both, true);
  l.t.setFlag(l.f.selectat[9], both, true);      // away column 5
  for (Field c : l.f.selectatc) l.t.setFlag(c, customOnly, true);
  EXPECT_EQ(allNoneFilter(1, l.f), nullptr);
  const auto andF = allNoneFilter(2, l.f), orF = allNoneFilter(3, l.f);
  std::vector<int> a, o;
  for (int r : {none, homeOnly, both, customOnly}) {
    if (andF(l.t, r)) a.push_back(r);
    if (orF(l.t, r)) o.push_back(r);
  }
  EXPECT_EQ(a, std::vector<int>({both}));
  EXPECT_EQ(o, std::vector<int>({homeOnly, both}));
}

TEST(CustomColumns, ClearingAndFillingReachEveryRow) {
  List l;
  for (int i = 0; i < 4; ++i) {
    const int r = l.t.append();
    l.t.setNum(l.f.cotaa, r, 1.5 + i);
    l.t.setNum(l.f.homeValue[1], r, i);  // 0 on the first row
    for (Field c : {l.f.customh, l.f.customa, l.f.custom3, l.f.custom4}) l.t.setNum(c, r, 7);
  }
  ListFilter filter(l.t);
  // Only record 1 passes this filter. Clearing and filling must still reach records 2 to 4, or
  // hidden rows would show old values once the filter is lifted.
  filter.install([](const Table&, int rec) { return rec == 1; });
  EXPECT_TRUE(holdsCustomValues(l.t));
  zeroCustomColumns(l.t);
  EXPECT_FALSE(holdsCustomValues(l.t));
  l.t.setNum(l.f.custom4, 4, -0.5);  // the last field of the last row counts too
  EXPECT_TRUE(holdsCustomValues(l.t));
  zeroCustomColumns(l.t);
  for (int r = 1; r <= 4; ++r)
    for (Field c : {l.f.customh, l.f.customa, l.f.custom3, l.f.custom4}) EXPECT_EQ(l.t.num(c, r), 0);

  const Schema& s = l.t.schema();
  // Element 2 stays empty: a column without a definition is not filled and keeps the zero from the
  // clearing.
  std::array<std::optional<expr::Program>, 4> defs;
  defs[0] = compileCustomColumn("odd1*2", s).program;
  defs[1] = compileCustomColumn("10/colh2", s).program;  // a division by zero on row 1
  defs[3] = compileCustomColumn("odd1-1", s).program;
  const CustomFill out = fillCustomColumns(l.t, defs);
  // The failed division counts as one row error and leaves 0 in that cell, while the other rows go
  // on. Row 3 has odd1 = 3.5 and colh2 = 2, hence 7 and 5, and row 4 gives 4.5 - 1 = 3.5.
  EXPECT_EQ(out.rowErrors, 1);
  EXPECT_EQ(out.overflows, 0);
  EXPECT_DOUBLE_EQ(l.t.num(l.f.customh, 3), 7.0);
  EXPECT_EQ(l.t.num(l.f.customa, 1), 0);
  EXPECT_DOUBLE_EQ(l.t.num(l.f.customa, 3), 5.0);
  EXPECT_EQ(l.t.num(l.f.custom3, 2), 0);
  EXPECT_DOUBLE_EQ(l.t.num(l.f.custom4, 4), 3.5);
}

TEST(CustomColumns, AValueTheFieldCannotHoldIsZeroAndCounted) {
  Schema s = meciuriupcomingSchema();
  // The field is narrowed before the table and its field lookup are built from the schema. Six
  // characters with two decimals hold 200.00, but not the 50000.00 and 90000.00 that the other two
  // odds give.
  for (FieldDef& d : s)
    if (d.name == "customh") d = N("customh", 6, 2);
  Table t("meciuriupcoming", s);
  const UpcomingFields f(t);
  for (double odd : {2.0, 500.0, 900.0}) t.setNum(f.cotaa, t.append(), odd);
  std::array<std::optional<expr::Program>, 4> defs;
  defs[0] = compileCustomColumn("odd1*100", s).program;
  const CustomFill out = fillCustomColumns(t, defs);
  EXPECT_EQ(out.overflows, 2);
  EXPECT_DOUBLE_EQ(t.num(f.customh, 1), 200.0);
  EXPECT_EQ(t.num(f.customh, 2), 0);
}

TEST(FreeTextFilter, HistoryKeepsTheFiftyNewestWithDuplicates) {
  zelkor::testing::TempDir dir;
  auto files = makeRealFiles();
  const Path path = dir / "upcomingfilters.dbf";
  Date day = Date::fromYmd(2025, 3, 1);
  {
    Table h = Table::create(*files, path, upcomingfiltersSchema());
    // The times grow with i, so the entries arrive oldest first. The last of the 51 is the same
    // text as the one added after the loop, which shows that even two equal entries in a row are
    // both kept.
    for (int i = 1; i <= 51; ++i) addFilterHistory(h, i == 51 ? "odd1>2" : "f" + std::to_string(i), {day, i * 1000});
    addFilterHistory(h, "odd1>2", {day, 52 * 1000});
    ASSERT_EQ(h.recordCount(), 50);
  }
  // A restart reads it back, newest first.
  Table h = Table::open(*files, path);
  const Field v = h.field("value");
  EXPECT_EQ(h.recordCount(), 50);
  EXPECT_EQ(h.str(v, 1), "odd1>2");
  EXPECT_EQ(h.str(v, 2), "odd1>2");
  // With 52 additions and room for 50, record r from 3 on holds f(53 - r): record 3 is f50 and
  // record 50 is f3.
  EXPECT_EQ(h.str(v, 3), "f50");
  EXPECT_EQ(h.str(v, 50), "f3");  // f1 and f2 dropped
}

TEST(FreeTextFilter, AFailedRewriteLeavesTheOldHistoryWhole) {
  zelkor::testing::TempDir dir;
  auto real = makeRealFiles();
  const Path path = dir / "upcomingfilters.dbf";
  {
    Table h = Table::create(*real, path, upcomingfiltersSchema());
    addFilterHistory(h, "odd1>2", {Date::fromYmd(2025, 3, 1), 1000});
  }
  {
    zelkor::testing::FaultyFiles faulty(*real);
    Table h = Table::open(faulty, path);
    // Armed only after the table is open, so the failure falls on the rewrite that adding an entry
    // makes.
    faulty.failRename(1);
    EXPECT_THROW(addFilterHistory(h, "elo1>elo2", {Date::fromYmd(2025, 3, 1), 2000}), Failure);
  }
  // Read again from disk through the real files, since the table that failed could hold something
  // else in memory than the file does.
  Table h = Table::open(*real, path);
  ASSERT_EQ(h.recordCount(), 1);
  EXPECT_EQ(h.str(h.field("value"), 1), "odd1>2");
}

TEST(FreeTextFilter, HistoryArrowsWalkTheEntries) {
  struct Case {
    const char* button;
    int n, from;
    std::optional<HistoryMove> to;
  };
  const std::optional<HistoryMove> nothing;
  // Positions run from 0 to n + 1, with the entries at 1 to n. Newer from 0 wraps to n and older
  // from n + 1 wraps to 1. Position 0 still shows entry 1, so older from 0 goes to 2, while n + 1
  // shows no entry, given as 0.
  const Case cases[] = {
      {"<", 0, 1, nothing},       {">", 0, 1, nothing},
      {"<", 1, 1, HistoryMove{0, 1}}, {"<", 1, 0, HistoryMove{1, 1}}, {"<", 1, 2, HistoryMove{1, 1}},
      {">", 1, 1, HistoryMove{2, 0}}, {">", 1, 0, HistoryMove{2, 0}}, {">", 1, 2, HistoryMove{1, 1}},
      {"<", 3, 1, HistoryMove{0, 1}}, {"<", 3, 0, HistoryMove{3, 3}}, {"<", 3, 3, HistoryMove{2, 2}},
      {"<", 3, 4, HistoryMove{3, 3}}, {">", 3, 1, HistoryMove{2, 2}}, {">", 3, 3, HistoryMove{4, 0}},
      {">", 3, 0, HistoryMove{2, 2}}, {">", 3, 4, HistoryMove{1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " n=" + std::to_string(c.n) + " from " + std::to_string(c.from));
    const auto got = c.button[0] == '<' ? historyNewer(c.from, c.n) : historyOlder(c.from, c.n);
    // Has to stop the test on a mismatch: the check below looks only at got, and would otherwise
    // read an empty c.to.
    ASSERT_EQ(got.has_value(), c.to.has_value());
    if (got) {
      EXPECT_EQ(got->position, c.to->position);
      EXPECT_EQ(got->entry, c.to->entry);
    }
  }
}

TEST(HighlightCriteria, TheLoadScopeHoldsCmdExecuteAtOne) {
  ProgramState state;
  EXPECT_EQ(state.upcomingColumns.vpcmdexecute, 0);  // before any load
  {
    // The constructor sets the value to 1 and the end of the inner block runs the destructor,
    // which puts it back to 0, so the value cannot outlast the load.
    CmdExecuteScope load(state);
    EXPECT_EQ(state.upcomingColumns.vpcmdexecute, 1);
  }
  EXPECT_EQ(state.upcomingColumns.vpcmdexecute, 0);
}

}  // namespace
}  // namespace zelkor::upcoming
