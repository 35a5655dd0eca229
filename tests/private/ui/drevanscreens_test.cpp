// The one-game screens in the real main window over the small generated
// folder: `frmdrevan2` from the upcoming page's Poisson action (its "My
// Poisson" first, the names, "N/A", the message on a strength change, a
// range's figures, a calculator that takes input while the modal screen
// stands and stays after it closes), from the chooser with its fixed game
// (a "My filters" export read back by python3-xlrd, then a Calculate of
// page 1; page 2's hidden grid exports), closed from each of its pages,
// Esc of the main window afterwards, `frmdrevan` by name, the head-to-head
// grid whole at the window's own size on a screen 1366 wide, and looks at
// 1366x768 and 1920x1080 (pictures under $ZK_GRAB_DIR).
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QScrollBar>
#include <QTabWidget>

#include "app/navigation.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "betting/ui/poissonwindow.h"
#include "data/coretables.h"
#include "data/upcominglist.h"
#include "data/numfmt.h"
#include "football/expectedgoals.h"
#include "platform/text.h"
#include "private/relvat.h"
#include "private/screentables.h"
#include "private/ui/drevanwindows.h"
#include "private/ui/h2hratingpage.h"
#include "private/ui/myfilterspage.h"
#include "private/ui/mypoissonpage.h"
#include "private/ui/screentest.h"
#include "support/programapplication.h"
#include "support/tempdir.h"
#include "ui/spinbox.h"
#include "upcoming/ui/panels/gridactions.h"
#include "upcoming/ui/upcomingpage.h"

namespace zelkor::privatescreens::uitest {
namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_private_ui"));

using zelkor::testing::whenOpen;

const char* const kFigures[] = {"lblavgscoredleaguehome", "lblavgscoredleagueaway", "lblavgreceivedleaguehome",
                                "lblavgreceivedleagueaway", "lblscoredhome", "lblconcededhome",
                                "lblscoredaway", "lblconcededaway"};
const char* const kSpinners[] = {"spnatkhome", "spndefhome", "spnatkaway", "spndefaway", "spnhome", "spnaway"};
const char* const kTables[] = {"marvok", "marvok0", "marvok1", "marvok2"};

double value(QWidget* page, const char* name) { return child<zelkor::ui::DoubleSpinBox>(page, name)->value(); }
QString caption(QWidget* page, const char* name) { return child<QLabel>(page, name)->text(); }

// A step of a strength spinner's arrow, as the user gives it.
void stepUp(QWidget* page, const char* name) {
  auto* s = child<zelkor::ui::DoubleSpinBox>(page, name);
  s->setFocus();
  QTest::keyClick(s, Qt::Key_Up);
}

class DrevanScreens : public ::testing::Test {
 protected:
  DrevanScreens() : program("zk-drevan", {1366, 768}) {}
  Context& ctx() { return program.window->context(); }
  zelkor::ui::WindowRegistry& windows() { return program.window->windows(); }
  bool tablesOpen() {
    for (const char* name : kTables)
      if (!ctx().tables().isOpen(slotOf(name))) return false;
    return true;
  }
  bool tablesClosed() {
    for (const char* name : kTables)
      if (ctx().tables().isOpen(slotOf(name))) return false;
    return true;
  }
  std::vector<betting::ui::PoissonWindow*> calculators() {
    std::vector<betting::ui::PoissonWindow*> out;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* c = qobject_cast<betting::ui::PoissonWindow*>(w); c && c->isVisible()) out.push_back(c);
    return out;
  }
  // The figures of the engine for the screen's game and range.
  football::ExpectedGoals expected(PoissonRange range) {
    const ProgramState::PrivateGame& g = ctx().state().privateGame;
    const Table& m = ctx().tables().at(slot::meciuri);
    football::MatchIndex index;
    const std::vector<int> rows = rangeGames(index, m, drevan2RangePlan(), range, g.vpcodmecidvn);
    return football::expectedGoals(m, rows, g.vpcodechipadvn1, g.vpcodechipadvn2);
  }
  zelkor::ui::WindowArgs fixedGame() {
    return {QString("0101006461"), QString("Brentford"), QString("Arsenal"), QString("01059"), QString("01018")};
  }

  zelkor::testing::ProgramWindow program;
};

TEST_F(DrevanScreens, FromTheUpcomingPoissonActionMyPoissonAndItsCalculator) {
  program.window->navigation().navigation().cmdPreview();
  QApplication::processEvents();
  auto& page = *static_cast<upcoming::ui::UpcomingPage*>(program.window->pgfMain()->page(app::PageFrame::Upcoming));
  ASSERT_GT(page.grid()->tableModel().rowCount(), 0) << "no coming games";
  page.grid()->setCurrentRecord(page.grid()->tableModel().recordAt(0));
  QApplication::processEvents();
  const int rec = page.grid()->currentRecord();
  ASSERT_GT(rec, 0);
  const Table& list = ctx().tables().at(upcoming::slot::meciuriupcoming);
  struct {
    std::string codmeci, home, away;
  } g0{std::string(text::trim(list.raw(list.field("codmeci"), rec))),
       std::string(text::trim(list.raw(list.field("codechipa1"), rec))),
       std::string(text::trim(list.raw(list.field("codechipa2"), rec)))};
  const auto* game = &g0;
  page.poissonFrom()->setCurrentIndex(3);  // the match screen
  program.prompter.clear();

  QPointer<betting::ui::PoissonWindow> calculator;
  whenOpen(windows(), "frmdrevan2", [&](QWidget* w) {
    auto* screen = qobject_cast<ui::Drevan2Window*>(w);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(tablesOpen());
    EXPECT_EQ(screen->windowTitle(), "Hi, this is your private export!  ");
    EXPECT_FALSE(screen->windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(screen->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(screen->windowFlags() & Qt::WindowMinimizeButtonHint);
    QTabWidget* pgf = screen->pgf();
    ASSERT_EQ(pgf->count(), 5);
    EXPECT_EQ(pgf->currentIndex(), 0);
    const std::vector<std::string> tabs = {"My Poisson", "My filters", "My yield", "", ""};
    const std::vector<std::string> names = {"Page4", "Page5", "Page1", "Page2", "Page3"};
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(pgf->tabText(i).toStdString(), tabs[size_t(i)]);
      EXPECT_EQ(pgf->widget(i)->objectName().toStdString(), names[size_t(i)]);
      EXPECT_TRUE(pgf->isTabEnabled(i));
    }
    QWidget* four = screen->page(0);
    const ProgramState::PrivateGame& g = ctx().state().privateGame;
    EXPECT_EQ(g.vpcodmecidvnp, game->codmeci);
    EXPECT_EQ(g.vpcodmecidvn, game->codmeci.substr(0, 4));
    EXPECT_EQ(g.vpcodechipadvn1, game->home);
    EXPECT_EQ(g.vpcodechipadvn2, game->away);
    const QString home = caption(four, "lblteam1"), away = caption(four, "lblteam2");
    EXPECT_FALSE(home.isEmpty());
    EXPECT_EQ(caption(four, "lblteams"), home + " - " + away);
    auto* range = child<QComboBox>(four, "cmbseason");
    ASSERT_EQ(range->count(), 5);
    EXPECT_EQ(range->currentText(), "Please select");
    for (const char* f : kFigures) EXPECT_EQ(caption(four, f), "N/A") << f;
    for (const char* s : kSpinners) EXPECT_EQ(value(four, s), 0) << s;

    // A strength change before a range: the message, the value kept.
    stepUp(four, "spnatkhome");
    EXPECT_EQ(program.prompter.toldLines(), std::vector<std::string>{"Info.: Please define your range first."});
    EXPECT_EQ(program.prompter.told().back().icon, Icon::Warning);
    EXPECT_NEAR(value(four, "spnatkhome"), 0.01, 1e-9);
    EXPECT_EQ(value(four, "spnhome"), 0);

    // "All seasons": every figure from the league's played games.
    screen->poissonPage()->chooseRange(4);
    const football::ExpectedGoals x = expected(PoissonRange::AllSeasons);
    ASSERT_GT(x.games, 0);
    EXPECT_EQ(caption(four, "lblavgscoredleaguehome").toStdString(), numfmt::str(x.homeAverage, 5, 3));
    EXPECT_EQ(caption(four, "lblavgreceivedleaguehome").toStdString(), numfmt::str(x.awayAverage, 5, 3));
    EXPECT_EQ(caption(four, "lblconcededaway").toStdString(), numfmt::str(x.away.conceded, 5, 3));
    EXPECT_NEAR(value(four, "spndefaway"), x.away.defence, 5e-4);
    EXPECT_NEAR(value(four, "spnhome"), x.goals.home, 5e-4);
    EXPECT_NEAR(value(four, "spnaway"), x.goals.away, 5e-4);
    EXPECT_EQ(child<QLabel>(four, "lblwaitechipa")->text(), "");

    // A strength step: both expected goals from the averages as shown.
    const double atk = value(four, "spnatkhome") + 0.01;
    stepUp(four, "spnatkhome");
    EXPECT_NEAR(value(four, "spnatkhome"), atk, 1e-9);
    const double hl = football::shownFigure(caption(four, "lblavgscoredleaguehome").toStdString());
    EXPECT_NEAR(value(four, "spnhome"), hl * atk * value(four, "spndefaway"), 5e-4);
    EXPECT_EQ(program.prompter.toldLines().size(), 1u);
    // A range chosen again puts the computed strengths back.
    screen->poissonPage()->chooseRange(4);
    EXPECT_NEAR(value(four, "spnatkhome"), x.home.attack, 5e-4);

    // A typed expected goal is what the calculator gets.
    auto* typed = child<zelkor::ui::DoubleSpinBox>(four, "spnhome");
    typed->setFocus();
    typed->selectAll();
    QTest::keyClicks(typed, "1.75");
    QTest::keyClick(typed, Qt::Key_Tab);
    EXPECT_NEAR(typed->value(), 1.75, 1e-9);
    click(four, "cmdsave");
    QApplication::processEvents();
    ASSERT_EQ(windows().openCount("frmpoisson"), 1);
    ASSERT_EQ(calculators().size(), 1u);
    calculator = calculators().front();
    // Owned by the screen, so the modal screen does not block it.
    EXPECT_EQ(calculator->parentWidget(), screen);
    auto* calcHome = child<QDoubleSpinBox>(calculator, "spnhome");
    EXPECT_NEAR(calcHome->value(), 1.75, 1e-9);
    EXPECT_NEAR(calculator->shown().lambdaHome, 1.75, 1e-9);
    // It takes the user's input while the screen stands.
    calcHome->setFocus();
    calcHome->selectAll();
    QTest::keyClicks(calcHome, "2.5");
    QTest::keyClick(calcHome, Qt::Key_Tab);
    EXPECT_NEAR(calculator->shown().lambdaHome, 2.5, 1e-9);
    // Each press opens a further one.
    click(four, "cmdsave");
    QApplication::processEvents();
    EXPECT_EQ(windows().openCount("frmpoisson"), 2);
    click(four, "cmdcancel");
  });
  page.gridActions().host().click("cmdpoisson");
  QApplication::processEvents();
  EXPECT_FALSE(windows().isOpen("frmdrevan2"));
  EXPECT_TRUE(tablesClosed());
  // The calculators stay, now the main window's.
  ASSERT_TRUE(calculator);
  EXPECT_TRUE(calculator->isVisible());
  EXPECT_EQ(calculator->parentWidget(), program.window.get());
  EXPECT_EQ(windows().openCount("frmpoisson"), 2);
  windows().close("frmpoisson");
  // The game stays set after the screen closed.
  EXPECT_EQ(ctx().state().privateGame.vpcodmecidvnp, game->codmeci);
}

TEST_F(DrevanScreens, TheChoosersGameAFiltersExportThenACalculate) {
  // The folder's seasons 23 and 24 stand as 21 and 22, the seasons of the
  // screen's first two entries.
  {
    Table& m = ctx().tables().at(slot::meciuri);
    const Field season = m.field("sezonul");
    std::vector<int> recs;
    std::string bytes;
    m.forEach([&](int r) {
      const std::string_view s = text::trim(m.raw(season, r));
      if (s == "23" || s == "24") {
        recs.push_back(r);
        bytes += s == "23" ? "21" : "22";
      }
    });
    ASSERT_FALSE(recs.empty());
    m.setTexts(season, recs, bytes);
    // And the teams' divisions of those seasons with them.
    Table& e = ctx().tables().at(slot::echipe);
    const Field sezoane = e.field("sezoane");
    e.forEach([&](int r) {
      std::string d = e.str(sezoane, r);
      if (d.size() >= 24) {
        d[20] = d[22];
        d[21] = d[23];
        e.setStr(sezoane, r, d);
      }
    });
  }
  zelkor::testing::TempDir out("zk-drevan-export");
  const Path filters = out.path() / "filters.xls", none = out.path() / "none.xls", rating = out.path() / "rating.xls";
  openScreenFromHome(program, "frmdrevan2", [&](ui::RatingYieldWindow& base) {
    auto& screen = dynamic_cast<ui::Drevan2Window&>(base);
    QWidget* four = screen.page(0);
    EXPECT_EQ(caption(four, "lblteams"), "Brentford - Arsenal");
    EXPECT_EQ(ctx().state().privateGame.vpcodmecidvnp, "0101006461");
    EXPECT_EQ(ctx().state().privateGame.vpcodechipadvn2, "01018");

    // Page 5 on its start values.
    screen.pgf()->setCurrentIndex(1);
    QWidget* five = screen.page(1);
    ui::MyFiltersPage& page = *screen.filtersPage();
    auto* league = child<QComboBox>(five, "cmbtara");
    EXPECT_EQ(league->itemText(0), "All leagues");
    EXPECT_EQ(league->itemText(1), "My leagues");
    const Table& campionate = ctx().tables().at(slot::campionate);
    EXPECT_EQ(league->count(), 2 + campionate.count());
    EXPECT_EQ(league->itemText(2).toStdString(),
              leagueDisplayName(campionate, 1) + " " + std::string(text::trim(campionate.raw(campionate.field("cod"), 1))));
    EXPECT_EQ(child<QDateEdit>(five, "date1")->date(), QDate(2025, 3, 1));
    EXPECT_EQ(child<zelkor::ui::SpinBox>(five, "spnhome1goals")->value(), 7);
    EXPECT_EQ(child<zelkor::ui::SpinBox>(five, "spnaway1games")->maximum(), 15);
    EXPECT_FALSE(child<QLabel>(five, "lblwait")->isVisible());

    // February 2025, looser bounds: the games kept go out in date order.
    page.firstDate()->setDate(QDate(2025, 2, 1));
    page.lastDate()->setDate(QDate(2025, 2, 28));
    for (const char* name : {"spnhome1goals", "spnaway1goals", "spnhome2games1", "spnaway4games1"})
      child<zelkor::ui::SpinBox>(five, name)->setValue(1);
    const std::vector<int> kept = page.keptGames();
    ASSERT_FALSE(kept.empty());
    program.prompter.saves.push_back(filters.string());
    click(five, "cmdsave");
    const std::vector<std::string> sheet = sheetRows(filters);
    ASSERT_EQ(sheet.size(), kept.size() + 1);
    EXPECT_EQ(sheet[0].substr(0, 8), "codmeci|");
    const Table& m = ctx().tables().at(slot::meciuri);
    const Field code = m.field("codmeci");
    for (size_t i = 0; i < kept.size(); ++i)
      EXPECT_EQ(sheet[i + 1].substr(0, 10), std::string(m.raw(code, kept[i])).substr(0, 10));
    EXPECT_EQ(program.prompter.toldLines().back(), "Export.: Seems to be OK!");
    EXPECT_FALSE(child<QLabel>(five, "lblwait")->isVisible());
    EXPECT_FALSE(ctx().tables().isOpen(slotOf(tbl::relvat)));
    EXPECT_TRUE(tablesOpen());

    // A first date after the second: the header row alone.
    page.firstDate()->setDate(QDate(2025, 3, 1));
    page.lastDate()->setDate(QDate(2025, 2, 1));
    program.prompter.saves.push_back(none.string());
    click(five, "cmdsave");
    ASSERT_EQ(sheetRows(none).size(), 1u);
    // A cancelled dialog writes nothing and says nothing.
    const size_t told = program.prompter.toldLines().size();
    click(five, "cmdsave");
    EXPECT_EQ(program.prompter.toldLines().size(), told);

    // Page 1 calculates on `marvok` as before; page 2's hidden grid exports.
    screen.pgf()->setCurrentIndex(2);
    QWidget* one = screen.page(2);
    EXPECT_EQ(child<QComboBox>(one, "cmbseason")->currentText(), "Season 2021/2022");
    click(one, "cmdCalculate");
    EXPECT_GT(rows(one), 0);
    EXPECT_EQ(ctx().tables().at(slotOf("marvok")).count(), rows(one));
    screen.pgf()->setCurrentIndex(3);
    QWidget* two = screen.page(3);
    EXPECT_EQ(child<QComboBox>(two, "cmbseason")->currentText(), "Season 2020/2021");
    auto* grid = child<zelkor::ui::GridView>(two, "grdTableStatistic");
    EXPECT_FALSE(grid->isVisible());
    click(two, "cmdCalculate");
    child<QCheckBox>(two, "chktsotr")->setChecked(false);
    child<QCheckBox>(two, "chktsotr")->setChecked(true);
    for (int c = 0; c < grid->tableModel().columnCount(); ++c) EXPECT_TRUE(grid->isColumnHidden(c)) << c;
    EXPECT_FALSE(grid->isVisible());
    const int shown = ctx().tables().at(slotOf("marvok1")).count();
    ASSERT_GT(shown, 0);
    program.prompter.saves.push_back(rating.string());
    click(two, "cmdexport");
    EXPECT_EQ(sheetRows(rating).size(), size_t(shown) + 1);
    // Page 3 keeps its heading hidden and opens on "Please select".
    QWidget* three = screen.page(4);
    EXPECT_FALSE(child<QLabel>(three, "Label4")->isVisible());
    EXPECT_EQ(child<QComboBox>(three, "cmbtara")->currentText(), "Please select");
    screen.pgf()->setCurrentIndex(0);
  });
  EXPECT_TRUE(tablesClosed());
}

TEST_F(DrevanScreens, EveryWayOutClosesTheTablesOnceAndEscStaysTheMainWindows) {
  struct Way {
    const char* name;
    int tab;
    const char* button;  // null: the close box
  } ways[] = {{"Return on My Poisson", 0, "cmdcancel"}, {"Cancel on My filters", 1, "cmdcancel"},
              {"Return  on My yield", 2, "cmdcancel"},  {"Return  on page 2", 3, "cmdcancel"},
              {"Return  on page 3", 4, "cmdcancel"},    {"the close box", 2, nullptr}};
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    bool ran = false;
    whenOpen(windows(), "frmdrevan2", [&](QWidget* w) {
      ran = true;
      auto* screen = qobject_cast<ui::Drevan2Window*>(w);
      ASSERT_TRUE(screen);
      EXPECT_TRUE(tablesOpen());
      // Opened again: page 1's table empty.
      EXPECT_EQ(ctx().tables().at(slotOf("marvok")).count(), 0);
      screen->pgf()->setCurrentIndex(way.tab);
      if (way.tab == 2) click(screen->page(2), "cmdCalculate");
      if (way.button) click(screen->page(way.tab), way.button);
      else screen->close();
    });
    const zelkor::ui::OpenResult r = windows().open("frmdrevan2", fixedGame());
    EXPECT_TRUE(ran);
    EXPECT_EQ(r.status, zelkor::ui::OpenResult::Status::Closed);
    EXPECT_TRUE(tablesClosed());
    EXPECT_FALSE(windows().isOpen("frmdrevan2"));
  }

  // Esc still stops a long run of the main window.
  app::MainWindow& w = *program.window;
  w.longRun().setPollInterval(0);
  Progress& p = ctx().progress();
  program.prompter.answers = {true};
  int done = 0;
  {
    ProgressRun run(p, 50);
    for (int i = 1; i <= 50; ++i) {
      if (i == 10) {
        QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
      }
      if (!p.keepGoing()) break;
      p.step(i);
      ++done;
      QThread::msleep(1);
    }
  }
  EXPECT_LT(done, 50);
  EXPECT_EQ(program.prompter.askedLines().back(), "Are you sure?: Are you sure you want to stop the process?");
}

TEST_F(DrevanScreens, TheExpectedGoalsWindowByNameAndTheLooks) {
  bool ran = false;
  whenOpen(windows(), "frmdrevan", [&](QWidget* w) {
    ran = true;
    auto* screen = qobject_cast<ui::DrevanWindow*>(w);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->windowTitle(), "Hi  Drevan! This is your private feature! ");
    EXPECT_FALSE(screen->windowState() & Qt::WindowMaximized);
    QWidget* page = screen->findChild<QWidget*>("Page1");
    ASSERT_TRUE(page);
    // The names as passed in `lblteams`, trimmed above the figures.
    EXPECT_EQ(caption(page, "lblteams"), "Brentford  - Arsenal");
    EXPECT_EQ(caption(page, "lblteam1"), "Brentford");
    for (const char* f : kFigures) EXPECT_EQ(caption(page, f), "N/A");
    // "Please select" after a range: zeros, and strength changes refused again.
    screen->poissonPage()->chooseRange(4);
    screen->poissonPage()->chooseRange(5);
    for (const char* f : kFigures) EXPECT_EQ(caption(page, f), "0.000");
    for (const char* s : kSpinners) EXPECT_EQ(value(page, s), 0);
    program.prompter.clear();
    stepUp(page, "spndefaway");
    EXPECT_EQ(program.prompter.toldLines(), std::vector<std::string>{"Info.: Please define your range first."});
    look(screen, page, "frmdrevan");
    click(page, "cmdcancel");
  });
  windows().open("frmdrevan", {QString("0101006461"), QString("Brentford "), QString("Arsenal"), QString("01059"),
                               QString("01018")});
  EXPECT_TRUE(ran);
  EXPECT_FALSE(windows().isOpen("frmdrevan"));

  whenOpen(windows(), "frmdrevan2", [&](QWidget* w) {
    auto* screen = qobject_cast<ui::Drevan2Window*>(w);
    ASSERT_TRUE(screen);
    screen->poissonPage()->chooseRange(4);
    // At its own size on a screen 1366 wide, the head-to-head page shows
    // its whole grid.
    screen->h2hPage()->fitGrid(1366);
    screen->adjustSize();
    screen->pgf()->setCurrentIndex(4);
    QApplication::processEvents();
    EXPECT_FALSE(screen->h2hPage()->grid()->horizontalScrollBar()->isVisible());
    EXPECT_LE(screen->frameGeometry().width(), 1366);
    zelkor::testing::keepPicture(screen->grab(), "frmdrevan2_h2h_own_size.png");
    look(screen, screen->page(0), "frmdrevan2_poisson");
    screen->pgf()->setCurrentIndex(1);
    look(screen, screen->page(1), "frmdrevan2_filters");
    screen->pgf()->setCurrentIndex(3);
    look(screen, screen->page(3), "frmdrevan2_rating");
    click(screen->page(0), "cmdcancel");
  });
  windows().open("frmdrevan2", fixedGame());
}

}  // namespace
}  // namespace zelkor::privatescreens::uitest
