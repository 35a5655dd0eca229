// The advanced goals window driven as a user drives it over the small
// folder, one sequence of actions after another on the same window: a
// league chosen, conditions ticked and unticked, Calculate pressed again,
// market clicks in both styles, header sorts under a filter, the two views,
// "More markets", "Reset filters", another source, and "Reset AGM" at the
// end. After every step the grids show what the tables hold: the games
// grid the kept games (the market filter's when one stands) with the first
// current, the markets grid the rows the display filter lets through, and
// Qt's model tester watches both models all along.

#include <QAbstractItemModelTester>
#include <QPushButton>

#include "advancedgoals/marketpanel.h"
#include "advancedgoals/ui/conditionrows.h"
#include "advancedgoals/ui/filtercontrols.h"
#include "advancedgoals/ui/gamesgrid.h"
#include "advancedgoals/ui/goalpages.h"
#include "advancedgoals/ui/marketspanel.h"
#include "windowfixture.h"

namespace zelkor::advancedgoals::uitest {
namespace {

class AgsWindowDrive : public WindowFixture {
 protected:
  // What every step must leave on screen.
  void checkShown(ui::AgsWindow& w, const std::string& step) {
    SCOPED_TRACE(step);
    ui::GamesGrid& g = w.gamesGrid();
    const Table& t = games();
    const auto& filter = w.engine().markets().gamesFilter();
    const int expected = filter ? filter->size() : t.count();
    EXPECT_EQ(g.model()->rowCount(), expected);
    if (expected > 0) { EXPECT_EQ(g.currentRecord(), g.tableModel().recordAt(0)); }
    // No removed game is ever shown.
    for (int row = 0; row < g.model()->rowCount(); ++row) EXPECT_FALSE(t.isDeleted(g.tableModel().recordAt(row)));
    zelkor::ui::GridView* m = w.markets().marketsGrid();
    if (const Table* market = m->tableModel().table()) {
      EXPECT_EQ(m->model()->rowCount(), marketView(*market, w.state().vpshow, w.state().vpshowhtft).size());
    }
  }
  // The `won` of a market as the last run left it.
  double won(const char* name) {
    const Table& t = markets();
    const int r = t.locate([&](int rec) { return text::trim(t.str(t.field("market0"), rec)) == name; });
    return r > 0 ? t.num(t.field("won"), r) : -1;
  }
  // Each game shown, as the test `wanted` reads its scores.
  template <class F>
  bool everyShown(ui::GamesGrid& g, F&& wanted) {
    const Table& t = games();
    const Field s1 = t.field("scor1"), s2 = t.field("scor2");
    for (int row = 0; row < g.model()->rowCount(); ++row) {
      const int r = g.tableModel().recordAt(row);
      if (!wanted(int(t.num(s1, r)), int(t.num(s2, r)))) return false;
    }
    return true;
  }
};

TEST_F(AgsWindowDrive, SequencesOfActionsKeepTheGridsTrue) {
  auto w = open();
  ui::GamesGrid& g = w->gamesGrid();
  zelkor::ui::GridView* m = w->markets().marketsGrid();
  QAbstractItemModelTester gamesTester(g.model(), QAbstractItemModelTester::FailureReportingMode::Warning);
  QAbstractItemModelTester marketsTester(m->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
  checkShown(*w, "opened");
  EXPECT_EQ(g.model()->rowCount(), 0);

  // One league, every season: the base of what follows.
  choose(w.get(), "cmbtara", leagueEntry("0101"));
  child<QSpinBox>(w.get(), "spnseason1")->setValue(2005);
  ASSERT_TRUE(w->calculate());
  const int all = g.model()->rowCount();
  ASSERT_GT(all, 50);
  EXPECT_EQ(text(w.get(), "lblwait"), "All games");
  EXPECT_NE(text(w.get(), "lbltotalgames"), "    0 games.");
  checkShown(*w, "first run");

  // A first goal by the home side: fewer games; unticked, all come back.
  w->goalPages().setTicked(1, true);
  ASSERT_TRUE(w->calculate());
  const int withGoal = g.model()->rowCount();
  EXPECT_LT(withGoal, all);
  EXPECT_GT(withGoal, 0);
  checkShown(*w, "first goal ticked");
  w->goalPages().setTicked(1, false);
  ASSERT_TRUE(w->calculate());
  EXPECT_EQ(g.model()->rowCount(), all);
  checkShown(*w, "first goal unticked");

  // A click filters by the market; a sort keeps the filter and reorders it;
  // a second market replaces the first.
  press(m, rowOf(*w, "FT Home win"), 0);
  EXPECT_EQ(g.model()->rowCount(), int(won("FT Home win")));
  EXPECT_TRUE(everyShown(g, [](int h, int a) { return h > a; }));
  checkShown(*w, "home win clicked");
  ASSERT_TRUE(g.sortBy(5));
  EXPECT_EQ(g.model()->rowCount(), int(won("FT Home win")));
  EXPECT_TRUE(everyShown(g, [](int h, int a) { return h > a; }));
  checkShown(*w, "sorted by home team");
  press(m, rowOf(*w, "FT Draw"), 0);
  EXPECT_EQ(g.model()->rowCount(), int(won("FT Draw")));
  EXPECT_TRUE(everyShown(g, [](int h, int a) { return h == a; }));
  ASSERT_TRUE(g.sortBy(3));
  ASSERT_TRUE(g.sortBy(7));
  checkShown(*w, "draw clicked, two sorts");

  // The Markets view hides the games, the Games view brings them back,
  // filter and all; "More markets" twice leaves the columns as they were.
  click(w.get(), "cmdmarkets");
  EXPECT_TRUE(g.isHidden());
  EXPECT_FALSE(w->markets().intervalGrid()->isHidden());
  click(w.get(), "cmdtable");
  EXPECT_FALSE(g.isHidden());
  EXPECT_TRUE(w->markets().intervalGrid()->isHidden());
  EXPECT_EQ(g.model()->rowCount(), int(won("FT Draw")));
  checkShown(*w, "views");
  click(w.get(), "cmdmorecolumns");
  EXPECT_FALSE(g.isColumnHidden(25));
  click(w.get(), "cmdmorecolumns");
  EXPECT_TRUE(g.isColumnHidden(25));

  // "Reset filters": every game again, in the sorted order.
  click(w.get(), "cmdfilter");
  EXPECT_EQ(g.model()->rowCount(), all);
  checkShown(*w, "filters reset");

  // Highlight style: all games stay, the winners marked; a sort carries
  // the marks with their games; Calculate clears them.
  choose(w.get(), "cmbhighlight", 2);
  press(m, rowOf(*w, "FT Away win"), 0);
  EXPECT_EQ(g.model()->rowCount(), all);
  auto marked = [&] {
    const Table& t = games();
    const Field rowhigh = t.field("rowhigh"), s1 = t.field("scor1"), s2 = t.field("scor2");
    int n = 0, wrong = 0;
    t.forEach([&](int r) {
      const bool on = t.num(rowhigh, r) == 1;
      n += on;
      wrong += on != (t.num(s1, r) < t.num(s2, r));
    });
    return std::pair(n, wrong);
  };
  EXPECT_EQ(marked(), std::pair(int(won("FT Away win")), 0));
  ASSERT_TRUE(g.sortBy(8));
  EXPECT_EQ(marked(), std::pair(int(won("FT Away win")), 0));
  checkShown(*w, "highlighted and sorted");
  ASSERT_TRUE(w->calculate());
  EXPECT_EQ(marked().first, 0);
  checkShown(*w, "run after the marks");

  // A display filter, then another source and a run over it: the markets
  // list keeps the filter, the games grid follows the new run.
  choose(w.get(), "cmbshow", 2);
  checkShown(*w, "moneyline listed");
  press(m, 0, 0);
  choose(w.get(), "cmbtara", leagueEntry("0102"));
  ASSERT_TRUE(w->calculate());
  EXPECT_FALSE(w->engine().markets().gamesFilter());
  EXPECT_NE(g.model()->rowCount(), all);
  checkShown(*w, "second league");
  for (int column : {5, 5, 19, 4}) ASSERT_TRUE(g.sortBy(column));
  checkShown(*w, "second league sorted");

  // "Reset AGM" ends this window with 1.
  click(w.get(), "Command2");
  EXPECT_EQ(w->property("closeValue").toInt(), 1);
}

}  // namespace
}  // namespace zelkor::advancedgoals::uitest
