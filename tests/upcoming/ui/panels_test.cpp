// The chart panels over the upcoming grid, in the real main window: the
// odds movement of the current row and the two teams' trend, how they
// open, redraw, close, and which refreshes close them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <memory>

#include "app/navigation.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "betting/ui/whenopen.h"
#include "data/coretables.h"
#include "data/upcominglist.h"
#include "support/pictures.h"
#include "support/programwindow.h"
#include "upcoming/ui/panels/chartpanels.h"
#include "upcoming/ui/panels/gridactions.h"
#include "upcoming/ui/upcomingpage.h"

namespace zelkor::upcoming::uitest {
namespace {

using upcoming::ui::UpcomingPage;

// Opens the Upcoming page over a generated folder and drives its two chart panels as the user
// would: choose a row, click a button found by name, then look at the panel, the grid and the
// prompter's messages. The odds panel draws from a price history that a test writes first with
// writeOdds(), while the trend panel takes its pair of teams from the chosen row. Tests call
// choose() before the click, since it sets the current row and empties the prompter, so later
// comparisons see just the messages of the step under test.
class UpcomingPanels : public ::testing::Test {
 protected:
  UpcomingPanels() : program("zk-uppanels", QSize(1366, 768)), window(program.window), prompter(program.prompter) {
    window->navigation().navigation().cmdPreview();
    QApplication::processEvents();
  }
  UpcomingPage& page() { return *static_cast<UpcomingPage*>(window->pgfMain()->page(app::PageFrame::Upcoming)); }
  Table& list() { return window->context().tables().at(slot::meciuriupcoming); }
  std::string code(int rec) { return list().str(list().field("codmeci"), rec); }
  // The first shown row of a league other than `notLeague`.
  int row(std::string_view notLeague = "") {
    // Compares the first four characters of the match code, so row("0402") skips a code that
    // begins with 0402. With the empty default nothing is skipped and the first row in list order
    // comes back. The result is 0 when no row qualifies, which is why callers assert a number
    // above 0.
    for (int rec : list().rows())
      if (code(rec).substr(0, 4) != notLeague) return rec;
    return 0;
  }
  // A new odds history with the given "line" home prices of `codmeci` at
  // the user's bookmaker, an hour apart.
  void writeOdds(const std::string& codmeci, const std::vector<double>& home) {
    Context& ctx = window->context();
    Table odds = Table::create(ctx.files(), ctx.tables().pathFor(zelkor::tbl::odds), oddsSchema());
    // The time is one number laid out as year, month, day, hour, minute, second, so adding 10000
    // moves the hour: 20250219100000 becomes 20250219110000. There is no carry into the next day,
    // so from 10 o'clock a list may hold up to 14 prices.
    double when = 20250219100000;
    for (double h : home) {
      odds.appendFilled([&](Table& t, int r) {
        t.setStr(t.field("codmeci"), r, codmeci);
        // The bookmaker comes from the page's state, so the rows belong to the one the user has
        // selected at the time of the call.
        t.setStr(t.field("bookie"), r, ctx.state().upcoming.vpbookie);
        t.setStr(t.field("bettype"), r, "line");
        t.setNum(t.field("oddhome"), r, h);
        t.setNum(t.field("odddraw"), r, 3.4);
        t.setNum(t.field("oddaway"), r, 4.1);
        t.setNum(t.field("lastchange"), r, when);
      });
      when += 10000;
    }
  }
  void choose(int rec) {
    page().grid()->setCurrentRecord(rec);
    QApplication::processEvents();
    prompter.clear();
  }
  // Searches the page's children by object name and gives null when there is none, so a wrong name
  // crashes at the click. QPushButton's click() needs an enabled button, not a visible one.
  QPushButton* hidden(const char* name) { return page().findChild<QPushButton*>(name); }

  // Must stay ahead of the two references: members are initialised in declaration order, and both
  // bind to parts of this object.
  zelkor::testing::ProgramWindow program;
  std::unique_ptr<app::MainWindow>& window;
  zelkor::testing::ScriptedPrompter& prompter;
};

// Walks one history through opening, changing the type, running out of prices and closing, so each
// step depends on the panel state left by the one before.
TEST_F(UpcomingPanels, OddsPanelDrawsTheChosenTypeRedrawsOnAChangeAndClosesOnRefreshes) {
  const int rec = row();
  ASSERT_GT(rec, 0);
  writeOdds(code(rec), {2.10, 2.05, 1.95});
  choose(rec);
  auto& odds = *page().oddsPanel();
  hidden("cmdodds")->click();
  ASSERT_FALSE(odds.isHidden());
  EXPECT_TRUE(page().grid()->isHidden());
  ASSERT_EQ(odds.chart()->lines().size(), 1u);
  const auto& points = odds.chart()->lines()[0].points;
  ASSERT_EQ(points.size(), 3);
  EXPECT_DOUBLE_EQ(points[2].y(), 1.95);
  EXPECT_EQ(odds.movements()->count(), 4);
  EXPECT_EQ(odds.movements()->currentText(), "Odds movements");
  QApplication::processEvents();
  zelkor::testing::keepPicture(window->grab(), "upcoming-odds-1366.png");

  // Changing the type on the open panel redraws it without another click on the button. The draw
  // price is 3.4 in each row writeOdds() makes, so the first point tells that the series has
  // changed.
  odds.betType()->setCurrentIndex(1);  // draw
  ASSERT_EQ(odds.chart()->lines().size(), 1u);
  EXPECT_DOUBLE_EQ(odds.chart()->lines()[0].points[0].y(), 3.4);
  // The history holds just "line" rows, so this type has nothing to draw: the panel tells so once,
  // closes itself and gives the grid back.
  odds.betType()->setCurrentIndex(3);  // over 2.5: no price
  EXPECT_EQ(prompter.toldLines(),
            std::vector<std::string>{"Odds Movements: Sorry but not enough odds data for this game!"});
  EXPECT_TRUE(odds.isHidden());
  EXPECT_FALSE(page().grid()->isHidden());

  // The box still stands on the type without prices; it goes back to the first type before the
  // panel is opened again.
  odds.betType()->setCurrentIndex(0);
  hidden("cmdodds")->click();
  ASSERT_FALSE(odds.isHidden());
  odds.tableView()->click();
  EXPECT_TRUE(odds.isHidden());
  EXPECT_TRUE(odds.chart()->lines().empty());

  // The trend panel stays over a refresh that closes the odds panel.
  hidden("cmdodds")->click();
  hidden("cmdform")->click();
  EXPECT_TRUE(odds.isHidden());
  EXPECT_FALSE(page().trendPanel()->isHidden());
  // Opens the odds panel from the trend panel, so the same column reset can be tried on both in
  // turn.
  hidden("cmdodds")->click();
  page().standardColumnOrder();
  EXPECT_TRUE(odds.isHidden());
  hidden("cmdform")->click();
  page().standardColumnOrder();
  EXPECT_FALSE(page().trendPanel()->isHidden());
}

TEST_F(UpcomingPanels, ARightClickAndActionSevenDrawTheRowUnderThePointer) {
  const int first = row();
  int rec = 0;
  // Without a break the loop ends on the last row that is not the first one, so the right click
  // has to move the current row.
  for (int r : list().rows())
    if (r != first) rec = r;
  ASSERT_GT(rec, 0);
  writeOdds(code(rec), {1.80, 1.85});
  choose(first);
  // Queued before the signal, because the checks right after the emit expect the action to be done
  // already: the pick has to happen while the emit is still running.
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* a = qobject_cast<upcoming::ui::ActionWindow*>(w); a && a->isVisible()) a->pick(7);
  });
  emit page().grid()->contextMenuAt(rec, 2, QPoint(100, 100));
  EXPECT_EQ(page().grid()->currentRecord(), rec);
  EXPECT_EQ(window->context().state().upcoming.vpcodmeciupcomingrc, code(rec));
  auto& odds = *page().oddsPanel();
  ASSERT_FALSE(odds.isHidden());
  ASSERT_EQ(odds.chart()->lines().size(), 1u);
  ASSERT_EQ(odds.chart()->lines()[0].points.size(), 2);
  EXPECT_DOUBLE_EQ(odds.chart()->lines()[0].points[1].y(), 1.85);
  // Brings the grid back, as the mouse events below go to its cells.
  odds.tableView()->click();

  // A double click in multi-selection mode flips the pick once.
  window->context().state().upcoming.vpmultiselection = true;
  const Field pick = list().field("lineselect");
  const bool before = list().flag(pick, rec);
  QApplication::processEvents();
  QWidget* cells = page().grid()->viewport();
  const QRect cell = page().grid()->visualRect(page().grid()->currentIndex());
  ASSERT_TRUE(cell.isValid());
  QTest::mouseClick(cells, Qt::LeftButton, {}, cell.center());
  // The double click also opens the rating maker on the game: Return.
  zelkor::testing::whenOpen(window->windows(), "frmrating", [](QWidget* w) { w->close(); });
  QTest::mouseDClick(cells, Qt::LeftButton, {}, cell.center());
  // The pick is compared after both the click and the double click, so an even number of flips
  // over the two would leave it as it was and fail here.
  EXPECT_NE(list().flag(pick, rec), before);
}

TEST_F(UpcomingPanels, OddsPanelWithoutAHistoryTellsAndCloses) {
  const int rec = row();
  ASSERT_GT(rec, 0);
  // Removes the history file itself, a different case from a history that lacks one type; the user
  // gets the same message.
  window->context().files().remove(window->context().tables().pathFor(zelkor::tbl::odds));
  choose(rec);
  hidden("cmdodds")->click();
  EXPECT_EQ(prompter.toldLines(),
            std::vector<std::string>{"Odds Movements: Sorry but not enough odds data for this game!"});
  EXPECT_TRUE(page().oddsPanel()->isHidden());
  EXPECT_FALSE(page().grid()->isHidden());
}

TEST_F(UpcomingPanels, TrendPanelKeepsItsPairAndStartsEachOpeningOnEloOfEveryGame) {
  // Any league but 0402 will do here, because the test later puts 0402 into the panel's pair as
  // the league without data.
  const int other = row("0402");
  ASSERT_GT(other, 0);
  choose(other);
  auto& trend = *page().trendPanel();
  hidden("cmdform")->click();
  ASSERT_FALSE(trend.isHidden());
  const std::string home = list().str(list().field("txtechipa1"), other);
  EXPECT_EQ(trend.homeLabel()->text().toStdString(), "Home team: " + home);
  // A copy, not a reference: the panel's own pair is changed below and the old home team is
  // compared with this one.
  const auto pair = trend.pair();
  // The demo match may have nothing to draw, in which case a message appears instead; the lines
  // are required just when nothing was told.
  if (prompter.prompts.empty()) {
    EXPECT_FALSE(trend.chart()->lines().empty());
  }
  QApplication::processEvents();
  zelkor::testing::keepPicture(window->grab(), "upcoming-trend-1366.png");
  window->resize(1920, 1080);
  QApplication::processEvents();
  zelkor::testing::keepPicture(window->grab(), "upcoming-trend-1920.png");

  // Without detailed statistics a measure falls back to ELO.
  const_cast<upcoming::ui::TrendPair&>(trend.pair()).league = "0402";
  prompter.clear();
  trend.measure(3)->click();
  EXPECT_EQ(prompter.toldLines(), std::vector<std::string>{"No data.: No data for this league."});
  EXPECT_TRUE(trend.measure(1)->isChecked());
  trend.games(2)->click();
  EXPECT_TRUE(trend.measure(1)->isChecked());

  // A jump elsewhere meanwhile leaves the pair alone.
  window->context().state().selection.vph2hhometeam = "99999";
  window->context().state().selection.vptara = "77";
  trend.games(1)->click();
  EXPECT_EQ(trend.pair().homeTeam, pair.homeTeam);

  // A second match starts again from ELO and "H + A".
  int second = 0;
  for (int rec : list().rows())
    if (rec != other) second = rec;
  ASSERT_GT(second, 0);
  choose(second);
  hidden("cmdform")->click();
  EXPECT_TRUE(trend.measure(1)->isChecked());
  EXPECT_TRUE(trend.games(1)->isChecked());
  // The pair holds the team's code from codechipa1, whereas the label above shows the name from
  // txtechipa1.
  EXPECT_EQ(trend.pair().homeTeam, list().str(list().field("codechipa1"), second));
  trend.tableView()->click();
  EXPECT_TRUE(trend.isHidden());
  EXPECT_FALSE(page().grid()->isHidden());
}

}  // namespace
}  // namespace zelkor::upcoming::uitest
