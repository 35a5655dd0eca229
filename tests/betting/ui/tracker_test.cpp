// The bets tracker and its dialogs, offscreen, over a generated program
// folder and the real main window, with a scripted prompter.

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "app/ui/mainwindow.h"
#include "app/ui/pageframe.h"
#include "betting/mybets.h"
#include "betting/ui/accountsdialog.h"
#include "betting/ui/mybetsdialog.h"
#include "betting/ui/trackerwindow.h"
#include "data/coretables.h"
#include "data/release.h"
#include "platform/text.h"
#include "support/demotemplate.h"
#include "support/fakes.h"
#include "support/pictures.h"
#include "support/programapplication.h"
#include "support/tempdir.h"
#include "betting/ui/whenopen.h"
#include "ui/gridview.h"
#include "ui/windowregistry.h"

using namespace zelkor;
using namespace zelkor::betting;

namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_betting_ui"));

// The demo data is made for the same day at which Program's clock stands. The two dates must
// change together, or the games would no longer fit the program's today.
demodata::Options demoOptions() {
  demodata::Options o;
  o.today = Date::fromYmd(2025, 3, 1);
  return o;
}

// A running program for one test: the folder, the scripted answers, the clock and the main window
// over them. The window is given pointers to the prompter and the clock, so it is declared last
// and destroyed first.
class Program {
 public:
  Program() : folder(zelkor::testing::smallDemoTemplate(demoOptions()), "zk-betsui") {
    // The answer given when the list of scripted answers is empty, so a test queues only the
    // answers that differ.
    prompter.answer = true;
    app::MainWindowOptions o;
    o.work = folder.work();
    o.prompter = &prompter;
    o.clock = &clock;
    // A request to quit does nothing here, so it can't end the test process.
    o.quit = [](int) {};
    window = std::make_unique<app::MainWindow>(o);
    // A constructor can't use the ASSERT macros, so a failed load throws; the test then stops
    // before it touches a window without data.
    if (!window->load()) throw std::runtime_error("the demo folder did not load");
    window->init();
  }
  Context& ctx() { return window->context(); }
  zelkor::ui::WindowRegistry& windows() { return window->windows(); }

  zelkor::testing::FolderCopy folder;
  zelkor::testing::ScriptedPrompter prompter;
  zelkor::testing::FixedClock clock{DateTime{Date::fromYmd(2025, 3, 1), 12 * 3600000}};
  std::unique_ptr<app::MainWindow> window;
};

using zelkor::testing::whenOpen;

// Finds a child widget by type and object name. A renamed widget is reported here by its name,
// before the caller uses the pointer.
template <class T> T* child(QWidget* w, const char* name) {
  T* c = w->findChild<T*>(name);
  EXPECT_NE(c, nullptr) << name;
  return c;
}

// The first played game of the demo folder.
int playedGame(const Table& m) {
  // Gives the record number of the first game whose state is "J". The callers assert that it is
  // above 0 before they read the record.
  const Field stare = m.field("stare");
  return m.locate([&](int r) { return text::trim(m.raw(stare, r)) == "J"; });
}

TEST(BetsTracker, TheMainWindowOpensItMaximizedAndItsCloseButtonReturns) {
  Program p;
  bool seen = false;
  // Must be set up before the window is opened, because open returns only after the window has
  // closed. The callback therefore has to close it, or the test would wait for good.
  whenOpen(p.windows(), "frmportfolio", [&](QWidget* w) {
    seen = true;
    EXPECT_EQ(w->windowTitle(), "ZelKor Bets Tracker  0.1.0");
    EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
    // Where no window manager maximises it, it still fits the screen: its
    // own size, unmaximised, is the screen's free area (the offscreen
    // platform's pretend frame moves it by its border), and its filters'
    // lists, taller than the screen, scroll instead of pushing its bottom off.
    const QRect screen = w->screen()->availableGeometry();
    EXPECT_EQ(w->geometry().size(), screen.size());
    EXPECT_EQ(w->normalGeometry().size(), screen.size());
    EXPECT_LE(w->minimumSizeHint().height(), 768);
    w->close();
  });
  const auto r = p.windows().open("frmportfolio");
  // Without this, a callback that never ran would skip its expectations unnoticed.
  EXPECT_TRUE(seen);
  EXPECT_EQ(r.status, zelkor::ui::OpenResult::Status::Closed);
  // The tables were created and closed with the window.
  EXPECT_TRUE(p.ctx().files().exists(p.ctx().folders().baze / "mybets.dbf"));
  EXPECT_FALSE(p.ctx().tables().isOpen(betting::slot::mybets));
}

TEST(BetsTracker, BothBetsTrackerButtonsOfTheHomePageOpenIt) {
  Program p;
  QWidget* home = p.window->pgfMain()->page(app::PageFrame::Home);
  // Both buttons bear the same object name, so they are told apart by the name of the widget they
  // sit in.
  const QList<QPushButton*> buttons = home->findChildren<QPushButton*>("cmdPortfolio");
  ASSERT_EQ(buttons.size(), 2);
  QStringList places;
  for (QPushButton* b : buttons) {
    EXPECT_EQ(b->text(), "Bets Tracker");
    places << b->parentWidget()->objectName();
    int opened = 0;
    whenOpen(p.windows(), "frmportfolio", [&](QWidget* w) {
      ++opened;
      w->close();
    });
    b->click();
    // Lets queued events run, so an opening or closing left pending by the click is done before it
    // is counted.
    QApplication::processEvents();
    EXPECT_EQ(opened, 1) << places.back().toStdString();
    EXPECT_FALSE(p.windows().isOpen("frmportfolio"));
  }
  // Sorted because the order in which the buttons are found is not what is tested.
  places.sort();
  EXPECT_EQ(places, (QStringList{"Container1", "cntextra"}));
}

TEST(MyBetsDialog, TypeThreeThroughASessionSettlesAPlayedGameAtOnce) {
  Program p;
  const Table& m = p.ctx().tables().at(zelkor::slot::meciuri);
  const int g = playedGame(m);
  ASSERT_GT(g, 0);
  const std::string code(text::trim(m.raw(m.field("codmeci"), g)));
  {
    // The dialog works on the betting tables, and here no tracker has opened them. The session is
    // declared before the dialog so that the tables close only after the dialog is gone.
    BetsSession session(p.ctx().tables());
    betting::ui::MyBetsDialog d(p.ctx(), betting::ui::MyBetsArgs{3, "", code, "", "", 1.0, 1.0, "", ""});
    auto* games = child<QComboBox>(&d, "cmbgames");
    // The game came with the arguments, so its box is filled and locked.
    EXPECT_FALSE(games->isEnabled());
    EXPECT_EQ(games->currentData().toString().toStdString(), code);
    child<QDoubleSpinBox>(&d, "spnodd")->setValue(2.0);
    child<QDoubleSpinBox>(&d, "spnstake")->setValue(10);
    // The blanks around the text show two things: a cancelled add leaves the box as typed, and a
    // stored comment is trimmed.
    child<QLineEdit>(&d, "Edtcomments")->setText("  first  ");
    // A cancelled question keeps everything entered.
    p.prompter.answers.push_back(false);
    d.add();
    EXPECT_EQ(p.ctx().tables().at(betting::slot::mybets).count(), 0);
    EXPECT_EQ(child<QLineEdit>(&d, "Edtcomments")->text(), "  first  ");
    // The one queued "no" is used up, so this time the prompter falls back on yes.
    d.add();
    EXPECT_EQ(p.prompter.toldLines().back(), "Bet added: Bet added. Seems to be OK!");
    const Table& bets = p.ctx().tables().at(betting::slot::mybets);
    ASSERT_EQ(bets.count(), 1);
    // The game is already played, so adding the bet also settles it: pozitie is 1 and highlight
    // holds an outcome other than 0.
    EXPECT_EQ(bets.num(bets.field("pozitie"), 1), 1);
    EXPECT_NE(bets.num(bets.field("highlight"), 1), 0);
    EXPECT_EQ(bets.str(bets.field("comments"), 1), "first");
    // Six digits of date and eight of milliseconds.
    EXPECT_EQ(bets.str(bets.field("betid"), 1).size(), 14u);
    EXPECT_EQ(bets.str(bets.field("codmeci"), 1), code);
  }
  EXPECT_FALSE(p.ctx().tables().isOpen(betting::slot::mybets));
}

TEST(MyBetsDialog, TheLeagueSearchAndTheNoGamesEntry) {
  Program p;
  BetsSession session(p.ctx().tables());
  betting::ui::MyBetsDialog d(p.ctx(), betting::ui::MyBetsArgs{1, "Default", "", "", "", 0, 0, "", ""});
  auto* leagues = child<QComboBox>(&d, "cmbleague");
  const int all = leagues->count();
  child<QLineEdit>(&d, "txtleague")->setText("ita");
  // An empty list would pass the loop below without checking a single league, so the search has to
  // find some first.
  ASSERT_GT(leagues->count(), 0);
  EXPECT_LT(leagues->count(), all);
  for (int i = 0; i < leagues->count(); ++i)
    EXPECT_TRUE(leagues->itemText(i).contains("ita", Qt::CaseInsensitive)) << leagues->itemText(i).toStdString();
  child<QLineEdit>(&d, "txtleague")->setText("no league is called this");
  EXPECT_EQ(leagues->count(), 0);
  EXPECT_EQ(child<QComboBox>(&d, "cmbgames")->currentText(), "No games");
  // "No games" is an entry of the box but not a game; add must turn it down with a message.
  d.add();
  EXPECT_EQ(p.prompter.toldLines().back(), "No game.: Please select a game.");
  // Favourites first in the market box; "FT Result" is the first group.
  EXPECT_EQ(child<QComboBox>(&d, "cmbmarket")->itemText(0), "FT Result");
}

// A bet keeps 15 characters of each team ("Elmleygate Coun"); the grid
// shows the teams by their codes' names, the whole name on hover, through
// a rebuild, a team filter and another bet. The Manage dialog's account
// list is as wide as its widest name.
TEST(BetsTracker, TeamNamesShowWholeAndTheAccountListFitsItsNames) {
  Program p;
  // Two teams of the folder whose names pass 15 characters.
  const Table& teams = p.ctx().tables().at(zelkor::slot::echipe);
  const TeamFields tf(teams);
  std::vector<std::pair<std::string, std::string>> longTeams;
  teams.forEach([&](int r) {
    const std::string name(text::trim(teams.raw(tf.nume, r)));
    if (name.size() > 15 && longTeams.size() < 2) longTeams.emplace_back(text::trim(teams.raw(tf.codechipa, r)), name);
  });
  ASSERT_EQ(longTeams.size(), 2u);
  betting::ui::TrackerWindow w(p.ctx(), p.windows());
  w.resize(1366, 768);
  w.show();
  QApplication::processEvents();
  // The betting tables are in their slots only once the tracker exists, so these references are
  // taken after the window is made.
  Table& mybets = p.ctx().tables().at(betting::slot::mybets);
  const Table& markets = p.ctx().tables().at(betting::slot::markets);
  const MarketFields mf(markets);
  const int group = markets.locate([&](int r) { return markets.num(mf.type, r) == 0; });
  const int detail = markets.locate([&](int r) { return markets.num(mf.type, r) == 1; });
  // Writes straight to the bets table behind the tracker's back, so the grid shows a new bet only
  // after a refresh. The market, its detail and the account are ones the lists offer, as the
  // filters would hide a bet with others.
  auto bet = [&](const std::string& homeCode, const std::string& home, const std::string& awayCode,
                 const std::string& away, const std::string& id) {
    BetData b;
    b.hometeam = home;
    b.awayteam = away;
    b.codechipa1 = homeCode;
    b.codechipa2 = awayCode;
    b.market = text::trim(markets.raw(mf.name, group));
    b.marketd = text::trim(markets.raw(mf.name, detail));
    b.account_n = "Default";
    b.odds = 2;
    addBet(mybets, b, id, {});
  };
  bet(longTeams[0].first, longTeams[0].second, longTeams[1].first, longTeams[1].second, "1");
  // A code the folder does not hold shows the text the bet kept.
  bet("99999", "Gone Rovers Football Club", longTeams[0].first, longTeams[0].second, "2");

  zelkor::ui::GridView& grid = w.betsGrid();
  // Checks every grid row against its record in mybets0, the filtered copy the grid shows. Its
  // ASSERT leaves only this lambda, and the trace names the step in a failure.
  auto expectNames = [&](const std::string& step, int rows) {
    SCOPED_TRACE(step);
    ASSERT_EQ(grid.model()->rowCount(), rows);
    const Table& shown = p.ctx().tables().at(betting::slot::mybets0);
    const BetFields f(shown);
    for (int r = 0; r < rows; ++r) {
      // Rows may be sorted or filtered, so the record is asked from the model and not taken from
      // the row's position.
      const int rec = grid.tableModel().recordAt(r);
      for (const bool home : {true, false}) {
        const std::string code(text::trim(shown.raw(home ? f.codechipa1 : f.codechipa2, rec)));
        // Starts from the text the bet kept and replaces it only if the code is one of the two
        // long-named teams; the unknown code 99999 and the empty code keep the stored text.
        std::string want(text::trim(shown.raw(home ? f.hometeam : f.awayteam, rec)));
        for (const auto& t : longTeams)
          if (t.first == code) want = t.second;
        // Column 2 is the home team and column 3 the away team.
        const QModelIndex i = grid.model()->index(r, home ? 2 : 3);
        EXPECT_EQ(i.data().toString().toStdString(), want);
        EXPECT_EQ(i.data(Qt::ToolTipRole).toString().toStdString(), want);
      }
    }
  };
  child<QPushButton>(&w, "cmdrefresh")->click();
  expectNames("a rebuild", 2);
  // The name was given whole but stored cut to 15 characters, and with an unknown code that cut
  // text is all there is to show.
  EXPECT_EQ(grid.model()->index(grid.tableModel().rowOf(2), 2).data().toString(), "Gone Rovers Foo");
  // The team filter compares the kept text, as before: the first team
  // alone keeps both bets, which name it.
  auto* teamList = child<QListWidget>(&w, "lstteams");
  // Clears the selection first, so that the loop leaves exactly the team it is looking for
  // selected.
  child<QPushButton>(&w, "cmdnoneteams")->click();
  for (int i = 0; i < teamList->count(); ++i)
    if (teamList->item(i)->text().toStdString() == longTeams[0].second) teamList->item(i)->setSelected(true);
  // The first team is at home in bet 1 and away in bet 2, so both remain. The list holds its whole
  // name while the bets hold the cut one, so the filter must allow for the difference.
  expectNames("the first team's bets", 2);
  child<QPushButton>(&w, "cmdallteams")->click();
  bet(longTeams[1].first, longTeams[1].second, "", "Nobody FC", "3");
  child<QPushButton>(&w, "cmdrefresh")->click();
  expectNames("another bet", 3);

  // The Manage dialog's list shows its longest names whole.
  whenOpen(p.windows(), "frmaccounts", [&](QWidget* dw) {
    auto* d = static_cast<betting::ui::AccountsDialog*>(dw);
    for (const char* name : {"Second account", "My long-term savings account"}) {
      child<QLineEdit>(d, "txtnewaccount")->setText(name);
      d->add();
      // The list is laid out again after the new name is added; without this the rectangles
      // measured below could be the old ones.
      QApplication::processEvents();
      auto* list = child<QListWidget>(d, "lstaccounts");
      for (int i = 0; i < list->count(); ++i) {
        const QRect item = list->visualItemRect(list->item(i));
        // Measured in the list's own font, the text and 4 pixels to spare must fit between the
        // item's left edge and the right edge of the visible area.
        const int text = list->fontMetrics().horizontalAdvance(list->item(i)->text());
        EXPECT_LE(text + 4, list->viewport()->width() - item.left()) << list->item(i)->text().toStdString();
      }
    }
    d->accept();
  });
  child<QPushButton>(&w, "cmdmanageaccounts")->click();
  // The shipped "Default" and the two accounts just added: the tracker's own list follows the
  // dialog.
  EXPECT_EQ(child<QListWidget>(&w, "lstaccounts")->count(), 3);
}

TEST(BetsTracker, AddEditDeleteColoursExportAndTheProfitTable) {
  Program p;
  const Table& m = p.ctx().tables().at(zelkor::slot::meciuri);
  // A played game of the current season: the dialog's "All days current season" lists it.
  const Release release = p.ctx().state().release();
  const Field stare = m.field("stare"), season = m.field("sezonul"), codmeci = m.field("codmeci");
  const int g = m.locate([&](int r) {
    return text::trim(m.raw(stare, r)) == "J" &&
           inCurrentSeason(release, m.raw(codmeci, r), text::trim(m.raw(season, r)));
  });
  ASSERT_GT(g, 0);
  const std::string code(text::trim(m.raw(m.field("codmeci"), g)));
  betting::ui::TrackerWindow w(p.ctx(), p.windows());
  // Attached before the first bet, so it watches the model through all the adds, edits and filters
  // below. In this mode it logs a broken model rule as a warning.
  QAbstractItemModelTester tester(&w.betsGrid().tableModel(), QAbstractItemModelTester::FailureReportingMode::Warning);

  // Add through the tracker's button and the dialog (type 1 on the game
  // chosen in its boxes: the played game's league, all season).
  whenOpen(p.windows(), "frmmybets", [&](QWidget* dw) {
    auto* d = static_cast<betting::ui::MyBetsDialog*>(dw);
    auto* leagues = child<QComboBox>(d, "cmbleague");
    const Table& c = p.ctx().tables().at(zelkor::slot::campionate);
    const std::vector<int> recs = c.rows();
    // The league box follows the order of the rows in campionate, so the row's position is also
    // its index. A game code begins with the four characters of its league's cod.
    for (size_t i = 0; i < recs.size(); ++i)
      if (text::trim(c.raw(c.field("cod"), recs[i])) == code.substr(0, 4)) leagues->setCurrentIndex(int(i));
    // The league and the period decide which games are listed, so both are set before the game is
    // looked up; findData gives -1 for a game not in the box.
    child<QComboBox>(d, "cmbperiod")->setCurrentIndex(3);
    auto* games = child<QComboBox>(d, "cmbgames");
    games->setCurrentIndex(games->findData(QString::fromStdString(code)));
    child<QDoubleSpinBox>(d, "spnstake")->setValue(10);
    child<QDoubleSpinBox>(d, "spnodd")->setValue(2);
    d->add();
  });
  child<QPushButton>(&w, "cmdaddbet")->click();
  // mybets0 holds the bets that pass the filters. The reference is used again after the edit and
  // the filters, so those must refill this table and not replace it.
  Table& shown = p.ctx().tables().at(betting::slot::mybets0);
  ASSERT_EQ(shown.count(), 1);
  const int outcome = int(shown.num(shown.field("highlight"), 1));
  EXPECT_GT(outcome, 0);
  const QColor row = w.betsGrid().model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>();
  // The bet's highlight number is the index of its row colour: 0 is white, 1 the strong green.
  const QColor want[] = {{255, 255, 255}, {70, 255, 70}, {180, 255, 180}, {255, 160, 160}, {255, 0, 0}, {255, 255, 128}};
  EXPECT_EQ(row, want[outcome]);
  EXPECT_EQ(child<QLabel>(&w, "lbltotalbets")->text(), "   1");

  // Edit: the stake changes, the id stays.
  const std::string id = shown.str(shown.field("betid"), 1);
  whenOpen(p.windows(), "frmmybets", [&](QWidget* dw) {
    auto* d = static_cast<betting::ui::MyBetsDialog*>(dw);
    // The dialog was opened on an existing bet, which can be changed but not added again.
    EXPECT_FALSE(child<QPushButton>(d, "cmdadd")->isEnabled());
    child<QDoubleSpinBox>(d, "spnstake")->setValue(20);
    d->modify();
  });
  child<QPushButton>(&w, "cmdeditbet")->click();
  // Still one bet: the change rewrote the record, and its id below is the one it had before.
  ASSERT_EQ(shown.count(), 1);
  EXPECT_EQ(shown.num(shown.field("stake"), 1), 20);
  EXPECT_EQ(shown.str(shown.field("betid"), 1), id);

  // Filters: None on the leagues empties the grid; All brings it back.
  child<QPushButton>(&w, "cmdnoneleagues")->click();
  EXPECT_EQ(shown.count(), 0);
  child<QPushButton>(&w, "cmdallleagues")->click();
  EXPECT_EQ(shown.count(), 1);

  // The export of the overview, read back by python3-xlrd.
  zelkor::testing::TempDir out("betsxls");
  const Path xls = out / "ZelkorMyBets.xls";
  // The path the prompter hands back when the export asks where to save.
  p.prompter.saves.push_back(xls.string());
  child<QPushButton>(&w, "cmdExport")->click();
  EXPECT_EQ(p.prompter.toldLines().back(), "Export.: Seems to be OK");
  int status = 0;
  // Prints the rows, the columns, the first and last headings and the first bet's stake. One bet
  // under a heading row makes 2 rows of 15 columns, and the stake is the edited 20, not the 10
  // first entered.
  const std::string read = zelkor::testing::runOutput(
      "/usr/bin/python3 -c \"import xlrd,sys; s=xlrd.open_workbook(sys.argv[1]).sheet_by_index(0); "
      "print(s.nrows, s.ncols, s.cell_value(0,0), s.cell_value(0,14), s.cell_value(1,7))\" '" + xls.string() + "'",
      &status);
  EXPECT_EQ(status, 0) << read;
  EXPECT_EQ(read, "2 15 datameci databet 20.0\n");

  // The profit table and its sorts.
  child<QPushButton>(&w, "cmdrefreshprofits")->click();
  EXPECT_EQ(p.ctx().tables().at(betting::slot::allresults).count(), 1);
  EXPECT_EQ(w.profitGrid().model()->rowCount(), 1);
  emit w.profitGrid().headerClicked(13);

  // Delete, then Delete all (which takes hidden bets too).
  child<QPushButton>(&w, "cmddeletebet")->click();
  // The prompter says yes to any question, so the one bet is gone from mybets itself and not just
  // from the grid.
  EXPECT_EQ(p.ctx().tables().at(betting::slot::mybets).count(), 0);
  EXPECT_EQ(p.prompter.toldLines().back(), "Info.: Bet deleted.");
  BetData b;
  b.codmeci = code;
  // No account in the list has this name, so the filters hide both bets, and Delete all has to
  // reach past what the grid shows.
  b.account_n = "Nobody shown";
  b.marketd = "FT 1";
  addBet(p.ctx().tables().at(betting::slot::mybets), b, "1", {});
  addBet(p.ctx().tables().at(betting::slot::mybets), b, "2", {});
  // The button stays locked until the box is ticked, and the box clears itself afterwards, so each
  // Delete all needs a new tick.
  EXPECT_FALSE(child<QPushButton>(&w, "cmddeleteall")->isEnabled());
  child<QCheckBox>(&w, "chkdeleteall")->setChecked(true);
  child<QPushButton>(&w, "cmddeleteall")->click();
  EXPECT_EQ(p.ctx().tables().at(betting::slot::mybets).count(), 0);
  EXPECT_EQ(p.prompter.toldLines().back(), "Info.: Bets deleted.");
  EXPECT_FALSE(child<QCheckBox>(&w, "chkdeleteall")->isChecked());

  // Manage opens the accounts dialog; its Add refills the tracker's list.
  whenOpen(p.windows(), "frmaccounts", [&](QWidget* dw) {
    auto* d = static_cast<betting::ui::AccountsDialog*>(dw);
    child<QLineEdit>(d, "txtnewaccount")->setText("Second");
    d->add();
    d->accept();
  });
  child<QPushButton>(&w, "cmdmanageaccounts")->click();
  // "Default" and "Second".
  EXPECT_EQ(child<QListWidget>(&w, "lstaccounts")->count(), 2);

  // A look at the window.
  for (QSize size : {QSize(1920, 1080), QSize(1366, 768)}) {
    // The pictures are not compared with anything; the width in the file name keeps the two sizes
    // apart.
    w.resize(size);
    w.show();
    QApplication::processEvents();
    zelkor::testing::keepPicture(w.grab(), "tracker-" + std::to_string(size.width()) + ".png", "ZK_SHOT_DIR");
  }
}

}  // namespace
