// The Goals page in the program's main window over the small generated
// folder, driven through its controls: the toolbar's first visit, the
// preset of a coming game, the panel's rules of what computes, the grid's
// colours, favourites, sorts, minute columns, unit and highlight; and how
// it looks at the two screen sizes (pictures kept under $ZK_GRAB_DIR).

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "app/ui/pageframe.h"
#include "app/ui/statusarea.h"
#include "data/coretables.h"
#include "goalsui.h"
#include "support/pictures.h"
#include "ui/gridview.h"

namespace zelkor::goals::uitest {
namespace {

using zelkor::ui::GridView;

// A user's choice of an item: the list's activation.
void choose(QComboBox* c, int index) {
  // Setting the index from code does not emit activated, so it is sent by hand. It goes out even
  // when the index stays the same, which lets a test choose the current item again.
  c->setCurrentIndex(index);
  emit c->activated(index);
  QApplication::processEvents();
}
// Qt signals a spinner's change just when the value really differs, so a test that expects a
// reaction must set a new value. A value outside the spinner's range is cut to its nearest bound.
void setSpin(QSpinBox* s, int v) {
  s->setValue(v);
  QApplication::processEvents();
}
// A disabled button ignores click(), so a wrongly disabled one shows up as a missing effect.
void click(QAbstractButton* b) {
  b->click();
  QApplication::processEvents();
}

// Holds a fresh main window for each test and finds the controls by their object names. Tests
// detect a computation through the count line: forget() puts a dash there and ran() tells whether
// something has overwritten it.
class GoalsPageTest : public ::testing::Test {
 protected:
  GoalsWindow w;
  QLabel* label() { return w.find<QLabel>("lbltotalgames"); }
  QComboBox* combo(const char* n) { return w.find<QComboBox>(n); }
  QSpinBox* spin(const char* n) { return w.find<QSpinBox>(n); }
  QAbstractButton* button(const char* n) { return w.find<QAbstractButton>(n); }
  GridView* grid() { return w.find<GridView>("grdgoals"); }
  std::string text() { return label()->text().toStdString(); }
  // A computation writes the count line: clear it to see whether one ran.
  void forget() { label()->setText("-"); }
  bool ran() { return label()->text() != "-"; }
};

TEST_F(GoalsPageTest, TheToolbarComputesOnTheFirstVisitOnly) {
  // Before the first visit the line has no count, which shows that building the window computes
  // nothing.
  EXPECT_EQ(text(), "Total number of games: ");
  w.clickToolbar("cmdgoals");
  EXPECT_EQ(w.window().pgfMain()->activePage(), app::PageFrame::Goals);
  EXPECT_TRUE(label()->text().startsWith("Total number of games with complete data: ")) << text();
  // The count's texts went to the count line only: the status line keeps
  // no "(ESC to stop the process)" once the count is over.
  EXPECT_FALSE(w.window().status()->text().contains("ESC to stop")) << w.window().status()->text().toStdString();
  EXPECT_FALSE(w.window().status()->text().contains("Total number of games"));
  EXPECT_TRUE(w.state().pages.vpgoalsl);
  forget();
  // The second visit finds the page marked as visited, so the dash written by forget() must
  // survive it.
  w.clickToolbar("cmdgoals");
  EXPECT_FALSE(ran());
  EXPECT_EQ(w.rows(), 66);
}

TEST_F(GoalsPageTest, APresetJumpComputesForItsGame) {
  // A coming game of the second league: two of its teams this season.
  const Table& lg = w.ctx().tables().at(zelkor::slot::campionate);
  // Record 2 of the league table is index 1 of the league box, as checked below.
  const std::string league = lg.str(lg.field("cod"), 2);
  const auto items = goalsTeamList(w.ctx().tables().at(zelkor::slot::echipe), league, w.state());
  // The test uses items up to index 3, so there must be at least four.
  ASSERT_GT(items.size(), 3u);
  auto& g = w.state().goals;
  g.vpgoalsliga = league;
  // An item's text has the team's name before " -- "; the preset takes the name part alone.
  g.vpgoalsteam1txt = items[3].text.substr(0, items[3].text.find(" -- "));
  g.vpgoalsteam2txt = items[1].text.substr(0, items[1].text.find(" -- "));
  g.vpgoalsteam1 = items[3].code;
  // The home team is given by its code and the away team by a code that fits none of the chosen
  // items, so that both ways of finding a team are covered. The away box must still end on the
  // code of items[1].
  g.vpgoalsteam2 = "00000";  // by name
  w.page().compute();
  EXPECT_EQ(combo("cmbleague")->currentIndex(), 1);
  EXPECT_EQ(combo("cmbhome")->currentData().toString().toStdString(), g.vpgoalsteam1);
  EXPECT_EQ(combo("cmbaway")->currentData().toString().toStdString(), items[1].code);
  // The preset is used up by the computation: its league reads "X" afterwards, and the run reports
  // that it was taken.
  EXPECT_EQ(g.vpgoalsliga, "X");
  EXPECT_TRUE(w.page().lastRun().presetTaken);
}

TEST_F(GoalsPageTest, ALeagueChangeResetsAndKeepsTheMargins) {
  // The wide margin is set first because it is the one setting here that the league change must
  // keep. Minute, score, state and odds are moved off their defaults so that their reset can be
  // seen.
  click(button("Check1"));
  EXPECT_EQ(spin("spnELO01")->value(), 500);  // above the typed limit of 200
  setSpin(spin("spnminute"), 60);
  setSpin(spin("spnscorhome"), 2);
  choose(combo("cmbdifference"), 3);
  choose(combo("cmbodds1"), 2);
  EXPECT_TRUE(w.find<QDoubleSpinBox>("spnodds11")->isEnabled());
  // A remembered coming game belongs to the old league, and the change must drop it too.
  w.state().upcoming.vpcodmeciupcomingrc = "0101000001";
  forget();
  choose(combo("cmbleague"), 1);
  EXPECT_TRUE(ran());
  EXPECT_EQ(spin("spnminute")->value(), 1);
  EXPECT_EQ(spin("spnscorhome")->value(), 0);
  EXPECT_EQ(combo("cmbdifference")->currentIndex(), 0);
  EXPECT_EQ(combo("cmbodds1")->currentIndex(), 0);
  EXPECT_FALSE(w.find<QDoubleSpinBox>("spnodds11")->isEnabled());
  EXPECT_EQ(w.state().upcoming.vpcodmeciupcomingrc, "0000000000");
  EXPECT_EQ(spin("spnELO01")->value(), 500);
  EXPECT_EQ(combo("cmbhome")->currentIndex(), 0);
  EXPECT_FALSE(spin("spnELO")->isEnabled());
  // A second click switches the margins back, to 75 for this one, so the wide setting was still on
  // after the league change.
  click(button("Check1"));
  EXPECT_EQ(spin("spnELO01")->value(), 75);
}

TEST_F(GoalsPageTest, WhatComputesAndWhatWaits) {
  // Each case is one user action with two expectations: whether it computes at once, and whether
  // it still does when chkrefresh holds computations back.
  struct Case {
    const char* name;
    std::function<void()> act;
    bool computes, computesDeferred;
  };
  // Sides, margins and goal filters compute unless held back. Minute, state and market do not
  // compute in either mode. Refresh, reset, Check1, range and league compute in both. The cases
  // share one window and run in this order, so each starts from what the earlier ones left.
  const std::vector<Case> cases = {
      {"side option", [&] { choose(combo("cmbhometeam"), 1); }, true, false},
      {"ELO margin", [&] { setSpin(spin("spnELO"), 80); }, true, false},
      {"goal box", [&] { click(button("chkgoalstotal")); }, true, false},
      {"goal spinner", [&] { setSpin(spin("spngoalstotal2"), 7); }, true, false},
      {"minute", [&] { setSpin(spin("spnminute"), 30); }, false, false},
      {"state", [&] { choose(combo("cmbdifference"), 2); }, false, false},
      {"market", [&] { choose(combo("cmbodds2"), 3); }, false, false},
      {"refresh", [&] { click(button("cmdrefresh")); }, true, true},
      {"reset", [&] { click(button("cmdreset")); }, true, true},
      {"Check1", [&] { click(button("Check1")); }, true, true},
      {"range", [&] { choose(combo("cmbrange"), 3); }, true, true},
      {"league", [&] { choose(combo("cmbleague"), 0); }, true, true},
  };
  for (bool deferredOn : {false, true}) {
    auto* box = w.find<QCheckBox>("chkrefresh");
    // A click toggles the box, so it is clicked just when its state differs from the wanted one.
    if (box->isChecked() != deferredOn) click(box);
    for (const Case& c : cases) {
      forget();
      c.act();
      EXPECT_EQ(ran(), deferredOn ? c.computesDeferred : c.computes) << c.name << " deferred " << deferredOn;
    }
  }
  // The minute case had set 30; the later actions that reset the panel have brought it back to 1.
  EXPECT_EQ(spin("spnminute")->value(), 1);
}

TEST_F(GoalsPageTest, OneTeamOnlyComputesNothingAndDisablesElo) {
  choose(combo("cmbleague"), 0);
  forget();
  // One side chosen and the other left open is a half-made choice: nothing is computed until the
  // second team is there, and the ELO margins are enabled with it.
  choose(combo("cmbhome"), 1);
  EXPECT_FALSE(ran());
  EXPECT_FALSE(spin("spnELO")->isEnabled());
  choose(combo("cmbaway"), 2);
  EXPECT_TRUE(ran());
  EXPECT_TRUE(spin("spnELO")->isEnabled());
  forget();
  // Taking one team away again returns to the half-made choice, with the margins disabled.
  choose(combo("cmbaway"), 0);
  EXPECT_FALSE(ran());
  EXPECT_FALSE(spin("spnELO11")->isEnabled());
}

TEST_F(GoalsPageTest, OddsWindowsCentreOnTheRememberedGame) {
  Table& m = w.ctx().tables().at(zelkor::slot::meciuri);
  const MatchFields f(m);
  const std::string code = m.str(f.codmeci, 1);
  // The odds windows take their centre from this game, so its prices are written into record 1
  // before a market is chosen.
  w.state().upcoming.vpcodmeciupcomingrc = code;
  m.setNum(f.cotae, 1, 3.4);
  m.setNum(f.cotad, 1, 0);
  choose(combo("cmbodds1"), 2);  // D
  // The window reaches 0.2 to each side of the price: 3.4 gives 3.2 to 3.6.
  EXPECT_DOUBLE_EQ(w.find<QDoubleSpinBox>("spnodds11")->value(), 3.2);
  EXPECT_DOUBLE_EQ(w.find<QDoubleSpinBox>("spnodds12")->value(), 3.6);
  choose(combo("cmbodds2"), 3);  // A without a price
  // A price of 0 counts as no price, and the window falls back to 1.0 to 3.0 instead of centring
  // on 0.
  EXPECT_DOUBLE_EQ(w.find<QDoubleSpinBox>("spnodds21")->value(), 1.0);
  EXPECT_DOUBLE_EQ(w.find<QDoubleSpinBox>("spnodds22")->value(), 3.0);
}

TEST_F(GoalsPageTest, AllSeasonsAnsweredNoComputesNothing) {
  // The one prepared answer is a No to the question that the choice of range 0 asks.
  w.prompter.answers = {false};
  forget();
  choose(combo("cmbrange"), 0);
  EXPECT_FALSE(ran());
  // The refused range stays selected, so the refresh button below then computes with it.
  EXPECT_EQ(combo("cmbrange")->currentIndex(), 0);
  EXPECT_EQ(w.prompter.askedLines().back(), "Info.: This selection may take few minutes. Do you want to continue?");
  click(button("cmdrefresh"));
  EXPECT_GT(w.page().lastRun().candidates, 0);
}

TEST_F(GoalsPageTest, ColoursFavouritesAndSorts) {
  click(button("cmdrefresh"));
  GridView* g = grid();
  // Reads the background in column 5, a figure column, to show that the colour covers more than
  // the label.
  auto bg = [&](int row) { return g->model()->index(row, 5).data(Qt::BackgroundRole).value<QColor>(); };
  EXPECT_EQ(bg(w.rowOf("Home")), QColor(255, 225, 190));
  EXPECT_EQ(bg(w.rowOf("Draw")), QColor(255, 255, 200));
  EXPECT_EQ(bg(w.rowOf("Away")), QColor(230, 230, 255));
  EXPECT_EQ(bg(w.rowOf("GG")), QColor(235, 244, 250));
  EXPECT_EQ(bg(w.rowOf("Over 2.5")), QColor(255, 255, 255));

  // +Fav on the current row, then the view: only that row shows; +Fav in
  // the view changes nothing; Reset with the view on empties it.
  g->setCurrentRecord(g->tableModel().recordAt(w.rowOf("GG")));
  click(button("cmdfavadd"));
  // A favourite's label turns blue in the full view as well.
  EXPECT_EQ(g->model()->index(w.rowOf("GG"), 0).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));
  click(button("cmdfav"));
  EXPECT_EQ(button("cmdfav")->text(), "All");
  ASSERT_EQ(w.rows(), 1);
  click(button("cmdfavadd"));
  EXPECT_EQ(w.rows(), 1);
  auto resetFav = w.page().findChildren<QPushButton*>("Command2");
  QPushButton* reset = nullptr;
  // Several buttons are named Command2, so the one wanted is found by its text.
  for (QPushButton* b : resetFav)
    if (b->text() == "Reset") reset = b;
  ASSERT_NE(reset, nullptr);
  click(reset);
  // The view is still on the favourites, of which none are left; switching it off brings back all
  // 66 rows.
  EXPECT_EQ(w.rows(), 0);
  click(button("cmdfav"));
  EXPECT_EQ(w.rows(), 66);

  // "Full T": the first nine rows stay, the rest by ft, largest first.
  emit g->headerClicked(1);
  QApplication::processEvents();
  EXPECT_EQ(w.cell(0, 0), "Home");
  EXPECT_EQ(w.cell(8, 0), "Under 2.5");
  // Starts at 10 because each step compares a row with the one above it: row 9 is the first sorted
  // one, and row 8 belongs to the fixed nine.
  for (int r = 10; r < 66; ++r) EXPECT_GE(w.cell(r - 1, 1).toDouble(), w.cell(r, 1).toDouble()) << r;
  emit g->headerClicked(0);
  QApplication::processEvents();
  // A click on the label column puts the rows after the fixed nine back in their own order, which
  // begins with "Over 3.5".
  EXPECT_EQ(w.cell(9, 0), "Over 3.5");

  // "View the games " opens a window that is outside this program.
  QPushButton* games = nullptr;
  for (QPushButton* b : w.page().findChildren<QPushButton*>("Command1"))
    if (b->text() == "View the games ") games = b;
  ASSERT_NE(games, nullptr);
  click(games);
  EXPECT_EQ(w.prompter.toldLines().back(), "Info.: The games window is not available in this program.");
}

TEST_F(GoalsPageTest, MinuteColumns) {
  GridView* g = grid();
  // Grid column 2 + k holds minute 5k, so column 5 is minute 15 and column 20 is minute 90.
  // Returns the minutes whose columns are visible.
  auto shown = [&] {
    std::vector<int> out;
    for (int k = 1; k <= 18; ++k)
      if (!g->isColumnHidden(2 + k)) out.push_back(5 * k);
    return out;
  };
  setSpin(spin("spnstep"), 15);
  EXPECT_EQ(shown(), (std::vector<int>{15, 30, 45, 60, 75, 90}));
  setSpin(spin("spnstep"), 20);
  // 90 is no multiple of 20 but is shown as the end of the game, after 80.
  EXPECT_EQ(shown(), (std::vector<int>{20, 40, 60, 80, 90}));
  setSpin(spin("spnmin1"), 50);
  setSpin(spin("spnmin2"), 70);
  // Between 50 and 70 a step of 20 leaves 60 alone; the closing 90 has to respect the bounds as
  // well.
  EXPECT_EQ(shown(), (std::vector<int>{60}));
  setSpin(spin("spnmin2"), 0);  // crossing: the lower bound follows
  EXPECT_EQ(spin("spnmin1")->value(), 0);
  EXPECT_EQ(shown(), (std::vector<int>{}));
  setSpin(spin("spnstep"), 5);
  // The upper bound is raised first, since a lower bound of 12 would otherwise cross the 0 set
  // above.
  setSpin(spin("spnmin2"), 90);
  setSpin(spin("spnmin1"), 12);
  // With a step of 5 and a lower bound of 12, the first column is the next multiple, 15.
  EXPECT_EQ(shown().front(), 15);
}

TEST_F(GoalsPageTest, UnitSwitchAndInclusiveBand) {
  click(button("cmdrefresh"));
  const int home = w.rowOf("Home");
  const double pct = w.cell(home, 1).toDouble();
  // The odds are 100 divided by the percentage, so the figure must not be 0. A figure of 50 per
  // cent would show as odds of 2.00.
  ASSERT_GT(pct, 0);
  auto* high1 = w.find<QDoubleSpinBox>("spnhigh1");
  auto* high2 = w.find<QDoubleSpinBox>("spnhigh2");
  choose(combo("cmbtiptabel"), 1);
  EXPECT_NEAR(w.cell(home, 1).toDouble(), 100.0 / pct, 0.02);
  EXPECT_EQ(w.find<QLabel>("lblhighlight")->text(), "Highlight odds between");
  // The band's lower bound changes unit with the table and starts at odds of 1.00.
  EXPECT_DOUBLE_EQ(high1->value(), 1.0);
  EXPECT_EQ(high1->text(), "1.00");
  choose(combo("cmbtiptabel"), 0);
  EXPECT_NEAR(w.cell(home, 1).toDouble(), pct, 0.01);
  // A band of one figure: exactly it is bold; the upper bound follows.
  const Table& t = openGoalsTable(w.ctx());
  // Taken from the table's own record and not from the cell's text, so that the band is built
  // around the stored figure.
  const double exact = t.num(t.field("ft"), grid()->tableModel().recordAt(home));
  // A stored 43.7 gives a band from 43 to 44. For a whole figure both bounds equal it, and it is
  // bold just because the bounds are inclusive.
  high1->setValue(std::floor(exact));
  high2->setValue(std::ceil(exact));
  QApplication::processEvents();
  EXPECT_TRUE(grid()->model()->index(home, 1).data(Qt::FontRole).value<QFont>().bold());
  // Moves the lower bound above the upper one: with 43.7 it becomes 45 and pulls the upper bound
  // up to 45, which leaves the figure outside the band and no longer bold.
  high1->setValue(std::ceil(exact) + 1);
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(high2->value(), std::ceil(exact) + 1);
  EXPECT_FALSE(grid()->model()->index(home, 1).data(Qt::FontRole).value<QFont>().bold());
}

TEST(GoalsLook, AtBothScreenSizes) {
  for (QSize size : {QSize(1920, 1080), QSize(1366, 768)}) {
    // A new window for each size, so the layout is made for that size and not carried over from
    // the other.
    GoalsWindow w(size);
    w.clickToolbar("cmdgoals");
    QApplication::processEvents();
    // Every control of the panel is inside the window.
    for (const char* name : {"cmbleague", "cmblivegames", "cmbodds3", "chkrefresh", "lbltotalgames", "cmdfavremove"}) {
      QWidget* c = w.page().findChild<QWidget*>(name);
      ASSERT_NE(c, nullptr) << name;
      EXPECT_TRUE(c->isVisible()) << name;
      // The control's rectangle is translated into the window's coordinates; contains() then needs
      // the whole of it inside, so a control cut off at an edge fails.
      const QRect r(c->mapTo(&w.window(), QPoint(0, 0)), c->size());
      EXPECT_TRUE(w.window().rect().contains(r)) << name << " at " << size.width();
    }
    // The width goes into the name, so the two pictures, goals_1920.png and goals_1366.png, do not
    // overwrite each other.
    zelkor::testing::keepPicture(w.window().grab(), "goals_" + std::to_string(size.width()) + ".png");
  }
}

}  // namespace
}  // namespace zelkor::goals::uitest
